// Windows paths looked up in a file system held in memory, which reports every path outside
// its folder: the prefix is the only folder ever looked at.

#include <gtest/gtest.h>

#include "pe_builder.h"
#include "platform/fake/memory_file_system.h"
#include "platform/wine/wine_prefix.h"
#include "platform/wine/wine_program.h"
#include "tests/support/temp_folder.h"

namespace tovi::platform {
namespace {

// The files lie in a folder tree held in memory, and each case is resolved with a prefix that is
// set, empty or absent. The callback gathers the stray paths over all the lookups, so one check at
// the end covers the whole run.
TEST(MemoryLookupTest, NothingOutsideThePrefixIsLookedAtAndAnEmptyPrefixHasNoDriveLink) {
    std::vector<std::string> strays;
    // The callback keeps a reference to `strays`, which is therefore declared first and outlives
    // the file system.
    MemoryFileSystem files("/w", [&](const std::string& p) { strays.push_back(p); });
    // Here the drive is a plain folder named "c:", where a real prefix normally has a symbolic
    // link.
    const std::string c = "/w/prefix/dosdevices/c:";
    for (const char* folder : {"/w/prefix", "/w/prefix/dosdevices", "/w/prefix/dosdevices/c:",
                               "/w/prefix/dosdevices/c:/Games", "/w/here"})
        ASSERT_TRUE(files.AddFolder(folder));
    ASSERT_TRUE(files.AddFile(c + "/Games/STAR.EXE", test::BuildPe(test::kI386, false, {}).bytes));
    ASSERT_TRUE(files.AddFile("/w/here/run.sh", "#!/bin/sh\n", true));

    struct Case {
        std::optional<std::string> prefix;
        std::string text;
        WineProgramStatus status;
        std::string path;
    };
    const Case cases[] = {
        {"/w/prefix", "c:\\games\\star.exe -x", WineProgramStatus::Found, c + "/Games/STAR.EXE"},
        {"/w/prefix/", "\"C:\\Games\\STAR.EXE\"", WineProgramStatus::Found, c + "/Games/STAR.EXE"},
        {"/w/prefix", "C:\\Games\\..\\..\\..\\here\\run.sh", WineProgramStatus::LeavesDrive, ""},
        {"/w/prefix", "C:\\Games\\none.exe", WineProgramStatus::Missing, ""},
        {"/w/prefix", "D:\\setup.exe", WineProgramStatus::NoDriveLink, ""},
        {"", "C:\\Games\\STAR.EXE", WineProgramStatus::NoDriveLink, ""},
        {std::nullopt, "C:\\Games\\STAR.EXE", WineProgramStatus::NoDriveLink, ""},
        {"/w/prefix", "run.sh", WineProgramStatus::NotWindows, ""},
    };
    for (const auto& t : cases) {
        auto got = ResolveWindowsProgram(files, test::J(t.text), t.prefix, "/w/here");
        EXPECT_EQ(got.status, t.status) << t.text;
        EXPECT_EQ(got.program.path, t.path) << t.text;
    }
    EXPECT_EQ(ToLinuxPath(files, std::string(), "C:\\").status, TranslateStatus::NoDriveLink);
    // The message is only evaluated when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(strays.empty()) << strays.front();
}

}  // namespace
}  // namespace tovi::platform
