#include "group_name_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "platform/qt/dialog_frame.h"
#include "platform/qt/dialog_units.h"

namespace tovi {

// OK comes first in the order of the Tab key, then the field.
GroupNameDialog::GroupNameDialog(QWidget* parent)
    : QDialog(parent),
      ok_(new QPushButton(QStringLiteral("OK"), this)),
      name_(new QLineEdit(this)) {
    platform::SetDialogFrame(*this, QStringLiteral("グループ設定"));
    platform::DialogUnits du(font());
    setFixedSize(du.Size(135, 75));

    ok_->setGeometry(du.Rect(40, 45, 50, 15));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    auto* prompt = new QLabel(QStringLiteral("【グループ名を入力して下さい】"), this);
    prompt->setTextFormat(Qt::PlainText);
    prompt->setAlignment(Qt::AlignCenter);
    prompt->setGeometry(du.Rect(20, 7, 90, 13));

    name_.Edit()->setGeometry(du.Rect(20, 20, 90, 15));
}

void GroupNameDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The dialog is there to type a name: each showing starts in the field, all of it selected.
    name_.Edit()->setFocus();
    name_.Edit()->selectAll();
}

}  // namespace tovi
