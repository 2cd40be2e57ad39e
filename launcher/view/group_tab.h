#pragma once
// The group tabs: one tab per group, every tab the same fixed size with its name at the left,
// over one pane whose face the slot buttons stand on as the form's own controls. The pane never
// changes: a switch repaints the tabs, and the controls on the face repaint what they show.

#include <QTabBar>
#include <QWidget>
#include <functional>

class QStyleOptionTabWidgetFrame;

namespace tovi {

class GroupTab : public QWidget {
public:
    GroupTab();
    void Create(const QRect& rect, QWidget* parent, int id);
    void SetItemSize(const QSize& size);
    // The index of the new tab, or -1 when it could not be inserted. The text is shown as it
    // stands: an '&' in a group name is no mnemonic.
    int InsertItem(int position, const QString& text);
    void SetItemText(int index, const QString& text);
    QString ItemText(int index) const;
    int GetCurSel() const { return bar_->currentIndex(); }
    void SetCurSel(int index) { bar_->setCurrentIndex(index); }
    int count() const { return bar_->count(); }
    // The tabs themselves; their currentChanged tells of a switch.
    QTabBar* tabBar() const { return bar_; }
    // Told of a right click anywhere on the control, on a tab or on its face.
    void SetRightClickHandler(std::function<void()> handler) { onRightClick_ = std::move(handler); }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Ctrl+Tab and Ctrl+Shift+Tab reaching the tabs step to the next and the previous group,
    // round the ends, as on a tab control.
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void InitFrameOption(QStyleOptionTabWidgetFrame& option) const;
    // Places the tabs and the pane as a tab control of the style does.
    void LayOut();
    // The pane's edge along the tabs, where the style may join it to the selected tab.
    void UpdateJoin();

    QTabBar* bar_;
    QRect pane_;
    std::function<void()> onRightClick_;
};

}  // namespace tovi
