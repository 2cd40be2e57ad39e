#pragma once
// The fields of the launcher's own record lines ("tovi-disc-links", the record of attached disc
// images): words separated by one blank. A path may hold any byte but NUL, so it is written as
// upper-case hexadecimal, "-" standing for none; keywords are upper-case words. No lower-case
// letter is written, so an earlier build, which takes every lower-case letter of
// "tovi-disc-links" for a drive letter of its own, reads such lines as nothing.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovi::platform {

// "-" for none (or an empty text), else the bytes in upper-case hexadecimal.
std::string HexField(const std::optional<std::string>& bytes);

// The bytes of a field written by HexField: false when it is neither "-" nor hexadecimal of
// whole bytes; `bytes` is nullopt for "-".
bool ReadHexField(std::string_view field, std::optional<std::string>& bytes);

// The words of a line, split at blanks.
std::vector<std::string_view> RecordWords(std::string_view line);

// The lines of a text, each without its line feed; a last line without one counts.
std::vector<std::string_view> RecordLines(std::string_view text);

}  // namespace tovi::platform
