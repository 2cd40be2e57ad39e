#pragma once
// A game's plays as a table for spreadsheet programs: UTF-8 with a byte-order mark (without it
// they take the Japanese header for the system's code page), CR LF line ends, a header row, then
// one row a play, oldest first. The spans stand as recorded, a negative one of an old log too.

#include <string>

#include "launcher/history/play_table.h"

namespace tovi {

inline constexpr const char* kPlaysCsvHeader =
    "回,開始,終了,プレイ時間(秒),プレイ時間,合計(秒),合計";

std::string PlaysCsv(PlayTable::View plays);

}  // namespace tovi
