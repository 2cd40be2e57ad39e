#pragma once
// The title field to the right of each game button: read-only, centred, in the colours of its
// state (normal, selected: the current slot, playing: a manual-mode play runs).

#include <QColor>
#include <QLineEdit>

namespace tovi {

class TitleField : public QLineEdit {
public:
    enum class Style { Normal, Selected, Playing };

    // The title field of slot index k (0 .. 14).
    explicit TitleField(int k) : index_(k) {}
    int Index() const { return index_; }
    // Places the field on the parent and gives it the normal style.
    void CreateAt(QWidget* parent, int x, int y, int width, int height);
    void SetNormalStyle() { ApplyStyle(Style::Normal); }
    void SetSelectedStyle() { ApplyStyle(Style::Selected); }
    void SetPlayingStyle() { ApplyStyle(Style::Playing); }
    Style CurrentStyle() const { return style_; }

private:
    void ApplyStyle(Style style);
    int index_;
    Style style_ = Style::Normal;
};

}  // namespace tovi
