// What an update leaves when "Tovi.ini" cannot be read or "Tovi.110" cannot be written.

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "updater_fixture.h"

namespace tovi::test {
namespace {

// A named way to prepare the folder before the update runs.
struct SetUpCase {
    const char* name;
    std::function<void(const TempFolder&)> arrange;
    friend void PrintTo(const SetUpCase& c, std::ostream* os) { *os << c.name; }
};

class OldFileUnreadable : public UpdaterTest, public testing::WithParamInterface<SetUpCase> {};

TEST_P(OldFileUnreadable, SaysSoAndTouchesNothing) {
    // Install readies the folder; the old file is then removed so that each case can put something
    // else, or nothing, under its name.
    Install("");
    std::remove((folder / "Tovi.ini").c_str());
    GetParam().arrange(folder);
    // Listed after the case has been arranged, so the folder or pipe it made counts as already
    // there.
    std::vector<std::string> before = Entries();

    update.Run();

    EXPECT_EQ(env.prompter.Take(), std::vector<std::string>{"Error : Cannot open \"Tovi.ini\"."});
    // Equal entries mean that no new file was made and no group folder was renamed.
    EXPECT_EQ(Entries(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OldFileUnreadable,
    testing::Values(SetUpCase{"Missing", [](const TempFolder&) {}},
                    SetUpCase{"Folder", [](const TempFolder& d) { MakeDir(d / "Tovi.ini"); }},
                    // A pipe would hold the window if it were opened.
                    SetUpCase{"Pipe",
                              [](const TempFolder& d) {
                                  // Opening a pipe for reading normally blocks until something
                                  // opens it for writing, and nothing here does.
                                  ASSERT_EQ(mkfifo((d / "Tovi.ini").c_str(), 0644), 0);
                              }}),
    ByName());

TEST_F(UpdaterTest, AnUnknownProgramFolderReadsNothing) {
    Install(Joined(OldCatalogueLines()));
    // A second update without a program folder. The fixture's folder holds a readable old
    // catalogue, so falling back on it would show as a "Tovi.110" there.
    updater::SettingsUpdate nowhere(env.files, env.prompter, "");
    nowhere.Run();
    EXPECT_EQ(env.prompter.Take(), std::vector<std::string>{"Error : Cannot open \"Tovi.ini\"."});
    EXPECT_FALSE(Exists(folder / "Tovi.110"));
}

class NewFileUnwritable : public UpdaterTest, public testing::WithParamInterface<SetUpCase> {};

// Renaming the group folders does not depend on the new file: the failure is reported once and all
// eight folders still get their names.
TEST_P(NewFileUnwritable, SaysSoAndStillRenamesTheFolders) {
    Install(Joined(OldCatalogueLines()));
    GetParam().arrange(folder);

    update.Run();

    EXPECT_EQ(env.prompter.Take(), std::vector<std::string>{"Error : Cannot create \"Tovi.110\"."});
    for (int g = 0; g < 8; ++g) EXPECT_TRUE(Exists(folder / ("Name" + std::to_string(g)))) << g;
    // Whatever stood there is left as it was.
    if (std::filesystem::is_regular_file(folder / "Tovi.110")) {
        // Only the read-only case has contents to compare; for the folder case the check below
        // that the name still exists is enough.
        EXPECT_EQ(NewFile(), "kept");
    }
    EXPECT_TRUE(Exists(folder / "Tovi.110"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NewFileUnwritable,
    testing::Values(SetUpCase{"Folder", [](const TempFolder& d) { MakeDir(d / "Tovi.110"); }},
                    SetUpCase{"ReadOnlyFile",
                              [](const TempFolder& d) {
                                  WriteFile(d / "Tovi.110", "kept");
                                  // On POSIX systems a rename over a file needs write permission
                                  // on the folder, not on the file, so this mode would not by
                                  // itself stop an atomic replace.
                                  chmod((d / "Tovi.110").c_str(), 0444);
                              }}),
    ByName());

}  // namespace
}  // namespace tovi::test
