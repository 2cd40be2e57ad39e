/*
 * Records which file URL the opener hands to the desktop and which folder is current at that
 * moment. A handler registered for "file" URLs catches each call, so no real program starts. The
 * fixture makes a temporary folder current before each test and returns to the old one afterwards;
 * the tests call the opener, then compare the records.
 */
#include "platform/qt/qt_desktop_opener.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QObject>
#include <QUrl>
#include <filesystem>

#include "tests/support/temp_folder.h"

namespace tovi::platform {
namespace {

// Stands in for xdg-open: catches every file URL with the current folder of that moment.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // QDesktopServices calls the handler by name, so Catch must stay a slot and keep this
    // spelling.
    UrlCatcher() { QDesktopServices::setUrlHandler("file", this, "Catch"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler("file"); }

    std::vector<std::string> paths, folders;

public slots:
    void Catch(const QUrl& url) {
        paths.push_back(url.isLocalFile() ? url.toLocalFile().toStdString() : "not a file");
        folders.push_back(QDir::currentPath().toStdString());
    }
};

class QtDesktopOpenerTest : public testing::Test {
protected:
    QtDesktopOpenerTest() {
        test::MakeDir(disc);
        std::filesystem::current_path(program.Path());
    }
    ~QtDesktopOpenerTest() override { std::filesystem::current_path(before); }

    // Taken before the constructor body changes the folder; the destructor body returns there
    // before the TempFolder members are destroyed.
    std::filesystem::path before = std::filesystem::current_path();
    test::TempFolder program, media;
    std::string disc = media / "ディスク 1";
    UrlCatcher catcher;
    QtDesktopOpener opener;
};

TEST_F(QtDesktopOpenerTest, AFileIsHandedOnAsAnAbsoluteFileWhateverItsName) {
    struct Case {
        std::string path;
        std::string handed;
    } cases[] = {
        {program / "Tovi.txt", program / "Tovi.txt"},
        {"Tovi.txt", program / "Tovi.txt"},
        {"--help", program / "--help"},
        {disc + "/a #b?c%20.exe", disc + "/a #b?c%20.exe"},
    };
    // In a URL "#" would start a fragment, "?" a query, and "%20" would mean a space; here all
    // three must come back as plain letters of the name.
    for (const auto& c : cases) {
        catcher.paths.clear();
        EXPECT_TRUE(opener.Open(c.path)) << c.path;
        EXPECT_EQ(catcher.paths, std::vector<std::string>{c.handed}) << c.path;
        // Unlike paths, folders grows over the cases, so only its last entry belongs to this one.
        EXPECT_EQ(catcher.folders.back(), program.Path()) << c.path;
    }
}

TEST_F(QtDesktopOpenerTest, AnInstallerStartsInItsFolderAndTheLauncherStaysWhereItWas) {
    EXPECT_TRUE(opener.OpenIn(disc + "/SETUP.EXE", disc));
    // A relative path is taken from the folder given, not from the current one.
    EXPECT_TRUE(opener.OpenIn("Setup/Install.exe", disc));
    EXPECT_EQ(catcher.paths,
              (std::vector<std::string>{disc + "/SETUP.EXE", disc + "/Setup/Install.exe"}));
    EXPECT_EQ(catcher.folders, (std::vector<std::string>{disc, disc}));
    EXPECT_EQ(std::filesystem::current_path(), program.Path());

    // A folder that cannot be entered means failure before any URL is handed on: the count stays
    // at 2.
    EXPECT_FALSE(opener.OpenIn(disc + "/SETUP.EXE", media / "gone"));
    EXPECT_EQ(catcher.paths.size(), 2u);
    EXPECT_EQ(std::filesystem::current_path(), program.Path());
}

}  // namespace
}  // namespace tovi::platform

#include "qt_desktop_opener_test.moc"
