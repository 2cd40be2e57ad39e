#include "document_fixture.h"

namespace tovi::test {
namespace {

constexpr const char* kRecord =
    "2002-05-03,021:05:09\n2002-05-03,021:15:09\n000:10:00\n000:10:00\n001\n";

class ClipboardTest : public CatalogueTest {
protected:
    void SetUp() override {
        InstallSample();
        WriteFile(folder / "アクション/ソフト表示.Log", kRecord);
        Open();
    }
    // The slot the window has chosen, which cut and paste act on.
    void Select(int g, int s) {
        group = g;
        slot = s;
    }
    bool Cut() {
        return doc->Clipboard().Cut(doc->Catalogue().Slot(group, slot),
                                    doc->Catalogue().GroupFolder(group));
    }
    bool Paste() {
        return doc->Clipboard().Paste(doc->Catalogue().Slot(group, slot),
                                      doc->Catalogue().GroupFolder(group));
    }
    int group = 0;
    int slot = 0;
};

TEST_F(ClipboardTest, CutAndPasteWithinAGroupMovesNoFile) {
    Select(0, 0);
    EXPECT_TRUE(Cut());
    EXPECT_FALSE(doc->Catalogue().Slot(0, 0).IsRegistered());
    EXPECT_TRUE(doc->Clipboard().Full());
    Select(0, 9);
    EXPECT_TRUE(Paste());
    EXPECT_FALSE(doc->Clipboard().Full());
    EXPECT_EQ(U(doc->Catalogue().Slot(0, 9).Title()), "ソフト表示");
    EXPECT_EQ(doc->Catalogue().Slot(0, 9).PlayCount(), 1);
    EXPECT_EQ(ReadFile(folder / "アクション/ソフト表示.Log"), kRecord);
}

TEST_F(ClipboardTest, PasteIntoAnotherGroupMovesTheLogThere) {
    Select(0, 0);
    Cut();
    Select(1, 2);
    EXPECT_TRUE(Paste());
    EXPECT_FALSE(Exists(folder / "アクション/ソフト表示.Log"));
    EXPECT_EQ(ReadFile(folder / "RPG/ソフト表示.Log"), kRecord);
    GameSlot& s = doc->Catalogue().Slot(1, 2);
    EXPECT_EQ(s.Folder(), doc->Catalogue().GroupFolder(1));
    // A later play appends to the log where it now lies.
    EXPECT_EQ(s.RecordPlay(s.Plays()[0].start, s.Plays()[0].end, s.Plays()[0].duration),
              AppendResult::Written);
    EXPECT_EQ(ReadFile(folder / "RPG/ソフト表示.Log").size(), 132u);
}

TEST_F(ClipboardTest, PasteOntoAnExistingLogLeavesBothFilesAndUsesTheTargetOne) {
    WriteFile(folder / "RPG/ソフト表示.Log", "");
    Select(0, 0);
    Cut();
    Select(1, 0);
    Paste();
    EXPECT_EQ(ReadFile(folder / "アクション/ソフト表示.Log"), kRecord);
    EXPECT_EQ(ReadFile(folder / "RPG/ソフト表示.Log"), "");
    EXPECT_EQ(doc->Catalogue().Slot(1, 0).LogPath(),
              doc->Catalogue().GroupFolder(1) + "/ソフト表示.Log");
}

TEST_F(ClipboardTest, RefusedCutsAndPastesChangeNothing) {
    Select(0, 1);
    EXPECT_FALSE(Cut());    // empty slot
    EXPECT_FALSE(Paste());  // empty clipboard
    Select(0, 0);
    EXPECT_TRUE(Cut());
    Select(0, 3);
    EXPECT_FALSE(Cut());  // the clipboard is full
    EXPECT_TRUE(doc->Catalogue().Slot(0, 3).IsRegistered());
    EXPECT_FALSE(Paste());  // onto a registered slot
    EXPECT_EQ(doc->Catalogue().Slot(0, 3).Title(), "Disc Game");
    EXPECT_TRUE(doc->Clipboard().Full());
}

TEST_F(ClipboardTest, ACutGameNeverPastedIsGoneAtExitAndItsLogStays) {
    Select(0, 0);
    Cut();
    Close();
    std::string ini = ReadFile(Ini());
    EXPECT_EQ(ini.find(J("ソフト表示")), std::string::npos);
    EXPECT_EQ(ReadFile(folder / "アクション/ソフト表示.Log"), kRecord);
}

// The clipboard's log stays where the game was cut: a new group in its place leaves it in
// the old folder, and a rename takes it along with the folder.
class ClipboardAcrossAGroupChange : public ClipboardTest,
                                    public ::testing::WithParamInterface<bool> {};

TEST_P(ClipboardAcrossAGroupChange, StillFindsTheLogOnPaste) {
    bool rename = GetParam();
    Select(0, 0);
    Cut();
    EXPECT_TRUE(rename ? doc->RenameGroup(0, "Moved") : doc->Catalogue().MakeNewGroup(0, "New"));
    std::string from = folder / (rename ? "Moved" : "アクション");
    ASSERT_EQ(ReadFile(from + "/ソフト表示.Log"), kRecord);
    for (int g : {1, 0}) {
        SCOPED_TRACE(g);
        Select(g, 5);
        EXPECT_TRUE(Paste());
        EXPECT_FALSE(Exists(from + "/ソフト表示.Log"));
        from = doc->Catalogue().GroupFolder(g);
        EXPECT_EQ(ReadFile(from + "/ソフト表示.Log"), kRecord);
        EXPECT_EQ(doc->Catalogue().Slot(g, 5).LogPath(), from + "/ソフト表示.Log");
        Select(g, 5);
        Cut();
    }
    EXPECT_TRUE(env.prompter.Take().empty());
}

INSTANTIATE_TEST_SUITE_P(Changes, ClipboardAcrossAGroupChange, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "Renamed" : "Replaced"; });

// Games noted as left out by several session ends are all told at the next start, in order,
// and the note is gone after it; one whose log had no path is told without one.
TEST_F(ClipboardTest, EveryGameLeftOutIsToldAtTheNextStartOnce) {
    ASSERT_TRUE(doc->LeftOutGames().Note(J("一作目"), folder / "アクション//一作目.Log"));
    ASSERT_TRUE(doc->LeftOutGames().Note(J("二作目"), ""));
    doc.reset();
    Open();
    EXPECT_EQ(env.prompter.Take(),
              (std::vector<std::string>{
                  "前回の終了時, 切り取った【 一作目 】を貼り付ける場所がなかったため, "
                  "このゲームはメニューから外れました．\n\nログは次の場所に残っています．\n" +
                      folder / "アクション/一作目.Log",
                  "前回の終了時, 切り取った【 二作目 】を貼り付ける場所がなかったため, "
                  "このゲームはメニューから外れました．"}));
    EXPECT_FALSE(Exists(folder / "Tovi.cut"));
    doc.reset();
    Open();
    EXPECT_TRUE(env.prompter.Take().empty());
}

}  // namespace
}  // namespace tovi::test
