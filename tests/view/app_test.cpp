// The launcher as an application: start-up order, caption, exit paths saving the catalogue,
// the second launcher refused, and the session's end.

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <csignal>
#include <cstdio>
#include <filesystem>

#include "launcher/catalogue/document.h"
#include "launcher/shell/termination_signals.h"
#include "launcher/shell/tovi_app.h"
#include "launcher/view/group_tab.h"
#include "launcher/view/launcher_form.h"
#include "launcher/view/launcher_window.h"
#include "platform/fake/fake_prompter.h"
#include "tests/support/catalogue_writer.h"
#include "tests/support/window/view_harness.h"

namespace tovi::test {
namespace {

// Records every text, and whether any window was on screen when it came.
class WatchingPrompter : public platform::Prompter {
public:
    void Show(const std::string& text) override { Note(text); }
    bool Ask(const std::string& text) override {
        Note(text);
        // Each question is answered with no, so a test using this prompter cannot confirm
        // anything.
        return false;
    }
    std::vector<std::string> texts;
    // Set by |= and never cleared, so one message over a visible window is enough to leave it
    // true.
    bool shownOverWindow = false;
    bool signalWhileShown = false;  // the session ends while the box is up

private:
    void Note(const std::string& text) {
        texts.push_back(U(text));
        // The list of top-level widgets also holds hidden ones, hence the look at isVisible.
        for (QWidget* w : QApplication::topLevelWidgets()) shownOverWindow |= w->isVisible();
        if (signalWhileShown) {
            std::raise(SIGTERM);
            QTest::qWait(20);  // a real box runs the event loop while it waits
        }
    }
};

// A new folder and a prompter that watches for each test. The ToviApp is made in the test body, so
// it is destroyed before these members are.
class App : public ::testing::Test {
protected:
    // Passes the watching prompter in place of env's own, so the launcher's messages land in
    // prompter.texts.
    platform::Services Services() { return {env.files, prompter, env.icons, env.clock}; }
    // Runs the event loop until the launcher has ended or a few seconds have passed.
    static bool WaitUntilEnded(const ToviApp& app) {
        // A null document is the sign of the end. It is also null after a refused start, so the
        // wait means something only once Start has succeeded. False means that five seconds were
        // not enough.
        return QTest::qWaitFor([&] { return app.Document() == nullptr; }, 5000);
    }

    TempFolder folder;
    TestEnv env;
    WatchingPrompter prompter;
};

// The one message of a start in a folder without "Tovi.ini".
const char* const kIniMissing = "[Tovi.ini]が見つかりません．\n\nメニューの初期化を行います.";

// The launcher's own prompters in front of the message boxes pass each question on as it was
// put: one whose はい removes plays keeps いいえ as the button Enter presses.
TEST(AppQuestions, AQuestionThatRemovesPlaysReachesTheBoxWithNoAsItsDefault) {
    TempFolder folder;
    TestEnv env;
    // The fixture's prompter keeps no default buttons, so this test stands outside it and uses the
    // fake one, which does.
    platform::FakePrompter prompter;
    WriteCatalogue(folder, {{0, 0, "テスト", "", {60}}});
    platform::Services services{env.files, prompter, env.icons, env.clock};
    ToviApp app(services, folder.Executable());
    ASSERT_TRUE(app.Start());
    auto* button = app.Window()->findChild<QWidget*>("gameButton0");
    ASSERT_TRUE(button);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    // The answer has to be ready before the key is sent: the question is put and answered inside
    // keyClick, and Take finds it right after.
    prompter.Answer({false});
    QTest::keyClick(button, Qt::Key_Delete);
    // The whole list is compared, so a second question would fail the test as well.
    EXPECT_EQ(prompter.Take(), std::vector<std::string>{"【 テスト 】 を削除してよろしいですか？"});
    EXPECT_EQ(prompter.TakeDefaults(), std::vector<platform::FakePrompter::DefaultButton>{
                                           platform::FakePrompter::DefaultButton::No});
}

TEST_F(App, DocumentMessagesComeBeforeTheWindowWhichShowsFittedWithItsCaption) {
    platform::Services services = Services();
    ToviApp app(services, folder.Executable());
    ASSERT_TRUE(app.Start());
    EXPECT_EQ(prompter.texts, std::vector<std::string>{kIniMissing});
    // Start has shown the window by now; the flag tells that it was not yet visible when the
    // message came.
    EXPECT_FALSE(prompter.shownOverWindow);
    LauncherWindow* window = app.Window();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "[Tovi] - The Game Launcher -");
    // Limits instead of exact sizes. With the form at its least, 706 by 330, the window may be no
    // more than 44 pixels wider and 80 higher.
    EXPECT_LE(window->width(), 750);
    EXPECT_LE(window->height(), 410);
    auto* form = window->findChild<LauncherForm*>();
    EXPECT_GE(form->width(), 706);
    EXPECT_GE(form->height(), 330);
    EXPECT_EQ(window->findChild<GroupTab*>()->Count(), 8);
}

enum class ExitWay { Menu, Close };

// Runs the same checks for the menu's exit command and for closing the window.
class AppExit : public App, public ::testing::WithParamInterface<ExitWay> {};

TEST_P(AppExit, EndingTheLauncherWritesTheSettingsAndLetsTheDocumentGo) {
    platform::Services services = Services();
    ToviApp app(services, folder.Executable());
    ASSERT_TRUE(app.Start());
    // The file is still empty here, so the group names found below can only have been written on
    // the way out.
    ASSERT_EQ(ReadFile(folder / "Tovi.ini"), "") << "a new catalogue starts as an empty file";
    if (GetParam() == ExitWay::Menu)
        app.Window()->findChild<QAction*>("exit")->trigger();
    else
        app.Window()->close();
    // The end may need the event loop, so the test waits for it before it looks at the window and
    // the file.
    ASSERT_TRUE(WaitUntilEnded(app));
    EXPECT_EQ(app.Window(), nullptr);
    std::string ini = ReadFile(folder / "Tovi.ini");
    // rfind with position 0 matches only at the very start, so this reads "begins with". The name
    // goes through J because the file is not in UTF-8, unlike this source.
    EXPECT_EQ(ini.rfind(J("@無題01\n"), 0), 0u);
    EXPECT_NE(ini.find(J("@無題08\n")), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Ways, AppExit, ::testing::Values(ExitWay::Menu, ExitWay::Close),
                         [](const auto& test) {
                             // Test names may hold only ASCII letters and digits, so the cases are
                             // spelled out here.
                             return test.param == ExitWay::Menu ? "ExitCommand" : "CloseFrame";
                         });

TEST_F(App, TheSessionsEndClosesTheLauncherTheNormalWay) {
    platform::Services services = Services();
    ToviApp app(services, folder.Executable());
    // Declared after app, whose reference the callback holds, so it is destroyed first and cannot
    // call into a launcher that is gone.
    TerminationSignals endOfSession([&app] { app.EndSession(); });
    // Must hold before the raise below: without a handler SIGTERM would end the whole test
    // program.
    ASSERT_TRUE(endOfSession.Active());
    ASSERT_TRUE(app.Start());
    ASSERT_EQ(std::raise(SIGTERM), 0);
    ASSERT_TRUE(WaitUntilEnded(app));
    EXPECT_EQ(ReadFile(folder / "Tovi.ini").rfind(J("@無題01\n"), 0), 0u);
}

// The start-up ends at once: no further message, and the program folder stays as it was found
// (the lock aside), so the next start finds it as this one did.
TEST_F(App, TheSessionsEndDuringAStartUpMessageEndsTheStartUpAtOnceTouchingNoFile) {
    platform::Services services = Services();
    ToviApp app(services, folder.Executable());
    TerminationSignals endOfSession([&app] { app.EndSession(); });
    // The signal comes from inside the first message, while Start is still running; Start must
    // then return false instead of going on to the window.
    prompter.signalWhileShown = true;
    EXPECT_FALSE(app.Start());
    EXPECT_EQ(prompter.texts, std::vector<std::string>{kIniMissing});
    EXPECT_EQ(app.Window(), nullptr);
    EXPECT_EQ(app.Document(), nullptr);
    // A start that runs through leaves an empty "Tovi.ini" here, as AppExit checks, so its absence
    // shows that the start-up stopped before that step.
    EXPECT_FALSE(Exists(folder / "Tovi.ini"));
    EXPECT_FALSE(Exists(folder / "無題01"));
}

TEST_F(App, TheSessionsEndDuringTheMessagesOfMissingLogsShowsNoMoreOfThem) {
    // Groups and slots count from 0 while the folders count from 1: group 3 is "グループ4".
    WriteCatalogue(
        folder, {{0, 0, "ゲームA", "", {}}, {0, 1, "ゲームB", "", {}}, {3, 2, "ゲームC", "", {}}});
    // With three logs gone, a start left alone would have three losses to report. The session ends
    // during the first message, so only ゲームA's may appear.
    for (const char* log :
         {"グループ1/ゲームA.Log", "グループ1/ゲームB.Log", "グループ4/ゲームC.Log"})
        std::remove((folder / log).c_str());
    std::string ini = ReadFile(folder / "Tovi.ini");
    platform::Services services = Services();
    ToviApp app(services, folder.Executable());
    TerminationSignals endOfSession([&app] { app.EndSession(); });
    prompter.signalWhileShown = true;
    EXPECT_FALSE(app.Start());
    EXPECT_EQ(prompter.texts,
              std::vector<std::string>{
                  "申し訳ございません．\n\n【 ゲームA 】 プレイ回数のロードに失敗しました．"});
    EXPECT_EQ(app.Document(), nullptr);
    EXPECT_EQ(ReadFile(folder / "Tovi.ini"), ini);
    // The log that failed to load is not replaced by a new one either.
    EXPECT_FALSE(Exists(folder / "グループ1/ゲームA.Log"));
}

TEST_F(App, ASecondLauncherOnTheSameFolderIsRefusedWithAMessage) {
    platform::Services services = Services();
    ToviApp first(services, folder.Executable());
    ASSERT_TRUE(first.Start());
    // Drops the first launcher's message about the missing settings file, so that only the second
    // one's texts are compared.
    prompter.texts.clear();
    // The first launcher is still in scope and holds the folder. The lock also keeps out a second
    // holder within the same process, so no other process is needed.
    ToviApp second(services, folder.Executable());
    EXPECT_FALSE(second.Start());
    EXPECT_EQ(second.Document(), nullptr);
    EXPECT_EQ(second.Window(), nullptr);
    EXPECT_EQ(prompter.texts,
              std::vector<std::string>{"Ｔｏｖｉ は既に起動しています．\n\n同じフォルダの Ｔｏｖｉ "
                                       "を二つ同時に起動することはできません．"});
    // Another folder is another catalogue.
    TempFolder other;
    ToviApp third(services, other.Executable());
    EXPECT_TRUE(third.Start());
}

TEST_F(App, WhileTheUpdaterWorksOnTheFolderTheLauncherIsRefusedWithTheSameMessage) {
    // Lives to the end of the test, so the folder stays held during the whole start.
    platform::FolderLock updater;  // the lock the updater holds while it works
    ASSERT_EQ(updater.Acquire(folder.Path() + "/"), platform::FolderLock::Result::Held);
    platform::Services services = Services();
    ToviApp app(services, folder.Executable());
    EXPECT_FALSE(app.Start());
    EXPECT_EQ(app.Document(), nullptr);
    // The missing "Tovi.ini" is not reported: the refusal comes before the launcher looks for its
    // settings.
    EXPECT_EQ(prompter.texts,
              std::vector<std::string>{"Ｔｏｖｉ は既に起動しています．\n\n同じフォルダの Ｔｏｖｉ "
                                       "を二つ同時に起動することはできません．"});
    EXPECT_FALSE(Exists(folder / "Tovi.ini")) << "nothing is touched";
}

TEST_F(App, ALockFileThatCannotHoldTheLockRefusesTheStartWithAMessage) {
    // The link's target does not exist. Opening the lock file through the link could create it,
    // which the last check of this test rules out.
    std::filesystem::create_symlink(folder / "elsewhere", folder / "Tovi.lock");
    platform::Services services = Services();
    ToviApp app(services, folder.Executable());
    EXPECT_FALSE(app.Start());
    EXPECT_EQ(app.Document(), nullptr);
    EXPECT_EQ(prompter.texts, std::vector<std::string>{
                                  "[Tovi.lock]を使用できないため, Ｔｏｖｉ を起動できません．\n\n"
                                  "[Tovi.lock]がファイル以外のもの(リンクなど)になっている場合は, "
                                  "削除してから起動してください．"});
    EXPECT_FALSE(Exists(folder / "Tovi.ini")) << "nothing is touched";
    EXPECT_FALSE(Exists(folder / "elsewhere"));
}

// A save killed halfway leaves its temporary file; the next launcher to hold the lock removes
// those of its own, and a launcher refused leaves them to the one running.
TEST_F(App, TheTemporaryFilesOfKilledSavesGoAtTheNextStart) {
    WriteCatalogue(folder, {});
    // The names share one form: a dot, the name of the file being saved, ".tovi-save-" and six
    // letters or digits. The second has no file name in it.
    const std::vector<std::string> own = {".Tovi.ini.tovi-save-Ab3dE9", ".tovi-save-x1Y2z3",
                                          ".グループ1.tvg.tovi-save-000000"};
    const std::string others = ".Tovi.110.tovi-save-Ab3dE9";  // the updater's
    platform::Services services = Services();
    {
        ToviApp first(services, folder.Executable());
        ASSERT_TRUE(first.Start());
        // Written once the first launcher is up, so its own start-up cannot have removed them;
        // what remains to be seen is whether the refused one does.
        for (const std::string& name : own) WriteFile(folder / name, "torn");
        WriteFile(folder / others, "torn");
        ToviApp second(services, folder.Executable());
        EXPECT_FALSE(second.Start());
        for (const std::string& name : own) EXPECT_TRUE(Exists(folder / name)) << name;
    }
    // The block's end has destroyed the first launcher and so freed the folder; otherwise this
    // start would be refused too.
    ToviApp next(services, folder.Executable());
    ASSERT_TRUE(next.Start());
    for (const std::string& name : own) EXPECT_FALSE(Exists(folder / name)) << name;
    // It has the same ending as the first of the launcher's own files, so the file name in front
    // must be what decides.
    EXPECT_TRUE(Exists(folder / others));
}

}  // namespace
}  // namespace tovi::test
