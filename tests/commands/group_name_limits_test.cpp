// What a group name may be: its folder "<name>" and its group file "<name>.tvg" must be names
// the file system takes, and its "@" line must stay within 255 bytes. Other names are refused
// where they are typed, and the dialog reopens with them.

#include <filesystem>

#include "group_fixture.h"

namespace tovi::test {
namespace {

struct NameCase {
    const char* name;
    std::string text;
    std::size_t padTo;    // filled up with 'x' to this many bytes
    std::string refusal;  // empty: taken
    std::string stored;   // the name as CP932 holds it and the tab shows it; empty: as typed
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class GroupNameLimit : public GroupCommands, public ::testing::WithParamInterface<NameCase> {};

TEST_P(GroupNameLimit, IsRefusedWhereItIsTyped) {
    const NameCase& c = GetParam();
    std::string name = c.text;
    if (c.padTo > name.size()) name.append(c.padTo - name.size(), 'x');
    Open({{0, 1, "ゲームA", "", {60}}}, {"A"});
    std::vector<NameScript::Act> acts{[&](GroupNameDialog& d) { Enter(d, name); }};
    bool refused = !c.refusal.empty();
    if (refused) {
        acts.push_back([&](GroupNameDialog& d) {
            EXPECT_EQ(env.prompter.Take(), Texts{c.refusal});
            EXPECT_EQ(d.NameEdit()->text().toStdString(), name);
            Cancel(d);
        });
    }
    {
        NameScript dialog(acts);
        EXPECT_TRUE(Choose("renameGroup"));
    }
    if (!c.stored.empty()) name = c.stored;
    EXPECT_EQ(TabText(0), refused ? "A" : name);
    EXPECT_EQ(Exists(LogIn("A", "ゲームA")), refused);
    if (refused) return;
    // The folder moved under the name, and the group file fits beside it.
    EXPECT_TRUE(Exists(LogIn(name, "ゲームA")));
    EXPECT_TRUE(doc->GroupFiles().Export(0));
    EXPECT_TRUE(Exists(Tvg(name)));
}

// The refusal of a character names it: itself where CP932 holds it as it is, else its code.
std::string Bad(const std::string& character) {
    return "グループ名に使えない文字「" + character + "」が含まれています．";
}
constexpr const char* kLong = "グループ名が長すぎます．";

INSTANTIATE_TEST_SUITE_P(
    Names, GroupNameLimit,
    ::testing::Values(NameCase{"Of251Letters", "", 251, {}, {}},
                      NameCase{"Of252Letters", "", 252, kLong, {}},
                      NameCase{"Of83Kanji", Repeat("漢", 83), 0, {}, {}},
                      NameCase{"Of84Kanji", Repeat("漢", 84), 0, kLong, {}},
                      NameCase{"Of255Cp932Bytes", Repeat("ｱ", 255), 0, kLong, {}},
                      NameCase{"OutsideCp932", "Café", 0, Bad("U+00E9"), {}},
                      NameCase{"WithAnEmoji", "😀", 0, Bad("U+1F600"), {}},
                      NameCase{"WithASlash", "a/b", 0, Bad("/"), {}},
                      NameCase{"WithABackslash", "a\\b", 0, Bad("\\"), {}},
                      NameCase{"WithAYenSign", "a¥b", 0, Bad("U+00A5"), {}},
                      NameCase{"WithATab", "a\tb", 0, Bad("U+0009"), {}},
                      NameCase{"WithAnOverline", "a‾b", 0, {}, "a~b"},
                      NameCase{"WithAWaveDash", "a\u301Cb", 0, {}, "a\uFF5Eb"},
                      NameCase{"DotDot", "..", 0, "そのグループ名は使えません．", {}}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace tovi::test
