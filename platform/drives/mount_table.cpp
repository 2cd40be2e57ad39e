/*
 * Reads the mount table whole, then turns it into entries in one pass over its lines. Each line is
 * split at blanks into views of the table's text, the "-" field is searched for, and the names
 * found around it are unescaped into strings of their own.
 */
#include "mount_table.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>

#include "platform/core/unique_fd.h"

namespace tovi::platform {
namespace {

bool IsOctal(char c) { return c >= '0' && c <= '7'; }

// "\ooo" to its byte; a backslash that starts no such escape stays as it is.
std::string Unescape(std::string_view field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // All three digits must lie inside the field, so a backslash near its end is copied as it
        // is.
        if (field[i] == '\\' && i + 3 < field.size() && IsOctal(field[i + 1]) &&
            IsOctal(field[i + 2]) && IsOctal(field[i + 3])) {
            // "\040" gives 0 * 64 + 4 * 8 + 0 = 32, a blank.
            out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                     (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    while (!line.empty()) {
        std::size_t blank = line.find(' ');
        // A blank at the very front would make an empty field, so runs of blanks count as one
        // separator.
        if (blank != 0) fields.push_back(line.substr(0, blank));
        if (blank == std::string_view::npos) break;
        line.remove_prefix(blank + 1);
    }
    return fields;
}

}  // namespace

std::vector<MountEntry> ParseMountTable(std::string_view table) {
    std::vector<MountEntry> mounts;
    while (!table.empty()) {
        std::size_t end = table.find('\n');
        auto fields = Fields(table.substr(0, end));
        table = end == std::string_view::npos ? "" : table.substr(end + 1);
        // Six fixed fields, optional ones, "-", then type, source and the file system's options.
        for (std::size_t i = 6; i + 2 < fields.size(); ++i) {
            if (fields[i] != "-") continue;
            // Names are unescaped only after the split; an escaped blank turned back earlier would
            // cut a name in two.
            mounts.push_back({Unescape(fields[i + 2]), Unescape(fields[4])});
            break;
        }
    }
    return mounts;
}

std::optional<std::string> ReadMountTable(const std::string& path) {
    // O_NONBLOCK keeps the open from waiting on a FIFO, which the regular-file test then turns
    // away.
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat st {};
    if (!fd.IsOpen() || ::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    std::string table;
    char buffer[8192];
    for (;;) {
        // Files under /proc report a size of zero, so the end is found by reading until nothing
        // comes.
        ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) return table;
        table.append(buffer, static_cast<std::size_t>(n));
    }
}

}  // namespace tovi::platform
