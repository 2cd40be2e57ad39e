// Which installer a disc's "Autorun.inf" names, and with which arguments it is started.

#include <unistd.h>

#include <optional>

#include "install_fixture.h"
#include "platform/core/cp932.h"
#include "tests/support/script_game.h"

namespace tovi::test {
namespace {

// The %s stands for the whole value of the key, arguments included, as in "outside /x".
constexpr const char* kOutside = "【 %s 】 はディスクの外を指しているため起動できません．";

// Adds to the mounted disc a small tree of installers whose names differ in letter case, folder,
// blanks and script. The base fixture has already made and mounted the disc folder when this
// constructor runs, so the files can be written straight into it. Starts are only recorded, so
// none of the scripts really runs.
class AutorunTest : public InstallFixture {
protected:
    // The installers are programs of their own, so each starts as a process with the
    // arguments the text gives.
    AutorunTest() {
        WriteScriptGame(disc + "/SETUP.EXE", "exit 0");
        MakeDir(disc + "/Install");
        WriteScriptGame(disc + "/Install/Setup.exe", "exit 0");
        // The blank in this folder's name lets a case check that an unquoted path is not cut at
        // its first blank.
        MakeDir(disc + "/Setup Files");
        WriteScriptGame(disc + "/Setup Files/setup.exe", "exit 0");
        WriteScriptGame(disc + "/インストール.EXE", "exit 0");
        // Beside the disc, and a link on the disc that points there.
        WriteFile(media / "evil.sh", "");
        // The target is resolved from the link's own folder, so it leads to evil.sh beside the
        // disc. ADD_FAILURE is used because a fatal assertion returns from the function, which a
        // constructor does not allow.
        if (::symlink("../evil.sh", (disc + "/outside").c_str()) != 0) ADD_FAILURE() << "symlink";
    }
};

std::string Outside(const std::string& value) {
    std::string text = kOutside;
    return text.replace(text.find("%s"), 2, value);
}

TEST_F(AutorunTest, TheLastOpenKeyNamesTheInstallerFoundOnTheDiscWhateverItsCase) {
    struct Case {
        const char* name;
        std::string autorun;                   // UTF-8, converted to the disc's CP932
        // Empty when nothing may start; Run must then return false.
        std::optional<std::string> installer;  // started in the disc's root
        Texts arguments;                       // with these arguments
        // Stays empty when no key names an installer, since that fails without a message. A name
        // that is found but refused, or not found, is told to the user.
        Texts said;
    };
    // A line counts when it begins with "open", in any letter case, and has text after its '='.
    // Leading blanks rule it out, and so does a missing '='. The match is on the beginning of the
    // key only: in the case with other keys around it, "openx=Install\Setup.exe" comes after
    // "open=SETUP.EXE" and wins. Section names play no part.
    const Case cases[] = {
        {"the plain key", "[autorun]\r\nopen=SETUP.EXE\r\n", disc + "/SETUP.EXE", {}, {}},
        {"capitals, blanks around '='",
         "[AUTORUN]\r\nOPEN  =  \tSETUP.EXE\r\n",
         disc + "/SETUP.EXE",
         {},
         {}},
        {"the second match wins",
         "open=SETUP.EXE\r\nOpen=Install\\Setup.exe\r\n",
         disc + "/Install/Setup.exe",
         {},
         {}},
        {"blanks before the key",
         "[autorun]\r\n  open=SETUP.EXE\r\n\topen=SETUP.EXE\r\n",
         {},
         {},
         {}},
        {"no '=' or nothing after it names none",
         "open=SETUP.EXE\r\nopen SETUP.EXE\r\nopen=  \r\n",
         disc + "/SETUP.EXE",
         {},
         {}},
        {"other letter case on the disc",
         "open=setup.exe\nopen=INSTALL\\SETUP.EXE",
         disc + "/Install/Setup.exe",
         {},
         {}},
        {"a Japanese name", "open=インストール.exe\r\n", disc + "/インストール.EXE", {}, {}},
        {"trailing blanks", "open=SETUP.EXE   \r\n", disc + "/SETUP.EXE", {}, {}},
        {"with arguments", "open=setup.exe /autorun\r\n", disc + "/SETUP.EXE", {"/autorun"}, {}},
        {"blanks in the folder",
         "open=setup files\\SETUP.exe -s \"a b\"\r\n",
         disc + "/Setup Files/setup.exe",
         {"-s", "a b"},
         {}},
        {"quoted",
         "open=\"Setup Files\\setup.exe\" -s\r\n",
         disc + "/Setup Files/setup.exe",
         {"-s"},
         {}},
        {"sections and other keys around it",
         "[autorun]\r\nicon=SETUP.EXE,0\r\nlabel=ゲーム\r\nshell\\open\\command=Install\\Setup."
         "exe\r\n"
         "open=SETUP.EXE\r\nshell\\open=インストール(&I)\r\n[other]\r\nopenx=Install\\Setup.exe\r\n"
         "action=open\r\n",
         disc + "/Install/Setup.exe",
         {},
         {}},
        {"a key in another section still counts",
         "[autorun]\r\nlabel=x\r\n[other]\r\nopen=SETUP.EXE\r\n",
         disc + "/SETUP.EXE",
         {},
         {}},
        {"no open key", "[autorun]\r\nicon=SETUP.EXE\r\nshellexecute=SETUP.EXE\r\n", {}, {}, {}},
        // Lines end at CR LF, LF or CR alike.
        {"carriage returns alone",
         "[autorun]\ropen=SETUP.EXE\rlabel=x\r",
         disc + "/SETUP.EXE",
         {},
         {}},
        {"line ends mixed",
         "[autorun]\r\nopen=setup.exe\ropen=Install\\Setup.exe\nlabel=x",
         disc + "/Install/Setup.exe",
         {},
         {}},
        // The name drops the dots and blanks at its end, as Windows drops them; the arguments
        // and the folders keep theirs.
        {"a trailing dot", "open=setup.exe.\r\n", disc + "/SETUP.EXE", {}, {}},
        {"trailing dots and blanks, quoted",
         "open=\"setup.exe. .\" /x.\r\n",
         disc + "/SETUP.EXE",
         {"/x."},
         {}},
        {"a trailing dot before the arguments",
         "open=Install\\Setup.exe.. -a.\r\n",
         disc + "/Install/Setup.exe",
         {"-a."},
         {}},
        {"a folder keeps its dot",
         "open=Install.\\Setup.exe\r\n",
         {},
         {},
         {"【 Install.\\Setup.exe 】 がディスクに見つかりません．"}},
        {"leaving the disc", "open=..\\evil.sh\r\n", {}, {}, {Outside("..\\evil.sh")}},
        {"leaving by a link", "open=outside /x\r\n", {}, {}, {Outside("outside /x")}},
        {"not on the disc",
         "open=nothere.exe -x  \r\n",
         {},
         {},
         {"【 nothere.exe -x 】 がディスクに見つかりません．"}},
        {"a folder is no installer",
         "open=Install\r\n",
         {},
         {},
         {"【 Install 】 がディスクに見つかりません．"}},
    };
    // All cases share one disc and one set of fakes, so each pass must empty the records it
    // checks, or its starts would show up in the next case.
    for (const Case& c : cases) {
        Autorun(J(c.autorun));
        EXPECT_EQ(install.Run("E:"), c.installer.has_value()) << c.name;
        std::vector<platform::CommandLine> runs;
        // The working folder is the disc's root even for an installer in a subfolder, such as
        // Install/Setup.exe.
        if (c.installer) runs.push_back({*c.installer, c.arguments, disc});
        // With no installer expected, this compares against an empty list and so also proves that
        // nothing was started.
        EXPECT_EQ(processes.TakeStarted(), runs) << c.name;
        // These installers must start as processes; one handed to the desktop instead would lose
        // its arguments, as an opened file is recorded with its folder alone.
        EXPECT_TRUE(opener.TakeOpened().empty()) << c.name;
        EXPECT_EQ(env.prompter.Take(), c.said) << c.name;
    }
}

}  // namespace
}  // namespace tovi::test
