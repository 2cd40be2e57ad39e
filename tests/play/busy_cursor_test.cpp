// The wait cursor of the real window over a drive operation: set while the commands run, gone
// while its message is up and after it.

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <string>
#include <vector>

#include "launcher/play/cd_drive.h"
#include "platform/fake/fake_cd_commands.h"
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

// Notes the cursor at every command sent and every message shown.
class CursorWatch final : public platform::CdCommands, public platform::Prompter {
public:
    int Send(const std::string& command, std::string* reply) override {
        seen.push_back(command + ": " + CursorNow());
        return commands.Send(command, reply);
    }
    std::string ErrorText(int code) override { return commands.ErrorText(code); }
    void Show(const std::string& text) override {
        seen.push_back(text + ": " + CursorNow());
        prompter.Show(text);
    }
    bool Ask(const std::string& text) override {
        seen.push_back(text + ": " + CursorNow());
        return prompter.Ask(text);
    }

    platform::FakeCdCommands commands;
    platform::FakePrompter prompter;
    std::vector<std::string> seen;
};

TEST(BusyCursorTest, WaitCursorDuringTheCommandsNotOverTheMessageAndRestoredAfterAFailure) {
    CursorWatch watch;
    platform::FakeSleeper sleeper;
    platform::QtBusySign sign;
    CdDrive drive(watch, watch, sleeper, sign);
    ASSERT_EQ(CursorNow(), "none");

    EXPECT_TRUE(drive.CloseTray('E'));
    EXPECT_EQ(CursorNow(), "none");
    watch.commands.Script("status Drive ready wait", {{11, ""}});
    EXPECT_FALSE(drive.CheckMedia('E'));
    EXPECT_EQ(CursorNow(), "none");

    EXPECT_EQ(watch.seen, (std::vector<std::string>{
                              "open E:\\ type CDAudio alias Drive: wait",
                              "set Drive door closed wait: wait",
                              "close Drive: wait",
                              "open E:\\ type CDAudio alias Drive: wait",
                              "status Drive media present wait: wait",
                              "status Drive ready wait: wait",
                              "error 11: none",
                              "close Drive: wait",
                          }));
    EXPECT_EQ(watch.prompter.Take(), (std::vector<std::string>{"error 11"}));
    test::ExpectNoUnexpectedPrompts(watch.prompter);
}

}  // namespace
}  // namespace tovi
