#include "modal_windows.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QWidget>

namespace tovi {

bool ModalWindows::Blocks(const QWidget& window) {
    return window.isWindow() && (window.isModal() || window.windowType() == Qt::Popup);
}

void ModalWindows::CloseAll() {
    if (!watching_) {
        qApp->installEventFilter(this);
        watching_ = true;
    }
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && Blocks(*window)) CloseLater(window);
}

bool ModalWindows::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* window = static_cast<QWidget*>(watched);
        if (Blocks(*window)) CloseLater(window);
    }
    return false;
}

void ModalWindows::CloseLater(QWidget* window) {
    // Posted: a window caught as it shows has not started its loop yet, and is closed from it.
    // A dialog is cancelled, as its Esc key would; the call is dropped if the window goes first.
    QMetaObject::invokeMethod(
        window,
        [window] {
            if (auto* dialog = qobject_cast<QDialog*>(window))
                dialog->reject();
            else
                window->close();
        },
        Qt::QueuedConnection);
}

}  // namespace tovi
