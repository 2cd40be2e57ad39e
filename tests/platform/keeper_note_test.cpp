/*
 * Holds the formatter and the parser of the one-line note on a process's end to a single spelling.
 * A line is the word "ended", the pid, the start ticks, the boot id, the seconds and the
 * nanoseconds, with one space between them. Notes at the limits of their types must survive the
 * round trip, invalid ones must give no line, and altered lines must be refused or match what the
 * formatter writes for the note read from them.
 */
#include "platform/keeper_common/keeper_note.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace tovi::platform {
namespace {

// Lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12. The malformed lines below vary
// this form in length, separator, digit and case.
const std::string kBoot = "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0";

KeeperNote Note(int pid, std::uint64_t ticks, std::int64_t seconds, std::int64_t nanoseconds) {
    return KeeperNote{{pid, ticks, kBoot}, seconds, nanoseconds};
}

TEST(KeeperNote, EveryNoteReadsBackFromItsLineWithOrWithoutTheLineFeed) {
    // The smallest values allowed, ordinary ones, and the largest each type can hold.
    const KeeperNote notes[] = {
        Note(1, 0, 0, 0),
        Note(4194304, 123456, 1700000000, 98765432101234),
        Note(std::numeric_limits<int>::max(), std::numeric_limits<std::uint64_t>::max(),
             std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::max()),
    };
    for (const auto& note : notes) {
        std::string line = FormatKeeperNote(note);
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(line.back(), '\n');
        EXPECT_EQ(ParseKeeperNote(line), note) << line;
        // A last line whose line feed was never written still reads as the same note.
        EXPECT_EQ(ParseKeeperNote(std::string_view(line).substr(0, line.size() - 1)), note);
    }
    // The round trip alone would pass if both functions changed their format together; the literal
    // text pins it down.
    EXPECT_EQ(FormatKeeperNote(Note(4242, 77, 1700000001, 5)),
              "ended 4242 77 " + kBoot + " 1700000001 5\n");
}

TEST(KeeperNote, WhatCannotBeAValidLineIsNotWritten) {
    KeeperNote upperBoot = Note(1, 1, 1, 1);
    upperBoot.process.bootId = "0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0";
    // Each note breaks one rule: a pid below 1, a negative time, a boot id in capitals or an empty
    // one. The formatter reports this with an empty string.
    const KeeperNote notes[] = {Note(0, 1, 1, 1),  Note(-5, 1, 1, 1), Note(1, 1, -1, 1),
                                Note(1, 1, 1, -1), upperBoot,         KeeperNote{{7, 1, ""}, 1, 1}};
    for (const auto& note : notes) EXPECT_EQ(FormatKeeperNote(note), "");
}

TEST(KeeperNote, MalformedLinesAreRejected) {
    const std::string good = "ended 4242 77 " + kBoot + " 1700000001 5";
    // The unaltered line has to be accepted, or the refusals below would prove nothing.
    ASSERT_TRUE(ParseKeeperNote(good));
    // The three long numbers are one past the largest int, unsigned 64-bit and signed 64-bit
    // value. The length 7 in the last line keeps the zero byte in the string; without it the
    // pieces would join to the valid 1700000001.
    const std::string lines[] = {
        "",
        "\n",
        good + "\n\n",
        good + "\r",
        good + " ",
        " " + good,
        good + " 6",
        "ended 4242 77 " + kBoot + " 1700000001",
        "ended  4242 77 " + kBoot + " 1700000001 5",
        "Ended 4242 77 " + kBoot + " 1700000001 5",
        "started 4242 77 " + kBoot + " 1700000001 5",
        "ended 0 77 " + kBoot + " 1700000001 5",
        "ended 04242 77 " + kBoot + " 1700000001 5",
        "ended +4242 77 " + kBoot + " 1700000001 5",
        "ended -4242 77 " + kBoot + " 1700000001 5",
        "ended 2147483648 77 " + kBoot + " 1700000001 5",
        "ended 4242 18446744073709551616 " + kBoot + " 1700000001 5",
        "ended 4242 77 " + kBoot + " 9223372036854775808 5",
        "ended 4242 77 " + kBoot + " 1700000001 -5",
        "ended 4242 7x7 " + kBoot + " 1700000001 5",
        "ended 4242 77 0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f  1700000001 5",
        "ended 4242 77 0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f00 1700000001 5",
        "ended 4242 77 0f1e2d3c_4b5a-6978-8796-a5b4c3d2e1f0 1700000001 5",
        "ended 4242 77 0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1fg 1700000001 5",
        "ended 4242 77 0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0 1700000001 5",
        "ended 4242\t77 " + kBoot + " 1700000001 5",
        "ended 4242 77 " + kBoot + std::string(" 17000\0", 7) + "00001 5",
    };
    for (const auto& line : lines) EXPECT_FALSE(ParseKeeperNote(line)) << line;
}

// Whatever a damaged file holds, a line is either refused or is exactly what the formatter
// writes for the note read from it: one byte changed, dropped or added anywhere.
TEST(KeeperNote, AnyLineAcceptedIsTheFormattersOwn) {
    const std::string good = FormatKeeperNote(Note(4242, 77, 1700000001, 5));
    // Digits, hexadecimal letters and the first letter past them, the separators, and bytes a
    // loose number parser might skip or stop at.
    const char bytes[] = {'0', '1', '9', 'a', 'f', 'g', '-', ' ', '\n', '\r', '\0', '+', '\xff'};
    int accepted = 0;
    // A refusal is always fine. An accepted line must equal the formatter's text, with or without
    // its line feed, so no note has a second spelling.
    auto check = [&](const std::string& line) {
        auto note = ParseKeeperNote(line);
        if (!note) return;
        ++accepted;
        std::string canonical = FormatKeeperNote(*note);
        EXPECT_TRUE(line == canonical || line + "\n" == canonical) << line;
    };
    // The loop includes the position after the last byte, where only an insertion is possible.
    for (std::size_t at = 0; at <= good.size(); ++at) {
        if (at < good.size()) check(good.substr(0, at) + good.substr(at + 1));
        for (char b : bytes) {
            check(good.substr(0, at) + b + good.substr(at));
            if (at < good.size()) check(good.substr(0, at) + b + good.substr(at + 1));
        }
    }
    EXPECT_GT(accepted, 0);  // changed digits still make valid notes
}

}  // namespace
}  // namespace tovi::platform
