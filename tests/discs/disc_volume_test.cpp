// The label and serial number of a CD image, in each layout the image formats hold its sectors.

#include "platform/discs/disc_volume.h"

#include <gtest/gtest.h>

#include "disc_image_maker.h"
#include "tests/support/temp_folder.h"

namespace tovi::platform {
namespace {

std::optional<DiscVolume> VolumeOf(const std::string& path) {
    FileBytes bytes(path);
    return bytes.IsOpen() ? ReadDiscVolume(bytes) : std::nullopt;
}

class DiscVolumes : public testing::Test {
protected:
    void SetUp() override {
        std::string failed = test::MakeIsoImage(Iso(), "STAR_QUEST", {{"README.TXT", "disc"}});
        if (!failed.empty()) GTEST_SKIP() << failed;
    }
    std::string Iso() const { return folder / "star.iso"; }
    test::TempFolder folder;
};

TEST_F(DiscVolumes, EveryLayoutGivesTheSameLabelAndSerialAndOnlyTheIsoFileIsCooked) {
    auto iso = VolumeOf(Iso());
    ASSERT_TRUE(iso);
    EXPECT_TRUE(iso->cooked);
    EXPECT_EQ(iso->label, "STAR_QUEST");
    EXPECT_NE(iso->serial, 0u);

    test::WriteRawImage(Iso(), folder / "star.bin");
    test::WriteWithPause(Iso(), folder / "star.nrg", 150 * 2048);
    for (const char* other : {"star.bin", "star.nrg"}) {
        auto volume = VolumeOf(folder / other);
        ASSERT_TRUE(volume) << other;
        EXPECT_FALSE(volume->cooked) << other;
        EXPECT_EQ(volume->label, "STAR_QUEST") << other;
        EXPECT_EQ(volume->serial, iso->serial) << other;
    }
}

TEST_F(DiscVolumes, AJolietLabelIsTakenOverThePrimaryOneAsWindowsDoes) {
    ASSERT_EQ(test::MakeIsoImage(folder / "jp.iso", "星の冒険", {{"readme.txt", "x"}}, true), "");
    auto volume = VolumeOf(folder / "jp.iso");
    ASSERT_TRUE(volume);
    EXPECT_EQ(volume->label, "星の冒険");
    // The serial is the sums of the descriptor the label came from: another disc, another one.
    EXPECT_NE(volume->serial, VolumeOf(Iso())->serial);
}

TEST_F(DiscVolumes, AFileWithoutAVolumeIsNoCd) {
    test::WriteFile(folder / "zeros.iso", std::string(40 * 2048, '\0'));
    test::WriteFile(folder / "short.iso", "CD001");
    std::string cut = test::ReadFile(Iso()).substr(0, 16 * 2048 + 100);
    test::WriteFile(folder / "cut.iso", cut);
    for (const char* name : {"zeros.iso", "short.iso", "cut.iso"})
        EXPECT_FALSE(VolumeOf(folder / name)) << name;
}

// An image of nothing but its primary descriptor, whose label field holds `label` as it stands.
std::string ImageWithPrimaryLabel(const std::string& label) {
    std::string descriptor(2048, '\0');
    descriptor.replace(0, 7,
                       "\x01"
                       "CD001\x01");
    descriptor.replace(40, 32, label.substr(0, 32) + std::string(32 - label.size(), ' '));
    std::string terminator(2048, '\0');
    terminator.replace(0, 7,
                       "\xFF"
                       "CD001\x01");
    return std::string(16 * 2048, '\0') + descriptor + terminator;
}

// A primary label of another code page than CP932, or ended by stray bytes, keeps what can be
// read of it without the blanks that padded it.
TEST(DiscVolume, APrimaryLabelIsReadWithoutItsPaddingWhateverFollowsIt) {
    struct Case {
        std::string field;
        std::string label;
    } cases[] = {
        {"STAR_QUEST", "STAR_QUEST"},
        {"\x90\xAF\x82\xCC\x96\x60\x8C\xAF", "星の冒険"},
        {"HOSHI   " + std::string(24, '\xFF'), "HOSHI"},
        {"DISC\xFE 1  \xFE", "DISC 1"},
    };
    for (const auto& c : cases) {
        const std::string image = ImageWithPrimaryLabel(c.field);
        auto volume = ReadDiscVolume(MemoryBytes(image));
        ASSERT_TRUE(volume) << c.label;
        EXPECT_EQ(volume->label, c.label);
    }
}

}  // namespace
}  // namespace tovi::platform
