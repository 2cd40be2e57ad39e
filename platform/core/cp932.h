#pragma once
// Text conversion between code page 932 (the bytes the catalogue and its files hold) and UTF-8
// (what Linux file names and Qt strings use). Only the window and the file system convert.

#include <optional>
#include <string>
#include <string_view>

namespace tovi::platform {

// nullopt when the bytes are not valid CP932.
std::optional<std::string> Cp932ToUtf8(std::string_view cp932);
// nullopt when the text holds a character CP932 cannot hold.
std::optional<std::string> Utf8ToCp932(std::string_view utf8);

// The text with the JIS forms of the characters CP932 holds once but Unicode twice: CP932 reads
// back as U+FF5E, U+2225, U+FF0D, U+FFE0, U+FFE1, U+FFE2 and U+2015 what a Linux input method
// types as U+301C, U+2016, U+2212, U+00A2, U+00A3, U+00AC and U+2014. A file named on Linux
// is found by a stored path in this form.
std::string WithJisForms(std::string_view utf8);

// A fixed text of the program (written as UTF-8 in the source) in CP932.
std::string Cp932(std::string_view utf8Literal);

// A fixed text of the program with its one "%s" replaced by CP932 bytes (a title or a name).
std::string Cp932Sub(std::string_view utf8Pattern, const std::string& cp932Arg);

// True when byte i of a CP932 string starts a double-byte character.
bool IsCp932LeadByte(unsigned char byte);

}  // namespace tovi::platform
