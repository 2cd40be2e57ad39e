/*
 * Checks that a name passes only as a single part of a path, with Japanese names held as CP932
 * bytes, and that no path is built from a refused name or an empty folder.
 */
#include "platform/core/safe_name.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace tovi::platform {
namespace {
using test::J;

TEST(SafeName, RefusesWhatCouldLeaveTheFolder) {
    // The length 5 keeps the bytes after the zero, which would otherwise end the text at "nul".
    // The last name stops after a CP932 lead byte, without its trail byte.
    for (const std::string& bad : std::vector<std::string>{
             ".", "..", "a/b", "a\\b", "/etc", "tab\there", std::string("nul\0x", 5),
             std::string("del\x7f"), std::string("cut\x83")})
        EXPECT_FALSE(IsSafeName(bad)) << bad;
}

TEST(SafeName, AcceptsOrdinaryTitlesIncludingTrailBytesThatLookLikeBackslashes) {
    // "ソ" and "表" end in the byte 0x5C in CP932; they are no separators.
    for (const std::string& good :
         std::vector<std::string>{J("ソフト"), J("表示"), J("無題01"), "Game 2", "..x"})
        EXPECT_TRUE(IsSafeName(good)) << test::U(good);
}

TEST(SafeName, JoinSafeBuildsNoPathFromAnUnsafeNameOrAnEmptyFolder) {
    // A slash is added even after one that is there already; POSIX reads both as one.
    EXPECT_EQ(JoinSafe("/p/", "g"), "/p//g");
    EXPECT_EQ(JoinSafe("/p//g", "t", ".Log"), "/p//g/t.Log");
    EXPECT_EQ(JoinSafe("/p/", ".."), std::nullopt);
    EXPECT_EQ(JoinSafe("", "t", ".Log"), std::nullopt);
}

}  // namespace
}  // namespace tovi::platform
