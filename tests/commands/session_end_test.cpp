// The session ends while the launcher shows a modal window or a popup menu: the window is
// closed as if cancelled, its loop returns, and only then does the launcher end the normal
// way, saving the catalogue.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>

#include "launcher/catalogue/document.h"
#include "launcher/play/qt/playing_dialog.h"
#include "launcher/shell/termination_signals.h"
#include "launcher/shell/tovi_app.h"
#include "launcher/view/game_button.h"
#include "launcher/view/launcher_window.h"
#include "platform/qt/about_dialog.h"
#include "platform/qt/qt_prompter.h"
#include "tests/support/window/command_harness.h"

namespace tovi::test {
namespace {

// Real message boxes, their texts noted.
class BoxPrompter : public platform::Prompter {
public:
    void Show(const std::string& text) override {
        texts.push_back(U(text));
        boxes_.Show(text);
    }
    bool Ask(const std::string& text) override {
        texts.push_back(U(text));
        return boxes_.Ask(text);
    }
    std::vector<std::string> texts;

private:
    platform::QtPrompter boxes_{QStringLiteral("Tovi")};
};

// Acts on each modal window or popup as it comes up, one step a window, in order. A window
// still up a while after the last step fails the test and is closed, so nothing waits forever.
class WindowScript : public QObject {
public:
    explicit WindowScript(std::vector<std::function<void(QWidget&)>> steps)
        : steps_(std::move(steps)) {
        timer_.callOnTimeout([this] { Look(); });
        timer_.start(kEveryMs);
    }
    std::size_t Done() const { return done_; }

private:
    static constexpr int kEveryMs = 20;
    static constexpr int kPatienceMs = 2000;
    void Look() {
        QWidget* up = QApplication::activePopupWidget();
        if (!up) up = QApplication::activeModalWidget();
        if (!up) return;
        if (done_ < steps_.size() && up != last_) {
            last_ = up;
            waited_ = 0;
            steps_[done_++](*up);
        } else if ((waited_ += kEveryMs) > kPatienceMs) {
            ADD_FAILURE() << "a window stayed up after the session ended";
            up->close();
        }
    }
    std::vector<std::function<void(QWidget&)>> steps_;
    std::size_t done_ = 0;
    int waited_ = 0;
    QPointer<QWidget> last_;
    QTimer timer_;
};

void EndTheSession(QWidget&) { ASSERT_EQ(std::raise(SIGTERM), 0); }

enum class Up { About, Question, Message, Popup, AfterManualPlay, AfterAutoPlay };

struct Case {
    Up up;
    const char* name;
};

class SessionEnd : public CommandHarness, public testing::WithParamInterface<Case> {};

TEST_P(SessionEnd, ClosesTheWindowThenEndsTheNormalWayAndSaves) {
    WriteCatalogue(folder, {{0, 0, "ゲームA", "", {60}}, {0, 1, "ゲームB", "", {30}}});
    BoxPrompter boxes;
    platform::Services shown{env.files, boxes, env.icons, env.clock};
    PlayServices play{shown, programs, processes, wait, drives, sleeper, prompt, busy};
    WriteGame("exit 0");
    ToviApp app(shown, folder.Executable(), &play);
    TerminationSignals endOfSession([&app] { app.EndSession(); });
    ASSERT_TRUE(app.Start());
    Catalogue& catalogue = app.Document()->Catalogue();
    catalogue.SetGroupName(7, J("保存確認"));  // shows whether the catalogue was saved
    LauncherWindow& appWindow = *app.Window();
    auto* appForm = appWindow.findChild<LauncherForm*>();
    auto action = [&appWindow](const char* name) { return appWindow.findChild<QAction*>(name); };

    std::string logB = folder / "グループ1/ゲームB.Log";
    std::vector<std::string> said;
    std::size_t steps = 1;
    switch (GetParam().up) {
        case Up::About: {
            WindowScript script({[](QWidget& w) {
                EXPECT_NE(dynamic_cast<platform::AboutDialog*>(&w), nullptr);
                EndTheSession(w);
            }});
            action("about")->trigger();
            EXPECT_EQ(script.Done(), steps);
            break;
        }
        case Up::Question: {
            appForm->ChooseSlot(0);
            WindowScript script({EndTheSession});
            action("delete")->trigger();
            EXPECT_EQ(script.Done(), steps);
            said = {"【 ゲームA 】 を削除してよろしいですか？"};
            break;
        }
        case Up::Message: {
            // The game is deleted, but its log is gone already: the message says so. (The game
            // is chosen first: a log gone before its plays are first shown is read as gone.)
            appForm->ChooseSlot(1);
            std::remove(logB.c_str());
            steps = 2;
            WindowScript script({[](QWidget& w) {
                                     auto* box = qobject_cast<QMessageBox*>(&w);
                                     ASSERT_NE(box, nullptr);
                                     box->button(QMessageBox::Yes)->click();
                                 },
                                 EndTheSession});
            action("delete")->trigger();
            EXPECT_EQ(script.Done(), steps);
            ASSERT_EQ(boxes.texts.size(), 2u);
            EXPECT_EQ(
                boxes.texts[1].rfind("【 ゲームB 】 のログファイルを削除できませんでした．", 0),
                0u);
            said = {"【 ゲームB 】 を削除してよろしいですか？", boxes.texts[1]};
            break;
        }
        case Up::Popup: {
            WindowScript script({EndTheSession});
            RightClick(appWindow.findChild<GameButton*>("gameButton0"), QPoint(5, 5));
            EXPECT_EQ(script.Done(), steps);
            break;
        }
        case Up::AfterManualPlay:
        case Up::AfterAutoPlay: {
            // The play cannot be written to its log: the message comes once the play is over.
            appForm->ChooseSlot(1);
            chmod(logB.c_str(), 0444);
            bool manual = GetParam().up == Up::AfterManualPlay;
            catalogue.Slot(0, 1).SetMode(manual ? PlayMode::Manual : PlayMode::Auto);
            std::vector<std::function<void(QWidget&)>> acts{EndTheSession};
            if (manual)
                acts.insert(acts.begin(), [](QWidget& w) {
                    auto* playing = dynamic_cast<PlayingDialog*>(&w);
                    ASSERT_NE(playing, nullptr);
                    playing->Button()->click();
                });
            steps = acts.size();
            WindowScript script(std::move(acts));
            action("play")->trigger();
            EXPECT_EQ(script.Done(), steps);
            EXPECT_EQ(catalogue.Slot(0, 1).PlayCount(), 1) << "a play not recorded is not counted";
            said = {"申し訳ございません．\n\n【 ゲームB 】の履歴の記録に失敗しました."};
            break;
        }
    }
    EXPECT_EQ(boxes.texts, said);
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.Document() == nullptr; }, 5000));
    EXPECT_EQ(app.Window(), nullptr);
    std::string ini = ReadFile(folder / "Tovi.ini");
    EXPECT_NE(ini.find(J("@保存確認\n")), std::string::npos);
    // What the window's command did before the end is on disk; a question closed so is a No.
    EXPECT_NE(ini.find(J("ゲームA\n")), std::string::npos);
    EXPECT_EQ(ini.find(J("ゲームB\n")) == std::string::npos, GetParam().up == Up::Message);
    EXPECT_TRUE(Exists(folder / "グループ1/ゲームA.Log"));
    EXPECT_EQ(boxes.texts, said) << "nothing more is shown once the session has ended";
}

INSTANTIATE_TEST_SUITE_P(Windows, SessionEnd,
                         testing::Values(Case{Up::About, "AboutBox"},
                                         Case{Up::Question, "Question"},
                                         Case{Up::Message, "MessageAfterACommand"},
                                         Case{Up::Popup, "ContextMenu"},
                                         Case{Up::AfterManualPlay, "MessageAfterAManualPlay"},
                                         Case{Up::AfterAutoPlay, "MessageAfterAnAutoPlay"}),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace tovi::test
