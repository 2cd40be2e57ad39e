// The wait cursor of the real window over a drive operation: set while the drive works, gone
// while its message is up and after it.

#include <errno.h>
#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <cstring>
#include <string>
#include <vector>

#include "launcher/play/cd_drive.h"
#include "platform/fake/fake_optical_drives.h"
#include "platform/fake/fake_prompter.h"
#include "platform/fake/fake_sleeper.h"
#include "platform/qt/qt_busy_sign.h"
#include "tests/support/temp_folder.h"

namespace tovi {
namespace {

// What the application's cursor is right now: "wait", "none" or another shape's number.
std::string CursorNow() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    if (!cursor) return "none";
    return cursor->shape() == Qt::WaitCursor ? "wait" : std::to_string(cursor->shape());
}

// Notes the cursor at every drive call and every message shown.
class CursorWatch final : public platform::OpticalDrives, public platform::Prompter {
public:
    CursorWatch(platform::OpticalDrives& drives, platform::Prompter& prompter)
        : drives_(drives), prompter_(prompter) {}

    bool IsOpticalDrive(char letter) override { return drives_.IsOpticalDrive(letter); }
    platform::DriveOpening Open(char letter) override {
        Note("open");
        auto opening = drives_.Open(letter);
        if (opening.drive)
            opening.drive = std::make_unique<Watched>(*this, std::move(opening.drive));
        return opening;
    }
    std::optional<std::string> FindMountPoint(char letter) override {
        return drives_.FindMountPoint(letter);
    }
    platform::DiscMount MountDisc(char letter) override { return drives_.MountDisc(letter); }
    bool UnmountDisc(char letter, std::string* reason) override {
        return drives_.UnmountDisc(letter, reason);
    }
    void Show(const std::string& text) override {
        Note(text);
        prompter_.Show(text);
    }
    bool Ask(const std::string& text) override {
        Note(text);
        return prompter_.Ask(text);
    }

    // Each call and message since the last take with the cursor at that moment.
    std::vector<std::string> TakeSeen() {
        std::vector<std::string> taken;
        taken.swap(seen_);
        return taken;
    }

private:
    class Watched final : public platform::OpenedDrive {
    public:
        Watched(CursorWatch& watch, std::unique_ptr<platform::OpenedDrive> drive)
            : watch_(watch), drive_(std::move(drive)) {}
        std::optional<platform::DriveFailure> OpenTray() override {
            watch_.Note("open tray");
            return drive_->OpenTray();
        }
        std::optional<platform::DriveFailure> CloseTray() override {
            watch_.Note("close tray");
            return drive_->CloseTray();
        }
        platform::DiscCheck CheckDisc() override {
            watch_.Note("check disc");
            return drive_->CheckDisc();
        }

    private:
        CursorWatch& watch_;
        std::unique_ptr<platform::OpenedDrive> drive_;
    };

    void Note(const std::string& what) { seen_.push_back(what + ": " + CursorNow()); }

    platform::OpticalDrives& drives_;
    platform::Prompter& prompter_;
    std::vector<std::string> seen_;
};

TEST(BusyCursorTest, WaitCursorDuringTheCallsNotOverTheMessageAndRestoredAfterAFailure) {
    platform::FakeOpticalDrives drives;
    drives.AddDrives("E");
    platform::FakePrompter prompter;
    CursorWatch watch(drives, prompter);
    platform::FakeSleeper sleeper;
    platform::QtBusySign sign;
    CdDrive drive(watch, watch, sleeper, sign);
    ASSERT_EQ(CursorNow(), "none");

    EXPECT_TRUE(drive.CloseTray('E'));
    EXPECT_EQ(CursorNow(), "none");
    drives.AnswerDiscChecks({{std::nullopt, true},
                             {platform::DriveFailure{platform::DriveFailure::Cause::System, EIO}}});
    EXPECT_FALSE(drive.CheckMedia('E'));
    EXPECT_EQ(CursorNow(), "none");

    const std::string failed =
        std::string("ドライブを操作できませんでした．\n") + std::strerror(EIO);
    EXPECT_EQ(watch.TakeSeen(), (std::vector<std::string>{
                                    "open: wait",
                                    "close tray: wait",
                                    "open: wait",
                                    "check disc: wait",
                                    "check disc: wait",
                                    test::J(failed) + ": none",
                                }));
    EXPECT_EQ(prompter.Take(), (std::vector<std::string>{failed}));
    test::ExpectNoUnexpectedPrompts(prompter);
}

}  // namespace
}  // namespace tovi
