#pragma once
// "Ｔｏｖｉ -ゲーム登録-": the title, program and icon of a game, its CD-ROM drive (or the disc
// image in its place) and its mode. The dialog only holds what was entered; registration checks
// and stores it.

#include <QDialog>
#include <functional>
#include <optional>
#include <string>

#include "entered_text.h"
#include "launcher/catalogue/slot_entry.h"
#include "platform/core/file_chooser.h"
#include "registration_rules.h"

class QCheckBox;
class QComboBox;
class QPushButton;

namespace tovi {

class GameRegisterDialog : public QDialog {
public:
    // The folder a chooser opens in for what its field holds (CP932).
    using StartFolderOf = std::function<std::string(const std::string& cp932)>;

    GameRegisterDialog(QWidget* parent, platform::FileChooser& chooser,
                       StartFolderOf startFolderOf);

    // A slot's entry as the dialog opens on it. The Auto box shows the stored mode of a game;
    // an empty slot has no mode, and the box starts off. The drive list shows the game's drive,
    // else "無".
    void ShowEntry(const SlotEntry& entry);
    // The game's disc image (a path in the file system's form), none for none.
    void ShowDiscImage(const std::optional<std::string>& path);
    // Where a disc image chosen while no drive is chosen gets its letter: the first the game's
    // Wine prefix has no drive for, by the program text (CP932) typed. Without it, D.
    void SetFreeLetter(std::function<char(const std::string& cp932Program)> freeLetter) {
        freeLetter_ = std::move(freeLetter);
    }
    RegisterForm Form() const;
    // The icon path left empty becomes the program's, and the next showing shows it.
    void ShowIconPath(const std::string& cp932) { icon_.Show(cp932); }

    // The controls, by their role.
    QLineEdit* TitleEdit() const { return title_.Edit(); }
    QLineEdit* ProgramEdit() const { return program_.Edit(); }
    QLineEdit* IconEdit() const { return icon_.Edit(); }
    QPushButton* BrowseProgramButton() const { return browseProgram_; }
    QPushButton* BrowseIconButton() const { return browseIcon_; }
    QComboBox* DriveCombo() const { return drive_; }
    QLineEdit* ImageField() const { return image_; }
    QPushButton* BrowseImageButton() const { return browseImage_; }
    QPushButton* ClearImageButton() const { return clearImage_; }
    QCheckBox* AutoBox() const { return auto_; }
    QPushButton* OkButton() const { return ok_; }

private:
    void CreateControls();
    void BrowseProgram();
    void BrowseIcon();
    void BrowseImage();
    void ClearImage();
    // The entry chosen in the list, or the one whose text was typed into its field.
    int DriveIndex() const;

    // The folder a chooser opens in for a field's text.
    std::string StartFolder(const EnteredText& field) const;

    platform::FileChooser* chooser_;
    StartFolderOf startFolderOf_;
    EnteredText title_;
    EnteredText program_;
    EnteredText icon_;
    QPushButton* browseProgram_ = nullptr;
    QPushButton* browseIcon_ = nullptr;
    QComboBox* drive_ = nullptr;
    QLineEdit* image_ = nullptr;
    QPushButton* browseImage_ = nullptr;
    QPushButton* clearImage_ = nullptr;
    std::optional<std::string> imagePath_;
    std::function<char(const std::string&)> freeLetter_;
    QCheckBox* auto_ = nullptr;
    QPushButton* ok_ = nullptr;
    // A stored drive byte that is no entry of the list, shown as "無".
    std::optional<char> keptDrive_;
};

}  // namespace tovi
