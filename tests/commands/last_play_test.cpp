// A play whose launcher died while its game still runs: once the window shows, the play's
// group and slot are shown as in a play started there, the wait is taken up again, and the play
// is recorded when the game ends.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <QTest>

#include "launcher/play/play_journal.h"
#include "launcher/shell/tovi_app.h"
#include "launcher/view/group_tab.h"
#include "launcher/view/title_field.h"
#include "tests/support/window/command_harness.h"

namespace tovi::test {
namespace {

class LastPlayWindow : public CommandHarness {
protected:
    std::string Journal() const { return folder / "Tovi.play"; }
    // A launcher that starts the game of group 1, slot 3 and is killed during the play.
    void LauncherKilledDuringThePlay() {
        pid_t launcher = fork();
        if (launcher == 0) {
            GameSlot slot(env.services);
            slot.RestoreEntry(Slot(1, 3).Entry());
            slot.SetFolder(doc->Catalogue().GroupFolder(1));
            slot.LoadHistory();
            GamePlay dying(services, Journal());
            if (!dying.StartPlay(slot, PlaySite{1, 3})) _exit(1);
            raise(SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(waitpid(launcher, &status, 0), launcher);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the launcher could not start the game";
    }
};

TEST_F(LastPlayWindow, ARunningGameIsTakenUpWithItsGroupAndSlotShown) {
    WriteGame("while [ ! -e '" + (folder / "go") + "' ]; do sleep 0.05; done");
    Open({{0, 0, "ゲームA", "", {60}}, {1, 3, "ゲームB", "", {30}}});
    LauncherKilledDuringThePlay();
    bool seen = false;
    During(
        [&] {
            EXPECT_TRUE(window->PlayInProgress());
            EXPECT_EQ(form->ChosenGroup(), 1);
            EXPECT_EQ(form->ChosenSlot(), 3);
            EXPECT_EQ(Tabs()->CurrentIndex(), 1);
            EXPECT_EQ(CheckedButton(), 3);
            EXPECT_EQ(StyleOf(3), TitleField::Style::Playing);
            EXPECT_EQ(Statistics()[3], "  1");
            EXPECT_EQ(MenuBar(), "");  // nothing may act while the game is played
            WriteFile(folder / "go", "");
        },
        seen, 200);
    window->TakeUpLastPlay();
    EXPECT_TRUE(seen);
    EXPECT_FALSE(window->PlayInProgress());
    EXPECT_EQ(Slot(1, 3).PlayCount(), 2);
    EXPECT_EQ(Statistics()[3], "  2");
    EXPECT_FALSE(Exists(Journal()));
    EXPECT_EQ(Runs(), 1) << "the game was not started again";
}

TEST_F(LastPlayWindow, APlayStartedBeforeTheLookHasTheLeftOverPlayRecordedFirst) {
    WriteGame("exit 0");
    Open({{0, 0, "ゲームA", "", {60}}, {1, 3, "ゲームB", "", {30}}});
    // What a launcher killed during a play of ゲームB left, its game ended since.
    std::string bootId = ReadFile("/proc/sys/kernel/random/boot_id");
    bootId.pop_back();
    PlayJournal left;
    left.group = 1;
    left.slot = 3;
    left.title = Slot(1, 3).Title();
    left.logPath = Slot(1, 3).LogPath().value_or("");
    left.start = DateTimeStamp{2, 50, 0, 2024, 10, 27, 0};
    left.steadyStart = 1'000'000'000;
    left.waitsForGame = true;
    platform::ProcessIdentity game{4321, 77, bootId};
    WriteFile(Journal(), FormatJournalHead(left) + FormatJournalGame(game) +
                             platform::FormatKeeperNote({game, 1730001000, 61'000'000'000}));
    Click(0);
    Click(0);  // plays ゲームA before the window's own look at the journal has come
    EXPECT_EQ(Slot(1, 3).PlayCount(), 2) << "the left-over play";
    EXPECT_EQ(Slot(0, 0).PlayCount(), 2) << "the new play";
    EXPECT_EQ(env.prompter.Take().size(), 1u);  // the left-over play was recorded
    EXPECT_FALSE(Exists(Journal()));
    window->TakeUpLastPlay();  // the window's own look comes later and finds nothing more
    EXPECT_EQ(Slot(1, 3).PlayCount(), 2);
}

TEST_F(LastPlayWindow, TheLauncherLooksForTheLastPlayOnceItsWindowShows) {
    WriteCatalogue(folder, {{0, 0, "ゲームA", "", {60}}});
    WriteFile(Journal(), "damaged\n");
    ToviApp app(env.services, folder.Executable(), &services, &dialogs);
    ASSERT_TRUE(app.Start());
    EXPECT_TRUE(env.prompter.Take().empty()) << "not before the window";
    EXPECT_TRUE(QTest::qWaitFor([&] { return Exists(Journal() + ".bad"); }, 2000));
    EXPECT_EQ(env.prompter.Take(),
              std::vector<std::string>{"前回のプレイの記録 [Tovi.play] が読めないため，"
                                       "[Tovi.play.bad] として残しました．"});
    app.Window()->close();
    QTest::qWait(50);
}

}  // namespace
}  // namespace tovi::test
