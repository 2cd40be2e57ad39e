/*
 * Builds the about dialog in its constructor: font first, then the fixed size and the controls
 * measured by it. The OK button closes it.
 */
#include "updater_about_dlg.h"

#include <QLabel>
#include <QPushButton>

#include "dialog_controls.h"
#include "platform/qt/japanese_ui.h"
#include "updater_icon.h"

namespace tovi::updater {

UpdaterAboutDlg::UpdaterAboutDlg(QWidget* parent) : QDialog(parent) {
    // CustomizeWindowHint drops the default decorations, so only those listed here are asked for.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Mig110のﾊﾞｰｼﾞｮﾝ情報"));
    // Must come before `du`, which measures font(); otherwise every rectangle would scale by
    // another font.
    setFont(platform::PointFont(platform::kPGothicFace, 90));
    platform::DialogUnits du(font());
    setFixedSize(du.Size(235, 55));

    // An icon control takes the icon's own size.
    auto* icon = new QLabel(this);
    QPixmap picture = UpdaterIcon().pixmap(32, 32);
    icon->setPixmap(picture);
    // Only the corner is in dialog units; the size is the picture's own, hence the zero width and
    // height.
    icon->setGeometry(QRect(du.Rect(11, 17, 0, 0).topLeft(), picture.size()));

    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignTop;
    AddStatic(this, du, QStringLiteral("Mig110 Version 1.0"), {40, 10, 119, 8}, left);
    AddStatic(this, du, QStringLiteral("Tovi 設定ファイル更新ツール"), {40, 25, 119, 8}, left);
    QPushButton* ok = AddButton(this, du, QStringLiteral("OK"), {178, 7, 50, 14});
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace tovi::updater
