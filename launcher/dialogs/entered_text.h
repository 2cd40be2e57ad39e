#pragma once
// A text field of a dialog as the catalogue takes it, in CP932.

#include <QLineEdit>
#include <string>

#include "typed_entries.h"

namespace tovi {

// A field that shows a stored text: while it still shows it, the stored bytes themselves, so
// bytes that would not convert back the same (CP932 has some characters twice) are kept. Else
// what was typed, converted.
class EnteredText {
public:
    explicit EnteredText(QLineEdit* edit) : edit_(edit) {}
    void Show(const std::string& cp932);
    // A path in the file system's form, as a chooser gives it.
    void ShowPath(const std::string& path);
    TypedText Cp932() const;
    QLineEdit* Edit() const { return edit_; }

private:
    QLineEdit* edit_;
    std::string stored_;
    QString shown_;
};

}  // namespace tovi
