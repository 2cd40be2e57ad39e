#include "catalogue_fixture.h"

namespace tovi::test {
namespace {

constexpr const char* kRecord =
    "2002-05-03,021:05:09\n2002-05-03,021:15:09\n000:10:00\n000:10:00\n001\n";

class ClipboardTest : public CatalogueTest {
protected:
    void SetUp() override {
        InstallSample();
        WriteFile(dir / "アクション/ソフト表示.Log", kRecord);
        Open();
    }
    void Select(int g, int s) {
        doc->m_nCurGroup = g;
        doc->m_nCurSlot = s;
    }
};

TEST_F(ClipboardTest, CutAndPasteWithinAGroupMovesNoFile) {
    Select(0, 0);
    EXPECT_EQ(doc->CutSlot(), 1);
    EXPECT_FALSE(doc->m_slot[0][0].IsRegistered());
    EXPECT_EQ(doc->m_bClipFull, 1);
    Select(0, 9);
    EXPECT_EQ(doc->PasteSlot(), 0);
    EXPECT_EQ(doc->m_bClipFull, 0);
    EXPECT_EQ(U(doc->m_slot[0][9].m_szTitle), "ソフト表示");
    EXPECT_EQ(doc->m_slot[0][9].m_nPlayCount, 1);
    EXPECT_EQ(ReadFile(dir / "アクション/ソフト表示.Log"), kRecord);
}

TEST_F(ClipboardTest, PasteIntoAnotherGroupMovesTheLogThere) {
    Select(0, 0);
    doc->CutSlot();
    Select(1, 2);
    EXPECT_EQ(doc->PasteSlot(), 0);
    EXPECT_FALSE(Exists(dir / "アクション/ソフト表示.Log"));
    EXPECT_EQ(ReadFile(dir / "RPG/ソフト表示.Log"), kRecord);
    GameSlot& s = doc->m_slot[1][2];
    EXPECT_EQ(s.m_szFolder, doc->m_szGroupFolder[1]);
    // A later play appends to the log where it now lies.
    s.m_history[1] = s.m_history[0];
    EXPECT_EQ(s.AppendRecord(), 1);
    EXPECT_EQ(ReadFile(dir / "RPG/ソフト表示.Log").size(), 132u);
}

TEST_F(ClipboardTest, PasteOntoAnExistingLogLeavesBothFilesAndUsesTheTargetOne) {
    WriteFile(dir / "RPG/ソフト表示.Log", "");
    Select(0, 0);
    doc->CutSlot();
    Select(1, 0);
    doc->PasteSlot();
    EXPECT_EQ(ReadFile(dir / "アクション/ソフト表示.Log"), kRecord);
    EXPECT_EQ(ReadFile(dir / "RPG/ソフト表示.Log"), "");
    EXPECT_EQ(doc->m_slot[1][0].LogPath(), doc->m_szGroupFolder[1] + "/ソフト表示.Log");
}

TEST_F(ClipboardTest, RefusedCutsAndPastesChangeNothing) {
    Select(0, 1);
    EXPECT_EQ(doc->CutSlot(), -1);    // empty slot
    EXPECT_EQ(doc->PasteSlot(), -1);  // empty clipboard
    Select(0, 0);
    EXPECT_EQ(doc->CutSlot(), 1);
    Select(0, 3);
    EXPECT_EQ(doc->CutSlot(), -1);  // the clipboard is full
    EXPECT_TRUE(doc->m_slot[0][3].IsRegistered());
    EXPECT_EQ(doc->PasteSlot(), -1);  // onto a registered slot
    EXPECT_EQ(doc->m_slot[0][3].m_szTitle, "Disc Game");
    EXPECT_EQ(doc->m_bClipFull, 1);
}

TEST_F(ClipboardTest, ACutGameNeverPastedIsGoneAtExitAndItsLogStays) {
    Select(0, 0);
    doc->CutSlot();
    Close();
    std::string ini = ReadFile(Ini());
    EXPECT_EQ(ini.find(J("ソフト表示")), std::string::npos);
    EXPECT_EQ(ReadFile(dir / "アクション/ソフト表示.Log"), kRecord);
}

}  // namespace
}  // namespace tovi::test
