// The form: every control at its pixel rectangle under its name, stacking, fonts and colours.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QHeaderView>
#include <QTabBar>

#include "launcher/view/game_button.h"
#include "launcher/view/group_tab.h"
#include "launcher/view/history_list.h"
#include "launcher/view/stat_field.h"
#include "launcher/view/stat_label.h"
#include "launcher/view/title_field.h"
#include "tests/support/window/view_harness.h"

namespace tovi::test {
namespace {

// Pins the form's look to exact numbers: rectangles, headings, column widths, fonts and colours.
// Each test calls Open() first and then reads the live widgets through the harness's lookups.
// Geometry is in the form's coordinates, so moving one control usually means changing the numbers
// of its neighbours too, as the rows and columns abut. Colours are mostly read from palettes; only
// the form's background is checked in a painted picture.
class Layout : public ViewHarness {};

// Rectangles as left, top, right, bottom with right and bottom exclusive.
QRect Ltrb(int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r - 1, b - 1)); }

TEST_F(Layout, SlotButtonsAndTitleFieldsStandInFiveRowsOfThree) {
    Open();
    for (int k = 0; k < 15; ++k) {
        SCOPED_TRACE(k);
        // i is the column and j the row. For k = 7 that is column 1, row 2: the button spans 250
        // to 310 across and 104 to 136 down, and its title field goes on from 310 to 470. A title
        // field ends where the next column's button begins, so there is no gap between them.
        int i = k % 3, j = k / 3;
        GameButton* button = Button(k);
        TitleField* title = Title(k);
        EXPECT_EQ(button->geometry(), Ltrb(30 + 220 * i, 40 + 32 * j, 90 + 220 * i, 72 + 32 * j));
        EXPECT_EQ(title->geometry(), Ltrb(90 + 220 * i, 40 + 32 * j, 250 + 220 * i, 72 + 32 * j));
        // The parent is the form, not the tab control, so the geometry above is in the same
        // coordinates that childAt() takes below.
        EXPECT_EQ(button->parentWidget(), form);
        EXPECT_TRUE(title->isReadOnly());
        // The mask drops the vertical flags, so only the horizontal alignment is compared.
        EXPECT_EQ(title->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        // They stand on the tab's face, above it.
        EXPECT_EQ(form->childAt(button->geometry().center()), button);
        EXPECT_EQ(form->childAt(title->geometry().center()), title);
    }
}

TEST_F(Layout, TabCaptionsValuesAndHistoryListHaveTheirRectangles) {
    Open();
    EXPECT_EQ(Tabs()->geometry(), Ltrb(14, 5, 706, 220));
    // Eight tabs of 86 pixels take 688 of the control's 692, so they fit in one row; a wider tab
    // would not leave room for the last one.
    EXPECT_EQ(TabBar()->tabRect(0).size(), QSize(86, 20));
    EXPECT_EQ(TabBar()->tabRect(7).size(), QSize(86, 20));

    struct Row {
        StatLabel* label;
        StatField* field;
        const char* caption;
        int top;
    };
    // The rows are 25 pixels high and follow one another from 230, so the last ends at 330, level
    // with the bottom of the history list.
    const Row rows[] = {
        {Caption(Figure::ThisPlay), FigureField(Figure::ThisPlay), "今回のプレイ時間", 230},
        {Caption(Figure::Total), FigureField(Figure::Total), "合計プレイ時間", 255},
        {Caption(Figure::Average), FigureField(Figure::Average), "平均プレイ時間", 280},
        {Caption(Figure::Count), FigureField(Figure::Count), "全プレイ回数", 305},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.caption);
        EXPECT_EQ(row.label->text(), QString::fromUtf8(row.caption));
        EXPECT_EQ(row.label->geometry(), Ltrb(15, row.top, 165, row.top + 25));
        EXPECT_EQ(row.label->alignment(), Qt::AlignCenter);
        EXPECT_EQ(row.field->geometry(), Ltrb(165, row.top, 315, row.top + 25));
        EXPECT_TRUE(row.field->isReadOnly());
        EXPECT_EQ(row.field->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }
    EXPECT_EQ(History()->geometry(), Ltrb(330, 230, 705, 330));
}

TEST_F(Layout, HistoryListHasThreeColumnsWithTheirHeadingsAndWidths) {
    Open();
    HistoryList* list = History();
    const QAbstractItemModel* model = list->model();
    auto heading = [&](int i) { return model->headerData(i, Qt::Horizontal).toString(); };
    ASSERT_EQ(model->columnCount(), 3);
    EXPECT_EQ(heading(0), "プレイ回数");
    EXPECT_EQ(heading(1), "開　始　日　時");  // ideographic spaces
    EXPECT_EQ(heading(2), "プ レ イ 時 間");  // ordinary spaces
    // The widths add up to 340 of the list's 375 pixels, so the columns need no horizontal
    // scrolling.
    EXPECT_EQ(list->columnWidth(0), 80);
    EXPECT_EQ(list->columnWidth(1), 155);
    EXPECT_EQ(list->columnWidth(2), 105);
    EXPECT_EQ(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(list->palette().color(QPalette::Base), QColor(235, 240, 245));
    EXPECT_EQ(list->palette().color(QPalette::Text), QColor(0, 10, 200));
}

TEST_F(Layout, TabsCarryTheGroupNamesAsTheyStand) {
    // Only two groups are named; the eighth shows its default name, numbered from 1. In Qt tab
    // texts a lone ampersand marks a mnemonic, so "A&B" checks that TabText() still gives the name
    // as it was written.
    Open({}, {"ＲＰＧ", "A&B"});
    ASSERT_EQ(Tabs()->Count(), 8);
    EXPECT_EQ(Tabs()->TabText(0), "ＲＰＧ");
    EXPECT_EQ(Tabs()->TabText(1), "A&B");
    EXPECT_EQ(Tabs()->TabText(7), "グループ8");
    EXPECT_EQ(Tabs()->CurrentIndex(), 0);
}

TEST_F(Layout, FontsAreTheGothicFaceAtElevenAndTenPoints) {
    Open();
    for (QWidget* w :
         std::initializer_list<QWidget*>{Tabs(), Caption(Figure::ThisPlay), Caption(Figure::Total),
                                         Caption(Figure::Average), Caption(Figure::Count)}) {
        // family() returns the name that was asked for, whether or not that face is installed;
        // what is really drawn is checked through QFontInfo below.
        EXPECT_EQ(w->font().family(), "ＭＳ ゴシック");
        EXPECT_EQ(w->font().pointSizeF(), 11.0);
    }
    EXPECT_EQ(History()->font().family(), "ＭＳ ゴシック");
    EXPECT_EQ(History()->font().pointSizeF(), 10.0);
    // The face asked for by name is drawn with an installed Japanese Gothic face.
    QString drawn = QFontInfo(Caption(Figure::ThisPlay)->font()).family();
    EXPECT_TRUE(drawn.contains("Gothic") || drawn.contains("CJK")) << drawn.toStdString();
}

TEST_F(Layout, FormAndControlsPaintInTheirColours) {
    Open();
    // The point lies left of the tabs, which begin at 14, and of the captions, which begin at 15.
    // It is also between the tabs' bottom edge at 220 and the captions' top at 230.
    QImage picture = form->grab().toImage();
    // A spot of the form no control covers.
    EXPECT_EQ(QColor(picture.pixel(5, 225)), QColor(220, 225, 230));
    for (QWidget* w :
         std::initializer_list<QWidget*>{Caption(Figure::ThisPlay), FigureField(Figure::Count)}) {
        EXPECT_EQ(w->palette().color(QPalette::Window), QColor(240, 245, 255));
        EXPECT_EQ(w->palette().color(QPalette::WindowText), QColor(0, 10, 200));
    }
    // Qt's entry fields fill with Base and write with Text, so these roles are checked as well as
    // Window and WindowText.
    EXPECT_EQ(FigureField(Figure::ThisPlay)->palette().color(QPalette::Base),
              QColor(240, 245, 255));
    EXPECT_EQ(FigureField(Figure::ThisPlay)->palette().color(QPalette::Text), QColor(0, 10, 200));
}

}  // namespace
}  // namespace tovi::test
