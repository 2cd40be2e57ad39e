// Under a dark desktop palette the form, the captions, the figures, the history list and the
// titles' normal state take the palette's colours; the chosen and playing titles keep theirs on
// its base colour, lightened where they would stand out less than 3:1. Under a light palette
// every colour is the form's own (layout_test.cpp, title_field_test.cpp), also after the desktop
// changed back.

#include <gtest/gtest.h>

#include <QApplication>

#include "launcher/view/form_colours.h"
#include "launcher/view/game_button.h"
#include "launcher/view/history_list.h"
#include "launcher/view/stat_field.h"
#include "launcher/view/stat_label.h"
#include "tests/support/window/view_harness.h"

namespace tovi::test {
namespace {

class DarkTheme : public ViewHarness {
protected:
    void TearDown() override {
        window.reset();
        QApplication::setPalette(light_);
    }
    // The colours a user sees at a point of a control.
    static QColor Pixel(QWidget* w, const QPoint& at) { return w->grab().toImage().pixel(at); }

    QPalette light_ = QApplication::palette();
    QPalette dark_ = DarkDesktopPalette();
};

TEST_F(DarkTheme, TheFormTakesThePalettesColoursAndTheChosenAndPlayingTitlesStandOut) {
    QApplication::setPalette(dark_);
    Open({{0, 0, "ゲームA", "", {60}}, {0, 1, "ゲームB", "", {}}});
    Click(0);
    EXPECT_EQ(QColor(form->grab().toImage().pixel(5, 225)), dark_.color(QPalette::Window));
    StatLabel* caption = Caption(Figure::ThisPlay);
    EXPECT_EQ(caption->palette().color(QPalette::Window), dark_.color(QPalette::Window));
    EXPECT_EQ(caption->palette().color(QPalette::WindowText), dark_.color(QPalette::WindowText));
    EXPECT_EQ(Pixel(caption, QPoint(5, 5)), dark_.color(QPalette::Window));
    for (QWidget* w : std::initializer_list<QWidget*>{FigureField(Figure::Count), History()}) {
        EXPECT_EQ(w->palette().color(QPalette::Base), dark_.color(QPalette::Base));
        EXPECT_EQ(w->palette().color(QPalette::Text), dark_.color(QPalette::Text));
    }
    EXPECT_EQ(Pixel(History(), QPoint(200, 80)), dark_.color(QPalette::Base));

    // The normal titles in the palette's text on its base.
    TitleField* normal = Title(1);
    EXPECT_EQ(normal->palette().color(QPalette::Text), dark_.color(QPalette::Text));
    EXPECT_EQ(Pixel(normal, QPoint(normal->width() / 2, 5)), dark_.color(QPalette::Base));
    // The chosen blue stands out enough as it is; the playing purple is lightened.
    TitleField* chosen = Title(0);
    EXPECT_EQ(chosen->palette().color(QPalette::Text), QColor(60, 150, 200));
    EXPECT_EQ(chosen->palette().color(QPalette::Base), dark_.color(QPalette::Base));
    EXPECT_TRUE(chosen->font().bold());
    chosen->SetStyle(TitleField::Style::Playing);
    QColor playing = chosen->palette().color(QPalette::Text);
    EXPECT_NE(playing, QColor(150, 60, 200));
    EXPECT_GE(ContrastRatio(playing, dark_.color(QPalette::Base)), 3.0);
    EXPECT_LT(ContrastRatio(playing, dark_.color(QPalette::Base)), 3.5) << "lightened no more";
    EXPECT_GE(playing.red(), 150);
    EXPECT_GE(playing.green(), 60);
    EXPECT_GE(playing.blue(), 200);
    EXPECT_GT(playing.blue(), playing.green()) << "still purple";
    EXPECT_EQ(Pixel(chosen, QPoint(chosen->width() / 2, 5)), dark_.color(QPalette::Base));

    // The game buttons keep the light ground the games' icons were drawn for.
    EXPECT_EQ(Button(0)->palette().color(QPalette::Window), QColor(240, 245, 255));
}

TEST_F(DarkTheme, TheFormFollowsTheDesktopBetweenLightAndDark) {
    Open({{0, 0, "ゲームA", "", {60}}});
    Click(0);
    // The desktop's change reaches the widgets through the event loop.
    QApplication::setPalette(dark_);
    QCoreApplication::processEvents();
    EXPECT_EQ(QColor(form->grab().toImage().pixel(5, 225)), dark_.color(QPalette::Window));
    EXPECT_EQ(Title(1)->palette().color(QPalette::Base), dark_.color(QPalette::Base));
    EXPECT_EQ(Title(0)->palette().color(QPalette::Base), dark_.color(QPalette::Base));
    QApplication::setPalette(light_);
    QCoreApplication::processEvents();
    EXPECT_EQ(QColor(form->grab().toImage().pixel(5, 225)), QColor(220, 225, 230));
    EXPECT_EQ(Caption(Figure::ThisPlay)->palette().color(QPalette::Window), QColor(240, 245, 255));
    EXPECT_EQ(History()->palette().color(QPalette::Base), QColor(235, 240, 245));
    EXPECT_EQ(Title(1)->palette().color(QPalette::Base), QColor(220, 230, 240));
    EXPECT_EQ(Title(0)->palette().color(QPalette::Text), QColor(60, 150, 200));
    EXPECT_EQ(Title(0)->palette().color(QPalette::Base), QColor(240, 255, 255));
}

}  // namespace
}  // namespace tovi::test
