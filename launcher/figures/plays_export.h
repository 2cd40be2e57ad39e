#pragma once
// Taking a game's plays away as a CSV file: the user names the file (a new one, or an existing
// one to replace after saying yes), and the table is written through a temporary file, so a
// file that was there is never left torn.

#include <optional>
#include <string>

#include "launcher/history/game_slot.h"
#include "platform/core/file_chooser.h"
#include "platform/core/services.h"

namespace tovi {

// Asked before a file that exists is replaced.
inline constexpr const char* kOverwriteQuestion = "上書きしますか？";

// The name offered for a game's file, "<title>.csv" in the file system's form; empty for a title
// that is no file name.
std::string SuggestedCsvName(const std::string& cp932Title);

// Lets the user choose where the game's plays go, starting in `startFolder`, and writes them
// there. The path written; nothing when the user cancelled, declined to replace a file, or the
// file could not be written (said to the user).
std::optional<std::string> ExportPlays(const GameSlot& game, platform::Services& env,
                                       platform::FileChooser& chooser,
                                       const std::string& startFolder);

}  // namespace tovi
