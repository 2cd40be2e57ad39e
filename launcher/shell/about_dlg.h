#pragma once
// "Tovi のﾊﾞｰｼﾞｮﾝ情報": the application icon, the version and one line about the program.

#include <QDialog>

namespace tovi {

class CAboutDlg : public QDialog {
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

// The application icon (IDR_MAINFRAME).
QIcon AppIcon();

}  // namespace tovi
