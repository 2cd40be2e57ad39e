#pragma once
// The title field to the right of each game button: read-only, centred, in the colours of its
// state (normal, selected: the current slot, playing: a manual-mode play runs).

#include <QColor>
#include <QLineEdit>

namespace tovi {

class CTitleField : public QLineEdit {
public:
    enum class Style { Normal, Selected, Playing };

    CTitleField() = default;
    // Places the field on the parent and gives it the normal style.
    void CreateAt(QWidget* parent, int x, int y, int width, int height);
    void SetNormalStyle() { ApplyStyle(Style::Normal); }
    void SetSelectedStyle() { ApplyStyle(Style::Selected); }
    void SetPlayingStyle() { ApplyStyle(Style::Playing); }
    Style CurrentStyle() const { return m_style; }

    int m_index = 0;  // slot index 0 .. 14, set before creation

private:
    void ApplyStyle(Style style);
    Style m_style = Style::Normal;
};

}  // namespace tovi
