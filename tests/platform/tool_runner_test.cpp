/*
 * Checks how a program is started, waited for and reported on, and how one is found on PATH. Run
 * writes a shell script into the fixture's temporary folder and starts it for real under a time
 * limit. A script that must tell the test a process id writes it to a file in that folder, which
 * the test reads once RunTool has returned.
 */
#include "platform/core/tool_runner.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "tests/support/stand_in_tool.h"
#include "tests/support/temp_folder.h"

namespace tovi::platform {
namespace {
using namespace std::chrono_literals;
using End = ToolRun::End;

class ToolRunnerTest : public testing::Test {
protected:
    // Runs a stand-in tool whose shell lines are `body`.
    ToolRun Run(const std::string& body, const std::vector<std::string>& arguments = {},
                std::chrono::milliseconds limit = 10s) {
        test::WriteStandIn(bin.Path(), "tool", body);
        return RunTool(bin / "tool", arguments, limit);
    }
    test::TempFolder bin;
};

TEST_F(ToolRunnerTest, HowAToolEndsWhatItSaysAndTheReasonGivenForIt) {
    // The rows show how Reason picks its text: the error output without the blanks around it, else
    // the normal output, else the status. Row two has both outputs, and `target is busy` wins over
    // `partial`.
    struct Case {
        const char* body;
        End end;
        int exitCode;
        const char* output;
        const char* errors;
        const char* reason;
    } cases[] = {
        {"echo done", End::Exited, 0, "done\n", "", "done"},
        {"echo partial; echo '  target is busy ' >&2; exit 3", End::Exited, 3, "partial\n",
         "  target is busy \n", "target is busy"},
        {"exit 32", End::Exited, 32, "", "", "the tool ended with status 32"},
        {"kill -9 $$", End::Killed, -1, "", "", "the tool was ended by a signal"},
    };
    for (const auto& c : cases) {
        ToolRun run = Run(c.body);
        EXPECT_EQ(run.end, c.end) << c.body;
        EXPECT_EQ(run.exitCode, c.exitCode) << c.body;
        EXPECT_EQ(run.output, c.output) << c.body;
        EXPECT_EQ(run.errors, c.errors) << c.body;
        EXPECT_EQ(run.Reason(), c.reason) << c.body;
        EXPECT_EQ(run.Succeeded(), c.end == End::Exited && c.exitCode == 0) << c.body;
    }
}

TEST_F(ToolRunnerTest, ArgumentsReachTheToolAsTheyAreWithoutAShell) {
    // Each argument is printed in its own brackets, so one that was split, dropped or expanded
    // would show. Had a shell read `$(touch ...)`, the file `ran` would exist.
    ToolRun run = Run("for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done",
                      {"-b", "/dev/sr0", "two words", "$(touch " + bin / "ran" + ")", "*", ""});
    EXPECT_EQ(run.output,
              "[-b]\n[/dev/sr0]\n[two words]\n[$(touch " + bin / "ran" + ")]\n[*]\n[]\n");
    EXPECT_FALSE(test::Exists(bin / "ran"));
}

TEST_F(ToolRunnerTest, AToolRunsInTheRootFolderWithNoInputAndNoDescriptorOfTheCallers) {
    int inherited = ::open(bin.Path().c_str(), O_RDONLY);  // no O_CLOEXEC: only closing drops it
    // 0 to 2 are the standard streams, which a tool has anyway, so a lower number would prove
    // nothing.
    ASSERT_GE(inherited, 3);
    std::string n = std::to_string(inherited);
    // `cat` ends at once and adds nothing only if the input is empty. The closing `exit 0` is
    // needed because the `[` test fails when nothing leaked, and that would become the tool's
    // status.
    ToolRun run = Run("pwd; cat; [ -e /proc/$$/fd/" + n + " ] && echo leaked; exit 0");
    ::close(inherited);
    EXPECT_EQ(run.output, "/\n");
    EXPECT_TRUE(run.Succeeded());
}

TEST_F(ToolRunnerTest, AToolThatOverrunsItsTimeIsKilled) {
    // `exec` turns the shell into the sleep, so the id written from `$$` is that of the process
    // the limit has to end.
    ToolRun run = Run("echo $$ > '" + bin / "pid" + "'; exec sleep 30", {}, 300ms);
    EXPECT_EQ(run.end, End::TimedOut);
    EXPECT_EQ(run.Reason(), "the tool did not finish in time");
    pid_t pid = std::stoi(test::ReadFile(bin / "pid"));
    EXPECT_EQ(::kill(pid, 0), -1);  // gone and reaped
}

TEST_F(ToolRunnerTest, ADescendantHoldingTheOutputOpenDoesNotHoldTheWait) {
    // The background sleep inherits the output and keeps it open for 30 seconds, so a wait for end
    // of file would run into the 10 second limit instead of giving Exited.
    ToolRun run = Run("sleep 30 & echo $! > '" + bin / "pid" + "'; echo started");
    pid_t descendant = std::stoi(test::ReadFile(bin / "pid"));
    ::kill(descendant, SIGKILL);
    EXPECT_EQ(run.end, End::Exited);
    EXPECT_EQ(run.output, "started\n");
}

TEST_F(ToolRunnerTest, AProgramThatCannotBeStartedSaysSo) {
    ToolRun run = RunTool(bin / "missing", {}, 10s);
    EXPECT_EQ(run.end, End::NotStarted);
    EXPECT_FALSE(run.Succeeded());
    EXPECT_EQ(run.Reason(), "the tool could not be started");
}

TEST(FindOnPathTest, OnlyAbsoluteFoldersOfPathAreSearchedForAnExecutableFile) {
    test::TempFolder first, second;
    test::WriteStandIn(second.Path(), "udisksctl", "");
    test::WriteStandIn(second.Path(), "both", "");
    test::WriteStandIn(first.Path(), "both", "");
    test::WriteFile(first / "plain", "not a program");
    test::MakeDir(first / "folder");
    // A program in the current folder, which PATH names as "", "." and "relative".
    test::TempFolder current;
    test::WriteStandIn(current.Path(), "here", "");
    test::MakeDir(current / "relative");
    test::WriteStandIn(current / "relative", "here", "");
    std::string before = std::filesystem::current_path();
    std::filesystem::current_path(current.Path());
    // The leading `::` gives empty entries, which by custom mean the current folder. `first`
    // stands before `second`, which decides where `both` is found.
    test::ScopedPath path("::.:relative:" + first.Path() + ":" + second.Path());
    EXPECT_EQ(FindOnPath("udisksctl"), second / "udisksctl");
    EXPECT_EQ(FindOnPath("both"), first / "both");
    for (const char* none : {"plain", "folder", "here", "missing", "", "bin/udisksctl"})
        EXPECT_EQ(FindOnPath(none), std::nullopt) << none;
    std::filesystem::current_path(before);
}

}  // namespace
}  // namespace tovi::platform
