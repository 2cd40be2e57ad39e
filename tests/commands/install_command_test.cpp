// Install support from the menu: the drive dialog as it stands, the drive check, the disc's
// prompt cancelled, the installer handed to the desktop in the disc's folder while the launcher
// stays in its own.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "launcher/dialogs/install_drive_dialog.h"
#include "platform/fake/fake_disc_images.h"
#include "platform/qt/dialog_units.h"
#include "tests/support/window/command_harness.h"

namespace tovi::test {
namespace {
using Texts = std::vector<std::string>;
using Opened = platform::FakeDesktopOpener::Opened;

// Drives the install command through its real dialog, with fakes for the drives, the disc prompt
// and the desktop. A plain folder plays the disc in drive E, so each test can compare the exact
// path and folder handed to the opener.
class InstallCommand : public CommandHarness {
protected:
    void SetUp() override {
        MakeDir(disc);
        WriteFile(disc + "/SETUP.EXE", "");
        // The entry says setup.exe while the file is SETUP.EXE. The tests expect the spelling on
        // disk to be opened, so the lookup has to ignore case.
        WriteFile(disc + "/Autorun.inf", "[autorun]\r\nopen=setup.exe\r\n");
        drives.AddDrives("E");
        drives.SetMounted('E', disc);
        Open();
        // Starting away from the program folder gives the WorkingFolder checks their meaning: they
        // pass only if the launcher itself has moved to its folder.
        std::filesystem::current_path(media.Path());  // wherever the launcher happens to be
    }
    // Chooses the command and, once its dialog is up, runs `act` on it; the dialog is closed
    // afterwards if `act` left it open. Whether the dialog appeared.
    bool Install(const std::function<void(InstallDriveDialog&)>& act) {
        bool seen = false;
        // The timer has to be set before the command is chosen, because Choose does not come back
        // while the modal dialog is open. The callback then runs inside the dialog's own event
        // loop.
        QTimer::singleShot(50, [&] {
            auto* dialog = dynamic_cast<InstallDriveDialog*>(QApplication::activeModalWidget());
            seen = dialog != nullptr;
            // Without a dialog `seen` stays false, and the caller's ASSERT_TRUE reports it instead
            // of `act` getting a null reference.
            if (!dialog) return;
            act(*dialog);
            // A dialog left open would keep Choose from returning and hang the test.
            if (dialog->isVisible()) dialog->reject();
        });
        EXPECT_TRUE(Choose("installSupport"));
        return seen;
    }
    // The index counts from D:, so 0 is D: and 1 is E:. Button 0 is OK, which the first test
    // checks by its text.
    static void ChooseDrive(InstallDriveDialog& dialog, int index) {
        dialog.DriveBox()->setCurrentIndex(index);
        dialog.findChildren<QPushButton*>()[0]->click();
    }
    std::string WorkingFolder() const { return std::filesystem::current_path().string(); }

    // Must stay declared before `disc`, whose initialiser uses it.
    TempFolder media;
    std::string disc = media / "DISC";
};

TEST_F(InstallCommand, TheDialogOffersTheDrivesInOrderAndTakesNothingOnCancel) {
    ASSERT_TRUE(Install([](InstallDriveDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "インストール支援");
        // Dialog units follow the font, so expected places are worked out from the dialog's own
        // font and not fixed in pixels.
        platform::DialogUnits du(dialog.font());
        // The template's 122 × 55, grown by the disc image's row below its buttons.
        EXPECT_EQ(dialog.size(), du.Size(122, 71));
        EXPECT_EQ(dialog.ImageField()->geometry(), du.Rect(7, 52, 62, 14));
        EXPECT_EQ(dialog.BrowseImageButton()->geometry(), du.Rect(71, 52, 22, 14));
        EXPECT_EQ(dialog.ClearImageButton()->geometry(), du.Rect(95, 52, 20, 14));
        EXPECT_TRUE(dialog.ImageField()->isReadOnly());
        QComboBox* box = dialog.DriveBox();
        QStringList items;
        for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
        // All fourteen letters are offered although the fake has only drive E; whether a drive
        // fits is checked after OK.
        EXPECT_EQ(items.join(" "), "D: E: F: G: H: I: J: K: L: M: N: O: P: Q:");
        EXPECT_TRUE(box->isEditable());
        EXPECT_EQ(box->currentText(), "");
        // Only the corner is compared, since the box may be wider than the template's.
        EXPECT_EQ(box->geometry().topLeft(), du.Rect(50, 13, 20, 112).topLeft());
        // At least as wide as the template's box, and wide enough to show every drive whole.
        EXPECT_GE(box->width(), du.X(20));
        EXPECT_GE(box->lineEdit()->width(), box->fontMetrics().horizontalAdvance("M:"));
        auto buttons = dialog.findChildren<QPushButton*>();
        ASSERT_EQ(buttons.size(), 4);
        EXPECT_EQ(buttons[2], dialog.BrowseImageButton());
        EXPECT_EQ(buttons[2]->text(), "参 照");
        EXPECT_EQ(buttons[3]->text(), "解 除");
        EXPECT_EQ(buttons[0]->text(), "OK");
        EXPECT_TRUE(buttons[0]->isDefault());
        EXPECT_EQ(buttons[0]->geometry(), du.Rect(7, 33, 43, 14));
        EXPECT_EQ(buttons[1]->text(), "ｷｬﾝｾﾙ");
        EXPECT_EQ(buttons[1]->geometry(), du.Rect(70, 33, 45, 14));
        auto* label = dialog.findChild<QLabel*>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), "ドライブ");
        EXPECT_TRUE(label->alignment() & Qt::AlignHCenter);
        EXPECT_EQ(label->geometry(), du.Rect(37, 1, 48, 12));
        buttons[1]->click();
    }));
    EXPECT_TRUE(drives.TakeCalls().empty());
    EXPECT_TRUE(opener.TakeOpened().empty());
}

TEST_F(InstallCommand, ATypedDriveIsTakenAndTheInstallerStartsOnTheDiscWhileTheLauncherStays) {
    ASSERT_TRUE(Install([](InstallDriveDialog& dialog) {
        // Lower case with a colon is accepted and means drive E.
        dialog.DriveBox()->lineEdit()->setText("e:");
        QTest::keyClick(dialog.DriveBox()->lineEdit(), Qt::Key_Return);
        // An editable combo box adds entered text to its list on Return by default, which would
        // make this 15.
        EXPECT_EQ(dialog.DriveBox()->count(), 14);  // what is typed joins no list
    }));
    EXPECT_EQ(opener.TakeOpened(), (std::vector<Opened>{{disc + "/SETUP.EXE", disc}}));
    EXPECT_EQ(prompt.Shown(), 1);
    EXPECT_EQ(WorkingFolder(), folder.Path());
}

TEST_F(InstallCommand, ADriveThatIsNoOpticalDriveIsRefused) {
    // Index 0 is D:, which the fake does not have, so the refusal comes before any tray is opened.
    ASSERT_TRUE(Install([](InstallDriveDialog& dialog) { ChooseDrive(dialog, 0); }));
    EXPECT_EQ(env.prompter.Take(), Texts{"ドライブの指定が間違っています"});
    EXPECT_TRUE(drives.TakeCalls().empty());
    EXPECT_TRUE(opener.TakeOpened().empty());
}

TEST_F(InstallCommand, ACancelledDiscPromptLeavesTheTrayOpenAndTheLauncherInItsFolder) {
    prompt.Answer({false});
    ASSERT_TRUE(Install([](InstallDriveDialog& dialog) { ChooseDrive(dialog, 1); }));
    // The tray call comes before the prompt's answer, and no closing call follows the cancel.
    EXPECT_EQ(drives.TakeCalls(), Texts{"open tray E"});
    EXPECT_TRUE(opener.TakeOpened().empty());
    EXPECT_EQ(WorkingFolder(), folder.Path());
}

TEST_F(InstallCommand, ADiscImageTakesTheDrivesPlaceWithTheFirstLetterThePrefixLacks) {
    MakeDir(media / "prefix/dosdevices");
    // With d: taken in the prefix, E: is the first free letter from D: on.
    std::filesystem::create_directory_symlink("/", media / "prefix/dosdevices/d:");
    setenv("WINEPREFIX", (media / "prefix").c_str(), 1);
    // Read again only after WINEPREFIX is set, so that the launcher sees this prefix.
    environment = platform::Environment::OfProcess();
    platform::FakeDiscImages images;
    images.outcome.attached.mountPoint = disc;
    services.images = &images;
    WriteFile(media / "game.iso", "an image");
    QString letter;
    ASSERT_TRUE(Install([&](InstallDriveDialog& dialog) {
        // The answer is queued first because the click asks the chooser at once.
        chooser.Answer({media / "game.iso"});
        dialog.BrowseImageButton()->click();
        // Copied out here, as the dialog is closed by the time Install returns.
        letter = dialog.DriveBox()->currentText();
        EXPECT_EQ(dialog.ImageField()->text(), QString::fromStdString(media / "game.iso"));
        dialog.findChildren<QPushButton*>()[0]->click();
    }));
    // The variable belongs to the whole process and would reach later tests.
    unsetenv("WINEPREFIX");
    EXPECT_EQ(letter, "E:");  // no drive E here, and none needed
    EXPECT_TRUE(env.prompter.Take().empty());
    EXPECT_TRUE(drives.TakeCalls().empty());
    EXPECT_EQ(prompt.Shown(), 0);
    EXPECT_EQ(images.calls, Texts{"attach " + media / "game.iso"});
    EXPECT_EQ(opener.TakeOpened(), (std::vector<Opened>{{disc + "/SETUP.EXE", disc}}));
}

}  // namespace
}  // namespace tovi::test
