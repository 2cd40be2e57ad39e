// The wait cursor of the real window over a drive operation: set while the drive works, gone
// while its message is up and after it.

#include <errno.h>
#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <cstring>
#include <string>
#include <vector>

#include "drive_watch.h"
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
class CursorWatch final : public test::DriveWatch {
public:
    using DriveWatch::DriveWatch;

    // Each call and message since the last take with the cursor at that moment.
    std::vector<std::string> TakeSeen() {
        std::vector<std::string> taken;
        taken.swap(seen_);
        return taken;
    }

private:
    void Calling(const std::string& what) override { Note(what); }
    void Telling(const std::string& text, bool) override { Note(text); }
    void Note(const std::string& what) { seen_.push_back(what + ": " + CursorNow()); }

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
