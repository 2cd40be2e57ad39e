#pragma once
// What the user registers for a game, as the settings file and group files hold it. Text is
// CP932.
//
// The drive and mode lines are kept exactly as they were read, whatever they hold (a '7', an
// empty mode line read as -48, a drive byte of 0, 0xFF or 'd'), and written back so, since a
// catalogue must load and save unchanged. Only the settings file's block reader and writer look
// at those stored values; the rest of the program asks what they mean: DiscLetter() and Mode().

#include <optional>
#include <string>

namespace tovi {

// How a play ends: Auto waits for the game's process, Manual for the user's word.
enum class PlayMode { Manual, Auto };

inline constexpr char kNoDrive = 'R';  // one past the last CD-ROM letter: the game needs no disc
inline constexpr char kEmptiedDrive = static_cast<char>(0xFF);

struct SlotEntry {
    std::string title;  // empty: the slot holds no game
    std::string programPath;
    std::string iconPath;
    // The stored drive byte: 'D'..'Q' names the game's CD-ROM drive, kNoDrive none.
    char drive = kNoDrive;
    // The stored mode number: non-zero is Auto, 0 Manual.
    int mode = 0;

    bool IsRegistered() const { return !title.empty(); }
    // The letter of the CD-ROM drive whose disc the game needs; none for a game without one.
    std::optional<char> DiscLetter() const {
        if (drive >= 'D' && drive <= 'Q') return drive;
        return std::nullopt;
    }
    // Whether the stored byte says, in so many words, that the game needs no disc.
    bool NeedsNoDisc() const { return drive == kNoDrive; }
    PlayMode Mode() const { return mode != 0 ? PlayMode::Auto : PlayMode::Manual; }
    bool IsAuto() const { return Mode() == PlayMode::Auto; }
};

}  // namespace tovi
