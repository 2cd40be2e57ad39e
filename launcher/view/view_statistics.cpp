// The statistics and the history of the current slot.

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
    // The rows follow the play count alone; their texts are made as they are shown.
    histList_->SetPlays(doc_->CurrentSlot().Plays());
}

}  // namespace tovi
