// Fitting the frame to the form: the client area always holds every control.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "launcher/view/launcher_window.h"
#include "platform/qt/japanese_ui.h"
#include "tests/support/window/view_harness.h"

namespace tovi::test {
namespace {

// The form never loses a control whatever the fonts measure: tiny or huge form fonts, and a
// menu bar of any height.
struct FontCase {
    int menuPixels;
    int formPixels;
};

class FrameFit : public ViewHarness, public ::testing::WithParamInterface<FontCase> {};

TEST_P(FrameFit, ClientAreaHoldsEveryControl) {
    QFont saved = QApplication::font();
    QFont menu = saved;
    menu.setPixelSize(GetParam().menuPixels);
    QApplication::setFont(menu);
    WriteCatalogue(folder, {});
    Build();
    // The form's font measured anew, and the frame fitted from the size it is made at.
    QFont formFont = platform::PointFont(platform::kPGothicFace, 90);
    formFont.setPixelSize(GetParam().formPixels);
    form->setFont(formFont);
    window->setFixedSize(LauncherWindow::kCreateSize);
    window->FitToForm(LauncherWindow::Fit::ShrinkOnly);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QApplication::setFont(saved);

    EXPECT_GE(form->width(), 706);
    EXPECT_GE(form->height(), 330);
    QSize inCreatedFrame = window->ClientSizeFor(LauncherWindow::kCreateSize);
    EXPECT_EQ(form->size(), inCreatedFrame.boundedTo(form->FormSize()).expandedTo(QSize(706, 330)))
        << "the frame shrinks to the form, but never below the controls";
    for (QWidget* child : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(form->rect().contains(child->geometry())) << child->objectName().toStdString();
    EXPECT_EQ(window->size(), window->FrameSizeFor(form->size()));
}

INSTANTIATE_TEST_SUITE_P(Fonts, FrameFit,
                         ::testing::Values(FontCase{12, 12}, FontCase{12, 4}, FontCase{60, 12},
                                           FontCase{12, 30}, FontCase{100, 12}),
                         [](const auto& test) {
                             return "Menu" + std::to_string(test.param.menuPixels) + "pxForm" +
                                    std::to_string(test.param.formPixels) + "px";
                         });

}  // namespace
}  // namespace tovi::test
