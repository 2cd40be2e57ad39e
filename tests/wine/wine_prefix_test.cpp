/*
 * Two tables drive these tests: one pairs environment variables with the prefix they select, the
 * other pairs texts with their split into drive and rest. Each row is independent, so a new rule
 * is pinned by adding a row.
 */
#include "platform/wine/wine_prefix.h"

#include <gtest/gtest.h>

namespace tovi::platform {
namespace {

Environment With(std::initializer_list<std::pair<const char*, const char*>> variables) {
    Environment environment;
    for (auto [name, value] : variables) environment.Set(name, value);
    return environment;
}

TEST(WinePrefixTest, ThePrefixIsWineprefixElseDotWineInHome) {
    struct Case {
        Environment environment;
        std::optional<std::string> want;
    };
    // An empty WINEPREFIX counts as unset and falls back to HOME, but a relative one yields
    // nothing even when HOME is usable. A slash ending HOME is not doubled: "/home/u/" gives
    // "/home/u/.wine".
    const Case cases[] = {
        {With({{"WINEPREFIX", "/games/prefix"}, {"HOME", "/home/u"}}), "/games/prefix"},
        {With({{"WINEPREFIX", ""}, {"HOME", "/home/u"}}), "/home/u/.wine"},
        {With({{"HOME", "/home/u/"}}), "/home/u/.wine"},
        {With({{"HOME", "/"}}), "/.wine"},
        {With({{"WINEPREFIX", "prefix"}, {"HOME", "/home/u"}}), std::nullopt},
        {With({{"HOME", "home"}}), std::nullopt},
        {With({}), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(WinePrefix(c.environment), c.want);
}

TEST(WinePrefixTest, AWindowsPathIsALetterAColonAndABackslash) {
    struct Case {
        const char* text;
        char drive;  // 0: not a Windows path
        const char* rest;
    };
    // An accepted drive letter comes back in lower case and the rest keeps its leading backslash,
    // so "q:\" is 'q' and "\".
    const Case cases[] = {
        {"C:\\Games\\star.exe", 'c', "\\Games\\star.exe"},
        {"q:\\", 'q', "\\"},
        {"Z:\\a b\\c", 'z', "\\a b\\c"},
        {"C:/Games/star.exe", 0, ""},
        {"C:star.exe", 0, ""},
        {"1:\\x", 0, ""},
        {"\\\\server\\share\\x", 0, ""},
        {"/usr/bin/x", 0, ""},
        {"C:", 0, ""},
        {"", 0, ""},
    };
    for (const auto& c : cases) {
        auto parsed = ParseWindowsPath(c.text);
        ASSERT_EQ(parsed.has_value(), c.drive != 0) << c.text;
        // Rows that expect no path end here, as there is nothing to dereference.
        if (!parsed) continue;
        EXPECT_EQ(parsed->drive, c.drive) << c.text;
        EXPECT_EQ(parsed->rest, c.rest) << c.text;
    }
}

}  // namespace
}  // namespace tovi::platform
