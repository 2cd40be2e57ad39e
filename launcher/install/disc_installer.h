#pragma once
// The installer a disc's "Autorun.inf" names, found on the disc. Its text is read like a game's
// command line, relative to the disc's root: the program is the text inside a leading pair of
// double quotes, or the shortest part ending at a blank that names a file on the disc; the rest
// are its arguments. Names are matched without regard to letter case, '\' counts as '/', and
// the dots and blanks at the end of the file's name are dropped, as on the disc's own system.

#include <string>
#include <string_view>
#include <vector>

namespace tovi {

struct DiscInstaller {
    enum class Status {
        Found,
        Missing,     // no file on the disc has the name
        LeavesDisc,  // the name leads off the disc (a "..", or a link that points elsewhere)
    };
    Status status = Status::Missing;
    std::string path;                    // for Found: the file, in the file system's form
    std::vector<std::string> arguments;  // as the text has them, in the file system's form
};

// `root`: where the disc is mounted (the file system's form); `text`: the open key's value.
DiscInstaller FindDiscInstaller(const std::string& root, std::string_view text);

}  // namespace tovi
