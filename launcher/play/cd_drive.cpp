/*
 * Works a CD-ROM drive's tray and waits for its disc, telling the user of each failure on the way.
 * Each public operation puts up the busy sign, gets the drive from Open, acts on it and lets it go
 * when the local handle leaves its scope. Failures pass through Report, whose false becomes the
 * operation's own result. CheckMedia keeps one handle for both of its waits.
 */
#include "cd_drive.h"

#include <cstring>
#include <optional>

#include "platform/core/cp932.h"

namespace tovi {
namespace {
constexpr int kTrayTravelMs = 1500;
constexpr int kRetryMs = 1000;
// With kRetryMs this bounds one wait: ten checks with a second's sleep after each, the last
// included, so about 10 seconds. CheckMedia can wait twice, about 20.
constexpr int kTries = 10;
constexpr const char* kNoDiscQuestion = "メディアが入っていない可能性があります。続けますか？";
constexpr const char* kNotCdDrive = "指定されたドライブは CD-ROM ドライブではありません．";
constexpr const char* kDriveRefused = "ドライブを操作できませんでした．\n";
constexpr const char* kUnknownFailure = "不明なエラーが発生しました．";
}  // namespace

std::string DriveFailureText(const platform::DriveFailure& failure) {
    if (failure.cause == platform::DriveFailure::Cause::NoDrive)
        return platform::Cp932(kNotCdDrive);
    // Zero or a negative value is no error number that strerror could explain.
    if (failure.error <= 0) return platform::Cp932(kUnknownFailure);
    // The system's reason in the user's language, as the C library gives it.
    std::string reason = std::strerror(failure.error);
    return platform::Cp932(kDriveRefused) + platform::Utf8ToCp932(reason).value_or(reason);
}

bool CdDrive::Report(const platform::DriveFailure& failure) {
    platform::BusyPause pause(busy_);
    prompter_.Show(DriveFailureText(failure));
    return false;
}

// Null has already been told to the user here, so callers only return false.
std::unique_ptr<platform::OpenedDrive> CdDrive::Open(char drive) {
    platform::DriveOpening opening = drives_.Open(drive);
    if (!opening.drive) Report(opening.failure);
    return std::move(opening.drive);
}

bool CdDrive::OpenTray(char drive) {
    platform::BusyScope busy(busy_);
    auto opened = Open(drive);
    if (!opened) return false;
    // Held over the sleep, so a failure's message comes up only after the tray's time has passed.
    auto failure = opened->OpenTray();
    sleeper_.Sleep(kTrayTravelMs);  // whatever the result: the tray needs the time to come out
    return failure ? Report(*failure) : true;
}

bool CdDrive::CloseTray(char drive) {
    platform::BusyScope busy(busy_);
    auto opened = Open(drive);
    if (!opened) return false;
    auto failure = opened->CloseTray();
    return failure ? Report(*failure) : true;
}

// The three results must be kept apart: true once a check finds the disc ready, false after ten
// checks without one, nullopt after a failure. Taking nullopt for false would ask the no-disc
// question on top of an error message.
std::optional<bool> CdDrive::AwaitDisc(platform::OpenedDrive& drive) {
    for (int i = 0; i < kTries; ++i) {
        platform::DiscCheck check = drive.CheckDisc();
        if (check.failure) {
            Report(*check.failure);
            return std::nullopt;
        }
        if (check.ready) return true;
        sleeper_.Sleep(kRetryMs);
    }
    return false;
}

bool CdDrive::AskToGoOn() {
    platform::BusyPause pause(busy_);
    return prompter_.Ask(platform::Cp932(kNoDiscQuestion));
}

// A disc found ready on the third check costs two sleeps, and the second wait then ends at its
// first check if the disc is still ready.
bool CdDrive::CheckMedia(char drive) {
    platform::BusyScope busy(busy_);
    auto opened = Open(drive);
    if (!opened) return false;
    auto disc = AwaitDisc(*opened);
    if (!disc) return false;
    if (!*disc && !AskToGoOn()) return false;
    // Then the drive gets as long again to be ready; whether or not it is, the game goes
    // ahead.
    return AwaitDisc(*opened).has_value();
}

}  // namespace tovi
