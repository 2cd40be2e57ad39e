// A game's "<title>.Disc", which names its disc image, lies beside its log and follows it:
// written and removed by registration, renamed, pasted into another group and deleted as the log
// is, carried with its group's folder; where the log stays, it stays.

#include <sys/stat.h>

#include <filesystem>

#include "document_fixture.h"

namespace tovi::test {
namespace {
using Texts = std::vector<std::string>;

class DiscFileMoves : public CatalogueTest {
protected:
    void SetUp() override {
        InstallSample();
        Open();
    }
    GameSlot& Game() { return doc->Catalogue().Slot(0, 0); }  // "ソフト表示" of "アクション"
    std::string Disc(const std::string& group, const std::string& title) const {
        return folder / (group + "/" + title + ".Disc");
    }
    static constexpr const char* kImage = "/home/u/Games/星.iso";
};

TEST_F(DiscFileMoves, RegistrationWritesItClearsItAndANewGameNeverTakesOverAStaleOne) {
    ASSERT_TRUE(Game().SetDiscImage(kImage));
    EXPECT_EQ(ReadFile(Disc("アクション", "ソフト表示")), std::string(kImage) + "\n");
    EXPECT_EQ(Game().DiscImage().imagePath, kImage);
    ASSERT_TRUE(Game().SetDiscImage(std::nullopt));
    EXPECT_FALSE(Exists(Disc("アクション", "ソフト表示")));
    EXPECT_TRUE(Game().SetDiscImage(std::nullopt));  // none to clear

    // A file left by an earlier game of the title goes when a new game registers in its place.
    WriteFile(Disc("アクション", "新作"), "/old.iso\n");
    GameSlot& empty = doc->Catalogue().Slot(0, 5);
    empty.SetEntry(J("新作"), "/g/run", {}, 'D');
    ASSERT_TRUE(doc->Catalogue().CreateSlotLog(0, 5));
    EXPECT_FALSE(Exists(Disc("アクション", "新作")));
    EXPECT_EQ(empty.DiscImage().problem, disc_file::Problem::Missing);
    // One that finds the log already there leaves both files as they are.
    WriteFile(Disc("アクション", "ソフト表示"), "/kept.iso\n");
    GameSlot& another = doc->Catalogue().Slot(0, 6);
    another.SetEntry(J("ソフト表示"), "/g/run", {}, 'D');
    EXPECT_FALSE(doc->Catalogue().CreateSlotLog(0, 6));
    EXPECT_EQ(env.prompter.Take(), (Texts{"【 ソフト表示 】 は既に存在します."}));
    EXPECT_EQ(ReadFile(Disc("アクション", "ソフト表示")), "/kept.iso\n");
}

TEST_F(DiscFileMoves, ATitleTooLongForItsDiscFileIsRefused) {
    // 251 bytes in UTF-8: "<title>.Log" fits the file system's 255 bytes, "<title>.Disc" not.
    std::string title = "ab";
    for (int i = 0; i < 83; ++i) title += "星";
    ASSERT_TRUE(Game().RenameLog(J(title)));
    ASSERT_TRUE(Exists(folder / ("アクション/" + title + ".Log")));
    EXPECT_FALSE(Game().SetDiscImage(kImage));
    EXPECT_EQ(env.prompter.Take(), (Texts{"タイトル名が長すぎます"}));
}

TEST_F(DiscFileMoves, ItIsRenamedWithTheLogAndStaysWhereTheLogStays) {
    ASSERT_TRUE(Game().SetDiscImage(kImage));
    WriteFile(Disc("アクション", "新しい名前"), "/stale.iso\n");  // no log of that title
    ASSERT_TRUE(Game().RenameLog(J("新しい名前")));
    EXPECT_FALSE(Exists(Disc("アクション", "ソフト表示")));
    EXPECT_EQ(ReadFile(Disc("アクション", "新しい名前")), std::string(kImage) + "\n");

    // Onto a title whose log exists, with consent: the old log and its file stay as they were.
    env.prompter.Answer({true});
    ASSERT_TRUE(Game().RenameLog(J("Disc Game")));
    env.prompter.Take();
    EXPECT_TRUE(Exists(folder / "アクション/新しい名前.Log"));
    EXPECT_EQ(ReadFile(Disc("アクション", "新しい名前")), std::string(kImage) + "\n");
    EXPECT_FALSE(Exists(Disc("アクション", "Disc Game")));
}

TEST_F(DiscFileMoves, ItGoesWithAGamePastedIntoAnotherGroupAndStaysWhenTheLogCannotGo) {
    ASSERT_TRUE(Game().SetDiscImage(kImage));
    WriteFile(Disc("RPG", "ソフト表示"), "/stale.iso\n");
    Catalogue& c = doc->Catalogue();
    ASSERT_TRUE(doc->Clipboard().Cut(Game(), c.GroupFolder(0)));
    ASSERT_TRUE(doc->Clipboard().Paste(c.Slot(1, 2), c.GroupFolder(1)));
    EXPECT_FALSE(Exists(Disc("アクション", "ソフト表示")));
    EXPECT_EQ(ReadFile(Disc("RPG", "ソフト表示")), std::string(kImage) + "\n");
    EXPECT_EQ(c.Slot(1, 2).DiscImage().imagePath, kImage);

    // Back into a group that holds a log of its title: the log stays, and so does the file.
    WriteFile(folder / "アクション/ソフト表示.Log", "");
    ASSERT_TRUE(doc->Clipboard().Cut(c.Slot(1, 2), c.GroupFolder(1)));
    ASSERT_TRUE(doc->Clipboard().Paste(c.Slot(0, 9), c.GroupFolder(0)));
    EXPECT_TRUE(Exists(folder / "RPG/ソフト表示.Log"));
    EXPECT_EQ(ReadFile(Disc("RPG", "ソフト表示")), std::string(kImage) + "\n");
    EXPECT_FALSE(Exists(Disc("アクション", "ソフト表示")));
}

TEST_F(DiscFileMoves, ItIsDeletedWithTheLogAndCarriedWithARenamedGroupsFolder) {
    ASSERT_TRUE(Game().SetDiscImage(kImage));
    ASSERT_TRUE(doc->Catalogue().RenameGroup(0, J("アクション2")));
    EXPECT_EQ(ReadFile(Disc("アクション2", "ソフト表示")), std::string(kImage) + "\n");
    EXPECT_EQ(Game().DiscImage().imagePath, kImage);

    env.prompter.Answer({true});
    Game().DeleteEntry();
    EXPECT_EQ(env.prompter.Take(), (Texts{"【 ソフト表示 】 を削除してよろしいですか？"}));
    EXPECT_FALSE(Exists(folder / "アクション2/ソフト表示.Log"));
    EXPECT_FALSE(Exists(Disc("アクション2", "ソフト表示")));
}

TEST_F(DiscFileMoves, NothingReadsItAtStartUp) {
    // A file that would block any reader: the start never opens it.
    ASSERT_EQ(mkfifo(Disc("アクション", "ソフト表示").c_str(), 0600), 0);
    Close();
    Open();
    EXPECT_TRUE(doc->Catalogue().Slot(0, 0).IsRegistered());
    EXPECT_EQ(Game().DiscImage().problem, disc_file::Problem::NotPlain);
}

}  // namespace
}  // namespace tovi::test
