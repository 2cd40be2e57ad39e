#pragma once
// A disc's "Autorun.inf" as the install command reads it: only its open key, wherever it stands.

#include <optional>
#include <string>
#include <string_view>

namespace tovi {

// The installer text that the file's open key names: of the last line whose first four
// characters are "open" in any letter case (sections are not looked at, so a longer key that
// begins so counts too, and a blank before the key prevents the match), the text after its
// first '=', with the white space at its start skipped and the rest kept as it stands, arguments
// and trailing blanks included. A matching line without '=', or with nothing after it, names no
// installer and is passed over. A line ends at CR LF, LF or CR. nullopt when no line names one.
// The bytes are the disc's, CP932.
std::optional<std::string> FindOpenValue(std::string_view autorun);

}  // namespace tovi
