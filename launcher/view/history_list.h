#pragma once
// The play history of the chosen game: a report list of play number, start and play time. Its
// rows come from a model that makes their texts as they are shown, so a list of 999 plays is
// filled as fast as one of a few.

#include <QTreeView>

#include "launcher/history/play_table.h"

namespace tovi {

class HistoryDelegate;
class HistoryModel;

class HistoryList : public QTreeView {
public:
    static constexpr int kWidth = 375;
    static constexpr int kHeight = 100;

    // At `at` on the form; its object name is "historyList".
    HistoryList(QWidget* form, const QPoint& at);
    // The rows become these plays, the first at the top.
    void SetPlays(PlayTable::View plays);
    // Does off the screen what the first rows shown do the first time only: looks up and draws the
    // glyphs the rows are painted with, and measures and paints a row.
    void PrepareRows();

private:
    HistoryModel* model_;
    HistoryDelegate* delegate_;
};

}  // namespace tovi
