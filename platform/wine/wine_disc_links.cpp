#include "wine_disc_links.h"

#include <sys/stat.h>
#include <unistd.h>

#include <set>

#include "disc_links_record.h"
#include "platform/core/ascii.h"

namespace tovi::platform {
namespace {

bool IsLink(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

std::string LinkTarget(const std::string& path) {
    char buf[4096];
    ssize_t n = ::readlink(path.c_str(), buf, sizeof buf);
    return n > 0 && static_cast<std::size_t>(n) < sizeof buf ? std::string(buf, n) : std::string();
}

// Points a link of ours at `target`, making it or moving it there.
bool PointLink(const std::string& link, const std::string& target) {
    if (IsLink(link) && LinkTarget(link) == target) return true;
    if (Exists(link) && (!IsLink(link) || ::unlink(link.c_str()) != 0)) return false;
    return ::symlink(target.c_str(), link.c_str()) == 0;
}
}  // namespace

DiscLink LinkDiscDrive(const std::string& prefix, char letter, const std::string& mountPoint,
                       const std::string& device) {
    char lower = AsciiLower(letter);
    if (prefix.empty() || lower < 'd' || lower > 'q' || mountPoint.empty())
        return DiscLink::NotLinked;
    std::string folder = prefix + "/dosdevices";
    std::string drive = folder + "/" + lower + ":";
    // A record that cannot be read is taken for none, as earlier builds took it.
    DiscLinksRecord record = ReadDiscLinks(prefix).value_or(DiscLinksRecord{});
    std::set<char>& ours = record.ourLetters;
    // A letter lent to a disc image is not the drive's until it is given back.
    if (record.Lent(lower)) return DiscLink::UsersOwn;
    if (Exists(drive) && !ours.count(lower)) return DiscLink::UsersOwn;
    if (!ours.count(lower)) {
        // Noted before the link is made, so a link of ours is never taken for the user's.
        ours.insert(lower);
        if (!WriteDiscLinks(prefix, record)) return DiscLink::NotLinked;
    }
    if (!PointLink(drive, mountPoint)) return DiscLink::NotLinked;
    PointLink(drive + ":", device);  // the device, for what reads the disc raw
    return DiscLink::Linked;
}

}  // namespace tovi::platform
