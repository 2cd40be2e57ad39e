/*
 * Starts a catalogue document on real files in a temporary folder and checks what it loads,
 * reports, makes and saves. A test damages or writes the files first, then builds the document,
 * whose start reads Tovi.ini and the logs of the registered games. The prompter gathers the
 * messages of that start until Take empties it, so a test takes them before it checks a second
 * start. Folder and prompter outlive the document, which lets one test close it and start again on
 * the files left behind.
 */
#include <filesystem>
#include <functional>

#include "document_fixture.h"
#include "launcher/catalogue/group_block.h"

namespace tovi::test {
namespace {

// Two plays of five lines each: start, end, duration, running total and play number. The second
// total carries the first on: 10:00 + 0:30 = 10:30.
constexpr const char* kRecords =
    "2002-05-03,021:05:09\n2002-05-03,021:15:09\n000:10:00\n000:10:00\n001\n"
    "2002-05-04,010:00:00\n2002-05-04,010:00:30\n000:00:30\n000:10:30\n002\n";

// One failed load gives these two messages in this order: first the play count, then the history.
const std::vector<std::string> kLongAdventureNotLoaded = {
    "申し訳ございません．\n\n【 長い冒険 】 プレイ回数のロードに失敗しました．",
    "申し訳ございません．\n\n【 長い冒険 】の履歴ロードに失敗しました．"};

// A missing log is reported and then made empty in the same start, so the game has a log to append
// to from its first play on.
TEST_F(CatalogueTest, EveryRegisteredGameLoadsItsHistoryAndAMissingLogIsReportedThenMade) {
    InstallSample();
    WriteFile(folder / "アクション/ソフト表示.Log", kRecords);
    // Takes away the folder as well as the log in it, so the start has to make both before the
    // file can exist.
    std::filesystem::remove_all(folder / "RPG");  // brought without its group's folder
    Document& d = Open();
    EXPECT_EQ(d.Catalogue().Slot(0, 0).PlayCount(), 2);
    // The two plays read plus room for five more.
    EXPECT_EQ(d.Catalogue().Slot(0, 0).Capacity(), 7);
    EXPECT_EQ(env.prompter.Take(), kLongAdventureNotLoaded);
    // No plays plus room for five: the failed load still leaves a table to record into.
    EXPECT_EQ(d.Catalogue().Slot(1, 14).Capacity(), 5);
    EXPECT_EQ(ReadFile(folder / "RPG/長い冒険.Log"), "");
    Close();
    Open();  // quiet from now on
    EXPECT_EQ(doc->Catalogue().Slot(1, 14).Capacity(), 5);
}

// One way to spoil the place of the log of 長い冒険, so that the start can neither read nor make it.
struct NoLogMade {
    const char* name;
    std::function<void(const TempFolder&)> damage;  // done to the sample before the start
};

class MissingLogNotMade : public CatalogueTest, public testing::WithParamInterface<NoLogMade> {};

// Only a log that is not there at all is made; otherwise the load says what it says today,
// each time, and nothing more.
TEST_P(MissingLogNotMade, WhenItIsThereUnreadableOrCannotBeMade) {
    // The damage needs the sample's files in place and has to be done before Open, since the logs
    // are loaded while the document is built.
    InstallSample();
    GetParam().damage(folder);
    Open();
    EXPECT_EQ(env.prompter.Take(), kLongAdventureNotLoaded);
    // Fits each of the cases: a folder is no regular file, a path through a plain file leads
    // nowhere, and a link is followed to a target that does not exist.
    EXPECT_FALSE(std::filesystem::is_regular_file(folder / "RPG/長い冒険.Log"));
    EXPECT_FALSE(Exists(folder / "gone")) << "a link is never followed";
    // Dropped without the Save that Close makes, so this test asks for no rewrite of the settings
    // between the two starts.
    doc.reset();
    Open();
    EXPECT_EQ(env.prompter.Take(), kLongAdventureNotLoaded);
}

// The last argument turns each name into the suffix of its test, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, MissingLogNotMade,
                         testing::Values(NoLogMade{"AFolderInPlaceOfTheLog",
                                                   [](const TempFolder& f) {
                                                       // The log has to go first, since a folder cannot be
                                                       // made where a file has the name.
                                                       std::remove(
                                                           (f / "RPG/長い冒険.Log").c_str());
                                                       MakeDir(f / "RPG/長い冒険.Log");
                                                   }},
                                         NoLogMade{"AFileInPlaceOfTheGroupsFolder",
                                                   [](const TempFolder& f) {
                                                       // Removes the folder with the log in it, which frees
                                                       // the name for a plain file.
                                                       std::filesystem::remove_all(f / "RPG");
                                                       WriteFile(f / "RPG", "");
                                                   }},
                                         NoLogMade{"ALinkToNothingAsTheLog",
                                                   [](const TempFolder& f) {
                                                       std::remove(
                                                           (f / "RPG/長い冒険.Log").c_str());
                                                       // The target comes first, then the link. Writing
                                                       // through this link would create "gone", which is
                                                       // how the test notices that it was followed.
                                                       std::filesystem::create_symlink(
                                                           f / "gone", f / "RPG/長い冒険.Log");
                                                   }}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(CatalogueTest, TheProgramFolderIsThatOfTheProgramWhateverItIsCalled) {
    // Only the folder part of the program's path counts. No settings file is installed here, so
    // the start also makes one and says so.
    doc = std::make_unique<Document>(env.services, folder / "Some Other Name");
    EXPECT_EQ(doc->Catalogue().ProgramFolder(), folder.Path() + "/");
    EXPECT_TRUE(Exists(Ini()));
    EXPECT_EQ(
        env.prompter.Take(),
        std::vector<std::string>{"[Tovi.ini]が見つかりません．\n\nメニューの初期化を行います."});
}

// A folder name CP932 cannot hold (an accented letter, an emoji) is used as the system names
// it: the catalogue and its group folders are found there and nowhere else.
TEST_F(CatalogueTest, AProgramFolderNamedOutsideCp932HoldsItsOwnCatalogue) {
    // A folder inside the temporary one, so that anything made under a wrongly converted name
    // would turn up beside it and be counted below.
    std::string program = folder / "Spiel é 😀";
    MakeDir(program);
    doc = std::make_unique<Document>(env.services, program + "/tovi");
    EXPECT_TRUE(Exists(program + "/Tovi.ini"));
    EXPECT_TRUE(Exists(program + "/無題01"));
    // Puts the game into the slot without making a log for it; the log is written by hand further
    // down, before the second start.
    doc->Catalogue().Slot(0, 0).RestoreEntry(SlotEntry{"Game", {}, {}, kNoDrive, 0});
    Close();
    EXPECT_NE(ReadFile(program + "/Tovi.ini").find("\nGame\n"), std::string::npos);
    // A default-made iterator is the end, so the distance is the number of entries: the program
    // folder alone.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
    WriteFile(program + "/無題01/Game.Log", "");
    EXPECT_EQ(
        env.prompter.Take(),
        std::vector<std::string>{"[Tovi.ini]が見つかりません．\n\nメニューの初期化を行います."});
    doc = std::make_unique<Document>(env.services, program + "/tovi");
    // Groups are indexed from 0 and their default names are numbered from 01, so index 7 is 無題08.
    EXPECT_EQ(U(doc->Catalogue().GroupName(7)), "無題08");
    EXPECT_EQ(U(doc->Catalogue().Slot(0, 0).Title()), "Game");
}

TEST_F(CatalogueTest, CreateGroupFolderSaysSoForAnExistingFolderAndFailsSilentlyOtherwise) {
    InstallSample();
    Document& d = Open();
    d.Catalogue().SetGroupName(4, J("新規"));
    EXPECT_TRUE(d.Catalogue().CreateGroupFolder(4));
    EXPECT_TRUE(Exists(folder / "新規"));
    // The program folder already ends in a slash and another is put before the name. The doubled
    // slash names the same directory, but code comparing these strings must expect it.
    EXPECT_EQ(d.Catalogue().GroupFolder(4), folder.Path() + "//新規");
    EXPECT_FALSE(d.Catalogue().CreateGroupFolder(4));
    EXPECT_EQ(env.prompter.Take(), std::vector<std::string>{"そのディレクトリは既に存在します."});
    d.Catalogue().SetGroupName(4, "..");  // never a path
    EXPECT_FALSE(d.Catalogue().CreateGroupFolder(4));
    // An empty string stands for "no folder" when the name cannot be used as one.
    EXPECT_EQ(d.Catalogue().GroupFolder(4), "");
}

TEST_F(CatalogueTest, GroupNamesMustBeUniqueByteForByte) {
    InstallSample();
    Document& d = Open();
    // The check shows the message itself when the name is taken, so a caller need not add one.
    EXPECT_FALSE(d.Catalogue().IsGroupNameFree("RPG"));
    EXPECT_EQ(env.prompter.Take(),
              std::vector<std::string>{"このグループは既に読み込まれています."});
    // Differs from RPG in case alone and is free, since the bytes differ.
    EXPECT_TRUE(d.Catalogue().IsGroupNameFree("rpg"));
    EXPECT_TRUE(d.Catalogue().IsGroupNameFree(J("アクション2")));
}

// Comparing bytes is not enough here: two codes for one character become the same folder name on
// disk, and two groups would share their logs.
TEST_F(CatalogueTest, GroupNamesThatNameOneFolderAreTaken) {
    InstallSample();
    Document& d = Open();
    // CP932 holds "≒" at 0x81E0 and 0x8790, "纊" at 0xED40 and 0xFA5C: one folder name each.
    d.Catalogue().SetGroupName(2, "\x81\xE0");
    d.Catalogue().SetGroupName(3, "\xED\x40");
    // The first is the other code of group 2's name, the second that of group 3's. The second ends
    // in 0x5C, the ASCII backslash, which is here half of a character.
    for (const char* twin : {"\x87\x90", "\xFA\x5C"}) {
        EXPECT_FALSE(d.Catalogue().IsGroupNameFree(twin)) << U(twin);
        EXPECT_EQ(env.prompter.Take(),
                  std::vector<std::string>{"このグループは既に読み込まれています."});
    }
    // The code right after 0x81E0 is a different character, so it is free.
    EXPECT_TRUE(d.Catalogue().IsGroupNameFree("\x81\xE1"));
}

TEST_F(CatalogueTest, ClearAndReloadAGroupKeepTheLogsAndReadThemAgain) {
    InstallSample();
    WriteFile(folder / "アクション/ソフト表示.Log", kRecords);
    Document& d = Open();
    d.Catalogue().ClearGroup(0);
    EXPECT_FALSE(d.Catalogue().Slot(0, 0).IsRegistered());
    EXPECT_EQ(ReadFile(folder / "アクション/ソフト表示.Log"), kRecords);
    // Only the entry is put back; the plays return when ReloadGroup reads the log that ClearGroup
    // left on disk.
    d.Catalogue().Slot(0, 0).RestoreEntry(SlotEntry{J("ソフト表示"), {}, {}, kNoDrive, 1});
    d.Catalogue().ReloadGroup(0);
    EXPECT_EQ(d.Catalogue().Slot(0, 0).PlayCount(), 2);
    EXPECT_EQ(d.Catalogue().Slot(0, 0).Folder(), d.Catalogue().GroupFolder(0));
}

TEST_F(CatalogueTest, EachGroupsIconsAreLoadedOnceARunWhenFirstShown) {
    InstallSample();
    Document& d = Open();
    EXPECT_TRUE(env.icons.TakeExtracted().empty());  // reading the file loads no icon
    d.Catalogue().LoadGroupIcons(1);
    d.Catalogue().LoadGroupIcons(1);
    // Two calls, one extraction: the second call finds the group already done.
    EXPECT_EQ(env.icons.TakeExtracted().size(), 1u);  // the one icon path of group 1
    d.Catalogue().LoadGroupIcons(0);
    EXPECT_EQ(env.icons.TakeExtracted(), std::vector<std::string>{"/games/a/icon.png"});
    d.Catalogue().LoadGroupIcons(0);
    EXPECT_TRUE(env.icons.TakeExtracted().empty());
    // Read anew, a group's entries show their icons again.
    std::string ini = ReadFile(Ini());
    platform::LineReader block(ini, kMaxSettingsLine);
    // The file begins with the first group's block, so the reader meets group 0 at once. Reading
    // it must also undo the mark that its icons are loaded, or the new entries would stay without
    // icons.
    ReadGroupBlock(block, d.Catalogue(), 0);
    d.Catalogue().LoadGroupIcons(0);
    EXPECT_EQ(env.icons.TakeExtracted(), std::vector<std::string>{"/games/a/icon.png"});
}

TEST_F(CatalogueTest, UnsafeNamesFromTheFileStayInTheCatalogueButTouchNoPath) {
    std::string text = Reference("sample.ini");
    text.replace(text.find(J("@RPG")), 4, "@..");
    // The search text is converted by J because the file holds CP932 bytes; the length replaced is
    // counted in those bytes too.
    text.replace(text.find(J("ソフト表示")), J("ソフト表示").size(), "../../escape");
    WriteFile(Ini(), text);
    // From the folder アクション the title ../../escape leads two levels up, to just this file. It
    // holds two plays, so a count of 0 below shows that it was not read.
    WriteFile(folder / "../escape.Log", kRecords);  // must never be read
    MakeDir(folder / "アクション");
    WriteFile(folder / "アクション/Disc Game.Log", "");
    Document& d = Open();
    EXPECT_EQ(d.Catalogue().GroupName(1), "..");
    EXPECT_EQ(d.Catalogue().GroupFolder(1), "");
    EXPECT_EQ(d.Catalogue().Slot(0, 0).Title(), "../../escape");
    EXPECT_EQ(d.Catalogue().Slot(0, 0).PlayCount(), 0);
    // Both are reported like missing logs, and no log or folder is made for them.
    EXPECT_EQ(env.prompter.Take().size(), 4u);
    // The one entry is Disc Game.Log, written above.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "アクション"), {}), 1);
    Close();
    EXPECT_NE(ReadFile(Ini()).find("@..\n"), std::string::npos);  // kept as read
    // The file lies beside the temporary folder, not in it, so it is removed by hand.
    std::remove((folder / "../escape.Log").c_str());
}

}  // namespace
}  // namespace tovi::test
