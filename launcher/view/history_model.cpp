/*
 * Turns a copy of the plays into table cells for a view, formatting each text only when data is
 * called for that cell. The column table sets how many columns there are, so the counts, the
 * bounds checks and the header follow it.
 */
#include "history_model.h"

#include "figure_texts.h"

namespace tovi {

const std::array<HistoryColumn, 3>& HistoryColumns() {
    static const std::array<HistoryColumn, 3> kColumns = {{
        {"プレイ回数", 80, Qt::AlignLeft | Qt::AlignVCenter},
        {"開　始　日　時", 155, Qt::AlignCenter},
        {"プ レ イ 時 間", 105, Qt::AlignCenter},
    }};
    return kColumns;
}

void HistoryModel::SetPlays(PlayTable::View plays) {
    beginResetModel();
    // Must stay between the begin and end calls: attached views drop their old indexes at the
    // reset and then read the new row count.
    plays_ = plays.Copy();
    endResetModel();
}

int HistoryModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells have no children; a tree view asks this of rows too.
    return parent.isValid() ? 0 : static_cast<int>(plays_.size());
}

int HistoryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(HistoryColumns().size());
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    auto column = static_cast<std::size_t>(index.column());
    if (role == Qt::TextAlignmentRole) return QVariant(HistoryColumns()[column].alignment);
    if (role != Qt::DisplayRole) return {};
    PlayRecord play = plays_[static_cast<std::size_t>(index.row())];
    switch (column) {
        case 0:
            return QString::fromLatin1(FormatCountText(index.row() + 1));
        case 1:
            return QString::fromLatin1(FormatStartText(play.start));
        // Column 2 lands here, as would a column added later without its own case.
        default:
            return QString::fromLatin1(FormatHmsText(play.duration));
    }
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    const HistoryColumn& column = HistoryColumns()[static_cast<std::size_t>(section)];
    if (role == Qt::DisplayRole) return QString::fromUtf8(column.heading);
    if (role == Qt::TextAlignmentRole) return QVariant(column.alignment);
    return {};
}

}  // namespace tovi
