// Fitting the frame to the form: the client area always holds every control.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "launcher/shell/main_frame.h"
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
    doc = std::make_unique<ToviDoc>(env.services, folder.Executable());
    frame = std::make_unique<MainFrame>();
    view = new CountingView(*doc);
    QFont form = platform::PointFont(platform::kPGothicFace, 90);
    form.setPixelSize(GetParam().formPixels);
    view->setFont(form);
    frame->SetView(view);
    view->OnInitialUpdate();
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    QApplication::setFont(saved);

    EXPECT_GE(view->width(), 706);
    EXPECT_GE(view->height(), 330);
    QSize inCreatedFrame = frame->ClientSizeFor(MainFrame::kCreateSize);
    EXPECT_EQ(view->size(), inCreatedFrame.boundedTo(view->FormSize()).expandedTo(QSize(706, 330)))
        << "the frame shrinks to the form, but never below the controls";
    for (QWidget* child : view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(view->rect().contains(child->geometry())) << child->objectName().toStdString();
    EXPECT_EQ(frame->size(), frame->FrameSizeFor(view->size()));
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
