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
    QSize itemSize{86, 20};

protected:
    QSize tabSizeHint(int) const override { return itemSize; }
    QSize minimumTabSizeHint(int) const override { return itemSize; }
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
};

QString Escaped(QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); }
QString Unescaped(QString text) { return text.replace(QStringLiteral("&&"), QStringLiteral("&")); }
}  // namespace

CGroupTab::CGroupTab() {
    setTabBar(new FixedTabBar);
    tabBar()->setExpanding(false);
    tabBar()->setUsesScrollButtons(true);
    tabBar()->setElideMode(Qt::ElideNone);
}

void CGroupTab::Create(const QRect& rect, QWidget* parent, int id) {
    setParent(parent);
    setGeometry(rect);
    SetControlId(this, id);
    show();
}

void CGroupTab::SetItemSize(const QSize& size) {
    static_cast<FixedTabBar*>(tabBar())->itemSize = size;
    tabBar()->updateGeometry();
}

int CGroupTab::InsertItem(int position, const QString& text) {
    // The tab's face is drawn by the tab control; the page itself holds nothing.
    return insertTab(position, new QWidget, Escaped(text));
}

void CGroupTab::SetItemText(int index, const QString& text) { setTabText(index, Escaped(text)); }

QString CGroupTab::ItemText(int index) const { return Unescaped(tabText(index)); }

void CGroupTab::contextMenuEvent(QContextMenuEvent* event) {
    if (!m_onRClick) {
        QTabWidget::contextMenuEvent(event);
        return;
    }
    event->accept();
    m_onRClick();
}

}  // namespace tovi
