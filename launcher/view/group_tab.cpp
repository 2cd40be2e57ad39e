#include "group_tab.h"

#include <QContextMenuEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>

#include "control_id.h"

namespace tovi {
namespace {
// Tabs of one fixed size, labels drawn from their left edge.
class FixedTabBar : public QTabBar {
public:
    void SetItemSize(const QSize& size) {
        itemSize_ = size;
        updateGeometry();
    }

protected:
    QSize tabSizeHint(int) const override { return itemSize_; }
    QSize minimumTabSizeHint(int) const override { return itemSize_; }
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        for (int i = 0; i < count(); ++i) {
            QStyleOptionTab tab;
            initStyleOption(&tab, i);
            painter.drawControl(QStyle::CE_TabBarTabShape, tab);
            QRect label = tab.rect.adjusted(6, 0, -3, 0);
            painter.save();
            painter.setClipRect(label);
            style()->drawItemText(
                &painter, label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                tab.palette, tab.state & QStyle::State_Enabled, tab.text, QPalette::WindowText);
            painter.restore();
        }
    }

private:
    QSize itemSize_{86, 20};
};

QString Escaped(QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); }
QString Unescaped(QString text) { return text.replace(QStringLiteral("&&"), QStringLiteral("&")); }
}  // namespace

GroupTab::GroupTab() {
    setTabBar(new FixedTabBar);
    tabBar()->setExpanding(false);
    tabBar()->setUsesScrollButtons(true);
    tabBar()->setElideMode(Qt::ElideNone);
}

void GroupTab::Create(const QRect& rect, QWidget* parent, int id) {
    setParent(parent);
    setGeometry(rect);
    SetControlId(this, id);
    show();
}

void GroupTab::SetItemSize(const QSize& size) {
    static_cast<FixedTabBar*>(tabBar())->SetItemSize(size);
}

int GroupTab::InsertItem(int position, const QString& text) {
    // The tab's face is drawn by the tab control; the page itself holds nothing.
    return insertTab(position, new QWidget, Escaped(text));
}

void GroupTab::SetItemText(int index, const QString& text) { setTabText(index, Escaped(text)); }

QString GroupTab::ItemText(int index) const { return Unescaped(tabText(index)); }

void GroupTab::contextMenuEvent(QContextMenuEvent* event) {
    if (!onRightClick_) {
        QTabWidget::contextMenuEvent(event);
        return;
    }
    event->accept();
    onRightClick_();
}

}  // namespace tovi
