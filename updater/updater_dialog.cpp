/*
 * Builds a fixed-size window and turns its two buttons into a dialog result: one goes through
 * RunUpdate() and accepts, the other rejects. The SettingsUpdate is held by reference, so it must
 * outlive the dialog. A context menu request leads to ShowAbout() and leaves the result alone.
 */
#include "updater_dialog.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>

#include "about_box.h"
#include "platform/qt/dialog_controls.h"
#include "platform/qt/japanese_ui.h"
#include "settings_update.h"
#include "updater_icon.h"

namespace tovi::updater {

UpdaterDialog::UpdaterDialog(SettingsUpdate& update, QWidget* parent)
    : QDialog(parent), update_(update) {
    // A window of its own rather than a dialog type, so the task bar shows it.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Mig1.10"));
    setWindowIcon(UpdaterIcon());
    setFont(platform::PointFont(platform::kPGothicFace, 90));
    // Takes the font set just above, so setFont() has to come first; the window size and the
    // control rectangles all go through these units.
    platform::DialogUnits du(font());
    setFixedSize(du.Size(210, 90));

    QPushButton* ok =
        platform::AddButton(this, du, QStringLiteral("アップデート"), {25, 55, 55, 15});
    // Enter therefore starts the update unless another button has the focus.
    ok->setDefault(true);
    QPushButton* cancel = platform::AddButton(this, du, QStringLiteral("終了"), {120, 55, 55, 15});
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    platform::AddStatic(this, du, QStringLiteral("Tovi -Ver 1.10- へのアップデートを行います．"),
                        {25, 15, 150, 15}, centred);
    platform::AddStatic(this, du, QStringLiteral("宜しければボタンを押して下さい．"),
                        {25, 30, 150, 15}, centred);
    connect(ok, &QPushButton::clicked, this, &UpdaterDialog::RunUpdate);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void UpdaterDialog::RunUpdate() {
    update_.Run();
    accept();
}

void UpdaterDialog::ShowAbout() {
    platform::AboutDialog about(UpdaterAboutBox(), this);
    about.exec();
}

void UpdaterDialog::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* about = menu.addAction(QStringLiteral("Mig110 のﾊﾞｰｼﾞｮﾝ情報(&A)..."));
    // exec() returns null when the menu is dismissed, which never equals the added action, so
    // nothing opens.
    if (menu.exec(event->globalPos()) == about) ShowAbout();
}

}  // namespace tovi::updater
