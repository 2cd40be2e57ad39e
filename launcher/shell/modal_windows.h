#pragma once
// The launcher's end must not come while a modal window or a popup menu runs its own event
// loop: the window and the document are still in use under it. When the session ends,
// every such window is closed, and every one that opens from then on as soon as it shows, so
// each nested loop returns and the run can end from the outermost one.

#include <QObject>

class QWidget;

namespace tovi {

class ModalWindows : public QObject {
public:
    // Closes the modal windows and popups up now, and from now on each one that opens.
    void CloseAll();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static bool Blocks(const QWidget& window);
    static void CloseLater(QWidget* window);
    bool watching_ = false;
};

}  // namespace tovi
