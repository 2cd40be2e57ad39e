/*
 * Reads and answers modal message boxes while the prompter's own call is waiting on them. Each
 * test first queues a timer, then calls the prompter; the box's event loop fires the timer, which
 * copies what the box shows and presses a button or closes it. Only then does the call return and
 * the checks run, so the timer must be queued before the call.
 */
#include "platform/qt/qt_prompter.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/core/cp932.h"

namespace tovi::platform {
namespace {

// Copied while the box is open, because the checks run after it has closed. If no message box came
// up, shown stays false; without a default button, byDefault stays NoButton.
struct Seen {
    bool shown = false;
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QMessageBox::StandardButton byDefault = QMessageBox::NoButton;
};

// Reads the box that comes up and presses its button of `answer`.
void AnswerTheBox(Seen& seen, QMessageBox::StandardButton answer) {
    // The timer writes through the reference later, from the event loop, so seen has to outlive
    // the prompter's call.
    QTimer::singleShot(50, [&seen, answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        seen = {true, box->windowTitle(), box->text(), box->icon(), {}, QMessageBox::NoButton};
        for (QAbstractButton* b : box->buttons()) seen.buttons << b->text();
        if (box->defaultButton()) seen.byDefault = box->standardButton(box->defaultButton());
        // Pressed last, since this ends the box and lets the prompter's call return.
        box->button(answer)->click();
    });
    // Whatever happens, no box outlives the test.
    QTimer::singleShot(3000, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
}

TEST(QtPrompter, AMessageHasTheWarningIconAndOk) {
    QtPrompter prompter(QStringLiteral("Tovi"));
    Seen seen;
    AnswerTheBox(seen, QMessageBox::Ok);
    prompter.Show(Cp932("設定ファイルの保存に失敗しました."));
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.caption, "Tovi");
    // The text went in as CP932 bytes and must show as the same characters in Unicode.
    EXPECT_EQ(seen.text, "設定ファイルの保存に失敗しました.");
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_EQ(seen.buttons.size(), 1);
}

TEST(QtPrompter, AQuestionHasTheQuestionIconAndOnlyYesCounts) {
    QtPrompter prompter(QStringLiteral("Tovi"));
    for (auto [answer, yes] : {std::pair{QMessageBox::Yes, true}, {QMessageBox::No, false}}) {
        Seen seen;
        AnswerTheBox(seen, answer);
        EXPECT_EQ(prompter.Ask(Cp932("【 テスト 】 を削除してよろしいですか？")), yes);
        ASSERT_TRUE(seen.shown);
        EXPECT_EQ(seen.icon, QMessageBox::Question);
        EXPECT_EQ(seen.buttons.size(), 2);
        EXPECT_EQ(seen.byDefault, QMessageBox::Yes);
    }
}

TEST(QtPrompter, AQuestionWhoseYesRemovesSomethingHasNoAsItsDefaultButton) {
    QtPrompter prompter(QStringLiteral("Tovi"));
    for (auto [answer, yes] : {std::pair{QMessageBox::Yes, true}, {QMessageBox::No, false}}) {
        Seen seen;
        AnswerTheBox(seen, answer);
        EXPECT_EQ(prompter.AskDefaultNo(Cp932("【 テスト 】 を削除してよろしいですか？")), yes);
        ASSERT_TRUE(seen.shown);
        EXPECT_EQ(seen.icon, QMessageBox::Question);
        // The one difference from Ask in what is checked here: pressing Enter at once must not
        // confirm a removal.
        EXPECT_EQ(seen.byDefault, QMessageBox::No);
    }
}

TEST(QtPrompter, AQuestionWithButtonsOfItsOwnGivesTheOnePressedAndEscapeTheLast) {
    QtPrompter prompter(QStringLiteral("Tovi"));
    const std::vector<std::string> buttons = {Cp932("イメージを選ぶ"),
                                              Cp932("ディスクなしでプレイ"), Cp932("キャンセル")};
    const std::string text = Cp932("ドライブ P: が見つかりません．");
    // Rounds 0 to 2 press the button of that index; round 3 presses none and closes the box.
    for (std::size_t pressed = 0; pressed < 4; ++pressed) {
        QStringList texts;
        QTimer::singleShot(50, [&texts, pressed] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            for (QAbstractButton* b : box->buttons()) texts << b->text();
            if (pressed == 3) {
                box->close();  // the close box: as Escape, the last button
                // Without this return, 3 would fall into the last branch below and press the
                // cancel button, which gives 2 as well and would hide what closing does.
                return;
            }
            for (QAbstractButton* b : box->buttons())
                if (b->text() == QString::fromUtf8(pressed == 0   ? "イメージを選ぶ"
                                                   : pressed == 1 ? "ディスクなしでプレイ"
                                                                  : "キャンセル"))
                    b->click();
        });
        // Closing counts as the last of the three buttons, so round 3 expects index 2, the same as
        // round 2.
        EXPECT_EQ(prompter.Choose(text, buttons), pressed == 3 ? 2u : pressed);
        EXPECT_EQ(texts.size(), 3) << pressed;
    }
}

}  // namespace
}  // namespace tovi::platform
