// Registering a CD game with its disc image in place of its drive: the image is chosen, shown
// and cleared in the dialog, any letter passes the drive check with it, "無" takes the first
// letter the game's Wine prefix lacks, and "<title>.Disc" is written or removed with the entry.
// The program's chooser and check keep the game's own settings before the program.

#include <stdlib.h>

#include "launcher/catalogue/disc_file.h"
#include "registration_fixture.h"

namespace tovi::test {
namespace {

class RegistrationImage : public Registration {
protected:
    void SetUp() override {
        Registration::SetUp();
        // The launcher's prefix has C: and D:, so E: is the first letter it lacks.
        MakeDir(folder / "prefix/dosdevices");
        MakeDir(folder / "prefix/drive_c");
        std::filesystem::create_directory_symlink("../drive_c", folder / "prefix/dosdevices/c:");
        std::filesystem::create_directory_symlink("/media/cdrom0", folder / "prefix/dosdevices/d:");
        setenv("WINEPREFIX", (folder / "prefix").c_str(), 1);
        environment = platform::Environment::OfProcess();
        WriteFile(Iso(), "an image");
    }
    void TearDown() override {
        unsetenv("WINEPREFIX");
        Registration::TearDown();
    }
    std::string Iso() const { return folder / "star.iso"; }
    std::string DiscOf(const std::string& title) const {
        return folder / (GroupName(0) + "/" + title + ".Disc");
    }
    // Fills in the title and program, chooses `drive`, then the image, and accepts.
    void EnterWithImage(GameRegisterDialog& d, const std::string& title, const QString& drive) {
        d.TitleEdit()->setText(Q(title));
        d.ProgramEdit()->setText(Q(Game()));
        d.DriveCombo()->setEditText(drive);
        chooser.Answer({Iso()});
        d.BrowseImageButton()->click();
        chosenDrive = d.DriveCombo()->currentText();
        shownImage = d.ImageField()->text();
        d.OkButton()->click();
    }
    QString chosenDrive;
    QString shownImage;
};

TEST_F(RegistrationImage, AnImageChosenWithNoDriveTakesTheFirstFreeLetterAndNeedsNoDrive) {
    Open();
    Click(0);
    {
        RegisterScript dialog({[&](GameRegisterDialog& d) { EnterWithImage(d, "星", "無"); }});
        EXPECT_TRUE(Choose("register"));
    }
    EXPECT_TRUE(env.prompter.Take().empty());  // no drive E: here, and none needed
    EXPECT_EQ(chosenDrive, "E");
    EXPECT_EQ(shownImage, Q(Iso()));
    EXPECT_EQ(chooser.TakeRequests(),
              (std::vector<platform::OpenFileRequest>{disc_file::ChooserRequest()}));
    EXPECT_EQ(Slot(0, 0).DiscLetter(), 'E');
    EXPECT_EQ(ReadFile(DiscOf("星")), Iso() + "\n");

    // Opened again it shows the image; cleared, the file goes, and without it the letter is a
    // drive the machine must have.
    {
        RegisterScript dialog({[&](GameRegisterDialog& d) {
                                   EXPECT_EQ(d.ImageField()->text(), Q(Iso()));
                                   d.ClearImageButton()->click();
                                   EXPECT_TRUE(d.ImageField()->text().isEmpty());
                                   d.OkButton()->click();
                               },
                               [&](GameRegisterDialog& d) {
                                   EXPECT_EQ(env.prompter.Take(), Texts{kNotCdRom});
                                   d.DriveCombo()->setEditText("無");
                                   d.OkButton()->click();
                               }});
        EXPECT_TRUE(Choose("register"));
    }
    EXPECT_FALSE(Exists(DiscOf("星")));
    EXPECT_FALSE(Slot(0, 0).DiscLetter());
}

TEST_F(RegistrationImage, AnImageKeepsTheChosenLetterAndATitleTooLongForItsFileIsRefused) {
    // 251 bytes in UTF-8: its log's name fits the file system, "<title>.Disc" does not.
    std::string title = "ab";
    for (int i = 0; i < 83; ++i) title += "星";
    Open();
    Click(0);
    {
        RegisterScript dialog({[&](GameRegisterDialog& d) { EnterWithImage(d, title, "P"); },
                               [&](GameRegisterDialog& d) {
                                   EXPECT_EQ(env.prompter.Take(), Texts{"タイトル名が長すぎます"});
                                   d.TitleEdit()->setText(Q(title.substr(2)));
                                   d.OkButton()->click();
                               }});
        EXPECT_TRUE(Choose("register"));
    }
    EXPECT_EQ(chosenDrive, "P");
    EXPECT_EQ(Slot(0, 0).DiscLetter(), 'P');
    EXPECT_EQ(ReadFile(DiscOf(title.substr(2))), Iso() + "\n");
}

TEST_F(RegistrationImage, TheProgramsChooserAndCheckKeepTheGamesOwnSettings) {
    // A Windows program that only the game's own prefix holds.
    MakeDir(folder / "own/dosdevices");
    MakeDir(folder / "own/drive_c/Games");
    std::filesystem::create_directory_symlink("../drive_c", folder / "own/dosdevices/c:");
    WriteFile(folder / "own/drive_c/Games/star.exe", "MZ");
    const std::string own = "WINEPREFIX=" + folder / "own" + " LC_ALL=ja_JP.UTF-8 ";
    WriteScriptGame(folder / "other game", "exit 0");
    Open();
    Click(0);
    {
        RegisterScript dialog(
            {[&](GameRegisterDialog& d) { Enter(d, "星", "C:\\Games\\star.exe", "", "無", false); },
             [&](GameRegisterDialog& d) {
                 EXPECT_EQ(env.prompter.Take(), Texts{kNoPath});
                 d.ProgramEdit()->setText(Q(own + "C:\\Games\\star.exe"));
                 d.OkButton()->click();
             }});
        EXPECT_TRUE(Choose("register"));
    }
    EXPECT_EQ(Slot(0, 0).ProgramPath(), J(own + "C:\\Games\\star.exe"));
    EXPECT_EQ(Slot(0, 0).IconPath(), J(own + "C:\\Games\\star.exe"));

    // "参 照" replaces the program and leaves the settings before it.
    {
        RegisterScript dialog({[&](GameRegisterDialog& d) {
            chooser.Answer({folder / "other game"});
            d.BrowseProgramButton()->click();
            EXPECT_EQ(d.ProgramEdit()->text(), Q(own + folder / "other game"));
            EXPECT_EQ(d.IconEdit()->text(), Q(folder / "other game"));
            Cancel(d);
        }});
        EXPECT_TRUE(Choose("register"));
    }
}

}  // namespace
}  // namespace tovi::test
