// The title field's three styles (normal, chosen and playing), and a title too long for it: its
// beginning cut with "…", the whole title as its tip.

#include "launcher/view/title_field.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <memory>

#include "launcher/view/group_tab.h"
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
    // Normal comes last, so the field also has to give up the bold weight and the colours of the
    // styles before it.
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
        // The palette says only what should be painted, so one pixel of the drawn field, at half
        // its width and five pixels down, is compared as well.
        QImage picture = field->grab().toImage();
        EXPECT_EQ(QColor(picture.pixel(field->width() / 2, 5)), c.background);
    }
}

// The field shows its text whole, without scrolling it, in its own font.
bool Fits(const TitleField& field) {
    // Measured with the field's own font metrics, so a bold title is measured in bold. The text
    // has to stay more than 8 pixels narrower than the field.
    return field.fontMetrics().horizontalAdvance(field.text()) < field.width() - 8;
}

TEST_F(TitleFieldStyle, ALongTitleShowsItsBeginningCutWithAnEllipsisAndItsWholeTitleAsATip) {
    const std::string longTitle = "ＳＵＭＭＥＲ Dancing Summer Vacation, the Long Edition";
    Open({{0, 0, longTitle, "", {}}, {0, 1, "ゲームA", "", {}}});
    // The second round clicks slot 0, which turns its title bold. The same title then has to fit
    // in a wider font, so a cut made for the normal weight may no longer do.
    for (bool chosen : {false, true}) {
        SCOPED_TRACE(chosen ? "chosen, in bold" : "normal");
        if (chosen) Click(0);
        TitleField* field = Title(0);
        QString shown = field->text();
        ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
        // The last character is the ellipsis checked above; without it, the text must be an
        // unchanged beginning of the title.
        EXPECT_TRUE(QString::fromStdString(longTitle).startsWith(shown.chopped(1)));
        EXPECT_GT(shown.size(), 5) << "as much of the beginning as fits";
        EXPECT_TRUE(Fits(*field));
        EXPECT_EQ(TipAt(field, QPoint(10, 10)), longTitle);
        // A title that fits shows whole, without a tip.
        EXPECT_EQ(Title(1)->text(), "ゲームA");
        EXPECT_EQ(TipAt(Title(1), QPoint(10, 10)), "");
    }
}

// A title shown again, as a group is, is cut as a field that shows it first would cut it, for
// the font and the width the field has then.
TEST_F(TitleFieldStyle, ATitleShownAgainIsCutAsItsFontAndWidthCutItNow) {
    Open();
    const QString first =
        QString::fromStdString("ＳＵＭＭＥＲ Dancing Summer Vacation, the Long Edition");
    const QString second =
        QString::fromStdString("ＷＩＮＴＥＲ Skating Winter Holiday, the Longer Edition");
    TitleField* field = Title(0);
    // Gives the text of a new field that has shown no other title, with the style set before the
    // title. It takes the tested field's geometry at the time of the call, so it follows the
    // resizing below. The unique_ptr deletes the field on return, although the form is its parent.
    auto fresh = [&](TitleField::Style style) {
        auto other = std::make_unique<TitleField>(14, form, field->geometry());
        other->SetStyle(style);
        other->SetTitle(first);
        return other->text();
    };
    const int narrow = field->width();
    // Two widths and two styles make four rounds, all on the same field. From the second round on,
    // the title has already been cut for another width or weight, and reusing that cut would
    // differ from the new field's.
    for (int width : {narrow, narrow + 40}) {
        field->resize(width, field->height());
        for (TitleField::Style style : {TitleField::Style::Normal, TitleField::Style::Chosen}) {
            field->SetStyle(style);
            field->SetTitle(first);
            // Another title in between makes the next call a real change back to a title shown
            // before, not a repeat of the current one.
            field->SetTitle(second);
            field->SetTitle(first);
            EXPECT_EQ(field->text(), fresh(style)) << width;
            EXPECT_EQ(TipAt(field, QPoint(10, 10)), first.toStdString());
        }
    }
}

TEST_F(TitleFieldStyle, ATitlePreparedAheadIsCutAsTheFontAndWidthItIsShownInCutIt) {
    Open();
    const QString title =
        QString::fromStdString("ＷＩＮＴＥＲ Skating Winter Holiday, the Longer Edition");
    TitleField* field = Title(1);
    const int narrow = field->width();
    // Like the helper in the test above, but the width is passed in and set before the title,
    // because the cut depends on it.
    auto fresh = [&](TitleField::Style style, int width) {
        auto other = std::make_unique<TitleField>(14, form, field->geometry());
        other->resize(width, field->height());
        other->SetStyle(style);
        other->SetTitle(title);
        return other->text();
    };
    for (int width : {narrow, narrow + 40}) {
        for (TitleField::Style style : {TitleField::Style::Normal, TitleField::Style::Chosen}) {
            SCOPED_TRACE(width);
            // Each round prepares the title at the narrow width in the normal style, then shows it
            // in one of four combinations. Only the first matches the preparation; in the other
            // three the width, the weight or both have changed, and the cut must follow what holds
            // when the title is shown.
            field->resize(narrow, field->height());
            field->SetStyle(TitleField::Style::Normal);
            field->SetTitle(QStringLiteral("短い"));
            field->PrepareTitle(title);
            EXPECT_EQ(field->text(), QStringLiteral("短い")) << "preparing shows nothing";
            field->resize(width, field->height());
            field->SetStyle(style);
            field->SetTitle(title);
            EXPECT_EQ(field->text(), fresh(style, width));
            EXPECT_EQ(TipAt(field, QPoint(10, 10)), title.toStdString());
        }
    }
}

TEST_F(TitleFieldStyle, AGroupNameTooLongForItsTabIsCutThereAndWholeInItsTip) {
    const std::string longName = "とても長いグループの名前";
    // No games are needed here: the names are those of the first two groups, one too long for its
    // tab and one that fits.
    Open({}, {longName, "短い"});
    QTabBar* bar = TabBar();
    // The cut is a matter of display only: TabText still gives the full name, and only a tab whose
    // name does not fit has a tip.
    EXPECT_EQ(Tabs()->TabText(0).toStdString(), longName) << "the group keeps its whole name";
    EXPECT_EQ(TipAt(bar, bar->tabRect(0).center()), longName);
    EXPECT_EQ(TipAt(bar, bar->tabRect(1).center()), "");
    // A name given later is measured the same way.
    Tabs()->SetTabText(1, QString::fromStdString(longName));
    EXPECT_EQ(TipAt(bar, bar->tabRect(1).center()), longName);
    // Going back to a short name must also take away the tip that the long one brought.
    Tabs()->SetTabText(1, QStringLiteral("短い"));
    EXPECT_EQ(TipAt(bar, bar->tabRect(1).center()), "");
}

}  // namespace
}  // namespace tovi::test
