/*
 * Plays the drives from maps keyed by upper-case letter and from queues of scripted answers, which
 * the test fills and the calls use up. Open hands out a Tray that works on this same object, so
 * every opened drive shares one call log, one queue of disc checks and one queue of failures for
 * each step, whatever its letter.
 */
#include "fake_optical_drives.h"

#include "platform/core/ascii.h"
#include "platform/drives/drive_letters.h"

namespace tovi::platform {

class FakeOpticalDrives::Tray final : public OpenedDrive {
public:
    // The tray keeps a reference, so the FakeOpticalDrives must outlive every drive it opened.
    Tray(FakeOpticalDrives& drives, char letter) : drives_(drives), letter_(letter) {}

    std::optional<DriveFailure> OpenTray() override {
        drives_.Record("open tray", letter_);
        // The call is already logged here, so a move that fails still shows in TakeCalls.
        return drives_.NextFailure(Step::OpenTray);
    }
    std::optional<DriveFailure> CloseTray() override {
        drives_.Record("close tray", letter_);
        return drives_.NextFailure(Step::CloseTray);
    }
    DiscCheck CheckDisc() override {
        drives_.Record("check disc", letter_);
        if (drives_.discChecks_.empty()) return {std::nullopt, true};
        DiscCheck check = drives_.discChecks_.front();
        drives_.discChecks_.pop_front();
        return check;
    }

private:
    FakeOpticalDrives& drives_;
    char letter_;
};

bool FakeOpticalDrives::IsOpticalDrive(char letter) {
    return drives_.count(AsciiUpper(letter)) > 0;
}

DriveOpening FakeOpticalDrives::Open(char letter) {
    letter = AsciiUpper(letter);
    if (!IsOpticalDrive(letter)) return {nullptr, {DriveFailure::Cause::NoDrive, 0}};
    // Taken only once the letter is known to be a drive, so asking for a missing drive uses up no
    // scripted failure.
    if (auto failure = NextFailure(Step::Open)) return {nullptr, *failure};
    return {std::make_unique<Tray>(*this, letter), {}};
}

std::optional<std::string> FakeOpticalDrives::FindMountPoint(char letter) {
    auto it = mounted_.find(AsciiUpper(letter));
    if (it == mounted_.end()) return std::nullopt;
    return it->second;
}

DiscMount FakeOpticalDrives::MountDisc(char letter) {
    letter = AsciiUpper(letter);
    Record("mount", letter);
    DiscMount result;
    // This comes before the mounts are looked at: a letter given to SetMounted but not to
    // AddDrives still ends here.
    if (!IsOpticalDrive(letter)) {
        result.failure = DiscMount::Failure::NoDrive;
        return result;
    }
    // A disc already mounted answers with its present place, even when RefuseMounts or another
    // mountable place is set.
    if (auto now = FindMountPoint(letter)) {
        result.mountPoint = *now;
    } else if (auto place = mountable_.find(letter); place != mountable_.end()) {
        // The mount is kept, so FindMountPoint sees it afterwards and UnmountDisc has something to
        // remove.
        result.mountPoint = mounted_[letter] = place->second;
    } else {
        result.failure = mountFailure_;
        result.reason = mountReason_;
        return result;
    }
    // AddDrives takes letters outside 'D' to 'Q' too; those have no device path and get an empty
    // one.
    result.device = OpticalDevicePath("/dev", letter).value_or("");
    return result;
}

bool FakeOpticalDrives::UnmountDisc(char letter, std::string* reason) {
    letter = AsciiUpper(letter);
    Record("unmount", letter);
    // Nothing mounted counts as success, even while unmounts are being refused.
    if (!mounted_.count(letter)) return true;
    if (!unmountReason_.empty()) {
        if (reason) *reason = unmountReason_;
        return false;
    }
    mounted_.erase(letter);
    return true;
}

void FakeOpticalDrives::AddDrives(std::string_view letters) {
    for (char letter : letters) drives_.insert(AsciiUpper(letter));
}

void FakeOpticalDrives::SetMounted(char letter, const std::string& point) {
    mounted_[AsciiUpper(letter)] = point;
}

// The mountable places stay, so MountDisc can mount those discs again.
void FakeOpticalDrives::ClearMounts() { mounted_.clear(); }

void FakeOpticalDrives::SetMountable(char letter, const std::string& point) {
    mountable_[AsciiUpper(letter)] = point;
}

void FakeOpticalDrives::RefuseMounts(DiscMount::Failure failure, const std::string& reason) {
    mountFailure_ = failure;
    mountReason_ = reason;
}

void FakeOpticalDrives::RefuseUnmounts(const std::string& reason) { unmountReason_ = reason; }

void FakeOpticalDrives::Fail(Step step, std::initializer_list<DriveFailure> failures) {
    auto& queue = failures_[step];
    // Failures from an earlier call that are still waiting come first.
    queue.insert(queue.end(), failures);
}

void FakeOpticalDrives::AnswerDiscChecks(std::initializer_list<DiscCheck> checks) {
    discChecks_.insert(discChecks_.end(), checks);
}

void FakeOpticalDrives::AnswerDiscChecks(bool ready, int times) {
    for (int i = 0; i < times; ++i) discChecks_.push_back({std::nullopt, ready});
}

std::vector<std::string> FakeOpticalDrives::TakeCalls() {
    std::vector<std::string> taken;
    taken.swap(calls_);
    return taken;
}

std::optional<DriveFailure> FakeOpticalDrives::NextFailure(Step step) {
    // A step that was never scripted gets an empty queue here and so succeeds.
    auto& queue = failures_[step];
    if (queue.empty()) return std::nullopt;
    DriveFailure failure = queue.front();
    queue.pop_front();
    return failure;
}

void FakeOpticalDrives::Record(const char* call, char letter) {
    calls_.push_back(std::string(call) + " " + letter);
}

}  // namespace tovi::platform
