// The play command from a second click: an Auto-mode play and a manual one, each shown and
// followed by the frame's refit; a start that fails and a slot without a program do nothing.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "launcher/view/title_field.h"
#include "tests/support/window/command_harness.h"

namespace tovi::test {
namespace {

class PlayCommand : public CommandHarness {
protected:
    // Opens the catalogue with one game in slot 0 of group 0, selected, and the frame left at
    // a size that does not fit the form.
    void OpenOneGame(PlayMode mode) {
        Open({{0, 0, "ゲームA", "", {60}}});
        Slot(0, 0).SetMode(mode);
        Click(0);
        window->setFixedSize(misfit = window->size() + QSize(40, 30));
        env.clock.Set(2024, 5, 1, 10, 0, 0);
    }
    std::string Log() const { return ReadFile(folder / (GroupName(0) + "/ゲームA.Log")); }
    // The frame holds the form exactly, and every control of it.
    void ExpectFitted() {
        EXPECT_EQ(window->size(), window->FrameSizeFor(form->FormSize()));
        ASSERT_TRUE(QTest::qWaitFor([this] { return form->size() == form->FormSize(); }));
        for (QWidget* child : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(form->rect().contains(child->geometry()))
                << child->objectName().toStdString();
    }
    QSize misfit;
};

TEST_F(PlayCommand, AnAutoPlayIsRecordedShownAndTheFrameRefitted) {
    WriteGame("exit 0");
    OpenOneGame(PlayMode::Auto);
    std::size_t logBefore = Log().size();
    Click(0);
    EXPECT_EQ(Runs(), 1);
    EXPECT_EQ(Statistics(), QStringList({"  0:00:00", "  0:01:00", "  0:00:30", "  2"}));
    EXPECT_EQ(Rows().size(), 2);
    EXPECT_EQ(Log().size(), logBefore + 66);
    EXPECT_EQ(StyleOf(0), TitleField::Style::Chosen);
    EXPECT_TRUE(env.prompter.Take().empty());
    ExpectFitted();
}

TEST_F(PlayCommand, AManualPlayShowsThePlayingStyleUntilTheButtonThenTheNewPlay) {
    WriteGame("exit 0");
    OpenOneGame(PlayMode::Manual);
    bool seen = false;
    During(
        [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), "プレイ続行中");
            EXPECT_EQ(dialog->parentWidget(), nullptr);
            EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal);
            EXPECT_EQ(StyleOf(0), TitleField::Style::Playing);
            EXPECT_TRUE(window->PlayInProgress());
            // The game has long ended: the play lasts until the button all the same.
            env.clock.Set(2024, 5, 1, 10, 1, 5);
            dialog->findChild<QPushButton*>()->click();
        },
        seen, 300);
    Click(0);
    EXPECT_TRUE(seen);
    EXPECT_EQ(Runs(), 1);
    EXPECT_FALSE(window->PlayInProgress());
    EXPECT_EQ(StyleOf(0), TitleField::Style::Chosen);
    EXPECT_EQ(Statistics(), QStringList({"  0:01:05", "  0:02:05", "  0:01:02", "  2"}));
    EXPECT_EQ(Rows().size(), 2);
    ExpectFitted();
}

class FailedStart : public PlayCommand, public ::testing::WithParamInterface<PlayMode> {};

TEST_P(FailedStart, RecordsNothingAndLeavesTheFrameAsItWas) {
    WriteGame("exit 0");
    chmod((folder / "game.sh").c_str(), 0644);  // no longer a program
    OpenOneGame(GetParam());
    Click(0);
    // Which program could not start, and the system's reason.
    EXPECT_EQ(env.prompter.Take(),
              std::vector<std::string>{
                  "申し訳ございません.\nプロセスの実行に失敗しました.\n　　　　<m(__)m>\n\n" +
                  (folder / "game.sh") + "\n" + std::strerror(EACCES)});
    EXPECT_EQ(Statistics()[3], "  1");
    EXPECT_EQ(StyleOf(0), TitleField::Style::Chosen);
    EXPECT_FALSE(window->PlayInProgress());
    EXPECT_EQ(window->size(), misfit);
}

INSTANTIATE_TEST_SUITE_P(Modes, FailedStart, ::testing::Values(PlayMode::Auto, PlayMode::Manual),
                         [](const auto& test) {
                             return test.param == PlayMode::Auto ? "Auto" : "Manual";
                         });

// The launcher's children that are keepers.
std::vector<pid_t> Keepers() {
    std::vector<pid_t> keepers;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream children(task.path() / "children");
        for (pid_t pid; children >> pid;) {
            std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
            std::string name;
            if (std::getline(comm, name) && name == "tovi-keeper") keepers.push_back(pid);
        }
    }
    return keepers;
}

// The next play's keeper is started once the window is on the screen and again after each
// play, so a play's start only hands it the game; the plays are as they were.
TEST_F(PlayCommand, AKeeperWaitsForTheNextPlayOnceTheWindowShowsAndAfterEachPlay) {
    WriteGame("exit 0");
    OpenOneGame(PlayMode::Auto);
    ASSERT_TRUE(QTest::qWaitFor([] { return Keepers().size() == 1; }));
    pid_t first = Keepers()[0];
    Click(0);
    EXPECT_EQ(Runs(), 1);
    EXPECT_EQ(Statistics()[3], "  2");
    ASSERT_TRUE(QTest::qWaitFor([first] {
        auto keepers = Keepers();
        return keepers.size() == 1 && keepers[0] != first;
    }));
    Click(0);
    EXPECT_EQ(Runs(), 2);
    EXPECT_EQ(Statistics()[3], "  3");
    EXPECT_TRUE(env.prompter.Take().empty());
}

TEST_F(PlayCommand, ASecondClickOnASlotWithoutAProgramDoesNothing) {
    WriteGame("exit 0");
    OpenOneGame(PlayMode::Auto);
    SlotEntry noProgram = Slot(0, 0).Entry();
    noProgram.programPath.clear();
    Slot(0, 0).RestoreEntry(noProgram);
    Click(0);
    EXPECT_EQ(PlaysAsked(), 1) << "the second click reached the play command";
    EXPECT_EQ(Runs(), 0);
    EXPECT_TRUE(env.prompter.Take().empty());
    EXPECT_EQ(Statistics()[3], "  1");
    EXPECT_EQ(window->size(), misfit);
}

}  // namespace
}  // namespace tovi::test
