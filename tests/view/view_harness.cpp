/*
 * Opens a real main window on a catalogue written to a test folder, works it by mouse and reads
 * back what it shows. Open() builds the document, frame and view; the other helpers reach straight
 * into the view's widgets, so a test has to call Open() first. Clicks go through Qt's event
 * handling like a user's, while the readers only look at widget state and change nothing.
 */
#include "view_harness.h"

#include <QTabBar>
#include <QTest>

#include "launcher/view/game_button.h"
#include "launcher/view/group_tab.h"
#include "launcher/view/history_list.h"
#include "launcher/view/slot_chosen.h"
#include "launcher/view/stat_field.h"

namespace tovi::test {

// Starts each test from zero, so nothing an earlier test left in g_slotChosen is counted.
void ViewHarness::SetUp() { g_slotChosen = 0; }

void ViewHarness::Open(const std::vector<FixtureGame>& games,
                       const std::vector<std::string>& names) {
    // The catalogue has to be in the folder before the document is made for it.
    WriteCatalogue(folder, games, names);
    doc = std::make_unique<CToviDoc>(env.services, folder.Executable());
    frame = std::make_unique<CMainFrame>();
    view = new CountingView(*doc, playServices);
    frame->SetView(view);
    view->OnInitialUpdate();
    frame->show();
    // Mouse clicks need a window that is on screen. A failed ASSERT returns from this function
    // only, not from the test that called it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
}

void ViewHarness::Click(int slot) {
    // The index is not checked: slot must lie between 0 and kSlotsPerGroup - 1.
    QWidget* button = view->m_gameButtons[static_cast<std::size_t>(slot)];
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

void ViewHarness::ClickTab(int group) {
    QTabBar* bar = view->m_groupTab->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(group).center());
}

QStringList ViewHarness::Statistics() const {
    return {view->m_editThis->text(), view->m_editTotal->text(), view->m_editAvr->text(),
            view->m_editCount->text()};
}

QStringList ViewHarness::Rows() const {
    QStringList rows;
    for (int i = 0; i < view->m_histList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = view->m_histList->topLevelItem(i);
        // Columns keep their padding, as in "  1|2002-10-01,  9:05:07|  0:10:30".
        rows << item->text(0) + "|" + item->text(1) + "|" + item->text(2);
    }
    return rows;
}

int ViewHarness::CheckedButton() const {
    for (int k = 0; k < kSlotsPerGroup; ++k)
        if (view->m_gameButtons[static_cast<std::size_t>(k)]->isChecked()) return k;
    return -1;
}

CTitleField::Style ViewHarness::StyleOf(int slot) const {
    return view->m_titleFields[static_cast<std::size_t>(slot)]->CurrentStyle();
}

int ViewHarness::SelectedFields() const {
    int n = 0;
    // Each comparison adds 0 or 1, so chosen and playing fields both count.
    for (CTitleField* f : view->m_titleFields) n += f->CurrentStyle() != CTitleField::Style::Normal;
    return n;
}

}  // namespace tovi::test
