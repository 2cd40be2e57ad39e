#include "one_button_dialog.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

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
    QSize size = units.Size(form.size.width(), form.size.height());
    // The caption is shown whole: the window is at least as wide as the caption in the dialog
    // font and the title bar's buttons beside it (the window's menu and its close box, each as
    // wide as the bar is high, and a bar's height of margins). The button keeps the middle.
    const int bar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    const int captionWidth =
        QFontMetrics(font()).horizontalAdvance(windowTitle()) + (form.closeBox ? 3 : 2) * bar;
    const int widened = std::max(0, captionWidth - size.width());
    size.rwidth() += widened;
    setFixedSize(size);
    const QRect& b = form.button;
    button_->setGeometry(
        units.Rect(b.x(), b.y(), b.width(), b.height()).translated(widened / 2, 0));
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
