// Group files on disk: written whole and atomically without following a link, chosen by the
// user and read only when they are plain files named like no loaded group, and read back as
// exactly one block however short or long the file is.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "document_fixture.h"
#include "platform/fake/fake_file_chooser.h"
#include "tests/support/catalogue_writer.h"

namespace tovi::test {
namespace {

using Texts = std::vector<std::string>;

// The first group's block of the reference catalogue: its 166 lines.
std::string FirstBlock() {
    std::string ini = Reference("sample.ini");
    // The block runs from the start of the file up to the mark of the second group, so this holds
    // only while RPG follows directly.
    return ini.substr(0, ini.find(J("@RPG")));
}

class GroupFileTest : public CatalogueTest {
protected:
    void SetUp() override {
        // The sample has a log for each of its games, so the start has nothing to report and the
        // tests see only the messages of their own steps.
        InstallSample();
        Open();
    }
    std::string Tvg(const std::string& name) const { return folder / (name + ".tvg"); }
    platform::FakeFileChooser chooser;
};

TEST_F(GroupFileTest, AGroupIsWrittenAsItsBlockReplacingALongerFileWhole) {
    // Much longer than the block: writing over it in place would leave a tail of x behind.
    WriteFile(Tvg("アクション"), std::string(20000, 'x'));
    EXPECT_TRUE(doc->ExportGroup(0));
    EXPECT_EQ(ReadFile(Tvg("アクション")), FirstBlock());
}

TEST_F(GroupFileTest, AGroupFileThatIsALinkIsReplacedAndWhatItPointedToIsLeft) {
    // A second temporary folder, so that the target lies outside the program folder.
    TempFolder elsewhere;
    WriteFile(elsewhere / "target", "not a group file");
    ASSERT_EQ(symlink((elsewhere / "target").c_str(), Tvg("アクション").c_str()), 0);
    EXPECT_TRUE(doc->ExportGroup(0));
    EXPECT_EQ(ReadFile(elsewhere / "target"), "not a group file");
    struct stat st {};
    // lstat looks at the entry itself. stat would follow a link to the regular file behind it and
    // could not tell whether the link was replaced.
    ASSERT_EQ(lstat(Tvg("アクション").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(ReadFile(Tvg("アクション")), FirstBlock());
}

TEST_F(GroupFileTest, AReadOnlyGroupFileAndAnUnsafeNameWriteNothing) {
    WriteFile(Tvg("アクション"), "kept");
    // Replacing a file by renaming another over it needs write permission on the folder only, so
    // the file's own mode has to be respected separately.
    chmod(Tvg("アクション").c_str(), 0444);
    EXPECT_FALSE(doc->ExportGroup(0));
    EXPECT_EQ(ReadFile(Tvg("アクション")), "kept");
    // The name is accepted in memory; it is the export that refuses to make a path of it.
    doc->SetGroupName(1, "../escape");
    EXPECT_FALSE(doc->ExportGroup(1));
    EXPECT_FALSE(Exists(folder / "../escape.tvg"));
}

// What the user picks in the dialog, with the outcome expected: whether bytes come back and which
// messages are shown.
struct Choice {
    const char* name;
    std::optional<std::string> chosen;  // in the program folder; nullopt: cancelled
    bool read;
    Texts said;
};

// GoogleTest finds this by its name and prints the case's name in failures instead of the raw
// bytes of the struct.
void PrintTo(const Choice& c, std::ostream* os) { *os << c.name; }

class ChosenGroupFile : public GroupFileTest, public ::testing::WithParamInterface<Choice> {};

TEST_P(ChosenGroupFile, IsReadOnlyWhenItIsAPlainFileNamedLikeNoLoadedGroup) {
    WriteFile(folder / "plain.tvg", "@plain\n");
    // The mark inside says "other", so only the file's name can clash with the loaded group RPG.
    WriteFile(folder / "RPG.tvg", "@other\n");
    MakeDir(folder / "folder.tvg");
    ASSERT_EQ(symlink((folder / "plain.tvg").c_str(), (folder / "link.tvg").c_str()), 0);
    // Opening a fifo to read waits for a writer, and there is none: a check made only after a
    // plain open would hang here.
    ASSERT_EQ(mkfifo((folder / "fifo.tvg").c_str(), 0644), 0);
    const Choice& c = GetParam();
    chooser.Answer({c.chosen ? std::optional(folder / *c.chosen) : std::nullopt});
    // Moves away first, so that the check at the end can show that OpenGroupFile itself set the
    // working folder, even when the user cancelled.
    chdir("/");
    auto bytes = doc->OpenGroupFile(chooser);
    EXPECT_EQ(bytes.has_value(), c.read);
    if (c.read) {
        EXPECT_EQ(*bytes, "@plain\n");
    }
    EXPECT_EQ(env.prompter.Take(), c.said);
    // The dialog starts in the program folder, which is also the working folder then.
    EXPECT_EQ(chooser.TakeRequests(),
              (std::vector<platform::OpenFileRequest>{
                  {folder.Path() + "/", "tvg", {{J("Tvgﾌｧｲﾙ(*.tvg)"), {"*.tvg"}}}}}));
    // The system gives the working folder with links resolved, so the expected path is resolved as
    // well.
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(folder.Path()));
}

// One message for a link, a folder, a fifo and a missing file. Cancelling says nothing, and a name
// already loaded has its own message.
const char* kTvgReadFailed = "Tvgファイルの読み込みに失敗しました.";

INSTANTIATE_TEST_SUITE_P(Choices, ChosenGroupFile,
                         ::testing::Values(Choice{"APlainFile", "plain.tvg", true, {}},
                                           Choice{"Cancelled", std::nullopt, false, {}},
                                           Choice{"NamedLikeAGroup",
                                                  "RPG.tvg",
                                                  false,
                                                  {"このグループは既に読み込まれています."}},
                                           Choice{"ALink", "link.tvg", false, {kTvgReadFailed}},
                                           Choice{"AFolder", "folder.tvg", false, {kTvgReadFailed}},
                                           Choice{"AFifo", "fifo.tvg", false, {kTvgReadFailed}},
                                           Choice{"Missing", "gone.tvg", false, {kTvgReadFailed}}),
                         [](const auto& test) { return test.param.name; });

TEST_F(GroupFileTest, AShortFileFillsWhatItHoldsAndLeavesTheRestEmpty) {
    MakeDir(folder / "短い");
    // With its log in place the one game loads quietly, so any message at the end would come from
    // the lines the file lacks.
    WriteFile(folder / "短い/Title.Log", "");
    // Ends after the program path of the first slot: the icon path is left empty and the other
    // slots get no lines at all.
    EXPECT_TRUE(doc->LoadGroupFile(0, J("@短い\n[00]----------------------\nTitle\n/p\n")));
    EXPECT_EQ(U(doc->GroupName(0)), "短い");
    EXPECT_EQ(doc->GroupFolder(0), folder.Path() + "//短い");
    EXPECT_EQ(doc->Slot(0, 0).Title(), "Title");
    EXPECT_EQ(doc->Slot(0, 0).ProgramPath(), "/p");
    EXPECT_EQ(doc->Slot(0, 0).IconPath(), "");
    EXPECT_EQ(doc->Slot(0, 0).Folder(), doc->GroupFolder(0));
    // Slots the file does not reach are emptied, not left with the sample's games that were there
    // before.
    for (int s = 1; s < kSlotsPerGroup; ++s) EXPECT_FALSE(doc->Slot(0, s).IsRegistered()) << s;
    EXPECT_TRUE(env.prompter.Take().empty());
}

TEST_F(GroupFileTest, AFileWithFurtherLinesLoadsExactlyOneGroup) {
    std::string block = FirstBlock();
    block.replace(0, block.find('\n'), "@Other");
    // A whole second block and a stray line follow. Reading on would bring in the game "Extra" or
    // the group "Second", and the loops below look for both in each place they could land.
    std::string more = GroupBlock(folder, "Second", {{0, 3, "Extra", "", {}}}) + "trailing\n";
    EXPECT_TRUE(doc->LoadGroupFile(2, block + more));
    EXPECT_EQ(doc->GroupName(2), "Other");
    EXPECT_EQ(U(doc->Slot(2, 0).Title()), "ソフト表示");
    for (int s = 0; s < kSlotsPerGroup; ++s) EXPECT_NE(doc->Slot(2, s).Title(), "Extra") << s;
    for (int g = 0; g < kGroupCount; ++g) EXPECT_NE(doc->GroupName(g), "Second");
    EXPECT_EQ(U(doc->Slot(1, 14).Title()), "長い冒険");
    // Folder "Other" holds neither game's log.
    EXPECT_EQ(env.prompter.Take().size(), 4u);
}

TEST_F(GroupFileTest, AFirstLineWithoutTheMarkKeepsTheGroupsName) {
    EXPECT_TRUE(doc->LoadGroupFile(1, "old layout\n"));
    EXPECT_EQ(doc->GroupName(1), "RPG");
    // The name stays, but the group's games are still replaced: a file without the mark empties
    // the slots it has no lines for.
    EXPECT_FALSE(doc->Slot(1, 14).IsRegistered());
}

}  // namespace
}  // namespace tovi::test
