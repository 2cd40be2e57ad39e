// The install step as a user meets it: `cmake --install` of this build lays out the program
// folder and, in the desktop's share folder, the menu entries with their icons; each entry passes
// desktop-file-validate and, started the way the desktop starts it, runs the installed program in
// the program folder. Installing again over a folder in use leaves its data as it was.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/tool_runner.h"
#include "tests/support/catalogue_writer.h"
#include "tests/support/temp_folder.h"

namespace tovi::test {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

const char* const kPrograms[] = {"tovi", "tovi-keeper", "mig110", "Tovi.txt"};
const int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

struct MenuEntry {
    const char* file;
    const char* program;
    const char* icon;
    const char* drawing;  // the icon's SVG in the sources
};
const MenuEntry kEntries[] = {
    {"tovi.desktop", "tovi", "tovi", "launcher/res/icons/tovi.svg"},
    {"tovi-mig110.desktop", "mig110", "tovi-mig110", "updater/icons/tovi-mig110.svg"},
};

// `cmake --install` of this build into `prefix`, with HOME and XDG_DATA_HOME (unset when empty)
// as given.
platform::ToolRun Install(const std::string& prefix, const std::string& home,
                          const std::string& dataHome = "") {
    std::vector<std::string> arguments{"-u", "XDG_DATA_HOME", "HOME=" + home};
    if (!dataHome.empty()) arguments.push_back("XDG_DATA_HOME=" + dataHome);
    arguments.insert(arguments.end(),
                     {TOVI_CMAKE, "--install", TOVI_BUILD_DIR, "--prefix", prefix});
    return platform::RunTool("/usr/bin/env", arguments, 60s);
}

// The value of `key` in a desktop entry's text.
std::string Value(const std::string& entry, const std::string& key) {
    std::istringstream lines(entry);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    return "(no " + key + ")";
}

// Width and height from a PNG file's header; 0 x 0 when it is none.
std::pair<int, int> PngSize(const std::string& png) {
    if (png.size() < 24 || png.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
    auto number = [&png](std::size_t at) {
        int n = 0;
        for (std::size_t i = at; i < at + 4; ++i) n = n * 256 + static_cast<unsigned char>(png[i]);
        return n;
    };
    return {number(16), number(20)};
}

// Starts the entry the way the desktop does (GLib's launcher), its program replaced by a stand-in
// that notes the path it was started as and its working folder. Gives the note.
std::string LaunchLikeTheDesktop(const std::string& entry, const std::string& program,
                                 const std::string& note) {
    // Written whole under another name and then renamed, so the note shows only once complete.
    WriteFile(program, "#!/bin/sh\nprintf '%s\\n%s\\n' \"$0\" \"$(pwd)\" > '" + note +
                           ".part' && mv '" + note + ".part' '" + note + "'\n");
    chmod(program.c_str(), 0755);
    platform::ToolRun launch = platform::RunTool(TOVI_GIO, {"launch", entry}, 30s);
    EXPECT_TRUE(launch.Succeeded()) << launch.Reason();
    for (int i = 0; i < 500 && !Exists(note); ++i) std::this_thread::sleep_for(20ms);
    return Exists(note) ? ReadFile(note) : "(never started)";
}

// Where an install put things, with {t} for the test's folder.
struct PlaceCase {
    const char* name;
    const char* prefix;
    const char* dataHome;
    const char* programs;
    const char* share;
    friend void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }
};

std::string InFolder(const TempFolder& folder, std::string text) {
    for (auto at = text.find("{t}"); at != std::string::npos; at = text.find("{t}"))
        text.replace(at, 3, folder.Path());
    return text;
}

class ProgramInstall : public testing::TestWithParam<PlaceCase> {};

TEST_P(ProgramInstall, LaysOutTheProgramsAndValidEntriesThatStartThemInTheirFolder) {
    TempFolder folder;
    const std::string programs = InFolder(folder, GetParam().programs);
    const std::string share = InFolder(folder, GetParam().share);
    platform::ToolRun run = Install(InFolder(folder, GetParam().prefix), folder / "home",
                                    InFolder(folder, GetParam().dataHome));
    ASSERT_TRUE(run.Succeeded()) << run.Reason();

    for (const char* name : kPrograms)
        EXPECT_EQ(ReadFile(programs + "/" + name),
                  ReadFile(std::string(TOVI_BUILD_DIR) + "/program/" + name))
            << name;
    for (const MenuEntry& e : kEntries) {
        for (int size : kIconSizes) {
            std::string sizeName = std::to_string(size) + "x" + std::to_string(size);
            EXPECT_EQ(PngSize(ReadFile(share + "/icons/hicolor/" + sizeName + "/apps/" + e.icon +
                                       ".png")),
                      std::make_pair(size, size))
                << e.icon << " " << sizeName;
        }
        EXPECT_EQ(ReadFile(share + "/icons/hicolor/scalable/apps/" + e.icon + ".svg"),
                  ReadFile(std::string(TOVI_SOURCE_DIR) + "/" + e.drawing));

        const std::string entry = share + "/applications/" + e.file;
        platform::ToolRun check = platform::RunTool(TOVI_DESKTOP_FILE_VALIDATE, {entry}, 30s);
        EXPECT_TRUE(check.Succeeded()) << e.file << ": " << check.Reason();
        EXPECT_EQ(check.output + check.errors, "") << e.file;
        const std::string text = ReadFile(entry);
        EXPECT_EQ(Value(text, "Icon"), e.icon);
        EXPECT_EQ(Value(text, "Categories"), "Game;");
        EXPECT_EQ(Value(text, "TryExec"), programs + "/" + e.program);
        EXPECT_EQ(Value(text, "Path"), programs);
        const std::string program = programs + "/" + e.program;
        EXPECT_EQ(LaunchLikeTheDesktop(entry, program, folder / (std::string(e.file) + ".ran")),
                  program + "\n" + programs + "\n");
    }
    EXPECT_NE(Value(ReadFile(share + "/applications/tovi.desktop"), "Name[ja]"), "(no Name[ja])");
}

INSTANTIATE_TEST_SUITE_P(
    Places, ProgramInstall,
    testing::Values(PlaceCase{"ByDefaultToviInTheHomeAndTheEntriesForTheUser", "~/Tovi", "",
                              "{t}/home/Tovi", "{t}/home/.local/share"},
                    PlaceCase{"ByDefaultTheUsersOwnDataFolder", "~/Tovi", "{t}/data",
                              "{t}/home/Tovi", "{t}/data"},
                    PlaceCase{"AFolderInTheHomeGivenAsPrefix", "~/Games/Tovi", "{t}/data",
                              "{t}/home/Games/Tovi", "{t}/home/Games/Tovi/share"},
                    PlaceCase{"APrefixOfOnesOwn", "{t}/opt/Tovi", "", "{t}/opt/Tovi",
                              "{t}/opt/Tovi/share"},
                    PlaceCase{"BlanksAndJapanese", "{t}/My Games/ゲーム", "", "{t}/My Games/ゲーム",
                              "{t}/My Games/ゲーム/share"},
                    PlaceCase{"QuotesDollarsAndBackquotes", "{t}/\"a\" 'b' $HOME `c`", "",
                              "{t}/\"a\" 'b' $HOME `c`", "{t}/\"a\" 'b' $HOME `c`/share"}),
    [](const auto& c) { return std::string(c.param.name); });

// A folder that no menu entry could name (or that CMake would misread) is refused before
// anything is installed.
TEST(ProgramInstallRefusal, AFolderNoEntryCanNameInstallsNothing) {
    for (const char* name : {"100%", "a\\b", "a\nExec=/bin/false", "tab\there"}) {
        TempFolder folder;
        platform::ToolRun run = Install(folder / (std::string(name) + "/Tovi"), folder / "home");
        EXPECT_EQ(run.end, platform::ToolRun::End::Exited) << name;
        EXPECT_NE(run.exitCode, 0) << name;
        EXPECT_NE(run.errors.find("choose another folder"), std::string::npos) << run.errors;
        EXPECT_TRUE(fs::is_empty(folder.Path())) << name;
    }
}

// Every file of the folder but the programs and the share folder, by relative path, with its
// bytes; folders with an empty text.
std::map<std::string, std::string> DataOf(const std::string& root) {
    std::map<std::string, std::string> data;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::end(it); ++it) {
        std::string relative = fs::relative(it->path(), root).string();
        if (relative == "share") {
            it.disable_recursion_pending();
            continue;
        }
        bool program = false;
        for (const char* name : kPrograms) program = program || relative == name;
        if (!program) data[relative] = it->is_directory() ? "" : ReadFile(it->path().string());
    }
    return data;
}

TEST(ProgramUpdate, InstallingAgainOverAFolderInUseLeavesEveryDataFileByteForByte) {
    TempFolder folder;
    ASSERT_TRUE(Install(folder.Path(), folder / "home").Succeeded());
    // A catalogue in use: settings, group folders with their logs, a group file, a play in
    // progress and an unreadable one, the lock, an updater's output.
    WriteCatalogue(folder, {{0, 0, "ドラゴンの塔", "", {5400, 720}}, {2, 14, "森の迷宮", "", {60}}},
                   {"ＲＰＧ", "アクション"});
    WriteFile(folder / "ＲＰＧ.tvg", J("@ＲＰＧ\n[00]----------------------\n"));
    WriteFile(folder / "Tovi.play", "0\n0\n");
    WriteFile(folder / "Tovi.play.bad", "torn");
    WriteFile(folder / "Tovi.lock", "");
    WriteFile(folder / "Tovi.110", "@Group\r\n");
    const auto before = DataOf(folder.Path());
    ASSERT_GT(before.size(), 12u);
    // The folder holds an older guide, which the update replaces.
    WriteFile(folder / "Tovi.txt", "an older guide");

    platform::ToolRun update = Install(folder.Path(), folder / "home");
    ASSERT_TRUE(update.Succeeded()) << update.Reason();
    EXPECT_EQ(DataOf(folder.Path()), before);
    EXPECT_EQ(ReadFile(folder / "Tovi.txt"),
              ReadFile(std::string(TOVI_BUILD_DIR) + "/program/Tovi.txt"));
}

}  // namespace
}  // namespace tovi::test
