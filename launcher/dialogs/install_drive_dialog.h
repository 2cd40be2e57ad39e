#pragma once
// "インストール支援": the drive to install from, chosen from "D:" to "Q:" or typed.

#include <QDialog>
#include <string>

class QComboBox;

namespace tovi {

class InstallDriveDialog : public QDialog {
public:
    explicit InstallDriveDialog(QWidget* parent = nullptr);

    // The text that stood in the combo box when the dialog was accepted, UTF-8; empty before.
    const std::string& Drive() const { return drive_; }
    QComboBox* DriveBox() const { return driveBox_; }

    void accept() override;

private:
    QComboBox* driveBox_;
    std::string drive_;
};

}  // namespace tovi
