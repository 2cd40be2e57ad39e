/*
 * Draws play time per month as a row of columns that scrolls sideways beside a fixed hours axis.
 * SetMonths stores the figures, picks the scale and scrolls to the end. PlotRect and ColumnRect
 * work out the geometry afresh from the widget size, the font and the scroll value, and painting,
 * hovering and tooltips share them, so what the mouse hits is what is drawn. Changes to the scroll
 * value or the hovered month end in a repaint.
 */
#include "month_chart.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>

#include "chart_colours.h"
#include "launcher/figures/span_text.h"

namespace tovi {
namespace {
constexpr const char* kHoursCaption = "(時間)";
constexpr const char* kMonthName = "%1月";
constexpr const char* kYearName = "%1年";
constexpr const char* kMonthPattern = "%1年%2月\nプレイ時間　%3\nプレイ回数　%4回";

constexpr int kAxisWidth = 56;  // the hours, right-aligned against the plot
constexpr int kRightMargin = 10;
constexpr int kPad = 6;    // between the axis and the first month, the last and the edge
constexpr int kStep = 36;  // one month
constexpr int kBarWidth = 24;
constexpr int kMonthsInHint = 12;

int Lines(const QWidget& widget, int n) { return widget.fontMetrics().height() * n; }
}  // namespace

MonthChart::MonthChart(QWidget* parent)
    : QWidget(parent), scroll_(new QScrollBar(Qt::Horizontal, this)) {
    // Without tracking, Qt reports mouse moves only while a button is held, and hovering would not
    // work.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    scroll_->setSingleStep(kStep);
    connect(scroll_, &QScrollBar::valueChanged, this, [this] {
        // The columns move under a resting mouse, so the hovered month may no longer be the one
        // beneath it; the next mouse move finds it again.
        hovered_ = -1;
        update();
    });
}

QString MonthChart::MonthText(const MonthFigures& month) {
    // Each arg() replaces the lowest-numbered marker left, so the calls must keep the order of the
    // pattern.
    return QString::fromUtf8(kMonthPattern)
        .arg(month.month.year)
        .arg(month.month.month)
        .arg(QString::fromStdString(HmsText(month.seconds)))
        .arg(month.plays);
}

void MonthChart::SetMonths(std::vector<MonthFigures> months) {
    months_ = std::move(months);
    std::int64_t longest = 0;
    for (const MonthFigures& month : months_) longest = std::max(longest, month.seconds);
    scale_ = HourScale::For(longest);
    hovered_ = -1;
    // The range depends on the number of months, so it is set after months_ and before the jump to
    // its end, which shows the last month. The bar sends no signal when its value stays the same,
    // hence the reset and the repaint made here as well.
    UpdateScrollRange();
    scroll_->setValue(scroll_->maximum());
    update();
}

QRect MonthChart::PlotRect() const {
    int top = Lines(*this, 1) + 8;
    // Below the plot lie the month names, the years and the scroll bar. With a height of 200 and
    // both the line and the bar 16 high, the plot runs from y = 24 to 146, 123 pixels.
    int bottom = height() - scroll_->sizeHint().height() - Lines(*this, 2) - 6;
    return QRect(QPoint(kAxisWidth, top), QPoint(width() - kRightMargin - 1, bottom));
}

// The column reaches from the top of the plot down through both label lines, so pointing at a
// month's name counts as pointing at the month. It is not clipped and may lie outside the plot:
// with a scroll value of 40, month 3 starts at x = 56 + 6 + 108 - 40 = 130.
QRect MonthChart::ColumnRect(int k) const {
    QRect plot = PlotRect();
    int x = plot.left() + kPad + k * kStep - scroll_->value();
    return QRect(x, plot.top(), kStep, height() - scroll_->sizeHint().height() - plot.top());
}

int MonthChart::MonthAt(const QPoint& at) const {
    QRect plot = PlotRect();
    if (at.x() < plot.left() || at.x() > plot.right() || at.y() < plot.top() ||
        at.y() >= height() - scroll_->sizeHint().height())
        return -1;
    int offset = at.x() - plot.left() - kPad + scroll_->value();
    // Tested before dividing: integer division rounds towards zero, so the padding left of the
    // first month (-5 / 36 = 0) would count as month 0.
    if (offset < 0) return -1;
    int k = offset / kStep;
    return k < static_cast<int>(months_.size()) ? k : -1;
}

// A half-open range of the columns wholly inside the plot; months cut by an edge are left out, and
// {0, 0} means none fits.
std::pair<int, int> MonthChart::MonthsInView() const {
    QRect plot = PlotRect();
    int first = -1;
    int end = 0;
    for (int k = 0; k < static_cast<int>(months_.size()); ++k) {
        QRect column = ColumnRect(k);
        if (column.left() >= plot.left() && column.right() <= plot.right()) {
            if (first < 0) first = k;
            end = k + 1;
        }
    }
    return {std::max(first, 0), end};
}

// A point just above the base line in the middle of the column; while it lies inside the plot,
// MonthAt gives k for it.
QPoint MonthChart::MonthCentre(int k) const {
    QRect column = ColumnRect(k);
    return QPoint(column.center().x(), PlotRect().bottom() - 2);
}

void MonthChart::UpdateScrollRange() {
    QRect plot = PlotRect();
    // 24 months need 12 + 864 = 876 pixels; in a plot 444 wide the scroll value then runs from 0
    // to 432, twelve months.
    int content = kPad * 2 + static_cast<int>(months_.size()) * kStep;
    // Read before setRange, which may clamp the value and change the maximum.
    bool atEnd = scroll_->value() == scroll_->maximum();
    scroll_->setRange(0, std::max(0, content - plot.width()));
    scroll_->setPageStep(std::max(plot.width(), kStep));
    // A picture that showed the latest month keeps showing it as the window changes size.
    if (atEnd) scroll_->setValue(scroll_->maximum());
    // Its room stays when it is not needed, so the bars never move up and down.
    scroll_->setVisible(scroll_->maximum() > 0);
}

void MonthChart::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    int h = scroll_->sizeHint().height();
    scroll_->setGeometry(kAxisWidth, height() - h, width() - kAxisWidth - kRightMargin, h);
    UpdateScrollRange();
}

void MonthChart::SetHovered(int k) {
    // Mouse moves arrive far more often than the month changes, so an unchanged month costs no
    // repaint.
    if (k == hovered_) return;
    hovered_ = k;
    update();
}

void MonthChart::mouseMoveEvent(QMouseEvent* event) {
    SetHovered(MonthAt(event->position().toPoint()));
    QWidget::mouseMoveEvent(event);
}

void MonthChart::leaveEvent(QEvent* event) {
    SetHovered(-1);
    QWidget::leaveEvent(event);
}

// The wheel and the keys move the months as they move the scroll bar itself.
void MonthChart::wheelEvent(QWheelEvent* event) { QCoreApplication::sendEvent(scroll_, event); }

void MonthChart::keyPressEvent(QKeyEvent* event) { QCoreApplication::sendEvent(scroll_, event); }

bool MonthChart::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    int k = MonthAt(help->pos());
    if (k < 0) {
        QToolTip::hideText();
        event->ignore();
    } else {
        // The column is given as the tip's area, so Qt hides the tip once the mouse leaves that
        // month.
        QToolTip::showText(help->globalPos(), MonthText(months_[static_cast<std::size_t>(k)]), this,
                           ColumnRect(k));
    }
    return true;
}

void MonthChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), chart_colours::kBackground);
    QRect plot = PlotRect();
    // A widget too low for the labels and the scroll bar leaves no room for a plot.
    if (plot.height() <= 0) return;
    PaintAxis(painter, plot);
    // The months slide under the axis, never over it.
    painter.setClipRect(QRect(plot.left(), 0, plot.width(), height()));
    PaintMonths(painter, plot);
}

void MonthChart::PaintAxis(QPainter& painter, const QRect& plot) const {
    int lineHeight = Lines(*this, 1);
    painter.setPen(chart_colours::kFaintText);
    painter.drawText(QRect(0, 2, kAxisWidth + 40, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromUtf8(kHoursCaption));
    for (int n = 0; n <= scale_.ticks; ++n) {
        // Multiplied before dividing, so rounding does not add up from tick to tick: with 123
        // pixels and 3 ticks the lines lie 0, 41, 82 and 123 above the base.
        int y = plot.bottom() - n * plot.height() / scale_.ticks;
        painter.setPen(n == 0 ? chart_colours::kFrame : chart_colours::kGrid);
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.setPen(chart_colours::kText);
        painter.drawText(QRect(0, y - lineHeight / 2, kAxisWidth - 6, lineHeight),
                         Qt::AlignRight | Qt::AlignVCenter,
                         QString::fromStdString(scale_.Label(n)));
    }
    painter.setPen(chart_colours::kFrame);
    painter.drawLine(plot.left(), plot.top(), plot.left(), plot.bottom());
}

void MonthChart::PaintMonths(QPainter& painter, const QRect& plot) const {
    int lineHeight = Lines(*this, 1);
    double top = static_cast<double>(scale_.Top());
    bool yearShown = false;
    for (int k = 0; k < static_cast<int>(months_.size()); ++k) {
        QRect column = ColumnRect(k);
        // Columns run from left to right, so those before the plot are skipped and the first one
        // beyond it ends the loop. Columns partly in view are drawn and cut by the clip set in
        // paintEvent.
        if (column.right() < plot.left()) continue;
        if (column.left() > plot.right()) break;
        const MonthFigures& month = months_[static_cast<std::size_t>(k)];
        if (month.seconds > 0) {
            // Scaled to the top tick, not to the longest month, so bars agree with the grid: 2700
            // s under a top of 5400 s in 123 pixels gives 62. A month with any play time gets at
            // least one pixel.
            int h = std::max(1, static_cast<int>(plot.height() * (month.seconds / top) + 0.5));
            QRect bar(column.left() + (kStep - kBarWidth) / 2, plot.bottom() - h + 1, kBarWidth, h);
            painter.fillRect(bar, k == hovered_ ? chart_colours::kStrongBar : chart_colours::kBar);
        }
        painter.setPen(k == hovered_ ? chart_colours::kStrongBar : chart_colours::kText);
        QRect name(column.left(), plot.bottom() + 3, kStep, lineHeight);
        painter.drawText(name, Qt::AlignCenter,
                         QString::fromUtf8(kMonthName).arg(month.month.month));
        // The year under each January, and under the first month wholly in view unless a
        // January follows it at once.
        bool firstInView = !yearShown && column.left() >= plot.left();
        // A view starting in October shows the year there and again under January. One starting in
        // December waits for January, since two years side by side would overlap.
        if (month.month.month == 1 || (firstInView && month.month.month < 12)) {
            painter.setPen(chart_colours::kFaintText);
            // The box is widened by a column on each side, as the year may need more than the 36
            // pixels of one month.
            painter.drawText(name.translated(0, lineHeight).adjusted(-kStep, 0, kStep, 0),
                             Qt::AlignCenter, QString::fromUtf8(kYearName).arg(month.month.year));
            yearShown = true;
        }
    }
}

QSize MonthChart::sizeHint() const {
    // Wide enough for twelve months without scrolling: 56 + 12 + 432 + 10 = 510, which leaves a
    // plot of 444 pixels, just what twelve months and their padding take.
    return QSize(kAxisWidth + kPad * 2 + kMonthsInHint * kStep + kRightMargin,
                 Lines(*this, 12) + scroll_->sizeHint().height());
}

QSize MonthChart::minimumSizeHint() const {
    return QSize(kAxisWidth + kPad * 2 + 4 * kStep + kRightMargin,
                 Lines(*this, 8) + scroll_->sizeHint().height());
}

}  // namespace tovi
