#pragma once
// A small dialog of the program's kind: a fixed client size and one default push button, both
// given in dialog units of the dialog's font, shown in front of the other windows.

#include <QDialog>
#include <QRect>
#include <QSize>

class QPushButton;

namespace tovi {

struct OneButtonTemplate {
    const char* caption;  // UTF-8
    QSize size;           // dialog units
    const char* buttonText;
    QRect button;  // dialog units
    bool closeBox;
};

class OneButtonDialog : public QDialog {
public:
    OneButtonDialog(const OneButtonTemplate& form, QWidget* parent);
    QPushButton* Button() const { return button_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* button_;
};

}  // namespace tovi
