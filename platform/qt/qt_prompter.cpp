#include "qt_prompter.h"

#include <QApplication>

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
    return box.exec() == QMessageBox::Yes;
}

}  // namespace tovi::platform
