#pragma once
// The group tabs: one tab per group, every tab the same fixed size with its name at the left,
// over one pane whose face the slot buttons stand on as the form's own controls. The pane never
// changes: a switch repaints the tabs, and the controls on the face repaint what they show.
// It tells which group was chosen, by a click or a key, and when it is right-clicked.

#include <QTabBar>
#include <QWidget>

class QStyleOptionTabWidgetFrame;

namespace tovi {

class GroupTab : public QWidget {
    Q_OBJECT
public:
    // At `rect` on the form; its object name is "groupTabs".
    GroupTab(QWidget* form, const QRect& rect);
    void SetTabSize(const QSize& size);
    // Adds a tab after the others. The text is shown as it stands: an '&' in a group name is no
    // mnemonic.
    void AddTab(const QString& text);
    void SetTabText(int index, const QString& text);
    QString TabText(int index) const;
    int CurrentIndex() const { return bar_->currentIndex(); }
    void SetCurrentIndex(int index) { bar_->setCurrentIndex(index); }
    int Count() const { return bar_->count(); }
    // What every tab says when pointed at while a play holds the group shown; empty: each tab
    // its own tip.
    void SetHeldTip(const QString& tip);

signals:
    // The tab of group `index` became the selected one.
    void groupChosen(int index);
    // A right click anywhere on the control, on a tab (selected first) or on its face.
    void menuRequested();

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
};

}  // namespace tovi
