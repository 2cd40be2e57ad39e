// The launcher as a program, under conditions only a real run shows: the session ends while
// the start-up messages wait for an answer, a FIFO stands where the settings file or an icon
// belongs, the window is on a real X display.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>

#include "program_run.h"
#include "tests/support/catalogue_writer.h"
#include "x_display.h"

namespace tovi::test {
namespace {
namespace fs = std::filesystem;

constexpr auto kPatience = std::chrono::seconds(10);
// What a session manager grants before it kills.
constexpr auto kGrace = std::chrono::seconds(5);

class HostileRun : public testing::Test {
protected:
    std::string Ini() const { return folder / "Tovi.ini"; }
    // Everything in the program folder but the launcher and its lock, with each file's bytes.
    std::vector<std::string> Contents() const {
        std::vector<std::string> all;
        for (const auto& e : fs::recursive_directory_iterator(folder.Path())) {
            std::string name = fs::relative(e.path(), folder.Path());
            if (name == "tovi" || name == "Tovi.lock") continue;
            all.push_back(e.is_regular_file() ? name + "=" + ReadFile(e.path()) : name);
        }
        std::sort(all.begin(), all.end());
        return all;
    }
    static time_t Modified(const std::string& path) {
        struct stat st {};
        ::stat(path.c_str(), &st);
        return st.st_mtime;
    }
    // The settings file as an old one: a save shows in its time.
    void Age(const std::string& path) {
        utimbuf old{1'000'000'000, 1'000'000'000};
        ASSERT_EQ(::utime(path.c_str(), &old), 0);
    }

    TempFolder folder;
};

TEST_F(HostileRun, TheSessionsEndDuringTheStartUpMessagesEndsTheStartUpTouchingNoFile) {
    // Three games without their logs: two messages each, none answered.
    WriteCatalogue(
        folder, {{0, 0, "ゲームA", "", {}}, {0, 1, "ゲームB", "", {}}, {2, 4, "ゲームC", "", {}}});
    for (const char* log :
         {"グループ1/ゲームA.Log", "グループ1/ゲームB.Log", "グループ3/ゲームC.Log"})
        std::remove((folder / log).c_str());
    Age(Ini());
    std::vector<std::string> before = Contents();
    ProgramRun run(folder);
    ASSERT_TRUE(run.WaitUntilListening(kPatience));
    run.Signal(SIGTERM);
    auto end = run.WaitForEnd(kGrace);
    ASSERT_TRUE(end) << "the launcher waited for its messages to be answered";
    EXPECT_EQ(*end, 1) << "ended the way a refused start ends";
    EXPECT_EQ(Contents(), before);
    EXPECT_EQ(Modified(Ini()), 1'000'000'000);
}

TEST_F(HostileRun, ASettingsFileThatIsAFifoHoldsNothingUp) {
    ASSERT_EQ(::mkfifo(Ini().c_str(), 0644), 0);
    ProgramRun run(folder);
    ASSERT_TRUE(run.WaitUntilListening(kPatience));
    // It says the file is abnormal and waits for the answer; the session's end ends it.
    run.Signal(SIGTERM);
    auto end = run.WaitForEnd(kGrace);
    ASSERT_TRUE(end) << "the launcher was held on the FIFO";
    EXPECT_EQ(*end, 1);
    EXPECT_TRUE(fs::is_fifo(Ini()));
}

TEST_F(HostileRun, AnIconPathNamingAFifoHoldsNothingUpAndTheSessionsEndSaves) {
    std::string icon = folder / "icon.ico";
    ASSERT_EQ(::mkfifo(icon.c_str(), 0644), 0);
    WriteCatalogue(folder, {{0, 0, "ゲームA", icon, {60}}});
    Age(Ini());
    ProgramRun run(folder);
    ASSERT_TRUE(run.WaitUntilListening(kPatience));
    run.Signal(SIGTERM);
    auto end = run.WaitForEnd(kGrace);
    ASSERT_TRUE(end) << "the launcher was held on the FIFO";
    EXPECT_EQ(*end, 0);
    EXPECT_GT(Modified(Ini()), 1'000'000'000) << "saved at the end";
    EXPECT_NE(ReadFile(Ini()).find(J("ゲームA\n")), std::string::npos);
    EXPECT_TRUE(fs::is_fifo(icon));
}

// fontconfig is set up once, however soon a text is laid out. Read by two threads at once (a
// message at the first moment, on a loaded machine), its configuration was also destroyed at
// the end while the other thread still read it: the launcher then aborted.
TEST_F(HostileRun, TheFontsConfigurationIsReadOnceWhenAMessageComesFirstAndTheStartEnds) {
    ASSERT_EQ(::mkfifo(Ini().c_str(), 0644), 0);
    std::string output = folder / "output.txt";
    // fontconfig tells of every configuration file it loads.
    RunOptions options;
    options.environment = {"FC_DEBUG=1024"};
    options.output = output;
    ProgramRun run(folder, options);
    ASSERT_TRUE(run.WaitUntilListening(kPatience));
    run.Signal(SIGTERM);
    auto end = run.WaitForEnd(kGrace);
    ASSERT_TRUE(end);
    EXPECT_EQ(*end, 1);
    // Each file its start and end; read twice, every file shows twice.
    std::map<std::string, int> loaded;
    std::istringstream told(ReadFile(output));
    for (std::string line; std::getline(told, line);) {
        auto at = line.find("Loading config file from ");
        if (at != std::string::npos && !line.ends_with(" done")) ++loaded[line.substr(at)];
    }
    EXPECT_FALSE(loaded.empty());
    for (const auto& [file, times] : loaded) EXPECT_EQ(times, 1) << file;
}

// The window as a user's desktop shows it, through the X server, its theme and D-Bus: under the
// sanitizers this run also shows that nothing of the launcher's own leaks.
TEST_F(HostileRun, OnAnXDisplayTheWindowShowsAndTheSessionsEndSavesAndEndsCleanly) {
    XDisplay display;
    if (display.Name().empty()) GTEST_SKIP() << "no Xvfb on this machine";
    WriteCatalogue(folder, {{0, 0, "ゲームA", "", {60}}});
    Age(Ini());
    RunOptions options;
    options.display = display.Name();
    ProgramRun run(folder, options);
    ASSERT_TRUE(run.WaitUntilListening(kPatience));
    run.Signal(SIGTERM);
    auto end = run.WaitForEnd(kPatience);
    ASSERT_TRUE(end);
    EXPECT_EQ(*end, 0);
    EXPECT_GT(Modified(Ini()), 1'000'000'000) << "saved at the end";
}

}  // namespace
}  // namespace tovi::test
