// Image files by their names, and the .bin a .cue sheet names.

#include "platform/discs/image_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/cp932.h"
#include "tests/support/temp_folder.h"

namespace tovi::platform {
namespace {

// Only what follows a dot in the last part of the path counts: "/i.iso/a" has its dot in a folder
// name and "/i/iso" has none, so both are Other.
TEST(ImageFormats, AreToldByTheExtensionInAnyCase) {
    struct Case {
        const char* path;
        ImageFormat format;
    } cases[] = {
        {"/i/a.iso", ImageFormat::Iso},   {"/i/A.ISO", ImageFormat::Iso},
        {"/i/a.Bin", ImageFormat::Bin},   {"/i/a.cue", ImageFormat::Cue},
        {"/i/a.nrg", ImageFormat::Nrg},   {"/i/a.MDF", ImageFormat::Mdf},
        {"/i/a.img", ImageFormat::Img},   {"/i/a.mds", ImageFormat::Other},
        {"/i.iso/a", ImageFormat::Other}, {"/i/iso", ImageFormat::Other},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatOfName(c.path), c.format) << c.path;
}

// The keyword is taken in any letter case, after leading blanks or a byte order mark, but only as
// a whole first word: REM FILE and FILENAME name nothing. An unclosed quote also gives the empty
// name, and of two FILE lines the first wins.
TEST(CueSheets, NameTheirFirstFileQuotedOrNot) {
    struct Case {
        const char* sheet;
        const char* named;
    } cases[] = {
        {"FILE \"Star Quest (Disc 1).bin\" BINARY\n  TRACK 01 MODE1/2352\n",
         "Star Quest (Disc 1).bin"},
        {"\xEF\xBB\xBFREM made on Windows\r\nfile star.bin binary\r\n", "star.bin"},
        {"  FILE \"a.bin\" BINARY\nFILE \"b.wav\" WAVE\n", "a.bin"},
        {"REM FILE \"not.bin\"\nFILENAME x\n", ""},
        {"FILE \"unclosed.bin BINARY\n", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FirstNamedFile(c.sheet), c.named) << c.sheet;
}

class CueFiles : public testing::Test {
protected:
    // Each call overwrites the same game.cue, so a sheet has to be read before the next one is
    // made.
    std::string Sheet(const std::string& text) {
        test::WriteFile(folder / "game.cue", text);
        return folder / "game.cue";
    }
    test::TempFolder folder;
};

TEST_F(CueFiles, FindTheirBinBesideThemAsWindowsWould) {
    test::WriteFile(folder / "Game.BIN", "sectors");
    test::WriteFile(folder / "ゲーム.bin", "sectors");
    struct Case {
        std::string sheet;
        std::string found;
    } cases[] = {
        {"FILE \"game.bin\" BINARY\n", "Game.BIN"},                       // letter case
        {"FILE \"C:\\Images\\GAME.BIN\" BINARY\n", "Game.BIN"},           // a Windows path
        {"FILE \"" + Cp932("ゲーム.bin") + "\" BINARY\n", "ゲーム.bin"},  // code page 932
    };
    for (const auto& c : cases) {
        CueData cue = ReadCueSheet(Sheet(c.sheet));
        EXPECT_EQ(cue.status, CueData::Status::Found) << c.sheet;
        // The path must carry the name as it stands on disk, not the sheet's spelling: GAME.BIN
        // with a Windows folder in front still gives Game.BIN beside the sheet.
        EXPECT_EQ(cue.path, folder / c.found) << c.sheet;
    }
}

TEST_F(CueFiles, SayWhatIsWrongWithThem) {
    EXPECT_EQ(ReadCueSheet(folder / "none.cue").status, CueData::Status::SheetUnreadable);
    // A folder exists under the name but has no text to read, so it must count as unreadable and
    // not as an empty sheet, which would be NoFile.
    std::filesystem::create_directory(folder / "folder.cue");
    EXPECT_EQ(ReadCueSheet(folder / "folder.cue").status, CueData::Status::SheetUnreadable);
    EXPECT_EQ(ReadCueSheet(Sheet("TRACK 01 AUDIO\n")).status, CueData::Status::NoFile);
    CueData missing = ReadCueSheet(Sheet("FILE \"gone.bin\" BINARY\n"));
    EXPECT_EQ(missing.status, CueData::Status::FileMissing);
    // The name is kept although no such file was found, so that the caller can tell the user which
    // one is missing.
    EXPECT_EQ(missing.named, "gone.bin");
}

}  // namespace
}  // namespace tovi::platform
