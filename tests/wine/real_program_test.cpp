// The reader on a real Windows program, built by MinGW with an icon of our own.
#include <gtest/gtest.h>

#include "icon_decode.h"
#include "platform/core/byte_source.h"
#include "platform/wine/pe_icon.h"
#include "platform/wine/pe_image.h"

namespace tovi::platform {
namespace {

// Reads the same file twice, first for its machine and then for its icon. An empty path means that
// no program was built, and the test is skipped.
TEST(RealProgramTest, TheMinGwProgramIsA64BitProgramWithItsOwnIcon) {
    const std::string exe = TOVI_WINE_TEST_GAME;
    if (exe.empty())
        GTEST_SKIP() << "x86_64-w64-mingw32-gcc and -windres were not found when the build was "
                        "configured (Debian: gcc-mingw-w64-x86-64-win32, "
                        "binutils-mingw-w64-x86-64), so there is no Windows test program";
    FileBytes file(exe);
    ASSERT_TRUE(file.IsOpen()) << exe;
    auto image = ReadPeImage(file);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->machine, Machine::Amd64);

    auto ico = ReadFirstIcon(file);
    ASSERT_TRUE(ico);
    // The order counts in this comparison. Each size has its own colour, so an image filed under
    // the wrong entry would show.
    const std::vector<test::DecodedImage> want = {{{32, 32}, 0xff2080c0}, {{16, 16}, 0xffc08020}};
    EXPECT_EQ(test::DecodeIcon(*ico), want);
}

}  // namespace
}  // namespace tovi::platform
