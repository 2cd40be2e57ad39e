#pragma once
// "Tovi のﾊﾞｰｼﾞｮﾝ情報": the application icon, the version and one line about the program.

#include <QDialog>

namespace tovi {

class AboutDialog : public QDialog {
public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

}  // namespace tovi
