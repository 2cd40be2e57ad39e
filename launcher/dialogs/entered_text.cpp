#include "entered_text.h"

#include <QFile>

#include "platform/qt/qt_text.h"

namespace tovi {

void EnteredText::Show(const std::string& cp932) {
    stored_ = cp932;
    shown_ = platform::FromCp932(cp932);
    edit_->setText(shown_);
}

void EnteredText::ShowPath(const std::string& path) {
    // Nothing stored stands behind a chosen path: it is converted like a typed one.
    stored_.clear();
    shown_.clear();
    edit_->setText(QFile::decodeName(path.c_str()));
}

TypedText EnteredText::Cp932() const {
    QString text = edit_->text();
    if (text == shown_) return {stored_, text.toStdString()};
    return {platform::ToCp932(text), text.toStdString()};
}

}  // namespace tovi
