#pragma once
// A small dialog of the program's kind: a fixed client size and one default push button, both
// given in dialog units of the dialog's font, shown in front of the other windows or quietly.
// A window too narrow for its caption is widened to show it whole.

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

// How the dialog appears: in front of the other windows with the focus, or where it opens
// without taking the focus or rising above the window the user works in.
enum class Appearing { InFront, Quietly };

class OneButtonDialog : public QDialog {
public:
    OneButtonDialog(const OneButtonTemplate& form, QWidget* parent,
                    Appearing appearing = Appearing::InFront);
    QPushButton* Button() const { return button_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* button_;
    Appearing appearing_;
};

}  // namespace tovi
