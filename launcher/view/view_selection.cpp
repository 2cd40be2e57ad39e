// Choosing the current slot and group, and showing the current group's slots.

#include "game_button.h"
#include "group_tab.h"
#include "platform/qt/qt_text.h"
#include "title_field.h"
#include "tovi_view.h"

namespace tovi {
namespace {
bool IsSlotIndex(int k) { return k >= 0 && k < kSlotsPerGroup; }
}  // namespace

int ToviView::SelectSlot(int k) {
    if (!IsSlotIndex(k)) return doc_->CurrentSlotIndex();
    TitleFieldAt(doc_->CurrentSlotIndex())->SetNormalStyle();
    doc_->SelectSlot(k);
    TitleFieldAt(k)->SetSelectedStyle();
    return k;
}

void ToviView::ShowSlotTitle(int k) {
    if (!IsSlotIndex(k) || !TitleFieldAt(k)) return;
    const GameSlot& slot = doc_->Slot(doc_->CurrentGroup(), k);
    QString title = platform::FromCp932(slot.Title());
    // A field that already shows the title is left alone: setting it again would repaint it.
    if (TitleFieldAt(k)->text() != title) TitleFieldAt(k)->setText(title);
}

void ToviView::ShowSlotIcon(int k) {
    if (!IsSlotIndex(k) || !GameButtonAt(k)) return;
    GameButtonAt(k)->SetIcon(doc_->Slot(doc_->CurrentGroup(), k).Icon());
}

void ToviView::ShowGroupTitles() {
    for (int k = 0; k < kSlotsPerGroup; ++k) ShowSlotTitle(k);
}

void ToviView::ShowGroupIcons() {
    doc_->LoadGroupIcons(doc_->CurrentGroup());
    for (int k = 0; k < kSlotsPerGroup; ++k) ShowSlotIcon(k);
}

void ToviView::OnClickGroupTab() {
    if (PlayInProgress()) {
        // The group in play stays shown: what the tab shows is what the commands act on.
        groupTab_->SetCurSel(doc_->CurrentGroup());
        return;
    }
    int selected = groupTab_->GetCurSel();
    if (selected < 0 || selected >= kGroupCount || selected == doc_->CurrentGroup()) return;
    doc_->EnterProgramFolder();
    doc_->SelectGroup(selected);
    ShowGroupTitles();
    ShowGroupIcons();
    ShowSlotPlays();
}

bool ToviView::OnGameButtonPressed(int k, bool checked) {
    slotChosen_ = true;
    if (PlayInProgress()) return false;
    // The checked button stands for the current slot: a click on it plays. A check left
    // behind by a press that was dragged off another button does not, so a click never plays
    // a game other than the one it selects.
    if (checked && doc_->CurrentSlotIndex() == k) {
        OnPlay();
        return false;
    }
    SelectSlot(k);
    ShowSlotPlays();
    return true;
}

void ToviView::OnButtonChecked(int k) {
    if (!IsSlotIndex(k)) return;
    if (PlayInProgress()) {
        // The check stays on the slot in play.
        if (k != doc_->CurrentSlotIndex()) GameButtonAt(doc_->CurrentSlotIndex())->setChecked(true);
        return;
    }
    bool shown = slotChosen_ && k == doc_->CurrentSlotIndex() &&
                 TitleFieldAt(k)->CurrentStyle() != TitleField::Style::Normal;
    if (shown) return;  // a click has selected it already
    slotChosen_ = true;
    SelectSlot(k);
    ShowSlotPlays();
}

}  // namespace tovi
