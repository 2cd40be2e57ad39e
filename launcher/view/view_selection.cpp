// Choosing the current slot and group, and showing the current group's slots.

#include "game_button.h"
#include "group_tab.h"
#include "launcher/history/game_slot.h"
#include "platform/qt/qt_text.h"
#include "slot_chosen.h"
#include "title_field.h"
#include "tovi_view.h"

namespace tovi {
namespace {
std::size_t At(int index) { return static_cast<std::size_t>(index); }
bool IsSlotIndex(int index) { return index >= 0 && index < kSlotsPerGroup; }
}  // namespace

int CToviView::SelectSlot(int index) {
    if (!IsSlotIndex(index)) return m_pDoc->m_nCurSlot;
    if (IsSlotIndex(m_pDoc->m_nCurSlot)) m_titleFields[At(m_pDoc->m_nCurSlot)]->SetNormalStyle();
    m_pDoc->m_nCurSlot = index;
    m_titleFields[At(index)]->SetSelectedStyle();
    return index;
}

void CToviView::ShowSlotTitle() {
    int k = m_pDoc->m_nCurSlot;
    if (!IsSlotIndex(k) || !m_titleFields[At(k)]) return;
    m_titleFields[At(k)]->setText(platform::FromCp932(m_pDoc->CurrentSlot().m_szTitle));
}

void CToviView::ShowSlotIcon() {
    int k = m_pDoc->m_nCurSlot;
    if (!IsSlotIndex(k) || !m_gameButtons[At(k)]) return;
    m_gameButtons[At(k)]->SetIcon(m_pDoc->CurrentSlot().m_hIcon);
}

void CToviView::ShowGroupTitles() {
    int saved = m_pDoc->m_nCurSlot;
    for (int k = 0; k < kSlotsPerGroup; ++k) {
        m_pDoc->m_nCurSlot = k;
        ShowSlotTitle();
    }
    m_pDoc->m_nCurSlot = saved;
}

void CToviView::ShowGroupIcons() {
    m_pDoc->LoadGroupIcons();
    int saved = m_pDoc->m_nCurSlot;
    for (int k = 0; k < kSlotsPerGroup; ++k) {
        m_pDoc->m_nCurSlot = k;
        ShowSlotIcon();
    }
    m_pDoc->m_nCurSlot = saved;
}

void CToviView::OnClickGroupTab() {
    if (PlayInProgress()) {
        // The group in play stays shown: what the tab shows is what the commands act on.
        m_groupTab->SetCurSel(m_pDoc->m_nCurGroup);
        return;
    }
    int selected = m_groupTab->GetCurSel();
    if (selected < 0 || selected >= kGroupCount || selected == m_pDoc->m_nCurGroup) return;
    m_pDoc->EnterProgramFolder();
    m_pDoc->m_nCurGroup = selected;
    ShowGroupTitles();
    ShowGroupIcons();
    ShowStatistics();
    ShowHistory();
}

void CToviView::OnButtonChecked(int index) {
    if (!IsSlotIndex(index)) return;
    if (PlayInProgress()) {
        // The check stays on the slot in play.
        if (IsSlotIndex(m_pDoc->m_nCurSlot) && index != m_pDoc->m_nCurSlot)
            m_gameButtons[At(m_pDoc->m_nCurSlot)]->setChecked(true);
        return;
    }
    bool shown = g_slotChosen && index == m_pDoc->m_nCurSlot &&
                 m_titleFields[At(index)]->CurrentStyle() != CTitleField::Style::Normal;
    if (shown) return;  // a click has selected it already
    g_slotChosen = 1;
    SelectSlot(index);
    ShowStatistics();
    ShowHistory();
}

}  // namespace tovi
