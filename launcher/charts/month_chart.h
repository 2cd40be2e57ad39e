#pragma once
// A game's play time as one bar a month, the hours on the axis at the left and each month's name
// under its bar; a month without a play is a gap. More months than fit scroll sideways, and a
// new set of months shows its latest; the wheel and the arrow, Home and End keys move them too.
// Hovering a month tells its total and its number of plays.

#include <QWidget>
#include <vector>

#include "hour_scale.h"
#include "launcher/figures/play_months.h"

class QScrollBar;

namespace tovi {

class MonthChart : public QWidget {
public:
    explicit MonthChart(QWidget* parent = nullptr);

    // The months shown become these, scrolled to the latest.
    void SetMonths(std::vector<MonthFigures> months);
    const std::vector<MonthFigures>& Months() const { return months_; }
    const HourScale& Scale() const { return scale_; }
    QScrollBar* ScrollBar() const { return scroll_; }
    // The months whose bars stand wholly in view: the first and one past the last.
    std::pair<int, int> MonthsInView() const;
    // The middle of month k's bar as it stands now, in the chart's own coordinates.
    QPoint MonthCentre(int k) const;
    // What hovering month k says.
    static QString MonthText(const MonthFigures& month);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Where the bars stand, between the axis and the month names.
    QRect PlotRect() const;
    // The column of month k, as wide as a month's step, at the present scroll.
    QRect ColumnRect(int k) const;
    int MonthAt(const QPoint& at) const;
    void UpdateScrollRange();
    void SetHovered(int k);
    void PaintAxis(QPainter& painter, const QRect& plot) const;
    void PaintMonths(QPainter& painter, const QRect& plot) const;

    std::vector<MonthFigures> months_;
    HourScale scale_;
    QScrollBar* scroll_;
    int hovered_ = -1;
};

}  // namespace tovi
