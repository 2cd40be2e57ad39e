/*
 * Pushes and pops the wait cursor: after two Shows, it takes the second Hide to remove it.
 */
#include "qt_busy_sign.h"

#include <QCursor>
#include <QGuiApplication>

namespace tovi::platform {

void QtBusySign::Show() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

void QtBusySign::Hide() { QGuiApplication::restoreOverrideCursor(); }

}  // namespace tovi::platform
