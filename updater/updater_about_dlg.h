#pragma once
// "Mig110のﾊﾞｰｼﾞｮﾝ情報": the updater's icon, its version and one line about it.

#include <QDialog>

namespace tovi::updater {

class UpdaterAboutDlg : public QDialog {
public:
    explicit UpdaterAboutDlg(QWidget* parent = nullptr);
};

}  // namespace tovi::updater
