#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>

#include "catalogue_fixture.h"

namespace tovi::test {
namespace {

constexpr const char* kNotFound = "[Tovi.ini]が見つかりません．\n\nメニューの初期化を行います.";
constexpr const char* kSaveFailed = "設定ファイルの保存に失敗しました.";

TEST_F(CatalogueTest, FirstStartNamesTheGroupsCreatesTheFileAndFoldersAndWritesEightBlocks) {
    CToviDoc& d = Open();
    EXPECT_EQ(env.prompter.texts, std::vector<std::string>{kNotFound});
    EXPECT_EQ(ReadFile(Ini()), "");
    for (int g = 1; g <= 8; ++g) {
        char name[16];
        std::snprintf(name, sizeof name, "無題%02d", g);
        EXPECT_EQ(U(d.m_szGroupName[g - 1]), name);
        EXPECT_TRUE(Exists(dir / name)) << name;
    }
    EXPECT_EQ(d.m_nCurGroup, 0);
    EXPECT_EQ(d.m_slot[2][5].m_cDrive, 0);
    EXPECT_EQ(d.m_szExeFolder, dir.Path() + "/");
    Close();
    EXPECT_EQ(ReadFile(Ini()), Reference("first_start.ini"));
}

TEST_F(CatalogueTest, FirstStartWithFoldersLeftOverSaysSoForEach) {
    MakeDir(dir / "無題02");
    MakeDir(dir / "無題07");
    Open();
    EXPECT_EQ(env.prompter.texts,
              (std::vector<std::string>{kNotFound, "そのディレクトリは既に存在します.",
                                        "そのディレクトリは既に存在します."}));
}

TEST_F(CatalogueTest, AReferenceCatalogueLoadsAndIsWrittenBackByteForByte) {
    InstallSample();
    CToviDoc& d = Open();
    EXPECT_TRUE(env.prompter.texts.empty()) << env.prompter.texts.front();
    EXPECT_EQ(U(d.m_szGroupName[0]), "アクション");
    EXPECT_EQ(d.m_szGroupFolder[0], dir.Path() + "//アクション");
    const GameSlot& a = d.m_slot[0][0];
    EXPECT_EQ(U(a.m_szTitle), "ソフト表示");
    EXPECT_EQ(a.m_szExePath, "/games/a/run.sh");
    EXPECT_EQ(a.m_szIconPath, "/games/a/icon.png");
    EXPECT_EQ(a.m_cDrive, 'R');
    EXPECT_EQ(a.m_nMode, 1);
    EXPECT_EQ(a.m_szFolder, d.m_szGroupFolder[0]);
    EXPECT_EQ(a.m_nCapacity, 5);
    EXPECT_EQ(d.m_slot[0][3].m_cDrive, 'E');
    EXPECT_EQ(d.m_slot[0][3].m_nMode, 0);
    EXPECT_EQ(d.m_slot[0][3].m_szExePath, "/games/b/start -fullscreen");
    EXPECT_EQ(d.m_slot[1][14].m_cDrive, 0);  // an empty drive line
    // Empty slots read as drive 0 and mode -48 and never reach the file as such.
    EXPECT_EQ(d.m_slot[0][1].m_cDrive, 0);
    EXPECT_EQ(d.m_slot[0][1].m_nMode, -48);
    Close();
    EXPECT_EQ(ReadFile(Ini()), Reference("sample.ini"));
}

TEST_F(CatalogueTest, CrLfLineEndsReadLikeLf) {
    InstallSample();
    std::string lf = Reference("sample.ini"), crlf;
    for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    WriteFile(Ini(), crlf);
    Open();
    EXPECT_TRUE(env.prompter.texts.empty());
    Close();
    EXPECT_EQ(ReadFile(Ini()), lf);  // and it is written back with LF alone
}

TEST_F(CatalogueTest, ChangedValuesRoundTripIncludingA255ByteValue) {
    InstallSample();
    std::string longPath = "/" + std::string(254, 'p');
    {
        CToviDoc& d = Open();
        GameSlot& s = d.m_slot[5][7];
        s.m_szTitle = J("新しいゲーム");
        s.m_szExePath = longPath;
        s.m_szIconPath = J("/ゲーム/表示.ico");
        s.m_cDrive = 'Q';
        s.m_nMode = 0;
        // The header line holds "@" too, so a name keeps one byte less than a value.
        d.m_szGroupName[5] = std::string(254, 'n');
        d.m_szGroupName[6] = std::string(255, 'm');
        Close();
    }
    MakeDir(dir / std::string(254, 'n'));
    WriteFile(dir / (std::string(254, 'n') + "/新しいゲーム.Log"), "");
    CToviDoc& d = Open();
    EXPECT_TRUE(env.prompter.texts.empty());
    const GameSlot& s = d.m_slot[5][7];
    EXPECT_EQ(U(s.m_szTitle), "新しいゲーム");
    EXPECT_EQ(s.m_szExePath, longPath);
    EXPECT_EQ(s.m_szExePath.size(), 255u);
    EXPECT_EQ(U(s.m_szIconPath), "/ゲーム/表示.ico");
    EXPECT_EQ(s.m_cDrive, 'Q');
    EXPECT_EQ(s.m_nMode, 0);
    EXPECT_EQ(d.m_szGroupName[5], std::string(254, 'n'));
    EXPECT_EQ(d.m_szGroupName[6], std::string(254, 'm'));  // cut, and the layout stays whole
    EXPECT_EQ(d.m_szGroupName[7], J("無題08"));
}

TEST_F(CatalogueTest, SeparatorAndSemicolonLinesMayHoldAnything) {
    std::string text = Reference("sample.ini");
    // Any content on separator and ";" lines.
    auto at = text.find("[01]----------------------");
    text.replace(at, 26, "anything at all");
    at = text.find(";\n");
    text.replace(at, 1, "; a comment");
    InstallSample();
    WriteFile(Ini(), text);
    CToviDoc& d = Open();
    EXPECT_TRUE(env.prompter.texts.empty());
    EXPECT_EQ(U(d.m_slot[0][0].m_szTitle), "ソフト表示");
    EXPECT_EQ(d.m_slot[0][3].m_cDrive, 'E');
}

TEST_F(CatalogueTest, AShortOrOldLayoutFileReadsAsFarAsItGoes) {
    // No "@" header: the name stays empty; the slots are read by position.
    std::string text = "old header\n[00]----------------------\nOld\n/x/old\n\nR\n1\n";
    WriteFile(Ini(), text);
    WriteFile(dir / "Old.Log", "");  // an empty name makes the program folder the group folder
    CToviDoc& d = Open();
    EXPECT_TRUE(env.prompter.texts.empty());
    EXPECT_EQ(d.m_szGroupName[0], "");
    EXPECT_EQ(d.m_slot[0][0].m_szTitle, "Old");
    EXPECT_EQ(d.m_slot[0][0].m_nMode, 1);
    EXPECT_FALSE(d.m_slot[0][1].IsRegistered());
    EXPECT_FALSE(d.m_slot[7][14].IsRegistered());
}

TEST_F(CatalogueTest, AnUnreadableFileStartsEmptyAndIsNeverOverwritten) {
    MakeDir(Ini());  // exists, but cannot be opened as a file
    CToviDoc& d = Open();
    EXPECT_EQ(env.prompter.texts, std::vector<std::string>{
                                      "[Tovi.ini]ファイルが異常です. \n\nメニューを初期化します."});
    EXPECT_EQ(d.m_szGroupName[0], "");
    EXPECT_EQ(d.m_szGroupFolder[0], "");
    EXPECT_TRUE(d.SettingsUnreadable());
    env.prompter.texts.clear();
    Close();
    ASSERT_EQ(env.prompter.texts.size(), 1u);
    EXPECT_NE(env.prompter.texts[0].find("保存しませんでした"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(Ini()));
}

TEST_F(CatalogueTest, ASettingsFileGoneOrReadOnlyAtExitIsReportedAndNotWritten) {
    for (bool readOnly : {false, true}) {
        InstallSample();
        Open();
        env.prompter.texts.clear();
        if (readOnly) {
            WriteFile(Ini(), "keep me\n");
            chmod(Ini().c_str(), 0444);
        } else {
            std::remove(Ini().c_str());
        }
        Close();
        EXPECT_EQ(env.prompter.texts, std::vector<std::string>{kSaveFailed}) << readOnly;
        if (readOnly) {
            EXPECT_EQ(ReadFile(Ini()), "keep me\n");
            chmod(Ini().c_str(), 0644);
        } else {
            EXPECT_FALSE(Exists(Ini()));
        }
    }
}

TEST_F(CatalogueTest, ACrashDuringTheSaveLeavesTheOldFileWhole) {
    InstallSample();
    // A large catalogue, then the process is killed by the file-size limit in the middle of
    // writing it: the real save code, really interrupted.
    auto saveUnderALimit = [this] {
        CToviDoc& d = Open();
        for (auto& group : d.m_slot)
            for (auto& s : group) {
                s.m_szTitle = std::string(200, 't');
                s.m_szExePath = std::string(250, 'e');
            }
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = 4096;
        setrlimit(RLIMIT_FSIZE, &limit);
        Close();
        std::exit(0);
    };
    EXPECT_EXIT(saveUnderALimit(), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(ReadFile(Ini()), Reference("sample.ini"));
}

}  // namespace
}  // namespace tovi::test
