#pragma once
// A modal dialog of the program's kind: a caption with a system menu and a close box, and the
// dialog font every template of the program asks for.

#include <QString>

class QDialog;

namespace tovi::platform {

void SetDialogFrame(QDialog& dialog, const QString& caption);

}  // namespace tovi::platform
