// A game's "<title>.Disc": one line of the image's absolute path in the file system's bytes,
// read under the log's rules.

#include "launcher/history/disc_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/temp_folder.h"

namespace tovi::test {
namespace {
namespace fs = std::filesystem;

// Checks the one-line format first in memory, through Format and Parse, and then on disk, through
// Write and Read. Format refuses a path that Parse could not give back: a relative or empty one,
// one with a line feed or NUL inside, or one too long. Read adds the file's own conditions and
// reports each failure as its own Problem.
TEST(DiscFileContent, IsOneLineOfAnAbsolutePathWithinFourKibibytes) {
    // 1 + 4094 bytes and the line feed make exactly 4096; one more letter makes 4097 and is
    // refused.
    const std::string longest = "/" + std::string(4094, 'a');  // and its line feed: 4096 bytes
    // The last path is given its length of 8, as the literal would otherwise end at its NUL and
    // leave the acceptable "/a".
    struct Case {
        std::string path;
        bool stored;
    } cases[] = {
        {"/home/u/images/Star Quest (Disc 1).iso", true},
        {"/media/u/\xE6\x98\x9F/\xff\xfe raw bytes.bin", true},  // no encoding is assumed
        {longest, true},
        {longest + "a", false},
        {"images/star.iso", false},
        {"", false},
        {"/a\nb.iso", false},
        {std::string("/a\0b.iso", 8), false},
    };
    for (const auto& c : cases) {
        auto bytes = disc_file::Format(c.path);
        EXPECT_EQ(bytes.has_value(), c.stored) << c.path;
        if (!bytes) continue;
        EXPECT_EQ(*bytes, c.path + "\n");
        disc_file::Content read = disc_file::Parse(*bytes);
        EXPECT_EQ(read.problem, disc_file::Problem::None);
        EXPECT_EQ(read.imagePath, c.path);
    }
}

// The line feed must be there, once and at the end, and an empty line holds no path.
TEST(DiscFileContent, AnythingButOneLineOfAnAbsolutePathIsMalformed) {
    for (std::string bytes :
         {"", "\n", "/no/line/feed.iso", "relative.iso\n", "/two.iso\n/lines.iso\n", "/a.iso\n\n"})
        EXPECT_EQ(disc_file::Parse(bytes).problem, disc_file::Problem::Malformed) << bytes;
}

class DiscFileOnDisk : public testing::Test {
protected:
    std::string Path() const { return folder / "Star.Disc"; }
    TempFolder folder;
    platform::LinuxFileSystem files;
};

TEST_F(DiscFileOnDisk, IsWrittenAtomicallyAndReadBackByteForByte) {
    const std::string image = "/media/u/\xff odd \xE6\x98\x9F.iso";
    ASSERT_TRUE(disc_file::Write(files, Path(), image));
    EXPECT_EQ(ReadFile(Path()), image + "\n");
    // A later write replaces it whole, leaving no temporary file behind.
    ASSERT_TRUE(disc_file::Write(files, Path(), "/b.iso"));
    EXPECT_EQ(disc_file::Read(Path()).imagePath, "/b.iso");
    // One entry in the folder: the file itself.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
    // A refused path leaves the earlier content in place.
    EXPECT_FALSE(disc_file::Write(files, Path(), "relative.iso"));
    EXPECT_EQ(ReadFile(Path()), "/b.iso\n");
}

// Each step removes the file again, so that the next kind can take its name.
TEST_F(DiscFileOnDisk, IsReadOnlyAsTheLogsRulesAllow) {
    using disc_file::Problem;
    EXPECT_EQ(disc_file::Read(Path()).problem, Problem::Missing);

    WriteFile(folder / "elsewhere.Disc", "/a.iso\n");
    fs::create_symlink(folder / "elsewhere.Disc", Path());
    EXPECT_EQ(disc_file::Read(Path()).problem, Problem::NotPlain);  // a link is not followed
    fs::remove(Path());

    fs::create_hard_link(folder / "elsewhere.Disc", Path());
    EXPECT_EQ(disc_file::Read(Path()).problem, Problem::NotPlain);  // nor a second name
    fs::remove(Path());

    // Nothing writes to this FIFO, so an ordinary blocking open would hang the test.
    ASSERT_EQ(::mkfifo(Path().c_str(), 0600), 0);
    EXPECT_EQ(disc_file::Read(Path()).problem, Problem::NotPlain);  // and a FIFO never blocks
    fs::remove(Path());

    // 1 + 4095 + 1 = 4097 bytes, one over the limit.
    WriteFile(Path(), "/" + std::string(4095, 'a') + "\n");
    EXPECT_EQ(disc_file::Read(Path()).problem, Problem::TooLarge);

    WriteFile(Path(), "/a.iso\n");
    if (::geteuid() != 0) {  // root reads whatever the permissions say
        fs::permissions(Path(), fs::perms::none);
        EXPECT_EQ(disc_file::Read(Path()).problem, Problem::Unreadable);
    }
}

}  // namespace
}  // namespace tovi::test
