// Slot icons: loaded once per group and run, shown on the buttons; on Qt, an image file shows
// itself, another file the standard application icon, and no path no picture.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QImage>
#include <QTest>
#include <filesystem>

#include "launcher/view/game_button.h"
#include "platform/qt/qt_icon_source.h"
#include "tests/support/window/view_harness.h"
#include "tests/wine/icon_file.h"
#include "tests/wine/pe_builder.h"

namespace tovi::test {
namespace {

class Icons : public ViewHarness {};

TEST_F(Icons, EachGroupsIconsAreLoadedOncePerRun) {
    Open({{0, 0, "A", "/icons/a.ico", {}},
          {0, 3, "B", "", {}},
          {1, 5, "C", "/icons/c.png", {}},
          {2, 1, "D", "/icons/d.png", {}}});
    // Each group's icons are read once: the shown group's as the window is made, the others'
    // while the window is idle once it is on the screen, a group at a time.
    ASSERT_TRUE(QTest::qWaitFor([&] { return doc->Catalogue().GroupIconsLoaded(7); }, 5000));
    EXPECT_EQ(env.icons.TakeExtracted(),
              (std::vector<std::string>{"/icons/a.ico", "/icons/c.png", "/icons/d.png"}));
    ClickTab(1);
    ClickTab(0);
    ClickTab(1);
    ClickTab(2);
    ClickTab(1);
    EXPECT_TRUE(env.icons.TakeExtracted().empty());
    EXPECT_EQ(Button(5)->Icon(), Slot(1, 5).Icon());
    ASSERT_TRUE(Button(5)->Icon());
    ClickTab(0);
    EXPECT_EQ(Button(0)->Icon(), Slot(0, 0).Icon());
    EXPECT_FALSE(Button(3)->Icon()) << "no icon path, no picture";
    EXPECT_FALSE(Button(5)->Icon()) << "group 0 has no game at index 5";
}

// Icon paths are found the way a play finds its program: in the program folder, and through
// the Wine prefix of the launcher's environment.
class QtIcons : public Icons {
protected:
    platform::Environment environment = platform::Environment::OfProcess();
    platform::ProgramResolver programs{env.files, environment, folder.Path()};
    platform::QtIconSource qtIcons{programs};
};

TEST_F(QtIcons, QtShowsTheImageTheStandardIconOrNothing) {
    platform::Services services{env.files, env.prompter, qtIcons, env.clock};
    QImage red(32, 32, QImage::Format_RGB32);
    red.fill(QColor(200, 0, 0));
    ASSERT_TRUE(red.save(QString::fromStdString(folder / "red.png")));
    WriteFile(folder / "game.sh", "#!/bin/sh\n");
    WriteCatalogue(folder, {{0, 0, "画像", folder / "red.png", {}},
                            {0, 1, "プログラム", folder / "game.sh", {}},
                            {0, 2, "なし", "", {}}});
    // Declared after the services they use, so they end first.
    Document qtDoc(services, folder.Executable());
    LauncherWindow qtWindow(qtDoc);
    auto button = [&](int k) {
        return qtWindow.findChild<GameButton*>(QStringLiteral("gameButton%1").arg(k));
    };

    QIcon image = button(0)->icon();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(QColor(image.pixmap(32, 32).toImage().pixel(16, 16)), QColor(200, 0, 0));
    QIcon stock = platform::ToQIcon(qtIcons.StockApplication());
    ASSERT_FALSE(stock.isNull());
    EXPECT_EQ(button(1)->icon().cacheKey(), stock.cacheKey());
    EXPECT_TRUE(button(2)->icon().isNull());
    EXPECT_TRUE(env.prompter.Take().empty());
}

TEST_F(QtIcons, QtNeverWaitsOnAnIconPathThatNamesAFifoOrAFolder) {
    ASSERT_EQ(mkfifo((folder / "icon.ico").c_str(), 0644), 0);
    MakeDir(folder / "icons.ico");
    alarm(20);  // an icon read waiting on the FIFO ends the test run
    EXPECT_EQ(qtIcons.Extract(J(folder / "icon.ico")), nullptr);
    EXPECT_EQ(qtIcons.Extract(J(folder / "icons.ico")), nullptr);
    alarm(0);
}

// A Windows program shows the first icon of its resources, also when its path is written as a
// Windows path (a catalogue carried over from Windows) and found through the Wine prefix.
// A Windows program with one icon, solid blue.
std::string BlueProgram() {
    std::string blue = SolidIconImage(32, 0xFF1F4E99);
    return BuildPe(kAmd64, true,
                   {{kIconResource, std::nullopt, 1, blue},
                    {kIconGroupResource, std::nullopt, 7, IconGroup({{32, blue, 1}})}})
        .bytes;
}

bool IsBlue(const QIcon& icon) {
    return !icon.isNull() &&
           QColor(icon.pixmap(32, 32).toImage().pixel(16, 16)) == QColor(0x1F, 0x4E, 0x99);
}

TEST_F(QtIcons, AWindowsProgramShowsItsOwnIconAlsoUnderAWindowsPath) {
    std::string program = BlueProgram();
    MakeDir(folder / "prefix/dosdevices");
    MakeDir(folder / "prefix/drive_c/Games");
    std::filesystem::create_directory_symlink("../drive_c", folder / "prefix/dosdevices/c:");
    WriteFile(folder / "prefix/drive_c/Games/Star.exe", program);
    environment.Set("WINEPREFIX", folder / "prefix");
    for (std::string path :
         {J(folder / "prefix/drive_c/Games/Star.exe"), J("C:\\games\\STAR.EXE")}) {
        auto icon = platform::ToQIcon(qtIcons.Extract(path));
        ASSERT_FALSE(icon.isNull()) << U(path);
        EXPECT_EQ(QColor(icon.pixmap(32, 32).toImage().pixel(16, 16)), QColor(0x1F, 0x4E, 0x99))
            << U(path);
    }
    EXPECT_EQ(qtIcons.Extract(J("C:\\games\\none.exe")), nullptr);
}

// The icon's program is found the way a play finds it: a bare name or a relative path in the
// program folder, wherever the launcher happens to be, a Windows program's name whatever its
// case.
TEST_F(QtIcons, AProgramsIconIsFoundTheWayThePlayFindsTheProgram) {
    MakeDir(folder / "games");
    WriteFile(folder / "Star.exe", BlueProgram());
    WriteFile(folder / "games/Star.exe", BlueProgram());
    ASSERT_EQ(chdir("/"), 0);
    for (const char* text : {"Star.exe", "STAR.EXE -window", "games/Star.exe -x"})
        EXPECT_TRUE(IsBlue(platform::ToQIcon(qtIcons.Extract(J(text))))) << text;
    EXPECT_EQ(qtIcons.Extract(J("games/STAR.EXE")), nullptr);
}

// A program text that begins with the game's own settings shows its program's icon, looked up
// in the game's own Wine prefix when its WINEPREFIX names one.
TEST_F(QtIcons, AGamesOwnSettingsAreLookedPastAndItsOwnPrefixChosen) {
    MakeDir(folder / "own/dosdevices");
    MakeDir(folder / "own/drive_c/Games");
    std::filesystem::create_directory_symlink("../drive_c", folder / "own/dosdevices/c:");
    WriteFile(folder / "own/drive_c/Games/Star.exe", BlueProgram());
    MakeDir(folder / "games");
    WriteFile(folder / "games/Star.exe", BlueProgram());
    const std::string own = "WINEPREFIX=" + folder / "own" + " LC_ALL=ja_JP.UTF-8 ";
    for (const std::string& text : {own + "C:\\games\\STAR.EXE -window",
                                    std::string("LC_ALL=\"ja_JP.UTF-8\" games/Star.exe -x")})
        EXPECT_TRUE(IsBlue(platform::ToQIcon(qtIcons.Extract(J(text))))) << text;
    // Without the settings the launcher's own prefix has no such program.
    EXPECT_EQ(qtIcons.Extract(J("C:\\games\\STAR.EXE")), nullptr);
}

}  // namespace
}  // namespace tovi::test
