#pragma once
// A group's games as horizontal bars of their total play time, the longest at the top; the
// chosen game's row is marked, and the games not yet played stand last, without a bar.

#include <QWidget>
#include <vector>

#include "launcher/figures/group_totals.h"

namespace tovi {

class GroupChart : public QWidget {
public:
    explicit GroupChart(QWidget* parent = nullptr);

    // `chosenPlace` is the place of the game to mark; -1 or a place of no game marks none.
    void SetGames(std::vector<GameTotal> games, int chosenPlace);
    const std::vector<GameTotal>& Games() const { return games_; }
    // The row marked as the chosen game's, counted from the top; -1 for none.
    int MarkedRow() const;
    // The length of row k's bar in pixels as it is drawn now; 0 for a row without one.
    int BarLength(int k) const;
    // The text beside row k's bar: its total, or the placeholder of a game not yet played.
    static QString TotalText(const GameTotal& game);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int RowHeight() const;
    QRect BarArea(int k) const;

    std::vector<GameTotal> games_;
    int chosenPlace_ = -1;
    std::int64_t longest_ = 0;
};

}  // namespace tovi
