#pragma once
// The group tabs: one tab per group, every tab the same fixed size with its name at the left.
// The slot buttons stand on the tab's face as the form's own controls, not as pages.

#include <QTabWidget>
#include <functional>

namespace tovi {

class GroupTab : public QTabWidget {
public:
    GroupTab();
    void Create(const QRect& rect, QWidget* parent, int id);
    void SetItemSize(const QSize& size);
    // The index of the new tab, or -1 when it could not be inserted. The text is shown as it
    // stands: an '&' in a group name is no mnemonic.
    int InsertItem(int position, const QString& text);
    void SetItemText(int index, const QString& text);
    QString ItemText(int index) const;
    int GetCurSel() const { return currentIndex(); }
    void SetCurSel(int index) { setCurrentIndex(index); }
    // Told of a right click anywhere on the control, on a tab or on its face.
    void SetRightClickHandler(std::function<void()> handler) { onRightClick_ = std::move(handler); }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    std::function<void()> onRightClick_;
};

}  // namespace tovi
