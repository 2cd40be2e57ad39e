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

// The order is the stacking order, since each step lowers its controls beneath the earlier ones.
// When the tab fails, the statistics and history are not created and their pointers stay null.
bool ToviView::CreateControls() {
    CreateSlotControls();
    if (!CreateGroupTab()) return false;
    CreateStatistics();
    return true;
}

void ToviView::CreateSlotControls() {
    for (int k = 0; k < kSlotsPerGroup; ++k) {
        // Three columns 220 pixels apart and rows 32 apart, filled left to right. Slot 7 is column
        // 1, row 2: x = 220, y = 104, so its button stands at 250 and its title at 310.
        int x = 220 * (k % 3);
        int y = 40 + 32 * (k / 3);
        auto* button = new GameButton(k);
        button->CreateAt(this, 30 + x, y);
        OnCtlColor(button, CtlColor::Static);
        // Each new control goes beneath those before it, so the slots stand above the tab.
        button->lower();
        gameButtons_[Index(k)] = button;
        auto* title = new TitleField(k);
        title->CreateAt(this, 90 + x, y, 160, 32);
        title->lower();
        titleFields_[Index(k)] = title;
    }
}

bool ToviView::CreateGroupTab() {
    groupTab_ = new GroupTab;
    // A QRect built from two points includes both corners, so the tab is 692 by 215 pixels.
    groupTab_->Create(QRect(QPoint(14, 5), QPoint(705, 219)), this, res::IDC_TAB00);
    groupTab_->lower();
    groupTab_->SetItemSize(QSize(86, 20));
    for (int g = 0; g < kGroupCount; ++g) {
        // Group names are held as CP932 bytes and converted for display; a negative index from the
        // insertion ends the setup.
        if (groupTab_->InsertItem(g, platform::FromCp932(doc_->GroupName(g))) < 0) return false;
    }
    return true;
}

void ToviView::CreateStatistics() {
    struct Row {
        const char* caption;
        int y;
        int id;
    };
    // In the order of Statistic.
    static constexpr Row kRows[kStatisticCount] = {
        {"今回のプレイ時間", 230, res::IDC_EDIT_THIS},
        {"合計プレイ時間", 255, res::IDC_EDIT_TOTAL},
        {"平均プレイ時間", 280, res::IDC_EDIT_AVR},
        {"全プレイ回数", 305, res::IDC_EDIT_COUNT},
    };
    // The index is the Statistic value, by which Label() and Field() look the controls up: Total
    // is 1, at y = 255. The last row ends at 305 + 25 = 330, the height of kMinClient, so a
    // further row would need a taller minimum.
    for (std::size_t i = 0; i < kStatisticCount; ++i) {
        auto* label = new StatLabel;
        label->Create(QString::fromUtf8(kRows[i].caption), QRect(15, kRows[i].y, 150, 25), this,
                      res::IDC_STATIC);
        OnCtlColor(label, CtlColor::Static);
        label->lower();
        labels_[i] = label;
    }
    for (std::size_t i = 0; i < kStatisticCount; ++i) {
        auto* field = new StatField;
        field->CreateAt(165, kRows[i].y, 150, 25, this, kRows[i].id);
        // Read-only edits take the static colours.
        OnCtlColor(field, CtlColor::Static);
        field->lower();
        fields_[i] = field;
    }
    histList_ = new HistoryList;
    histList_->CreateAt(this, 330, 230, res::IDC_HIST_LIST);
    histList_->lower();
}

}  // namespace tovi
