#include "still_playing_window.h"

#include <QSocketNotifier>

#include "playing_dialog.h"

namespace tovi {
namespace {
// What the dialog returns when the play ended by itself.
constexpr int kPlayEnded = 2;
}  // namespace

bool StillPlayingWindow::ShowUntilEnded(platform::GameProcess& play) {
    if (play.HasEnded()) return true;
    if (play.WaitHandle() < 0) return false;
    // No parent: like the manual mode's window, it holds the application until the play ends.
    PlayingDialog dialog(nullptr, Appearing::Quietly);
    QSocketNotifier ended(play.WaitHandle(), QSocketNotifier::Read);
    QObject::connect(&ended, &QSocketNotifier::activated, &dialog, [&dialog, &play] {
        if (play.HasEnded()) dialog.done(kPlayEnded);
    });
    int result = dialog.exec();
    return result == QDialog::Accepted || result == kPlayEnded;
}

}  // namespace tovi
