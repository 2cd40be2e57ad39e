// Help shows "Tovi.txt" beside the program in a window of the launcher's own: read-only,
// scrollable, found in with Ctrl+F, not modal, with a button that hands the file to the
// desktop's editor. A guide that is missing or cannot be read is said as before.

#include "launcher/help/help_window.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <filesystem>

#include "launcher/help/find_bar.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/window/command_harness.h"

namespace tovi::test {
namespace {
using Texts = std::vector<std::string>;
using Opened = platform::FakeDesktopOpener::Opened;

// A guide long enough to scroll, Japanese as the real one, with a word in three places.
std::string Guide() {
    std::string text = "  使い方の説明書\n\n";
    for (int i = 1; i <= 120; ++i) {
        text += "  " + std::to_string(i) + ". ゲームを遊ぶ";
        if (i == 10 || i == 60 || i == 110) text += " (Auto モード)";
        text += "\n";
    }
    return text;
}

class HelpCommand : public CommandHarness {
protected:
    void SetUp() override {
        Open();
        std::filesystem::current_path(elsewhere.Path());  // wherever the launcher happens to be
        WriteFile(elsewhere / "Tovi.txt", "not the guide");
    }
    std::string GuidePath() const { return folder / "Tovi.txt"; }
    HelpWindow* Help() const { return window->findChild<HelpWindow*>(); }
    // The line the text's selection stands on, from 0.
    int SelectedLine() const { return Help()->Guide()->textCursor().blockNumber(); }
    // Text typed into the find field as a user types it, Japanese too.
    void Type(const QString& text) {
        QLineEdit* field = Help()->Find()->Field();
        QInputMethodEvent typed;
        typed.setCommitString(text);
        QApplication::sendEvent(field, &typed);
    }

    TempFolder elsewhere;
};

TEST_F(HelpCommand, ShowsTheGuideInAWindowOfItsOwnBesideTheLauncher) {
    WriteFile(GuidePath(), Guide());
    EXPECT_TRUE(Choose("help"));
    HelpWindow* help = Help();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    EXPECT_EQ(help->windowTitle(), "Tovi のﾍﾙﾌﾟ");
    EXPECT_TRUE(help->isWindow());
    EXPECT_EQ(help->Guide()->toPlainText(), QString::fromStdString(Guide()));
    EXPECT_EQ(help->EditorButton()->text(), "エディタで開く(&E)");
    EXPECT_TRUE(opener.TakeOpened().empty()) << "nothing is handed to the desktop";
    // Not modal: the launcher goes on working beside it.
    EXPECT_EQ(help->windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Read-only and scrollable.
    help->Guide()->setFocus();
    QTest::keyClicks(help->Guide(), "typed");
    QTest::keyClick(help->Guide(), Qt::Key_Delete);
    EXPECT_EQ(help->Guide()->toPlainText(), QString::fromStdString(Guide()));
    EXPECT_GT(help->Guide()->verticalScrollBar()->maximum(), 0);
    QTest::keyClick(help->Guide(), Qt::Key_End, Qt::ControlModifier);
    const int place = help->Guide()->verticalScrollBar()->value();
    EXPECT_GT(place, 0) << "the end of the text is shown";

    // Help again: the one window, its place kept; a guide changed meanwhile is read anew.
    EXPECT_TRUE(Choose("help"));
    EXPECT_EQ(window->findChildren<HelpWindow*>().size(), 1);
    EXPECT_EQ(help->Guide()->verticalScrollBar()->value(), place);
    WriteFile(GuidePath(), "新しい説明書\n");
    EXPECT_TRUE(Choose("help"));
    EXPECT_EQ(help->Guide()->toPlainText(), "新しい説明書\n");
    EXPECT_TRUE(env.prompter.Take().empty());
}

TEST_F(HelpCommand, CtrlFFindsInTheGuideForwardBackwardAndRound) {
    WriteFile(GuidePath(), Guide());
    EXPECT_TRUE(Choose("help"));
    HelpWindow* help = Help();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    help->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == help; }));
    help->Guide()->setFocus();
    FindBar* find = help->Find();

    QTest::keyClick(help->Guide(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), find->Field());
    Type("Auto");
    EXPECT_EQ(help->Guide()->textCursor().selectedText(), "Auto");
    EXPECT_EQ(SelectedLine(), 11);
    QTest::keyClick(find->Field(), Qt::Key_Return);
    EXPECT_EQ(SelectedLine(), 61);
    find->NextButton()->click();
    EXPECT_EQ(SelectedLine(), 111);
    QTest::keyClick(find->Field(), Qt::Key_F3);
    EXPECT_EQ(SelectedLine(), 11) << "past the end, round to the start";
    find->PreviousButton()->click();
    EXPECT_EQ(SelectedLine(), 111) << "before the start, round to the end";
    EXPECT_FALSE(find->NotFound()->isVisible());

    // Japanese, typed over the word found before.
    QTest::keyClick(help->Guide(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(find->Field()->hasSelectedText());
    Type("説明書");
    EXPECT_EQ(help->Guide()->textCursor().selectedText(), "説明書");
    EXPECT_EQ(SelectedLine(), 0);

    Type("ない言葉");
    EXPECT_TRUE(find->NotFound()->isVisible());
    EXPECT_EQ(find->NotFound()->text(), "見つかりません．");
    EXPECT_TRUE(env.prompter.Take().empty()) << "no box for a word not found";
}

TEST_F(HelpCommand, TheEditorButtonHandsTheFileToTheDesktop) {
    WriteFile(GuidePath(), Guide());
    EXPECT_TRUE(Choose("help"));
    Help()->EditorButton()->click();
    EXPECT_EQ(opener.TakeOpened(), (std::vector<Opened>{{GuidePath(), ""}}));
    opener.FailOpens();
    Help()->EditorButton()->click();
    EXPECT_EQ(opener.TakeOpened().size(), 1u);
    EXPECT_EQ(env.prompter.Take(), Texts{"[Tovi.txt]を開けませんでした．"});
    EXPECT_TRUE(Help()->isVisible());
}

TEST_F(HelpCommand, AGuideMissingOrUnreadableIsSaidAsBeforeAndNoWindowOpens) {
    EXPECT_TRUE(Choose("help"));
    EXPECT_EQ(env.prompter.Take(), Texts{"[Tovi.txt]が見つかりません．"});
    MakeDir(GuidePath());
    EXPECT_TRUE(Choose("help"));
    EXPECT_EQ(env.prompter.Take(), Texts{"[Tovi.txt]が見つかりません．"});
    std::filesystem::remove(GuidePath());
    WriteFile(GuidePath(), Guide());
    ::chmod(GuidePath().c_str(), 0);
    {
        OrdinaryUser user;
        EXPECT_TRUE(Choose("help"));
    }
    EXPECT_EQ(env.prompter.Take(), Texts{"[Tovi.txt]を開けませんでした．"});
    EXPECT_EQ(Help(), nullptr);
    EXPECT_TRUE(opener.TakeOpened().empty());
}

}  // namespace
}  // namespace tovi::test
