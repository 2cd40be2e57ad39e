// The real thing: a tiny Windows program built by MinGW (with an icon of our own), registered as
// "C:\...\game.exe -x" through the registration dialog in Auto mode, played under the real Wine
// in one prefix kept for the suite, its play recorded with its real length, the file it wrote
// in its own folder, and its own icon on its button.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QAction>
#include <QImage>
#include <chrono>
#include <filesystem>

#include "platform/core/clock.h"
#include "platform/core/tool_runner.h"
#include "platform/qt/qt_icon_source.h"
#include "registration_fixture.h"
#include "tests/support/wine_test_prefix.h"

namespace tovi::test {
namespace {
namespace fs = std::filesystem;

class WineGame : public Registration {
protected:
    static std::string Prefix() { return TOVI_WINE_TEST_PREFIX; }
    void SetUp() override {
        Registration::SetUp();
        if (std::string failed = ReadyForRealWine(TOVI_WINE_TEST_GAME, Prefix()); !failed.empty())
            GTEST_SKIP() << failed;
        environment = platform::Environment::OfProcess();
        fs::create_directories(GameFolder());
        fs::copy_file(TOVI_WINE_TEST_GAME, GameFolder() + "/game.exe",
                      fs::copy_options::overwrite_existing);
        fs::remove(GameFolder() + "/game-arg.txt");
    }
    void TearDown() override {
        Registration::TearDown();
        unsetenv("WINEPREFIX");
        unsetenv("WINEDEBUG");
    }
    static std::string GameFolder() { return Prefix() + "/drive_c/Tovi Test"; }
};

TEST_F(WineGame, ARegisteredWindowsGamePlaysUnderWineAndShowsItsOwnIcon) {
    // The launcher's own clock and icons: the play's length and the button's picture are real.
    platform::SystemClock clock;
    platform::QtIconSource icons(programs);
    platform::Services real{env.files, env.prompter, icons, clock};
    PlayServices realPlay{real, programs, processes, wait, drives, sleeper, prompt, busy};
    WriteCatalogue(folder, {});
    Document catalogue(real, folder.Executable());
    LauncherWindow shown(catalogue, &realPlay, &dialogs);
    shown.show();
    auto* button = shown.findChild<GameButton*>("gameButton0");
    auto click = [button] {
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    };

    click();  // the first click chooses the slot
    {
        RegisterScript dialog({[&](GameRegisterDialog& d) {
            Enter(d, "Wineゲーム", "C:\\Tovi Test\\game.exe -x", "", "無", true);
        }});
        shown.findChild<QAction*>("register")->trigger();
    }
    EXPECT_TRUE(env.prompter.Take().empty());
    const GameSlot& slot = catalogue.Catalogue().Slot(0, 0);
    ASSERT_TRUE(slot.IsRegistered());
    EXPECT_EQ(slot.ProgramPath(), "C:\\Tovi Test\\game.exe -x");

    click();  // the second click: Auto mode waits for the game under Wine
    EXPECT_TRUE(env.prompter.Take().empty());
    ASSERT_EQ(slot.PlayCount(), 1);
    int seconds = TimeSpanHms::ToSeconds(slot.Plays()[0].duration);
    EXPECT_GE(seconds, 2);
    EXPECT_LT(seconds, 20);
    // It ran in its own folder, with its argument.
    EXPECT_EQ(ReadFile(GameFolder() + "/game-arg.txt"), "-x");
    // Its button shows the program's own icon: the 32-pixel image of our icon is this blue.
    QImage picture = button->icon().pixmap(32, 32).toImage();
    EXPECT_EQ(QColor(picture.pixel(16, 16)), QColor(0x20, 0x80, 0xc0));
}

}  // namespace
}  // namespace tovi::test
