/*
 * Paints one row per game: title, bar and total time. SetGames stores the rows in the order given,
 * without sorting them, and finds the longest total, against which BarLength scales each bar.
 * Painting and BarLength both take their geometry from BarArea and RowHeight, so the reported
 * lengths match the pixels drawn. Sizes follow from the font and the number of rows, and nothing
 * is cached but the longest total.
 */
#include "group_chart.h"

#include <QPainter>
#include <algorithm>

#include "chart_colours.h"
#include "launcher/figures/span_text.h"
#include "platform/qt/qt_text.h"

namespace tovi {
namespace {
constexpr const char* kNoGames = "このグループにはゲームが登録されていません．";
constexpr const char* kNotPlayed = "***:**:**";  // as the statistics show a game not yet played

constexpr int kMargin = 8;
constexpr int kTitleWidth = 190;
constexpr int kTotalWidth = 86;
constexpr int kRowsAtLeast = 5;
}  // namespace

// Qt does not erase the background of an opaque widget, so paintEvent has to fill the whole
// rectangle itself.
GroupChart::GroupChart(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

QString GroupChart::TotalText(const GameTotal& game) {
    return QString::fromStdString(game.Played() ? HmsText(game.seconds) : kNotPlayed);
}

void GroupChart::SetGames(std::vector<GameTotal> games, int chosenPlace) {
    games_ = std::move(games);
    chosenPlace_ = chosenPlace;
    longest_ = 0;
    for (const GameTotal& game : games_)
        if (game.Played()) longest_ = std::max(longest_, game.seconds);
    // The number of rows decides the size hints, so the layout has to ask for them again; update()
    // alone would repaint at the old height.
    updateGeometry();
    update();
}

// A game's place is not its row: the list may be in another order, so the row is searched for.
int GroupChart::MarkedRow() const {
    for (std::size_t k = 0; k < games_.size(); ++k)
        if (games_[k].place == chosenPlace_) return static_cast<int>(k);
    return -1;
}

int GroupChart::RowHeight() const { return fontMetrics().height() + 8; }

// The corners are inclusive, which makes the bar 6 pixels lower than its row. In a very narrow
// widget the right edge stops at the left one, so the width never falls below 1.
QRect GroupChart::BarArea(int k) const {
    int top = kMargin + k * RowHeight();
    int left = kMargin + kTitleWidth + 8;
    int right = width() - kMargin - kTotalWidth - 8;
    return QRect(QPoint(left, top + 3), QPoint(std::max(left, right), top + RowHeight() - 4));
}

int GroupChart::BarLength(int k) const {
    const GameTotal& game = games_[static_cast<std::size_t>(k)];
    if (!game.Played() || game.seconds <= 0 || longest_ <= 0) return 0;
    double share = static_cast<double>(game.seconds) / static_cast<double>(longest_);
    // Rounded to the nearest pixel, but at least 1 so that a short play stays visible: in an area
    // 245 wide with a longest total of 7200 s, 1800 s gives 61 and 10 s gives 1 instead of 0.
    return std::max(1, static_cast<int>(BarArea(k).width() * share + 0.5));
}

void GroupChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), chart_colours::kBackground);
    if (games_.empty()) {
        painter.setPen(chart_colours::kFaintText);
        painter.drawText(rect(), Qt::AlignCenter, QString::fromUtf8(kNoGames));
        return;
    }
    QFont plain = font();
    QFont bold = font();
    bold.setBold(true);
    int marked = MarkedRow();
    for (int k = 0; k < static_cast<int>(games_.size()); ++k) {
        const GameTotal& game = games_[static_cast<std::size_t>(k)];
        bool chosen = k == marked;
        int top = kMargin + k * RowHeight();
        QRect row(kMargin / 2, top, width() - kMargin, RowHeight());
        if (chosen) painter.fillRect(row, chart_colours::kChosenRow);

        // The title as the launcher shows the chosen one: blue and bold.
        painter.setFont(chosen ? bold : plain);
        // This pen and the font set before it also serve the total at the end of the row. The font
        // must be set before the title is elided, since bold text is wider and is measured with
        // the painter's current font.
        painter.setPen(chosen          ? chart_colours::kStrongBar
                       : game.Played() ? chart_colours::kText
                                       : chart_colours::kFaintText);
        QRect title(kMargin, top, kTitleWidth, RowHeight());
        QString text = platform::FromCp932(game.title);
        painter.drawText(title, Qt::AlignLeft | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(text, Qt::ElideRight, title.width()));

        QRect area = BarArea(k);
        if (int length = BarLength(k); length > 0)
            painter.fillRect(QRect(area.left(), area.top(), length, area.height()),
                             chosen ? chart_colours::kStrongBar : chart_colours::kBar);
        QRect total(width() - kMargin - kTotalWidth, top, kTotalWidth, RowHeight());
        painter.drawText(total, Qt::AlignRight | Qt::AlignVCenter, TotalText(game));
    }
}

// As tall as its rows, so that in a scrolled pane every game can be reached.
QSize GroupChart::sizeHint() const {
    return QSize(kMargin * 2 + kTitleWidth + kTotalWidth + 260, minimumSizeHint().height());
}

QSize GroupChart::minimumSizeHint() const {
    // A short list still asks for the height of five rows; with rows of 24 pixels that is 136, and
    // 20 games ask for 496.
    int rows = std::max(kRowsAtLeast, static_cast<int>(games_.size()));
    return QSize(kMargin * 2 + kTitleWidth + kTotalWidth + 80, kMargin * 2 + RowHeight() * rows);
}

}  // namespace tovi
