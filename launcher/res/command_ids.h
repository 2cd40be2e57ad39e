#pragma once
// Command ids of the main menu and of the popups the view shows from it.

namespace tovi::res {

inline constexpr int ID_GAME_PLAY = 32771;
inline constexpr int ID_GAME_REGISTER = 32774;
inline constexpr int ID_GAME_INIT = 32775;
inline constexpr int ID_GAME_DELETE = 32776;
inline constexpr int ID_GROUP_NEW = 32785;
inline constexpr int ID_GROUP_RENAME = 32786;
inline constexpr int ID_GROUP_LOAD = 32787;
inline constexpr int ID_GAME_CUT = 32788;
inline constexpr int ID_GAME_PASTE = 32789;
inline constexpr int ID_OPTION_INSTALL = 32790;
inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int ID_APP_EXIT = 57665;
inline constexpr int ID_HELP = 57670;

// Positions of the popups in the main menu; the context menus take them by position.
inline constexpr int kFilePopup = 0;
inline constexpr int kGroupPopup = 1;
inline constexpr int kGamePopup = 2;
inline constexpr int kOptionPopup = 3;
inline constexpr int kHelpPopup = 4;

}  // namespace tovi::res
