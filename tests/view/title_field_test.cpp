// The title field's three styles: normal, chosen and playing.

#include "launcher/view/title_field.h"

#include <gtest/gtest.h>

#include "tests/support/window/view_harness.h"

namespace tovi::test {
namespace {

class TitleFieldStyle : public ViewHarness {};

struct StyleCase {
    const char* name;
    TitleField::Style style;
    QColor text;
    bool bold;
    QColor background;
};

TEST_F(TitleFieldStyle, FieldHasThreeStylesWithTheirColoursAndWeight) {
    Open();
    const StyleCase cases[] = {
        {"chosen", TitleField::Style::Chosen, QColor(60, 150, 200), true, QColor(240, 255, 255)},
        {"playing", TitleField::Style::Playing, QColor(150, 60, 200), true, QColor(255, 245, 250)},
        {"normal", TitleField::Style::Normal, QColor(100, 110, 120), false, QColor(220, 230, 240)},
    };
    TitleField* field = Title(4);
    EXPECT_EQ(field->CurrentStyle(), TitleField::Style::Normal) << "fields start normal";
    for (const StyleCase& c : cases) {
        SCOPED_TRACE(c.name);
        field->SetStyle(c.style);
        EXPECT_EQ(field->CurrentStyle(), c.style);
        EXPECT_EQ(field->palette().color(QPalette::Text), c.text);
        EXPECT_EQ(field->palette().color(QPalette::Base), c.background);
        EXPECT_EQ(field->font().bold(), c.bold);
        EXPECT_EQ(field->font().family(), form->font().family()) << "only the weight changes";
        QImage picture = field->grab().toImage();
        EXPECT_EQ(QColor(picture.pixel(field->width() / 2, 5)), c.background);
    }
}

}  // namespace
}  // namespace tovi::test
