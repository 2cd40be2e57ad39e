#include "drive_folders.h"

#include <unistd.h>

#include <stdexcept>

namespace tovi::test {
namespace {

// The mount table's escape for a blank inside a name.
std::string Escaped(const std::string& name) {
    // Blanks separate the table's fields, so "/media/My Disc" has to become "/media/My\040Disc".
    std::string out;
    for (char c : name) out += c == ' ' ? std::string("\\040") : std::string(1, c);
    return out;
}

}  // namespace

DriveFolders::DriveFolders() {
    WriteFile(dev / "sr0", "");
    WriteFile(dev / "sr1", "");
    if (::symlink("sr0", (dev / "cdrom").c_str()) != 0) throw std::runtime_error("symlink");
    Reset();
}

void DriveFolders::Reset() const {
    WriteFile(table, "22 1 0:5 / /run rw - tmpfs tmpfs rw\n");
    ::unlink((bin / "udisksctl").c_str());
    ::unlink((bin / "udisksctl.calls").c_str());
}

void DriveFolders::StandInUdisks(const std::string& body) const {
    WriteStandIn(bin.Path(), "udisksctl", body);
}

std::vector<std::string> DriveFolders::UdisksCalls() const {
    return StandInCalls(bin.Path(), "udisksctl");
}

std::string DriveFolders::AddMountLines(const std::string& device, const std::string& point) const {
    // The line is an argument to '%s' because printf would turn \040 in its format back into a
    // blank.
    return "printf '%s' '" + MountLine(device, point) + "' >> '" + table + "'";
}

std::string DriveFolders::UnmountAllLines() const { return ": > '" + table + "'"; }

std::string DriveFolders::MountLine(const std::string& device, const std::string& point) const {
    return "35 22 11:0 / " + Escaped(point) + " rw,nosuid shared:7 - iso9660 " + dev / device +
           " ro\n";
}

void DriveFolders::Mount(const std::string& device, const std::string& point) const {
    WriteFile(table, ReadFile(table) + MountLine(device, point));
}

}  // namespace tovi::test
