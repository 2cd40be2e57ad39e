#include <filesystem>

#include "catalogue_fixture.h"

namespace tovi::test {
namespace {

constexpr const char* kRecords =
    "2002-05-03,021:05:09\n2002-05-03,021:15:09\n000:10:00\n000:10:00\n001\n"
    "2002-05-04,010:00:00\n2002-05-04,010:00:30\n000:00:30\n000:10:30\n002\n";

TEST_F(CatalogueTest, EveryRegisteredGameLoadsItsHistoryAndAMissingLogIsReported) {
    InstallSample();
    WriteFile(dir / "アクション/ソフト表示.Log", kRecords);
    std::remove((dir / "RPG/長い冒険.Log").c_str());
    CToviDoc& d = Open();
    EXPECT_EQ(d.m_slot[0][0].m_nPlayCount, 2);
    EXPECT_EQ(d.m_slot[0][0].m_nCapacity, 7);
    EXPECT_EQ(env.prompter.texts,
              (std::vector<std::string>{
                  "申し訳ございません．\n\n【 長い冒険 】 プレイ回数のロードに失敗しました．",
                  "申し訳ございません．\n\n【 長い冒険 】の履歴ロードに失敗しました．"}));
    EXPECT_EQ(d.m_slot[1][14].m_nCapacity, 5);
}

TEST_F(CatalogueTest, TheProgramFolderIsThatOfTheProgramWhateverItIsCalled) {
    doc = std::make_unique<CToviDoc>(env.services, dir / "Some Other Name");
    EXPECT_EQ(doc->m_szExeFolder, dir.Path() + "/");
    EXPECT_EQ(doc->m_szIniPath, dir.Path() + "/Tovi.ini");
    EXPECT_TRUE(Exists(Ini()));
}

// A folder name CP932 cannot hold (an accented letter, an emoji) is used as the system names
// it: the catalogue and its group folders are found there and nowhere else.
TEST_F(CatalogueTest, AProgramFolderNamedOutsideCp932HoldsItsOwnCatalogue) {
    std::string folder = dir / "Spiel é 😀";
    MakeDir(folder);
    doc = std::make_unique<CToviDoc>(env.services, folder + "/tovi");
    EXPECT_TRUE(Exists(folder + "/Tovi.ini"));
    EXPECT_TRUE(Exists(folder + "/無題01"));
    doc->m_slot[0][0].m_szTitle = "Game";
    Close();
    EXPECT_NE(ReadFile(folder + "/Tovi.ini").find("\nGame\n"), std::string::npos);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
    WriteFile(folder + "/無題01/Game.Log", "");
    env.prompter.texts.clear();
    doc = std::make_unique<CToviDoc>(env.services, folder + "/tovi");
    EXPECT_EQ(U(doc->m_szGroupName[7]), "無題08");
    EXPECT_TRUE(env.prompter.texts.empty());
}

TEST_F(CatalogueTest, CreateGroupFolderSaysSoForAnExistingFolderAndFailsSilentlyOtherwise) {
    InstallSample();
    CToviDoc& d = Open();
    d.m_nCurGroup = 4;
    d.m_szGroupName[4] = J("新規");
    EXPECT_EQ(d.CreateGroupFolder(), 1);
    EXPECT_TRUE(Exists(dir / "新規"));
    EXPECT_EQ(d.m_szGroupFolder[4], dir.Path() + "//新規");
    EXPECT_EQ(d.CreateGroupFolder(), 0);
    EXPECT_EQ(env.prompter.texts, std::vector<std::string>{"そのディレクトリは既に存在します."});
    d.m_szGroupName[4] = "..";  // never a path
    EXPECT_EQ(d.CreateGroupFolder(), 0);
    EXPECT_EQ(d.m_szGroupFolder[4], "");
    EXPECT_EQ(env.prompter.texts.size(), 1u);
}

TEST_F(CatalogueTest, GroupNamesMustBeUniqueByteForByte) {
    InstallSample();
    CToviDoc& d = Open();
    EXPECT_EQ(d.IsGroupNameFree("RPG"), 0);
    EXPECT_EQ(env.prompter.texts,
              std::vector<std::string>{"このグループは既に読み込まれています."});
    EXPECT_EQ(d.IsGroupNameFree("rpg"), 1);
    EXPECT_EQ(d.IsGroupNameFree(J("アクション2")), 1);
    EXPECT_EQ(env.prompter.texts.size(), 1u);
}

TEST_F(CatalogueTest, ClearAndReloadAGroupKeepTheLogsAndReadThemAgain) {
    InstallSample();
    WriteFile(dir / "アクション/ソフト表示.Log", kRecords);
    CToviDoc& d = Open();
    d.m_nCurGroup = 0;
    d.ClearGroup();
    EXPECT_FALSE(d.m_slot[0][0].IsRegistered());
    EXPECT_EQ(ReadFile(dir / "アクション/ソフト表示.Log"), kRecords);
    d.m_slot[0][0].m_szTitle = J("ソフト表示");
    EXPECT_EQ(d.ReloadGroup(), 1);
    EXPECT_EQ(d.m_slot[0][0].m_nPlayCount, 2);
    EXPECT_EQ(d.m_slot[0][0].m_szFolder, d.m_szGroupFolder[0]);
}

TEST_F(CatalogueTest, IconsOfAGroupAreLoadedAgainOnceARun) {
    InstallSample();
    CToviDoc& d = Open();
    auto readAtStart = env.icons.extracted.size();
    EXPECT_EQ(readAtStart, 2u);  // the two icon paths of the file, while reading it
    d.m_nCurGroup = 1;
    d.LoadGroupIcons();
    d.LoadGroupIcons();
    EXPECT_EQ(env.icons.extracted.size(), readAtStart + 1);
    EXPECT_EQ(d.m_bIconsLoaded[1], 1);
    EXPECT_EQ(d.m_bIconsLoaded[0], 0);
}

TEST_F(CatalogueTest, UnsafeNamesFromTheFileStayInTheCatalogueButTouchNoPath) {
    std::string text = Reference("sample.ini");
    text.replace(text.find(J("@RPG")), 4, "@..");
    text.replace(text.find(J("ソフト表示")), J("ソフト表示").size(), "../../escape");
    WriteFile(Ini(), text);
    WriteFile(dir / "../escape.Log", kRecords);  // must never be read
    MakeDir(dir / "アクション");
    WriteFile(dir / "アクション/Disc Game.Log", "");
    CToviDoc& d = Open();
    EXPECT_EQ(d.m_szGroupName[1], "..");
    EXPECT_EQ(d.m_szGroupFolder[1], "");
    EXPECT_EQ(d.m_slot[0][0].m_szTitle, "../../escape");
    EXPECT_EQ(d.m_slot[0][0].m_nPlayCount, 0);
    // Both are reported like missing logs.
    EXPECT_EQ(env.prompter.texts.size(), 4u);
    Close();
    EXPECT_NE(ReadFile(Ini()).find("@..\n"), std::string::npos);  // kept as read
    std::remove((dir / "../escape.Log").c_str());
}

}  // namespace
}  // namespace tovi::test
