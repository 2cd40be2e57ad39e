// Every name a command changes on disk (a log made, renamed, moved or removed, a group's folder
// made or renamed) reaches the disk with its folder before the catalogue that names it is
// saved, so after a power cut the catalogue and the files agree.

#include <filesystem>
#include <functional>

#include "document_fixture.h"

namespace tovi::test {
namespace {

// The folders flushed, each as one spelling of its path ("a//b/" is "a/b").
std::vector<std::string> Flushed(const TestEnv& env) {
    std::vector<std::string> folders;
    for (const std::string& f : env.flushedFolders) {
        std::string normal = std::filesystem::path(f).lexically_normal().string();
        if (normal.size() > 1 && normal.back() == '/') normal.pop_back();
        folders.push_back(normal);
    }
    return folders;
}

struct NameChange {
    const char* name;
    std::function<void(Document&, platform::FakePrompter&)> command;
    std::vector<std::string> folders;  // flushed, below the program folder ("" for itself)
};

void PrintTo(const NameChange& c, std::ostream* os) { *os << c.name; }

class NameChanges : public CatalogueTest, public testing::WithParamInterface<NameChange> {};

TEST_P(NameChanges, AreOnDiskWithTheirFoldersBeforeTheCatalogueIsSaved) {
    InstallSample();
    Document& d = Open();
    env.flushedFolders.clear();
    GetParam().command(d, env.prompter);
    EXPECT_TRUE(d.Settings().SaveAfterChange());
    std::vector<std::string> expected;
    for (const std::string& f : GetParam().folders)
        expected.push_back(f.empty() ? folder.Path() : folder / f);
    expected.push_back(folder.Path());  // the catalogue's own new name
    EXPECT_EQ(Flushed(env), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, NameChanges,
    testing::Values(NameChange{"ARegisteredGamesNewLog",
                               [](Document& d, platform::FakePrompter&) {
                                   d.Catalogue().Slot(1, 0).SetEntry(J("新作"), "/games/new", "",
                                                                     std::nullopt);
                                   ASSERT_TRUE(d.Catalogue().CreateSlotLog(1, 0));
                               },
                               {"RPG"}},
                    NameChange{"ATitleChange",
                               [](Document& d, platform::FakePrompter&) {
                                   ASSERT_TRUE(d.Catalogue().Slot(0, 0).RenameLog(J("改名")));
                               },
                               {"アクション"}},
                    NameChange{"ADeletedGame",
                               [](Document& d, platform::FakePrompter& prompter) {
                                   prompter.Answer({true});
                                   d.Catalogue().Slot(0, 0).DeleteEntry();
                                   prompter.Take();
                               },
                               {"アクション"}},
                    NameChange{"APasteIntoAnotherGroup",
                               [](Document& d, platform::FakePrompter&) {
                                   Catalogue& c = d.Catalogue();
                                   ASSERT_TRUE(d.Clipboard().Cut(c.Slot(0, 0), c.GroupFolder(0)));
                                   ASSERT_TRUE(d.Clipboard().Paste(c.Slot(1, 0), c.GroupFolder(1)));
                               },
                               // The new name first, then the old one gone.
                               {"RPG", "アクション"}},
                    NameChange{"ANewGroup",
                               [](Document& d, platform::FakePrompter&) {
                                   ASSERT_TRUE(d.Catalogue().MakeNewGroup(2, J("新規")));
                               },
                               {""}},
                    NameChange{"ARenamedGroup",
                               [](Document& d, platform::FakePrompter&) {
                                   ASSERT_TRUE(d.RenameGroup(1, J("冒険")));
                               },
                               {""}}),
    [](const auto& test) { return test.param.name; });

TEST_F(CatalogueTest, AFirstStartsCatalogueAndFoldersAreOnDiskAsTheyAreMade) {
    Open();
    env.prompter.Take();
    // "Tovi.ini", then the eight group folders.
    EXPECT_EQ(Flushed(env), std::vector<std::string>(9, folder.Path()));
}

}  // namespace
}  // namespace tovi::test
