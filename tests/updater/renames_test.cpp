// Group folders getting their groups' names: the first failure stops the renames.

#include <algorithm>

#include "updater_fixture.h"

namespace tovi::test {
namespace {

const std::string kRenameFailed = "Error : Cannot rename directry.";

std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(UpdaterTest, ASecondGroupOfTheSameNameStopsTheRenamesThere) {
    std::vector<std::string> lines = OldCatalogueLines();
    lines[3 * 76] = "@Name1";
    Install(Joined(lines));

    update.Run();

    EXPECT_EQ(env.prompter.Take(), std::vector<std::string>{kRenameFailed});
    EXPECT_EQ(Entries(), Sorted({"Name0", "Name1", "Name2", "Group03", "Group04", "Group05",
                                 "Group06", "Group07", "Tovi.ini", "Tovi.110", "Tovi.lock"}));
    EXPECT_EQ(NewSlot(NewLines(NewFile()), 3, -1), std::vector<std::string>{"@Name1"});
}

TEST_F(UpdaterTest, ASecondRunWritesTovi110AgainAndFailsAtTheFirstRename) {
    Install(Joined(OldCatalogueLines({{{0, "Game", "C:\\g.exe", "", "R"}}})));
    update.Run();
    ASSERT_TRUE(env.prompter.Take().empty());
    std::string first = NewFile();
    std::vector<std::string> entries = Entries();
    WriteFile(folder / "Tovi.110", "changed since");

    updater::SettingsUpdate again(env.files, env.prompter, folder / "mig110");
    again.Run();

    EXPECT_EQ(env.prompter.Take(), std::vector<std::string>{kRenameFailed});
    EXPECT_EQ(NewFile(), first);
    EXPECT_EQ(Entries(), entries);
}

struct NameCase {
    const char* name;
    std::string header;  // CP932 bytes of group 4's header line
    bool renamed;
    friend void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }
};

class GroupNames : public UpdaterTest, public testing::WithParamInterface<NameCase> {};

// A name that is not a plain folder name is written as it stands but never becomes a path.
TEST_P(GroupNames, OnlyPlainNamesBecomeFolders) {
    std::vector<std::string> lines = OldCatalogueLines();
    lines[4 * 76] = GetParam().header;
    Install(Joined(lines));

    update.Run();

    EXPECT_EQ(NewSlot(NewLines(NewFile()), 4, -1), std::vector<std::string>{GetParam().header});
    std::string name = U(GetParam().header.substr(1));
    if (GetParam().renamed) {
        EXPECT_TRUE(env.prompter.Take().empty());
        EXPECT_TRUE(Exists(folder / name));
        EXPECT_TRUE(Exists(folder / "Name7"));
        return;
    }
    EXPECT_EQ(env.prompter.Take(), std::vector<std::string>{kRenameFailed});
    EXPECT_EQ(Entries(), Sorted({"Name0", "Name1", "Name2", "Name3", "Group04", "Group05",
                                 "Group06", "Group07", "Tovi.ini", "Tovi.110", "Tovi.lock"}));
    EXPECT_FALSE(Exists(folder.Path() + "/../escape"));
}

INSTANTIATE_TEST_SUITE_P(
    Names, GroupNames,
    testing::Values(NameCase{"Slash", "@a/b", false}, NameCase{"Backslash", "@a\\b", false},
                    NameCase{"Dot", "@.", false}, NameCase{"DotDot", "@..", false},
                    NameCase{"Parent", "@../escape", false},
                    NameCase{"ControlCharacter", "@tab\tname", false},
                    NameCase{"NotCp932", "@\x81", false},
                    // 0x5C as the second byte of a double-byte character is no separator.
                    NameCase{"TrailByteLikeBackslash", J("@ソフト表示"), true},
                    // Its folder's own name: no rename, as on Windows, and the later ones go on.
                    NameCase{"ItsFoldersOwnName", "@Group04", true}),
    ByName());

}  // namespace
}  // namespace tovi::test
