/*
 * Checks how LineReader cuts a byte buffer into lines and how AtoiAt reads a number at an offset.
 * The splitting cases drain a reader through one helper and compare the whole result, while the
 * view and end-of-input cases call the reader step by step. Each case builds its own input and
 * reader, so no state passes between them.
 */
#include "platform/core/line_reader.h"

#include <gtest/gtest.h>

namespace tovi::platform {
namespace {

// The loop stops at the first empty optional, not at an empty line: that arrives as an optional
// holding "" and is kept.
std::vector<std::string> All(std::string_view bytes, std::size_t max) {
    LineReader r(bytes, max);
    std::vector<std::string> lines;
    while (auto l = r.Next()) lines.push_back(*l);
    return lines;
}

TEST(LineReader, LfCrLfAndALastLineWithoutEnd) {
    using V = std::vector<std::string>;
    EXPECT_EQ(All("a\nb\n", 255), (V{"a", "b"}));
    EXPECT_EQ(All("a\r\nb\r\n", 255), (V{"a", "b"}));
    EXPECT_EQ(All("a\n\nb", 255), (V{"a", "", "b"}));
    // A CR takes the byte after it along, whatever it is.
    EXPECT_EQ(All("a\rxb\n", 255), (V{"a", "b"}));
    // No bytes means no line at all, not one empty line.
    EXPECT_EQ(All("", 255), V{});
}

TEST(LineReader, ALineOfExactlyTheLimitIsWholeALongerOneIsSplit) {
    std::string exact(255, 'x');
    std::string longer(256, 'y');
    EXPECT_EQ(All(exact + "\nnext\n", 255), (std::vector<std::string>{exact, "next"}));
    EXPECT_EQ(All(exact + "\r\nnext\n", 255), (std::vector<std::string>{exact, "next"}));
    // The 256 bytes come out as 255 and then 1; the line end closes that second piece, so no empty
    // line follows it.
    EXPECT_EQ(All(longer + "\nnext\n", 255),
              (std::vector<std::string>{std::string(255, 'y'), "y", "next"}));
    // A CR right after the limit goes with the line, and takes its byte along.
    EXPECT_EQ(All(exact + "\rXnext\n", 255), (std::vector<std::string>{exact, "next"}));
    // A line end beyond the limit is no end of the cut line.
    EXPECT_EQ(All(longer + "\r\n", 255), (std::vector<std::string>{std::string(255, 'y'), "y"}));
    EXPECT_EQ(All(longer, 255), (std::vector<std::string>{std::string(255, 'y'), "y"}));
}

TEST(LineReader, ViewsPointIntoTheBytes) {
    std::string bytes = "first\r\nsecond";
    LineReader r(bytes, 255);
    auto first = r.NextView();
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, "first");
    // Equal addresses prove that nothing was copied, so a view is good only as long as the buffer
    // lives.
    EXPECT_EQ(first->data(), bytes.data());
    EXPECT_EQ(r.NextView(), "second");
    EXPECT_EQ(r.NextView(), std::nullopt);
}

TEST(LineReader, PastTheEndGivesNothing) {
    LineReader r("only\n", 255);
    EXPECT_EQ(r.Next(), "only");
    EXPECT_EQ(r.Next(), std::nullopt);
    EXPECT_EQ(r.Next(), std::nullopt);
}

TEST(AtoiAt, ReadsLikeTheCLibrary) {
    EXPECT_EQ(AtoiAt("2002-05-03,021:05:09", 0), 2002);
    EXPECT_EQ(AtoiAt("2002-05-03,021:05:09", 5), 5);
    // Offset 11 is the start of "021", read as decimal 21 and not as octal 17.
    EXPECT_EQ(AtoiAt("2002-05-03,021:05:09", 11), 21);
    EXPECT_EQ(AtoiAt("000:-1:-30", 4), -1);
    EXPECT_EQ(AtoiAt("000:-1:-30", 7), -30);
    EXPECT_EQ(AtoiAt("  42x", 0), 42);
    EXPECT_EQ(AtoiAt("abc", 0), 0);
    // An offset beyond the text gives 0 instead of reading past its end.
    EXPECT_EQ(AtoiAt("12", 5), 0);
    // A number too large for an int stops at the largest int instead of wrapping.
    EXPECT_EQ(AtoiAt("99999999999", 0), 2147483647);
}

}  // namespace
}  // namespace tovi::platform
