// The form's controls, created in the order that stacks them: the slots above the tab's face.

#include "game_button.h"
#include "group_tab.h"
#include "history_list.h"
#include "launcher/res/control_ids.h"
#include "platform/qt/qt_text.h"
#include "stat_field.h"
#include "stat_label.h"
#include "title_field.h"
#include "tovi_view.h"

namespace tovi {

int CToviView::CreateControls() {
    CreateSlotControls();
    if (CreateGroupTab() == 0) return 0;
    CreateStatistics();
    return 1;
}

void CToviView::CreateSlotControls() {
    for (int k = 0; k < kSlotsPerGroup; ++k) {
        int x = 220 * (k % 3);
        int y = 40 + 32 * (k / 3);
        auto* button = new CGameButton;
        button->m_index = k;
        button->CreateAt(this, 30 + x, y);
        OnCtlColor(button, CtlColor::Static);
        // Each new control goes beneath those before it, so the slots stand above the tab.
        button->lower();
        m_gameButtons[static_cast<std::size_t>(k)] = button;
        auto* title = new CTitleField;
        title->m_index = k;
        title->CreateAt(this, 90 + x, y, 160, 32);
        title->lower();
        m_titleFields[static_cast<std::size_t>(k)] = title;
    }
}

int CToviView::CreateGroupTab() {
    m_groupTab = new CGroupTab;
    m_groupTab->Create(QRect(QPoint(14, 5), QPoint(705, 219)), this, res::IDC_TAB00);
    m_groupTab->lower();
    m_groupTab->SetItemSize(QSize(86, 20));
    for (int g = 0; g < kGroupCount; ++g) {
        QString name = platform::FromCp932(m_pDoc->m_szGroupName[static_cast<std::size_t>(g)]);
        if (m_groupTab->InsertItem(g, name) < 0) return 0;
    }
    return 1;
}

void CToviView::CreateStatistics() {
    struct Row {
        CStatLabel* CToviView::*label;
        CStatField* CToviView::*field;
        const char* caption;
        int y;
        int id;
    };
    static constexpr Row kRows[] = {
        {&CToviView::m_labelThis, &CToviView::m_editThis, "今回のプレイ時間", 230,
         res::IDC_EDIT_THIS},
        {&CToviView::m_labelTotal, &CToviView::m_editTotal, "合計プレイ時間", 255,
         res::IDC_EDIT_TOTAL},
        {&CToviView::m_labelAvr, &CToviView::m_editAvr, "平均プレイ時間", 280, res::IDC_EDIT_AVR},
        {&CToviView::m_labelCount, &CToviView::m_editCount, "全プレイ回数", 305,
         res::IDC_EDIT_COUNT},
    };
    for (const Row& row : kRows) {
        auto* label = new CStatLabel;
        label->Create(QString::fromUtf8(row.caption), QRect(15, row.y, 150, 25), this,
                      res::IDC_STATIC);
        OnCtlColor(label, CtlColor::Static);
        label->lower();
        this->*row.label = label;
    }
    for (const Row& row : kRows) {
        auto* field = new CStatField;
        field->CreateAt(165, row.y, 150, 25, this, row.id);
        // Read-only edits take the static colours.
        OnCtlColor(field, CtlColor::Static);
        field->lower();
        this->*row.field = field;
    }
    m_histList = new CHistoryList;
    m_histList->CreateAt(this, 330, 230, res::IDC_HIST_LIST);
    m_histList->lower();
}

}  // namespace tovi
