#pragma once
// The texts the form shows of a game's plays: its figures and the rows of its history. Hours are
// padded with blanks to three places and printed in full beyond them. Plain C++, so they are
// tested without a display.

#include <string>

#include "launcher/catalogue/game_slot.h"

namespace tovi {

// The four figures below the tabs, top to bottom.
enum class Figure { ThisPlay, Total, Average, Count };
inline constexpr int kFigureCount = 4;

// What a figure shows for a game: of its latest play, or "***:**:**" and "***" for a game not
// registered or not yet played.
std::string FigureText(const GameSlot& slot, Figure figure);

// "2002-10-04,  9:05:07"
std::string FormatStartText(const DateTimeStamp& start);
// "  1:02:03"
std::string FormatHmsText(const TimeSpanHms& span);
// "  3"
std::string FormatCountText(int count);

}  // namespace tovi
