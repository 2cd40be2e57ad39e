/*
 * Builds a fixed-size dialog entirely in its constructor: the font is set first, dialog units are
 * measured from it, and the icon, text lines and OK button are then placed with those units.
 */
#include "about_dialog.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "dialog_controls.h"
#include "japanese_ui.h"

namespace tovi::platform {

AboutDialog::AboutDialog(const AboutBox& box, QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(box.caption);
    setFont(PointFont(kPGothicFace, 90));
    // Measured after setFont, because the units come from the font's metrics; taken earlier they
    // would fit the default font.
    DialogUnits du(font());
    setFixedSize(du.Size(box.size.width(), box.size.height()));

    // An icon control takes the icon's own size.
    auto* icon = new QLabel(this);
    QPixmap picture = box.icon.pixmap(32, 32);
    icon->setPixmap(picture);
    // Only the corner is scaled from dialog units; the size is the pixmap's, which may be smaller
    // than the one asked for.
    icon->setGeometry(
        QRect(du.Rect(box.iconAt.x(), box.iconAt.y(), 0, 0).topLeft(), picture.size()));

    for (const AboutBox::Line& line : box.lines)
        AddStatic(this, du, line.text, line.units, line.alignment);
    QPushButton* ok = AddButton(this, du, QStringLiteral("OK"), box.okButton);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace tovi::platform
