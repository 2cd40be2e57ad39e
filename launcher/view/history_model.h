#pragma once
// The rows of the history list: the plays shown, each row's texts made only when the list asks
// for them, which it does for the rows on screen.

#include <QAbstractTableModel>
#include <array>

#include "launcher/history/play_table.h"

namespace tovi {

struct HistoryColumn {
    const char* heading;  // UTF-8
    int width;
    Qt::Alignment alignment;
};

// Play number, start, play time. The first column is drawn left-aligned whatever it asks for, as
// report lists do.
const std::array<HistoryColumn, 3>& HistoryColumns();

class HistoryModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The rows become these plays, copied: the list never reads a slot that has changed since.
    void SetPlays(PlayTable::View plays);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    PlayTable plays_;
};

}  // namespace tovi
