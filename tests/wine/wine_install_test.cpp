/*
 * Tries FindWine on made-up folder trees, with the search path handed over in an Environment and
 * not taken from the process. One test varies which loaders exist in Debian's layout, the other
 * checks foreign installs and the kinds of PATH entry that must be ignored. The programs are stub
 * scripts with the execute bit set.
 */
#include "platform/wine/wine_install.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/temp_folder.h"

namespace tovi::platform {
namespace {

namespace fs = std::filesystem;

void MakeProgram(const std::string& path) {
    test::MakeDir(fs::path(path).parent_path());
    test::WriteFile(path, "#!/bin/sh\n");
    fs::permissions(path, fs::perms::owner_all);
}

Environment WithPath(const std::string& path) {
    Environment environment;
    environment.Set("PATH", path);
    return environment;
}

// Debian's layout below `root`: usr/bin/wine through the alternatives link to the
// wine-stable script, which runs usr/lib/wine/wine (32-bit) or usr/lib/wine/wine64.
void MakeDebianWine(const test::TempFolder& root, bool loader32, bool loader64) {
    MakeProgram(root / "usr/bin/wine-stable");
    test::MakeDir(root / "etc/alternatives");
    // Both links have absolute targets inside the temporary root, so the chain does not touch a
    // Wine installed on the machine.
    fs::create_symlink(root / "usr/bin/wine-stable", root / "etc/alternatives/wine");
    fs::create_symlink(root / "etc/alternatives/wine", root / "usr/bin/wine");
    test::MakeDir(root / "usr/lib/wine");
    if (loader32) MakeProgram(root / "usr/lib/wine/wine");
    if (loader64) MakeProgram(root / "usr/lib/wine/wine64");
}

TEST(WineInstallTest, DebiansLoadersTellWhichProgramsWineCanRun) {
    struct Case {
        bool loader32, loader64;
        bool found, runs32, runs64;
    };
    // In the last case the links and the script are all there, yet without a loader no Wine may be
    // reported.
    const Case cases[] = {
        {true, true, true, true, true},
        {false, true, true, false, true},  // "wine" and "wine64" without "wine32:i386"
        {true, false, true, true, false},
        {false, false, false, false, false},
    };
    for (const auto& c : cases) {
        test::TempFolder root;
        MakeDebianWine(root, c.loader32, c.loader64);
        // The folder that does not exist must be passed over, not end the search.
        auto wine = FindWine(WithPath("/nonexistent:" + root / "usr/bin"));
        // The path expected is the one found through PATH, not the script that the links lead to.
        EXPECT_EQ(wine.wine, c.found ? root / "usr/bin/wine" : "") << c.loader32 << c.loader64;
        if (!c.found) continue;
        EXPECT_EQ(wine.runs32, c.runs32) << c.loader32 << c.loader64;
        EXPECT_EQ(wine.runs64, c.runs64) << c.loader32 << c.loader64;
    }
}

TEST(WineInstallTest, AnyOtherWineIsTakenAsItIsAndOnlyAbsoluteFoldersAreSearched) {
    test::TempFolder root;
    MakeProgram(root / "opt/wine/bin/wine");
    test::MakeDir(root / "plain");
    // Comes first in the search path but lacks the execute bit, so the search must go on to the
    // next folder.
    test::WriteFile(root / "plain/wine", "not executable");
    MakeProgram(root / "here/wine");

    auto other = FindWine(WithPath(root / "plain" + ":" + root / "opt/wine/bin/"));
    EXPECT_EQ(other.wine, root / "opt/wine/bin/wine");
    EXPECT_TRUE(other.runs32);
    EXPECT_TRUE(other.runs64);

    const auto before = fs::current_path();
    // The current folder now holds an executable "wine", so an empty entry or "." taken as this
    // folder would find it.
    fs::current_path(root / "here");
    const std::string relative[] = {"", ":", ".", "here", "::" + root / "plain"};
    for (const auto& path : relative) EXPECT_EQ(FindWine(WithPath(path)).wine, "") << path;
    // From here the relative entry "here" does name the folder with the program, and it must still
    // be ignored.
    fs::current_path(root.Path());
    EXPECT_EQ(FindWine(WithPath("here")).wine, "");
    // The current folder belongs to the whole process, so it is put back before the temporary
    // folder goes away.
    fs::current_path(before);
}

}  // namespace
}  // namespace tovi::platform
