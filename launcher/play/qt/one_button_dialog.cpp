#include "one_button_dialog.h"

#include <QPushButton>

#include "platform/qt/dialog_units.h"
#include "platform/qt/japanese_ui.h"

namespace tovi {

OneButtonDialog::OneButtonDialog(const OneButtonTemplate& form, QWidget* parent,
                                 Appearing appearing)
    : QDialog(parent),
      button_(new QPushButton(QString::fromUtf8(form.buttonText), this)),
      appearing_(appearing) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (form.closeBox) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setWindowTitle(QString::fromUtf8(form.caption));
    setFont(platform::PointFont(platform::kPGothicFace, 90));
    platform::DialogUnits units(font());
    setFixedSize(units.Size(form.size.width(), form.size.height()));
    const QRect& b = form.button;
    button_->setGeometry(units.Rect(b.x(), b.y(), b.width(), b.height()));
    button_->setDefault(true);
    connect(button_, &QPushButton::clicked, this, &QDialog::accept);
    // The window system is asked not to give it the focus when it maps.
    if (appearing_ == Appearing::Quietly) setAttribute(Qt::WA_ShowWithoutActivating);
}

void OneButtonDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (appearing_ == Appearing::Quietly) return;
    raise();
    activateWindow();
}

}  // namespace tovi
