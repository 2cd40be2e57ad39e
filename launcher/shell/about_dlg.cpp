/*
 * Builds the whole dialog in its constructor: frame, font and fixed size first, then the icon, the
 * text rows and the button. The controls are children of the dialog, so Qt deletes them with it.
 */
#include "about_dlg.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "launcher/res/app_icon.h"
#include "platform/qt/dialog_units.h"
#include "platform/qt/japanese_ui.h"

namespace tovi {
namespace {
struct TextRow {
    const char* text;
    int x, y, width, height;  // dialog units
};

const TextRow kTexts[] = {
    {"Tovi Version 1.25", 45, 10, 120, 10},
    {"- The Game Launcher -", 45, 25, 120, 10},
};
}  // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Tovi のﾊﾞｰｼﾞｮﾝ情報"));
    setFont(platform::PointFont(platform::kPGothicFace, 90));
    // The units are taken from the font, so it must be set first; otherwise the size and every
    // control below would be scaled for another font.
    platform::DialogUnits du(font());
    setFixedSize(du.Size(222, 55));

    // An icon control takes the icon's own size.
    auto* icon = new QLabel(this);
    QPixmap picture = res::AppIcon().pixmap(32, 32);
    icon->setPixmap(picture);
    // Only the corner of the 20 by 20 rectangle counts; the size comes from the picture.
    icon->setGeometry(QRect(du.Rect(15, 15, 20, 20).topLeft(), picture.size()));

    for (const TextRow& row : kTexts) {
        auto* label = new QLabel(QString::fromUtf8(row.text), this);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(du.Rect(row.x, row.y, row.width, row.height));
    }

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    ok->setGeometry(du.Rect(165, 20, 50, 14));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace tovi
