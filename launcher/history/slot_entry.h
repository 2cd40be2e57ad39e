#pragma once
// What the user registers for a game, as the settings file and group files hold it. Text is
// CP932.

#include <string>

namespace tovi {

inline constexpr char kNoDrive = 'R';  // one past the last CD-ROM letter: the game needs no disc
inline constexpr char kEmptiedDrive = static_cast<char>(0xFF);

struct SlotEntry {
    std::string title;  // empty: the slot holds no game
    std::string programPath;
    std::string iconPath;
    char drive = kNoDrive;  // 'D'..'Q' names the game's CD-ROM drive
    // As stored: non-zero is Auto (a play waits for the game's process), 0 ends by the user.
    int mode = 0;

    bool IsRegistered() const { return !title.empty(); }
    bool NeedsDisc() const { return drive >= 'D' && drive <= 'Q'; }
    bool WaitsForGame() const { return mode != 0; }
};

}  // namespace tovi
