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
    std::function<void(ToviDoc&, platform::FakePrompter&)> command;
    std::vector<std::string> folders;  // flushed, below the program folder ("" for itself)
};

void PrintTo(const NameChange& c, std::ostream* os) { *os << c.name; }

class NameChanges : public CatalogueTest, public testing::WithParamInterface<NameChange> {};

TEST_P(NameChanges, AreOnDiskWithTheirFoldersBeforeTheCatalogueIsSaved) {
    InstallSample();
    ToviDoc& d = Open();
    env.flushedFolders.clear();
    GetParam().command(d, env.prompter);
    EXPECT_TRUE(d.SaveAfterChange());
    std::vector<std::string> expected;
    for (const std::string& f : GetParam().folders)
        expected.push_back(f.empty() ? folder.Path() : folder / f);
    expected.push_back(folder.Path());  // the catalogue's own new name
    EXPECT_EQ(Flushed(env), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, NameChanges,
    testing::Values(NameChange{"ARegisteredGamesNewLog",
                               [](ToviDoc& d, platform::FakePrompter&) {
                                   d.SelectGroup(1);
                                   d.SelectSlot(0);
                                   d.CurrentSlot().SetEntry(J("新作"), "/games/new", "", kNoDrive);
                                   ASSERT_TRUE(d.CreateSlotLog());
                               },
                               {"RPG"}},
                    NameChange{"ATitleChange",
                               [](ToviDoc& d, platform::FakePrompter&) {
                                   ASSERT_TRUE(d.Slot(0, 0).RenameLog(J("改名")));
                               },
                               {"アクション"}},
                    NameChange{"ADeletedGame",
                               [](ToviDoc& d, platform::FakePrompter& prompter) {
                                   prompter.Answer({true});
                                   d.Slot(0, 0).DeleteEntry();
                                   prompter.Take();
                               },
                               {"アクション"}},
                    NameChange{"APasteIntoAnotherGroup",
                               [](ToviDoc& d, platform::FakePrompter&) {
                                   ASSERT_TRUE(d.CutSlot());
                                   d.SelectGroup(1);
                                   ASSERT_TRUE(d.PasteSlot());
                               },
                               // The new name first, then the old one gone.
                               {"RPG", "アクション"}},
                    NameChange{"ANewGroup",
                               [](ToviDoc& d, platform::FakePrompter&) {
                                   ASSERT_TRUE(d.MakeNewGroup(2, J("新規")));
                               },
                               {""}},
                    NameChange{"ARenamedGroup",
                               [](ToviDoc& d, platform::FakePrompter&) {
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
