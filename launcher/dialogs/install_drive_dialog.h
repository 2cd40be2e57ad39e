#pragma once
// "インストール支援": the drive to install from, chosen from "D:" to "Q:" or typed, or a disc
// image in its place.

#include <QDialog>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/file_chooser.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace tovi {

class InstallDriveDialog : public QDialog {
public:
    // Without a chooser no image can be chosen.
    explicit InstallDriveDialog(platform::FileChooser* chooser = nullptr,
                                QWidget* parent = nullptr);

    // The text that stood in the combo box when the dialog was accepted, UTF-8; empty before.
    const std::string& Drive() const { return drive_; }
    // The disc image chosen (file system's form); none for the drive's own disc.
    const std::optional<std::string>& Image() const { return image_; }
    // The letter an image chosen without a drive gets.
    void SetFreeLetter(std::function<char()> freeLetter) { freeLetter_ = std::move(freeLetter); }
    QComboBox* DriveBox() const { return driveBox_; }
    QLineEdit* ImageField() const { return imageField_; }
    QPushButton* BrowseImageButton() const { return browseImage_; }
    QPushButton* ClearImageButton() const { return clearImage_; }

    void accept() override;

private:
    void BrowseImage();
    void ShowImage(const std::optional<std::string>& path);

    platform::FileChooser* chooser_;
    QComboBox* driveBox_;
    QLineEdit* imageField_ = nullptr;
    QPushButton* browseImage_ = nullptr;
    QPushButton* clearImage_ = nullptr;
    std::string drive_;
    std::optional<std::string> image_;
    std::function<char()> freeLetter_;
};

}  // namespace tovi
