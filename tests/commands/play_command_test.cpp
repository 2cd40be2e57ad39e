// The play command from a second click: an Auto-mode play and a manual one, each shown and
// followed by the frame's refit; a start that fails and a slot without a program do nothing.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>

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
        doc->Slot(0, 0).SetMode(mode);
        Click(0);
        frame->SetFrameSize(misfit = frame->size() + QSize(40, 30));
        env.clock.Set(2024, 5, 1, 10, 0, 0);
    }
    std::string Log() const { return ReadFile(folder / (GroupName(0) + "/ゲームA.Log")); }
    // The frame holds the form exactly, and every control of it.
    void ExpectFitted() {
        EXPECT_EQ(frame->size(), frame->FrameSizeFor(view->FormSize()));
        ASSERT_TRUE(QTest::qWaitFor([this] { return view->size() == view->FormSize(); }));
        for (QWidget* child : view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(view->rect().contains(child->geometry()))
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
    EXPECT_EQ(StyleOf(0), TitleField::Style::Selected);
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
            EXPECT_TRUE(view->IsPlaying());
            // The game has long ended: the play lasts until the button all the same.
            env.clock.Set(2024, 5, 1, 10, 1, 5);
            dialog->findChild<QPushButton*>()->click();
        },
        seen, 300);
    Click(0);
    EXPECT_TRUE(seen);
    EXPECT_EQ(Runs(), 1);
    EXPECT_FALSE(view->IsPlaying());
    EXPECT_EQ(StyleOf(0), TitleField::Style::Selected);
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
    EXPECT_EQ(env.prompter.Take(),
              std::vector<std::string>{
                  "申し訳ございません.\nプロセスの実行に失敗しました.\n　　　　<m(__)m>"});
    EXPECT_EQ(Statistics()[3], "  1");
    EXPECT_EQ(StyleOf(0), TitleField::Style::Selected);
    EXPECT_FALSE(view->IsPlaying());
    EXPECT_FALSE(view->PlayInProgress());
    EXPECT_EQ(frame->size(), misfit);
}

INSTANTIATE_TEST_SUITE_P(Modes, FailedStart, ::testing::Values(PlayMode::Auto, PlayMode::Manual),
                         [](const auto& test) {
                             return test.param == PlayMode::Auto ? "Auto" : "Manual";
                         });

TEST_F(PlayCommand, ASecondClickOnASlotWithoutAProgramDoesNothing) {
    WriteGame("exit 0");
    OpenOneGame(PlayMode::Auto);
    SlotEntry noProgram = doc->Slot(0, 0).Entry();
    noProgram.programPath.clear();
    doc->Slot(0, 0).RestoreEntry(noProgram);
    Click(0);
    EXPECT_EQ(view->Plays(), 1) << "the second click reached the play command";
    EXPECT_EQ(Runs(), 0);
    EXPECT_TRUE(env.prompter.Take().empty());
    EXPECT_EQ(Statistics()[3], "  1");
    EXPECT_EQ(frame->size(), misfit);
}

}  // namespace
}  // namespace tovi::test
