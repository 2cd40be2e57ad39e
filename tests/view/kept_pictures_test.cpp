// The title fields, the figures and the game buttons copy kept pictures of their frames and faces
// (drawn once per size, state, colours and ground): what the form shows of each is exactly what
// the style draws for it straight over the same ground, in every state, in the light and the dark
// palette, and after the colours change.

#include <gtest/gtest.h>

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTest>
#include <memory>

#include "launcher/view/field_frame_style.h"
#include "launcher/view/game_button.h"
#include "launcher/view/stat_field.h"
#include "tests/support/window/view_harness.h"

namespace tovi::test {
namespace {

class KeptPictures : public ViewHarness {
protected:
    void TearDown() override {
        window.reset();
        QApplication::setPalette(light_);
    }
    // The control as the form shows it, over what lies beneath it, against the same control
    // drawn straight by `straight`.
    void ExpectDrawnAsStraight(QWidget* control, QStyle* straight) {
        auto onForm = [&] { return form->grab(control->geometry()).toImage(); };
        QImage shown = onForm();
        QStyle* own = control->style();
        control->setStyle(straight);
        QImage drawn = onForm();
        control->setStyle(own);
        EXPECT_EQ(shown, drawn);
        EXPECT_EQ(onForm(), shown) << "a picture kept shows the same again";
    }
    void ExpectEveryControlDrawnAsStraight() {
        // Fusion itself for the fields; for the buttons a style of Fusion's drawing whose pictures
        // are not kept.
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
        QProxyStyle unkept(QStyleFactory::create(QStringLiteral("fusion")));
        ASSERT_TRUE(dynamic_cast<FieldFrameStyle*>(Title(0)->style()))
            << "the fields keep their frames under the application's Fusion style";
        for (TitleField::Style style :
             {TitleField::Style::Normal, TitleField::Style::Chosen, TitleField::Style::Playing}) {
            SCOPED_TRACE(static_cast<int>(style));
            Title(4)->SetStyle(style);
            ExpectDrawnAsStraight(Title(4), fusion.get());
        }
        ExpectDrawnAsStraight(FigureField(Figure::Total), fusion.get());
        {
            SCOPED_TRACE("the chosen game's button, checked, with the focus");
            ExpectDrawnAsStraight(Button(0), &unkept);
        }
        {
            SCOPED_TRACE("a button not chosen");
            ExpectDrawnAsStraight(Button(2), &unkept);
        }
        {
            SCOPED_TRACE("a button held down");
            QTest::mousePress(Button(2), Qt::LeftButton, {}, Button(2)->rect().center());
            ExpectDrawnAsStraight(Button(2), &unkept);
            QTest::mouseRelease(Button(2), Qt::LeftButton, {}, Button(2)->rect().center());
        }
        {
            SCOPED_TRACE("a title field with the focus");
            Title(7)->setFocus(Qt::MouseFocusReason);
            ExpectDrawnAsStraight(Title(7), fusion.get());
        }
    }

    QPalette light_ = QApplication::palette();
};

TEST_F(KeptPictures, EveryControlShowsWhatTheStyleDrawsForItInTheLightPalette) {
    Open({{0, 0, "ゲームA", "", {60}}, {0, 2, "ゲームC", "", {}}, {0, 4, "ゲームE", "", {}}});
    Click(0);
    ExpectEveryControlDrawnAsStraight();
}

TEST_F(KeptPictures, PicturesKeptInOnePaletteAreNotShownInAnother) {
    Open({{0, 0, "ゲームA", "", {60}}, {0, 2, "ゲームC", "", {}}, {0, 4, "ゲームE", "", {}}});
    Click(0);
    // Every picture kept in the light palette first, then the desktop turns dark.
    ExpectEveryControlDrawnAsStraight();
    QPalette dark = DarkDesktopPalette();
    dark.setColor(QPalette::Highlight, QColor(200, 120, 40));
    QApplication::setPalette(dark);
    ExpectEveryControlDrawnAsStraight();
}

}  // namespace
}  // namespace tovi::test
