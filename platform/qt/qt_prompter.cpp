/*
 * Shows message boxes over the active window, turning CP932 texts into Qt strings; each call
 * blocks in exec until its box is closed. Ask and AskDefaultNo share Asked and differ only in the
 * default button, while Choose builds its own buttons and returns the index of the one clicked.
 */
#include "qt_prompter.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "qt_text.h"

namespace tovi::platform {

void QtPrompter::Show(const std::string& cp932Text) {
    // The standard icons: a warning for a message, a question mark for a question.
    QMessageBox box(QMessageBox::Warning, caption_, FromCp932(cp932Text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

bool QtPrompter::Ask(const std::string& cp932Text) { return Asked(cp932Text, QMessageBox::Yes); }

bool QtPrompter::AskDefaultNo(const std::string& cp932Text) {
    return Asked(cp932Text, QMessageBox::No);
}

bool QtPrompter::Asked(const std::string& cp932Text, QMessageBox::StandardButton byDefault) {
    QMessageBox box(QMessageBox::Question, caption_, FromCp932(cp932Text),
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    box.setDefaultButton(byDefault);
    // Escape and the close box count as No, whichever button is the default.
    return box.exec() == QMessageBox::Yes;
}

std::size_t QtPrompter::Choose(const std::string& cp932Text,
                               const std::vector<std::string>& cp932Buttons) {
    QMessageBox box(QMessageBox::Question, caption_, FromCp932(cp932Text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    std::vector<QPushButton*> buttons;
    for (std::size_t i = 0; i < cp932Buttons.size(); ++i) {
        // The last button takes the reject role and also answers Escape: with three buttons,
        // Escape returns 2.
        bool last = i + 1 == cp932Buttons.size();
        buttons.push_back(box.addButton(FromCp932(cp932Buttons[i]),
                                        last ? QMessageBox::RejectRole : QMessageBox::AcceptRole));
    }
    // Comes before front() and back(), which are undefined on an empty vector; no box is shown.
    if (buttons.empty()) return 0;
    box.setDefaultButton(buttons.front());
    box.setEscapeButton(buttons.back());
    box.exec();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i]) return i;
    return buttons.size() - 1;
}

}  // namespace tovi::platform
