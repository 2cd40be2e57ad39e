#include "qt_prompter.h"

#include <QApplication>
#include <QMessageBox>

#include "qt_text.h"

namespace tovi::platform {

void QtPrompter::Show(const std::string& cp932Text) {
    QMessageBox box(QMessageBox::NoIcon, caption_, FromCp932(cp932Text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

bool QtPrompter::Ask(const std::string& cp932Text) {
    QMessageBox box(QMessageBox::NoIcon, caption_, FromCp932(cp932Text),
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    return box.exec() == QMessageBox::Yes;
}

}  // namespace tovi::platform
