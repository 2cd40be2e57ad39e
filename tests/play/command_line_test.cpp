#include "platform/core/command_line.h"

#include <gtest/gtest.h>

#include <set>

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

TEST(CommandLineTest, FolderPartIsTheTextBeforeTheLastSlash) {
    EXPECT_EQ(FolderPart("/g/run"), "/g");
    EXPECT_EQ(FolderPart("/run"), "/");
    EXPECT_EQ(FolderPart("g/run"), "g");
    EXPECT_EQ(FolderPart("run"), "");
}

}  // namespace
}  // namespace tovi::platform
