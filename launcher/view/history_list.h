#pragma once
// The play history of the current slot: a report list of play number, start and play time.

#include <QTreeWidget>

namespace tovi {

class HistoryList : public QTreeWidget {
public:
    static constexpr int kWidth = 375;
    static constexpr int kHeight = 100;

    HistoryList() = default;
    virtual bool CreateAt(QWidget* parent, int x, int y, int id);
    // Replaces every row; each row is (number, start, play time).
    void SetRows(const QList<QStringList>& rows);
};

}  // namespace tovi
