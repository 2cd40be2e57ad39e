/*
 * Resolves program texts against real folders, links and file contents, because the result depends
 * on what is on disk. The fixture fills a prefix, a disc and a program folder anew for each test.
 * Resolve converts a row's text to CP932 and hands it over with those folders, and the table then
 * compares status, path, arguments and machine.
 */
#include "platform/wine/wine_program.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "pe_builder.h"
#include "platform/wine/wine_prefix.h"
#include "tests/support/temp_folder.h"

namespace tovi::platform {
namespace {

namespace fs = std::filesystem;
using test::MakeDir;
using test::WriteFile;

// A prefix whose C: links to "../drive_c" and D: to a disc's folder elsewhere, and a program
// folder beside it holding the catalogue's own files.
class WineProgramTest : public testing::Test {
protected:
    WineProgramTest() {
        // The folder has to exist before the links are made, since create_symlink does not create
        // parents.
        MakeDir(prefix_ / "dosdevices");
        // A relative target is read from the folder holding the link, so this leads to drive_c in
        // the prefix. The link may dangle until drive_c is made below.
        fs::create_symlink("../drive_c", prefix_ / "dosdevices/c:");
        fs::create_symlink(disc_.Path(), prefix_ / "dosdevices/d:");
        MakeDir(prefix_ / "drive_c/Games/Star");
        // The names on disk mix upper and lower case on purpose: the table asks for
        // "c:\games\star\star.exe" and expects the spelling found here.
        WriteFile(prefix_ / "drive_c/Games/Star/STAR.EXE", Pe32());
        MakeDir(prefix_ / "drive_c/Program Files/My Game");
        WriteFile(prefix_ / "drive_c/Program Files/My Game/game.exe", Pe64());
        WriteFile(prefix_ / "drive_c/Games/start.bat", "@echo off\r\n");
        MakeDir(prefix_ / "drive_c/ソフト");
        WriteFile(prefix_ / "drive_c/ソフト/GAME.EXE", Pe32());
        WriteFile(disc_ / "SETUP.EXE", Pe32());

        WriteFile(here_ / "beside.exe", Pe32());
        WriteFile(here_ / "my game.exe", Pe64());
        WriteFile(here_ / "native.sh", "#!/bin/sh\n");
        // With the execute bit set, the script is a program Linux could run itself, and it must
        // still be reported as NotWindows.
        fs::permissions(here_ / "native.sh", fs::perms::owner_all);
        // Starts with the two letters of an executable's signature but has no header behind them,
        // so checking those letters alone would accept it.
        WriteFile(here_ / "notes.txt", "MZ but nothing more");
    }

    static std::string Pe32() { return test::BuildPe(test::kI386, false, {}).bytes; }
    static std::string Pe64() { return test::BuildPe(test::kAmd64, true, {}).bytes; }

    // `text` in UTF-8, handed over in CP932 as the catalogue holds it.
    WineResolution Resolve(const std::string& text, bool withPrefix = true) {
        // Left as nullopt, this says there is no prefix at all, which is how the last test takes
        // the drives away.
        std::optional<std::string> prefix;
        if (withPrefix) prefix = prefix_.Path();
        return ResolveWindowsProgram(test::J(text), prefix, here_.Path());
    }

    test::TempFolder prefix_;
    test::TempFolder disc_;
    test::TempFolder here_;
};

TEST_F(WineProgramTest, ProgramTextsResolveToTheLinuxFileWithTheirArgumentsAsTheyStand) {
    // Expected paths go through the drive link and do not follow it: "dosdevices/c:/Games", not
    // "drive_c/Games".
    const std::string c = prefix_ / "dosdevices/c:";
    struct Case {
        std::string text;
        WineProgramStatus status;
        std::string path;
        std::vector<std::string> arguments;
        Machine machine;
    };
    // An unquoted path may hold spaces: in "C:\Program Files\My Game\game.exe -x C:\save" the path
    // runs on to game.exe, and only the rest splits into "-x" and "C:\save". Quotes group words
    // and are dropped, so "a b" in quotes is one argument. A folder or an unclosed quote counts as
    // Missing. Climbing above the drive's root is LeavesDrive even if a file is there: from Games,
    // two ".." reach the prefix, where dosdevices\d:\SETUP.EXE does exist.
    const Case cases[] = {
        {"C:\\Games\\Star\\STAR.EXE",
         WineProgramStatus::Found,
         c + "/Games/Star/STAR.EXE",
         {},
         Machine::I386},
        {"c:\\games\\star\\star.exe -window",
         WineProgramStatus::Found,
         c + "/Games/Star/STAR.EXE",
         {"-window"},
         Machine::I386},
        {"  \"C:\\program files\\my game\\GAME.EXE\" -x \"a b\"",
         WineProgramStatus::Found,
         c + "/Program Files/My Game/game.exe",
         {"-x", "a b"},
         Machine::Amd64},
        {"C:\\Program Files\\My Game\\game.exe -x C:\\save",
         WineProgramStatus::Found,
         c + "/Program Files/My Game/game.exe",
         {"-x", "C:\\save"},
         Machine::Amd64},
        {"C:\\ソフト\\game.exe",
         WineProgramStatus::Found,
         c + "/ソフト/GAME.EXE",
         {},
         Machine::I386},
        {"C:\\Games\\start.bat",
         WineProgramStatus::Found,
         c + "/Games/start.bat",
         {},
         Machine::Other},
        {"d:\\setup.exe",
         WineProgramStatus::Found,
         prefix_ / "dosdevices/d:/SETUP.EXE",
         {},
         Machine::I386},
        {"C:\\Games\\Star\\NOPE.EXE -window", WineProgramStatus::Missing, "", {}, Machine::Other},
        {"C:\\Games\\Star", WineProgramStatus::Missing, "", {}, Machine::Other},
        {"\"C:\\Games\\Star\\STAR.EXE", WineProgramStatus::Missing, "", {}, Machine::Other},
        {"Q:\\game.exe", WineProgramStatus::NoDriveLink, "", {}, Machine::Other},
        {"C:\\..\\..\\etc\\passwd", WineProgramStatus::LeavesDrive, "", {}, Machine::Other},
        {"C:\\Games\\..\\..\\dosdevices\\d:\\SETUP.EXE -a",
         WineProgramStatus::LeavesDrive,
         "",
         {},
         Machine::Other},
        {"beside.exe -a", WineProgramStatus::Found, here_ / "beside.exe", {"-a"}, Machine::I386},
        {here_ / "beside.exe", WineProgramStatus::Found, here_ / "beside.exe", {}, Machine::I386},
        {"my game.exe -b", WineProgramStatus::Found, here_ / "my game.exe", {"-b"}, Machine::Amd64},
        {"native.sh beside.exe", WineProgramStatus::NotWindows, "", {}, Machine::Other},
        {"notes.txt", WineProgramStatus::NotWindows, "", {}, Machine::Other},
        {"missing.exe", WineProgramStatus::NotWindows, "", {}, Machine::Other},
        // The system would read the path only up to the NUL, naming another file.
        {std::string("beside.exe\0.txt -a", 18),
         WineProgramStatus::NotWindows,
         "",
         {},
         Machine::Other},
        {std::string("\"beside.exe\0\" -a", 17),
         WineProgramStatus::NotWindows,
         "",
         {},
         Machine::Other},
        {"", WineProgramStatus::NotWindows, "", {}, Machine::Other},
    };
    // 0x82 opens a two-byte CP932 character and nothing follows it. The call bypasses Resolve,
    // which takes UTF-8 and could not pass this lone byte on.
    EXPECT_EQ(ResolveWindowsProgram("C:\\Games\\\x82", prefix_.Path(), here_.Path()).status,
              WineProgramStatus::NotWindows)
        << "not CP932";
    for (const auto& t : cases) {
        auto got = Resolve(t.text);
        EXPECT_EQ(got.status, t.status) << t.text;
        EXPECT_EQ(got.program.path, t.path) << t.text;
        // A failed row expects empty arguments too, so "NOPE.EXE -window" must not hand back
        // "-window".
        EXPECT_EQ(got.program.arguments, t.arguments) << t.text;
        EXPECT_EQ(got.program.machine, t.machine) << t.text;
    }
}

TEST_F(WineProgramTest, WithoutAPrefixAWindowsPathHasNoDriveLinkAndALocalProgramStillRuns) {
    // The fixture does hold this file, so only the absent prefix can cause the status.
    EXPECT_EQ(Resolve("C:\\Games\\Star\\STAR.EXE", false).status, WineProgramStatus::NoDriveLink);
    EXPECT_EQ(Resolve("beside.exe", false).status, WineProgramStatus::Found);
}

}  // namespace
}  // namespace tovi::platform
