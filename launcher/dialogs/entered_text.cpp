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

std::optional<std::string> EnteredText::Cp932() const {
    if (edit_->text() == shown_) return stored_;
    return platform::ToCp932(edit_->text());
}

}  // namespace tovi
