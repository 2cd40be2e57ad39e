// Choosing slots and groups by mouse: the first click selects, a second click on the checked
// button plays, and a tab switches the group and keeps the slot index.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHash>
#include <QPaintEvent>
#include <QPushButton>
#include <QRegion>
#include <QTabBar>
#include <QTest>

#include "launcher/view/game_button.h"
#include "launcher/view/group_tab.h"
#include "launcher/view/title_field.h"
#include "tests/support/window/command_harness.h"
#include "tests/support/window/view_harness.h"

namespace tovi::test {
namespace {

// Opens the window without a play running, so a click that asks for a play is only counted.
class Selection : public ViewHarness {};

// Slot 7 is filled in both group 0 and group 3, with no play in the first and one hour in the
// second, so a group switch at index 7 must change the title and the figures alike.
const std::vector<FixtureGame> kGames = {
    {0, 0, "ゲームA", "", {60}},
    {0, 4, "ゲームB", "", {120, 30}},
    {3, 7, "ゲームC", "", {3600}},
    {0, 7, "ゲームD", "", {}},
};

// The current slot and the checked button are separate states: slot 0 is current from the start,
// yet no button is checked (-1) and no field is styled until a click.
TEST_F(Selection, AtStartSlotZeroIsCurrentButNothingIsShownSelected) {
    Open(kGames);
    EXPECT_EQ(form->ChosenGroup(), 0);
    EXPECT_EQ(form->ChosenSlot(), 0);
    EXPECT_EQ(CheckedButton(), -1);
    EXPECT_EQ(SelectedFields(), 0);
    EXPECT_FALSE(form->SlotChosen());
    EXPECT_EQ(Title(0)->text(), "ゲームA");
    EXPECT_EQ(Title(4)->text(), "ゲームB");
    EXPECT_EQ(Title(1)->text(), "") << "an empty slot has an empty title";
}

TEST_F(Selection, FirstClickSelectsAndSecondClickOnTheCheckedButtonPlays) {
    Open(kGames);
    Click(0);
    EXPECT_EQ(PlaysAsked(), 0)
        << "the first click on button 0 selects it, though slot 0 was current";
    EXPECT_TRUE(form->SlotChosen());
    EXPECT_EQ(CheckedButton(), 0);
    EXPECT_EQ(StyleOf(0), TitleField::Style::Chosen);
    // Index 3 is the play count, padded to three characters. Slot 0 has the one play of 60
    // seconds; slot 4, clicked below, has two (120 and 30) and gives "  2".
    EXPECT_EQ(Statistics()[3], "  1");

    Click(0);
    EXPECT_EQ(PlaysAsked(), 1);
    EXPECT_EQ(form->ChosenSlot(), 0);
    EXPECT_EQ(CheckedButton(), 0);

    Click(4);
    EXPECT_EQ(PlaysAsked(), 1) << "a click on another button only selects";
    EXPECT_EQ(form->ChosenSlot(), 4);
    EXPECT_EQ(CheckedButton(), 4);
    EXPECT_EQ(StyleOf(0), TitleField::Style::Normal);
    EXPECT_EQ(StyleOf(4), TitleField::Style::Chosen);
    EXPECT_EQ(SelectedFields(), 1);
    EXPECT_EQ(Statistics()[3], "  2");
    Click(4);
    EXPECT_EQ(PlaysAsked(), 2);
}

TEST_F(Selection, APressDraggedOffLeavesNoButtonThatPlaysAnotherSlot) {
    Open(kGames);
    Click(0);
    // Pressed on button 4, released outside it: slot 4 is current, the check stays on 0.
    QWidget* four = Button(4);
    QTest::mousePress(four, Qt::LeftButton, {}, four->rect().center());
    // A release outside the button's rectangle makes no click in Qt, so the press alone has moved
    // the current slot and the check has not followed.
    QTest::mouseRelease(four, Qt::LeftButton, {}, QPoint(-20, -20));
    EXPECT_EQ(form->ChosenSlot(), 4);
    EXPECT_EQ(CheckedButton(), 0);
    // Button 0 is still checked here while slot 4 is current. If the check alone decided, this
    // click would count as a second click and ask for a play; it must select slot 0 again instead.
    Click(0);
    EXPECT_EQ(PlaysAsked(), 0) << "button 0 does not start slot 4's game";
    EXPECT_EQ(form->ChosenSlot(), 0);
    EXPECT_EQ(StyleOf(0), TitleField::Style::Chosen);
}

TEST_F(Selection, GroupSwitchKeepsTheSlotIndexAndShowsTheNewGroup) {
    Open(kGames);
    Click(7);
    // Slot 7 of group 0 holds a game without plays, which shows placeholders rather than zeros.
    EXPECT_EQ(Statistics(), QStringList({"***:**:**", "***:**:**", "***:**:**", "***"}));
    ClickTab(3);
    EXPECT_EQ(form->ChosenGroup(), 3);
    EXPECT_EQ(form->ChosenSlot(), 7);
    EXPECT_EQ(CheckedButton(), 7);
    EXPECT_EQ(StyleOf(7), TitleField::Style::Chosen);
    EXPECT_EQ(SelectedFields(), 1);
    EXPECT_EQ(Title(7)->text(), "ゲームC");
    EXPECT_EQ(Title(0)->text(), "");
    // A single play of 3600 seconds is the latest, the total and the average at once, so all three
    // read one hour.
    EXPECT_EQ(Statistics(), QStringList({"  1:00:00", "  1:00:00", "  1:00:00", "  1"}));
    EXPECT_EQ(Rows().size(), 1);
    ClickTab(5);  // an empty slot of another group: still index 7, selected
    EXPECT_EQ(form->ChosenSlot(), 7);
    EXPECT_EQ(StyleOf(7), TitleField::Style::Chosen);
    EXPECT_EQ(Statistics()[3], "***");
    EXPECT_TRUE(Rows().isEmpty());
}

// The region each watched widget has been painted over.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(std::initializer_list<QWidget*> widgets) {
        // Installing a filter gives the watch no ownership of the widgets; Qt drops the filter
        // when the watch is destroyed at the end of the test.
        for (QWidget* w : widgets) w->installEventFilter(this);
    }
    // A widget that was never painted has no entry, and value() then gives an empty region, which
    // is what the test checks for.
    QRegion Painted(QWidget* w) const { return painted_.value(w); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted_[static_cast<QWidget*>(watched)] += static_cast<QPaintEvent*>(event)->region();
        // Returning false lets the paint go on to the widget, so watching does not change what is
        // drawn.
        return false;
    }

private:
    // Regions add up over all paints since the watch was made, each in its widget's own
    // coordinates.
    QHash<QWidget*, QRegion> painted_;
};

TEST_F(Selection, AGroupSwitchRepaintsOnlyWhatChanges) {
    Open(kGames);
    Click(4);
    // Lets the paints still due from opening and from the click be delivered before the watch
    // starts; they would otherwise be counted as the switch's.
    QTest::qWait(20);
    GroupTab* tabs = Tabs();
    PaintWatch watch({tabs, Title(0), Title(12), Button(12)});
    ClickTab(3);
    QTest::qWait(20);
    EXPECT_FALSE(watch.Painted(Title(0)).isEmpty()) << "ゲームA gave way to nothing";
    EXPECT_TRUE(watch.Painted(Title(12)).isEmpty()) << "empty in both groups";
    EXPECT_TRUE(watch.Painted(Button(12)).isEmpty()) << "no picture in either";
    // The tabs' own face is painted again only under the tabs and the fields that changed.
    QRegion allowed = TabBar()->geometry().adjusted(-4, -4, 4, 4);
    // Between groups 0 and 3, slots 0 and 4 lose their titles and slot 7 changes from one game to
    // another; the other slots are empty in both. The fields' places are given in the form's
    // coordinates and mapped to those of the tabs, in which the painted region is measured.
    for (int k : {0, 4, 7})
        allowed += QRect(tabs->mapFrom(form, Title(k)->pos()), Title(k)->size());
    EXPECT_TRUE(watch.Painted(tabs).subtracted(allowed).isEmpty())
        << "painted beyond: " << watch.Painted(tabs).subtracted(allowed).boundingRect().y();
}

class SelectionDuringAPlay : public CommandHarness {};

TEST_F(SelectionDuringAPlay, WhileAManualPlayWaitsClicksAndTabsChangeNothing) {
    WriteGame("exit 0");
    Open(kGames);
    // In manual mode the play waits in a modal window even though the game itself exits at once,
    // which gives the steps below time to run.
    Slot(0, 0).SetMode(PlayMode::Manual);
    Click(0);
    bool seen = false;
    During(
        [&] {
            ASSERT_EQ(StyleOf(0), TitleField::Style::Playing);
            // The button swallows a press itself, whatever the window system lets through.
            QTest::mousePress(Button(4), Qt::LeftButton, {}, Button(4)->rect().center());
            EXPECT_FALSE(Button(4)->isDown());
            // The release completes the press above, so no half-finished click is left for the
            // next one.
            QTest::mouseRelease(Button(4), Qt::LeftButton, {}, Button(4)->rect().center());
            Click(4);
            // Button 0 is checked, so outside a play this click would ask for another one; the
            // count of 1 at the end shows that it did not.
            Click(0);
            ClickTab(3);
            EXPECT_EQ(form->ChosenSlot(), 0);
            EXPECT_EQ(form->ChosenGroup(), 0);
            EXPECT_EQ(Tabs()->CurrentIndex(), 0) << "the tab shows the group in play";
            EXPECT_EQ(CheckedButton(), 0);
            // Pressing the modal window's button ends the wait, and with it the play.
            QApplication::activeModalWidget()->findChild<QPushButton*>()->click();
        },
        seen);
    // This second click on button 0 starts the play, so the steps have to be handed to During
    // before it. Checking seen afterwards makes the test fail if they never ran.
    Click(0);
    EXPECT_TRUE(seen);
    EXPECT_EQ(PlaysAsked(), 1) << "only the click that started the play";
}

}  // namespace
}  // namespace tovi::test
