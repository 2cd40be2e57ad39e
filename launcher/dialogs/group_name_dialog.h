#pragma once
// "グループ設定": asks for a group's name. OK only; Esc and the close box cancel.

#include <QDialog>

#include "entered_text.h"

class QPushButton;

namespace tovi {

class GroupNameDialog : public QDialog {
public:
    explicit GroupNameDialog(QWidget* parent);

    // The name the field starts with (CP932).
    void ShowName(const std::string& cp932) { name_.Show(cp932); }
    // What the field holds.
    TypedText Name() const { return name_.Cp932(); }

    QLineEdit* NameEdit() const { return name_.Edit(); }
    QPushButton* OkButton() const { return ok_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* ok_;
    EnteredText name_;
};

}  // namespace tovi
