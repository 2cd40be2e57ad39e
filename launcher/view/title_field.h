#pragma once
// The title field to the right of each game button: read-only, centred, in the colours of its
// state (normal, chosen: the game the commands act on, playing: a manual-mode play runs).

#include <QLineEdit>

namespace tovi {

class TitleField : public QLineEdit {
public:
    enum class Style { Normal, Chosen, Playing };

    // The title field of slot index k (0 .. 14), at `rect` on the form, in the normal style; its
    // object name is "titleField<k>".
    TitleField(int k, QWidget* form, const QRect& rect);
    void SetStyle(Style style);
    Style CurrentStyle() const { return style_; }

private:
    Style style_ = Style::Normal;
};

}  // namespace tovi
