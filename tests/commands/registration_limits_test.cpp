// What registration takes: a title, program path or icon path over 255 CP932 bytes, a title
// whose log would be named beyond the file system's 255 bytes, and a text holding what the
// catalogue cannot keep are refused where they are typed; texts at the limits pass.

#include "registration_fixture.h"

namespace tovi::test {
namespace {

enum class Field { Title, Program, Icon };

struct LimitCase {
    const char* name;
    Field field;
    std::string text;       // for the program, what follows its path
    std::size_t padTo = 0;  // the text filled up with 'x' to this many bytes
    std::string refusal;    // empty: stored
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class EntryLimit : public Registration, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(EntryLimit, IsRefusedWhereItIsTypedAndTheDialogReopensWithIt) {
    const LimitCase& c = GetParam();
    std::string text = c.field == Field::Program ? Game() + c.text : c.text;
    if (c.padTo > text.size()) text.append(c.padTo - text.size(), 'x');
    std::string title = c.field == Field::Title ? text : "ゲーム";
    std::string program = c.field == Field::Program ? text : Game();
    std::string icon = c.field == Field::Icon ? text : "";
    QLineEdit* (GameRegisterDialog::*edit)() const =
        c.field == Field::Title     ? &GameRegisterDialog::TitleEdit
        : c.field == Field::Program ? &GameRegisterDialog::ProgramEdit
                                    : &GameRegisterDialog::IconEdit;
    Open();
    Click(0);
    std::vector<RegisterScript::Act> acts{
        [&](GameRegisterDialog& d) { Enter(d, title, program, icon, "無", false); }};
    bool refused = !c.refusal.empty();
    if (refused) {
        acts.push_back([&](GameRegisterDialog& d) {
            EXPECT_EQ(env.prompter.Take(), Texts{c.refusal});
            EXPECT_EQ((d.*edit)()->text(), Q(text));
            Cancel(d);
        });
    }
    {
        RegisterScript dialog(acts);
        EXPECT_TRUE(Choose("register"));
    }
    const GameSlot& slot = Slot(0, 0);
    ASSERT_EQ(slot.IsRegistered(), !refused);
    if (refused) return;
    EXPECT_EQ(slot.Title(), J(title));
    EXPECT_EQ(slot.ProgramPath(), J(program));
    if (!icon.empty()) {
        EXPECT_EQ(slot.IconPath(), J(icon));
    }
    EXPECT_TRUE(Exists(LogOf(title)));
    EXPECT_TRUE(env.prompter.Take().empty());
}

// The refusal of a character names it: itself where CP932 holds it as it is, else its code.
std::string TitleBad(const std::string& c) {
    return "タイトル名に使えない文字「" + c + "」が含まれています";
}
std::string ProgramBad(const std::string& c) {
    return "実行ファイル名に使えない文字「" + c + "」が含まれています";
}
std::string IconBad(const std::string& c) {
    return "アイコンファイル名に使えない文字「" + c + "」が含まれています";
}
constexpr const char* kTitleLong = "タイトル名が長すぎます";
constexpr const char* kProgramLong = "実行ファイル名が長すぎます";
constexpr const char* kIconLong = "アイコンファイル名が長すぎます";

// "<title>.Log" in the file system's form holds 255 bytes at most: 251 letters, or 83 kanji
// of three bytes each.
INSTANTIATE_TEST_SUITE_P(
    Entries, EntryLimit,
    ::testing::Values(
        LimitCase{"TitleOf251Letters", Field::Title, "", 251, {}},
        LimitCase{"TitleOf252Letters", Field::Title, "", 252, kTitleLong},
        LimitCase{"TitleOf83Kanji", Field::Title, Repeat("漢", 83), 0, {}},
        LimitCase{"TitleOf84Kanji", Field::Title, Repeat("漢", 84), 0, kTitleLong},
        LimitCase{"TitleOf256Bytes", Field::Title, Repeat("漢", 128), 0, kTitleLong},
        LimitCase{"TitleOutsideCp932", Field::Title, "Café", 0, TitleBad("U+00E9")},
        LimitCase{"TitleWithAnEmoji", Field::Title, "ゲーム😀", 0, TitleBad("U+1F600")},
        LimitCase{"TitleWithASlash", Field::Title, "a/b", 0, TitleBad("/")},
        LimitCase{"TitleWithABackslash", Field::Title, "a\\b", 0, TitleBad("\\")},
        LimitCase{"TitleWithATab", Field::Title, "a\tb", 0, TitleBad("U+0009")},
        LimitCase{"TitleWithAYenSign", Field::Title, "a¥b", 0, TitleBad("U+00A5")},
        LimitCase{"TitleDotDot", Field::Title, "..", 0, "そのタイトル名は使えません"},
        LimitCase{"TitleDot", Field::Title, ".", 0, "そのタイトル名は使えません"},
        LimitCase{"ProgramOf255Bytes", Field::Program, " ", 255, {}},
        LimitCase{"ProgramOf256Bytes", Field::Program, " ", 256, kProgramLong},
        LimitCase{"ProgramOutsideCp932", Field::Program, " é", 0, ProgramBad("U+00E9")},
        LimitCase{"IconOf255Bytes", Field::Icon, "", 255, {}},
        LimitCase{"IconOf256Bytes", Field::Icon, "", 256, kIconLong},
        LimitCase{"IconOutsideCp932", Field::Icon, "/icons/é.ico", 0, IconBad("U+00E9")}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace tovi::test
