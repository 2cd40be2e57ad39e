#include "group_tab.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QToolTip>

namespace tovi {
namespace {
QString Escaped(QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); }
QString Unescaped(QString text) { return text.replace(QStringLiteral("&&"), QStringLiteral("&")); }

// Tabs of one fixed size, labels drawn from their left edge. A name too long for its tab shows
// its beginning cut with "…", and the whole name as the tab's tip; one that fits has no tip.
class FixedTabBar : public QTabBar {
public:
    explicit FixedTabBar(QWidget* parent) : QTabBar(parent) {}
    void SetItemSize(const QSize& size) {
        itemSize_ = size;
        updateGeometry();
        UpdateTips();
    }
    void SetHeldTip(const QString& tip) { heldTip_ = tip; }
    // The tips of the names cut, after a name or the font changed.
    void UpdateTips() {
        for (int i = 0; i < count(); ++i) {
            QString name = Unescaped(tabText(i));
            setTabToolTip(i, Shown(name) == name ? QString() : name);
        }
    }

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::ToolTip && !heldTip_.isEmpty()) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), heldTip_, this);
            return true;
        }
        return QTabBar::event(event);
    }
    void changeEvent(QEvent* event) override {
        QTabBar::changeEvent(event);
        if (event->type() == QEvent::FontChange) UpdateTips();
    }
    void tabInserted(int index) override {
        QTabBar::tabInserted(index);
        UpdateTips();
    }
    QSize tabSizeHint(int) const override { return itemSize_; }
    QSize minimumTabSizeHint(int) const override { return itemSize_; }
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        for (int i = 0; i < count(); ++i) {
            QStyleOptionTab tab;
            initStyleOption(&tab, i);
            tab.features |= QStyleOptionTab::HasFrame;  // the tabs stand on the pane's frame
            painter.drawControl(QStyle::CE_TabBarTabShape, tab);
            QRect label = LabelRect(tab.rect);
            painter.save();
            painter.setClipRect(label);
            // The name as it stands, an '&' included: no mnemonic.
            style()->drawItemText(&painter, label, Qt::AlignLeft | Qt::AlignVCenter, tab.palette,
                                  tab.state & QStyle::State_Enabled, Shown(Unescaped(tab.text)),
                                  QPalette::WindowText);
            painter.restore();
        }
    }

private:
    static QRect LabelRect(const QRect& tab) { return tab.adjusted(6, 0, -3, 0); }
    // The name as its tab's label holds it.
    QString Shown(const QString& name) const {
        return fontMetrics().elidedText(name, Qt::ElideRight,
                                        LabelRect(QRect(QPoint(), itemSize_)).width());
    }

    QSize itemSize_{86, 20};
    QString heldTip_;
};
}  // namespace

GroupTab::GroupTab(QWidget* form, const QRect& rect) : QWidget(form), bar_(new FixedTabBar(this)) {
    setObjectName(QStringLiteral("groupTabs"));
    bar_->setExpanding(false);
    bar_->setUsesScrollButtons(true);
    bar_->setElideMode(Qt::ElideNone);
    connect(bar_, &QTabBar::currentChanged, this, [this](int index) {
        UpdateJoin();
        emit groupChosen(index);
    });
    setGeometry(rect);
    LayOut();
}

void GroupTab::SetTabSize(const QSize& size) {
    static_cast<FixedTabBar*>(bar_)->SetItemSize(size);
    LayOut();
}

void GroupTab::AddTab(const QString& text) {
    bar_->addTab(Escaped(text));
    LayOut();
}

void GroupTab::SetTabText(int index, const QString& text) {
    bar_->setTabText(index, Escaped(text));
    static_cast<FixedTabBar*>(bar_)->UpdateTips();
}

void GroupTab::SetHeldTip(const QString& tip) { static_cast<FixedTabBar*>(bar_)->SetHeldTip(tip); }

QString GroupTab::TabText(int index) const { return Unescaped(bar_->tabText(index)); }

void GroupTab::InitFrameOption(QStyleOptionTabWidgetFrame& option) const {
    option.initFrom(this);
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    option.shape = bar_->shape();
    option.leftCornerWidgetSize = QSize(0, 0);  // no corner widgets: the tabs start at the left
    option.rightCornerWidgetSize = QSize(0, 0);
    option.tabBarSize = bar_->sizeHint().boundedTo(size());
    option.tabBarRect = bar_->geometry();
    int current = bar_->currentIndex();
    if (current >= 0) option.selectedTabRect = bar_->tabRect(current).translated(bar_->pos());
}

void GroupTab::LayOut() {
    QStyleOptionTabWidgetFrame option;
    InitFrameOption(option);
    bar_->setGeometry(style()->subElementRect(QStyle::SE_TabWidgetTabBar, &option, this));
    InitFrameOption(option);
    pane_ = style()->subElementRect(QStyle::SE_TabWidgetTabPane, &option, this);
    update();
}

void GroupTab::UpdateJoin() {
    int edge = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) + 2;
    update(QRect(pane_.left(), pane_.top() - 2, pane_.width(), edge + 2));
}

void GroupTab::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame option;
    InitFrameOption(option);
    option.rect = pane_;
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, option);
}

void GroupTab::resizeEvent(QResizeEvent*) { LayOut(); }

void GroupTab::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) LayOut();
}

void GroupTab::keyPressEvent(QKeyEvent* event) {
    bool step = (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
                event->modifiers() & Qt::ControlModifier && Count() > 1;
    if (!step) {
        event->ignore();
        return;
    }
    bool back = event->key() == Qt::Key_Backtab || event->modifiers() & Qt::ShiftModifier;
    SetCurrentIndex((CurrentIndex() + (back ? Count() - 1 : 1)) % Count());
}

void GroupTab::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    // A right click on a tab selects it first, as a click does, so the group menu acts on the
    // group clicked; one on the face keeps the selection.
    int tab = bar_->tabAt(bar_->mapFrom(this, event->pos()));
    if (tab >= 0) SetCurrentIndex(tab);
    emit menuRequested();
}

}  // namespace tovi
