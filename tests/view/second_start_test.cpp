// A second start on the same program folder says the launcher is running and asks it to come to
// the front: the first raises and activates its main window, or the modal window it shows.
// Offscreen there is no stacking to see: the raise is seen by the event every raise sends.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "launcher/shell/tovi_app.h"
#include "launcher/view/launcher_window.h"
#include "platform/core/folder_lock.h"
#include "tests/support/temp_folder.h"

namespace tovi::test {
namespace {

const std::vector<std::string> kAlreadyRunning = {
    "Ｔｏｖｉ は既に起動しています．\n\n同じフォルダの Ｔｏｖｉ "
    "を二つ同時に起動することはできません．"};

// Counts the raises of one window.
class Raises : public QObject {
public:
    explicit Raises(QWidget* window) { window->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ZOrderChange) ++count;
        return false;
    }
};

class SecondStart : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(first.Start());
        env.prompter.Take();  // the first start's message of a new catalogue
        ASSERT_TRUE(QTest::qWaitForWindowExposed(first.Window()));
    }
    // The second start, with its message; false when it was not refused.
    bool StartAgain() {
        ToviApp second(env.services, folder.Executable(), nullptr, nullptr, runtime.Path());
        if (second.Start()) return false;
        return env.prompter.Take() == kAlreadyRunning;
    }

    TempFolder folder;
    TempFolder runtime;  // as $XDG_RUNTIME_DIR
    TestEnv env;
    ToviApp first{env.services, folder.Executable(), nullptr, nullptr, runtime.Path()};
};

TEST_F(SecondStart, BringsTheFirstsMainWindowBackAndActivatesIt) {
    LauncherWindow* window = first.Window();
    QWidget elsewhere;  // what the user worked in meanwhile
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &elsewhere; }));
    window->showMinimized();
    Raises raises(window);

    ASSERT_TRUE(StartAgain());
    EXPECT_TRUE(QTest::qWaitFor([&] { return raises.count > 0; })) << "the request never came";
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }));
}

TEST_F(SecondStart, BringsTheFirstsModalWindowToTheFrontOverItsMainWindow) {
    int dialogRaises = -1;
    bool active = false;
    QTimer::singleShot(0, [&] {
        QWidget* about = QApplication::activeModalWidget();
        ASSERT_NE(about, nullptr);
        Raises raises(about), mainRaises(first.Window());
        EXPECT_TRUE(StartAgain());
        if (QTest::qWaitFor([&] { return raises.count > 0; })) dialogRaises = raises.count;
        active = QApplication::activeWindow() == about;
        EXPECT_EQ(mainRaises.count, 0);
        about->close();
    });
    first.Window()->findChild<QAction*>("about")->trigger();
    EXPECT_GT(dialogRaises, 0) << "the request never came";
    EXPECT_TRUE(active);
}

TEST_F(SecondStart, WhileTheUpdaterHoldsTheFolderThereIsNothingToRaise) {
    TempFolder updated;
    platform::FolderLock updater;  // held while it works; it listens for nothing
    ASSERT_EQ(updater.Acquire(updated.Path() + "/"), platform::FolderLock::Result::Held);
    ToviApp launcher(env.services, updated.Executable(), nullptr, nullptr, runtime.Path());
    Raises raises(first.Window());
    EXPECT_FALSE(launcher.Start());
    EXPECT_EQ(env.prompter.Take(), kAlreadyRunning);
    QTest::qWait(50);
    EXPECT_EQ(raises.count, 0) << "another folder's launcher came to the front";
}

}  // namespace
}  // namespace tovi::test
