#pragma once
// Drives and discs as the test sets them up: which letters are optical drives, where their
// discs are mounted, what mounting a disc gives, and what the tray and disc calls answer. Each
// call that reaches a drive is recorded. The tray leaves the mounts alone here (the Linux
// drives' own tests show the unmount before the tray opens).

#include <deque>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drives/optical_drives.h"

namespace tovi::platform {

class FakeOpticalDrives final : public OpticalDrives {
public:
    // What a test can make fail: opening a drive, or a tray's move.
    enum class Step { Open, OpenTray, CloseTray };

    bool IsOpticalDrive(char letter) override;
    // A letter that is no drive fails with NoDrive.
    DriveOpening Open(char letter) override;
    std::optional<std::string> FindMountPoint(char letter) override;
    DiscMount MountDisc(char letter) override;
    bool UnmountDisc(char letter, std::string* reason) override;

    // Optical drives at these letters (either case), without a disc mounted.
    void AddDrives(std::string_view letters);
    // The drive's disc is mounted at `point` now.
    void SetMounted(char letter, const std::string& point);
    // No disc is mounted anywhere.
    void ClearMounts();
    // MountDisc mounts the drive's disc at `point` when it is not mounted yet.
    void SetMountable(char letter, const std::string& point);
    // MountDisc of a disc with no such place fails so; NoMounter until told otherwise.
    void RefuseMounts(DiscMount::Failure failure, const std::string& reason = {});
    // UnmountDisc of a mounted disc fails with this reason (UTF-8).
    void RefuseUnmounts(const std::string& reason);
    // The next times `step` is taken fail so, in order; the times after them succeed.
    void Fail(Step step, std::initializer_list<DriveFailure> failures);
    // The next disc checks answer these, in order; a check beyond them finds a disc the drive
    // has read.
    void AnswerDiscChecks(std::initializer_list<DiscCheck> checks);
    // The next `times` checks find a disc (`ready`) or none.
    void AnswerDiscChecks(bool ready, int times);

    // The calls since the last take, in order: "open tray E", "close tray E", "check disc E",
    // "mount E", "unmount E".
    std::vector<std::string> TakeCalls();

private:
    class Tray;

    // The scripted failure of this step's next time, if any.
    std::optional<DriveFailure> NextFailure(Step step);
    void Record(const char* call, char letter);

    std::set<char> drives_;
    std::map<char, std::string> mounted_;
    std::map<char, std::string> mountable_;
    DiscMount::Failure mountFailure_ = DiscMount::Failure::NoMounter;
    std::string mountReason_;
    std::string unmountReason_;
    std::map<Step, std::deque<DriveFailure>> failures_;
    std::deque<DiscCheck> discChecks_;
    std::vector<std::string> calls_;
};

}  // namespace tovi::platform
