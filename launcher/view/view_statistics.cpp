// The statistics and the history of the current slot.

#include <cstdio>

#include "history_list.h"
#include "stat_field.h"
#include "tovi_view.h"

namespace tovi {
namespace {
QString Text(const std::string& ascii) { return QString::fromLatin1(ascii.c_str()); }
}  // namespace

void ToviView::ShowSlotPlays() {
    ShowStatistics();
    ShowHistory();
}

void ToviView::ShowStatistics() {
    if (!slotChosen_ || !Field(Statistic::ThisPlay)) return;
    const GameSlot& slot = doc_->CurrentSlot();
    int n = slot.PlayCount();
    if (slot.IsRegistered() && n > 0) {
        Field(Statistic::ThisPlay)->setText(Text(doc_->FormatPlayTime(n)));
        Field(Statistic::Total)->setText(Text(doc_->FormatTotalTime(n)));
        Field(Statistic::Average)->setText(Text(doc_->FormatAverageTime(n)));
        Field(Statistic::Count)->setText(Text(doc_->FormatPlayCount()));
    } else {
        for (Statistic s : {Statistic::ThisPlay, Statistic::Total, Statistic::Average})
            Field(s)->setText(QStringLiteral("***:**:**"));
        Field(Statistic::Count)->setText(QStringLiteral("***"));
    }
}

void ToviView::ShowHistory() {
    if (!slotChosen_ || !histList_) return;
    int n = doc_->CurrentSlot().PlayCount();
    QList<QStringList> rows;
    rows.reserve(n > 0 ? n : 0);
    for (int i = 0; i < n; ++i) {
        char number[16];
        std::snprintf(number, sizeof number, "%3d", i + 1);
        rows.append({QString::fromLatin1(number), Text(doc_->FormatStartStamp(i + 1)),
                     Text(doc_->FormatPlayTime(i + 1))});
    }
    histList_->SetRows(rows);
}

}  // namespace tovi
