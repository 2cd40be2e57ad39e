#pragma once
// One of the main menu's popups shown as a context menu. It shows the items as the menu bar's
// last update pass left them (no update pass runs for it), and the command chosen is handed to
// the caller rather than routed through the frame, so the window that opened it handles it.

class QMenu;
class QPoint;

namespace tovi {

// Grays or enables the item of a command in the popup.
void EnableMenuItem(QMenu& popup, int id, bool enabled);

// Shows the popup at a point in screen coordinates until the user chooses or dismisses it; the
// chosen command's id, 0 for none. With `grayAll` every item is shown gray for this time only,
// and the items keep their states afterwards.
int TrackPopupMenu(QMenu& popup, const QPoint& screenPos, bool grayAll);

}  // namespace tovi
