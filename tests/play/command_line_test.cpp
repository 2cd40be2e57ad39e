#include "platform/core/command_line.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/core/game_settings.h"
#include "platform/core/paths.h"

namespace tovi::platform {
namespace {

struct SplitCase {
    const char* text;
    std::optional<CommandLine> want;
};

TEST(CommandLineTest, ProgramIsTheShortestExistingPrefixOrTheQuotedTextArgumentsSplitAtBlanks) {
    const std::set<std::string> programs = {"/g/run", "/g/my games/run game", "/g/a", "/g/a b"};
    auto exists = [&](const std::string& p) { return programs.count(p) > 0; };
    const SplitCase cases[] = {
        {"/g/run", CommandLine{"/g/run", {}, {}}},
        {"  /g/run  -a   b ", CommandLine{"/g/run", {"-a", "b"}, {}}},
        {"/g/my games/run game -x", CommandLine{"/g/my games/run game", {"-x"}, {}}},
        {"/g/a b", CommandLine{"/g/a", {"b"}, {}}},  // the shortest prefix wins
        {"\"/g/q q/run\" \"with blank\" x\"y z\"w \"\"",
         CommandLine{"/g/q q/run", {"with blank", "xy zw", ""}, {}}},
        {"/g/run /other/dir/file", CommandLine{"/g/run", {"/other/dir/file"}, {}}},
        {"/g/nothing here", std::nullopt},
        {"\"/g/run", std::nullopt},  // the quote is never closed
        {"\"\" x", std::nullopt},
        {"   ", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitCommandLine(c.text, exists), c.want) << c.text;
}

struct SettingsCase {
    const char* text;
    EnvironmentSettings want;
    std::string program;  // the text from the program on
};

TEST(CommandLineTest,
     LeadingAssignmentsAreTheGamesOwnSettingsQuotedAsArgumentsAreWithHomeForTilde) {
    const char* const home[] = {"HOME=/home/u", nullptr};
    const Environment launcher(home);
    const SettingsCase cases[] = {
        {"C:\\Games\\star.exe -x", {}, "C:\\Games\\star.exe -x"},
        {"  /g/run a=b", {}, "  /g/run a=b"},  // without settings the text stands as it is
        {"WINEPREFIX=~/Games/p  LC_ALL=ja_JP.UTF-8 C:\\star.exe -window",
         {{"WINEPREFIX", "/home/u/Games/p"}, {"LC_ALL", "ja_JP.UTF-8"}},
         "C:\\star.exe -window"},
        {"_A1=\"a b\" B=x\" y \"z C= /g/run",
         {{"_A1", "a b"}, {"B", "x y z"}, {"C", ""}},
         "/g/run"},
        // `~` at the start and after ':' outside quotes, before '/', ':' or the end only.
        {"P=~:~/b:~c:\"~/q\":a~ /g/run", {{"P", "/home/u:/home/u/b:~c:~/q:a~"}}, "/g/run"},
        {"P=~ /g/run", {{"P", "/home/u"}}, "/g/run"},
        // No name, a name of other characters, or a quoted one: the program begins there.
        {"1A=x /g/run", {}, "1A=x /g/run"},
        {"A-B=x /g/run", {}, "A-B=x /g/run"},
        {"\"A=1\" /g/run", {}, "\"A=1\" /g/run"},
        {"A=1 \"/g/my run\" x", {{"A", "1"}}, "\"/g/my run\" x"},
        // A double-byte character whose second byte is '~' ("×") is no home folder.
        {"T=\x81\x7e~ /g/run", {{"T", "×~"}}, "/g/run"},
        {"A=1", {{"A", "1"}}, ""},
    };
    for (const auto& c : cases) {
        GameSettings settings = ReadGameSettings(c.text, launcher);
        EXPECT_TRUE(settings.readable) << c.text;
        EXPECT_EQ(settings.variables, c.want) << c.text;
        EXPECT_EQ(std::string(c.text).substr(settings.programAt), c.program) << c.text;
    }
    EXPECT_FALSE(ReadGameSettings("A=\x81 /g/run", launcher).readable);  // no CP932
    // Without a home folder a `~` stays.
    EXPECT_EQ(ReadGameSettings("P=~/x /g/run", Environment()).variables,
              (EnvironmentSettings{{"P", "~/x"}}));
}

TEST(CommandLineTest, FolderPartIsTheTextBeforeTheLastSlash) {
    EXPECT_EQ(FolderPart("/g/run"), "/g");
    EXPECT_EQ(FolderPart("/run"), "/");
    EXPECT_EQ(FolderPart("g/run"), "g");
    EXPECT_EQ(FolderPart("run"), "");
}

}  // namespace
}  // namespace tovi::platform
