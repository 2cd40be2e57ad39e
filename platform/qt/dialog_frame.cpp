/*
 * Gives a dialog its title bar, caption and font; dialog units for it must be measured after this
 * call, from the new font.
 */
#include "dialog_frame.h"

#include <QDialog>

#include "japanese_ui.h"

namespace tovi::platform {

void SetDialogFrame(QDialog& dialog, const QString& caption) {
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dialog.setWindowTitle(caption);
    dialog.setFont(PointFont(kPGothicFace, 90));
}

}  // namespace tovi::platform
