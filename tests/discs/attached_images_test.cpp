// The record of attached images: any bytes in its paths, read as the launcher's own files are.

#include "platform/discs/attached_images.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_folder.h"

namespace tovi::platform {
namespace {
namespace fs = std::filesystem;

// Takes records of attached images through text and back, then through a file on disk. The text
// has one line per image, with paths in hexadecimal and "-" for an empty field, so line feeds and
// bytes that are not UTF-8 survive. On disk, a missing file counts as an empty list, while a file
// that may not be read gives no list at all.
TEST(AttachedImagesRecord, KeepsEveryByteOfItsPathsAndPassesOverOtherLines) {
    std::vector<AttachedImage> images = {
        {AttachedImage::Way::Loop,
         "/home/u/Star Quest\n(1).iso",
         "/media/u/STAR",
         "/dev/loop3",
         "/run/user/1000/tovi-discs/disc-a",
         "4e1c-boot",
         "/home/u/.wine",
         'P',
         {4321, 987654321, "4e1c-boot"}},
        {AttachedImage::Way::Fuse,
         "/i/\xff\xfe\xE6\x98\x9F.bin",
         "/run/d/disc",
         "",
         "/run/d",
         "4e1c-boot",
         "",
         0,
         {}},
    };
    std::string text = FormatAttachedImages(images);
    // A path written as it is would show its small letters; in capital hexadecimal "/h" becomes
    // 2F68.
    for (char c : text) EXPECT_FALSE(c >= 'a' && c <= 'z') << text;
    EXPECT_EQ(ParseAttachedImages(text), images);
    // Bad lines stand before and after the good ones, so none of them may end the reading.
    EXPECT_EQ(ParseAttachedImages("IMAGE TAPE 2F -\nIMAGE LOOP 2G 2F - - - -\nnonsense\n" + text +
                                  "IMAGE FUSE 2F 2F - 2F - - p 1 2 -\n"),
              images);
    // A line without the letter and the keeper, as the first build of the record wrote it.
    EXPECT_EQ(
        ParseAttachedImages("IMAGE FUSE 2F 2F - 2F - -\n"),
        (std::vector<AttachedImage>{{AttachedImage::Way::Fuse, "/", "/", "", "/", "", "", 0, {}}}));
}

TEST(AttachedImagesRecord, IsReadAsTheLaunchersOwnFilesAreAndGoesWhenEmpty) {
    test::TempFolder folder;
    LinuxFileSystem files;
    const std::string path = folder / "Tovi.images";
    EXPECT_EQ(ReadAttachedImages(path), std::vector<AttachedImage>{});
    std::vector<AttachedImage> one = {
        {AttachedImage::Way::Fuse, "/a.iso", "/r/disc", "", "/r", "boot", "", 0, {}}};
    ASSERT_TRUE(WriteAttachedImages(files, path, one));
    EXPECT_EQ(ReadAttachedImages(path), one);

    fs::create_hard_link(path, folder / "other");
    // The result is empty here, unlike the empty list for a missing file above.
    EXPECT_FALSE(ReadAttachedImages(path));  // a second name: not the launcher's alone
    fs::remove(folder / "other");
    fs::rename(path, folder / "target");
    fs::create_symlink(folder / "target", path);
    EXPECT_FALSE(ReadAttachedImages(path));
    fs::remove(path);
    fs::rename(folder / "target", path);

    // Writing no images removes the file, and doing so again with no file there still succeeds.
    ASSERT_TRUE(WriteAttachedImages(files, path, {}));
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(WriteAttachedImages(files, path, {}));
}

}  // namespace
}  // namespace tovi::platform
