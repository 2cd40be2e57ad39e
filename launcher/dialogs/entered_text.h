#pragma once
// A text field of a dialog as the catalogue takes it, in CP932.

#include <QLineEdit>
#include <optional>
#include <string>

namespace tovi {

// A field that shows a stored text: while it still shows it, the stored bytes themselves, so
// bytes that would not convert back the same (CP932 has some characters twice) are kept. Else
// what was typed; nullopt when it holds a character CP932 cannot hold.
class EnteredText {
public:
    explicit EnteredText(QLineEdit* edit) : edit_(edit) {}
    void Show(const std::string& cp932);
    // A path in the file system's form, as a chooser gives it.
    void ShowPath(const std::string& path);
    std::optional<std::string> Cp932() const;
    QLineEdit* Edit() const { return edit_; }

private:
    QLineEdit* edit_;
    std::string stored_;
    QString shown_;
};

}  // namespace tovi
