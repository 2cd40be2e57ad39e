/*
 * Checks the parsing of Linux mount tables into pairs of source and mount point, and the reading
 * of such a table from disk. Parsing is tested on literal text, reading on files in a temporary
 * folder and on the kernel's own table.
 */
#include "platform/drives/mount_table.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace tovi::platform {
namespace {

TEST(MountTableTest, EveryMountWithItsSourceAndItsPointUnescapedMalformedLinesPassedOver) {
    // The number of fields before the lone "-" varies (none, shared:1, or shared:7 master:2), so
    // the source can't be found by counting columns from the start. An escape is a backslash with
    // three octal digits: \040 is 32, a blank. "\9x" and "\04" are not, and stay as written.
    const char* table =
        "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
        "\n"
        "35 22 11:0 / /media/user/MY\\040DISC rw,nosuid shared:7 master:2 - iso9660 /dev/sr0 "
        "ro,uid=1000\n"
        "36 22 11:0 / /mnt/tab\\011and\\134back\\012line rw - udf /dev/cdrom ro\n"
        "37 22 0:5 / /run rw - tmpfs tmpfs rw\n"
        "38 22 11:1 / /mnt/odd\\9x\\04 rw - iso9660 /dev/sr1\\040copy ro\n"
        "39 22 0:6 / /no/separator rw ext4 /dev/sdb1 rw\n"
        "40 22 0:7 / /too/short rw - ext4\n"
        "41 22 0:8 /sub /bind  rw - ext4 /dev/sda1 rw";  // a doubled blank, no line end
    std::vector<MountEntry> expected = {
        {"/dev/sda1", "/"},
        {"/dev/sr0", "/media/user/MY DISC"},
        {"/dev/cdrom", "/mnt/tab\tand\\back\nline"},
        {"tmpfs", "/run"},
        {"/dev/sr1 copy", "/mnt/odd\\9x\\04"},
        {"/dev/sda1", "/bind"},
    };
    EXPECT_EQ(ParseMountTable(table), expected);
    EXPECT_TRUE(ParseMountTable("").empty());
}

TEST(MountTableTest, ATableIsReadWholeFromARegularFileOnly) {
    test::TempFolder folder;
    std::string big;
    // The 400 lines come to about 16 KB, so a read that stopped after one small buffer would be
    // noticed.
    for (int i = 0; i < 400; ++i)
        big += std::to_string(i) + " 1 0:1 / /mnt/" + std::to_string(i) + " rw - tmpfs tmpfs rw\n";
    test::WriteFile(folder / "mountinfo", big);
    EXPECT_EQ(ReadMountTable(folder / "mountinfo"), big);
    EXPECT_EQ(ParseMountTable(*ReadMountTable(folder / "mountinfo")).size(), 400u);
    EXPECT_EQ(ReadMountTable(folder / "missing"), std::nullopt);
    EXPECT_EQ(ReadMountTable(folder.Path()), std::nullopt);
    // This one counts as a regular file too, although proc gives its size as zero.
    EXPECT_TRUE(ReadMountTable("/proc/self/mountinfo").has_value());
}

}  // namespace
}  // namespace tovi::platform
