#pragma once
// The colours the form paints with, for the desktop's palette. Under a light palette they are
// the form's own, as they have always been. Under a dark one (its window colour's lightness
// below 128) the form, the captions, the figures, the history list and the titles' normal state
// take the palette's window, base and text colours, and the chosen and playing titles keep
// their colours on the base colour, lightened where they would stand out from it less than
// 3:1. The game buttons keep their light ground, on which the games' icons were drawn.

#include <QColor>
#include <QPalette>
#include <array>
#include <optional>

namespace tovi {

// A title field in one of its states.
struct TitleLook {
    QColor text;
    bool bold = false;
    QColor background;
};

// A control's ground and text, painted over the colours it inherits; none: the palette's own.
struct ControlColours {
    QColor ground;
    QColor text;
};

struct FormColours {
    QColor form;
    // The captions and the figures.
    std::optional<ControlColours> statics;
    ControlColours buttons;
    std::optional<ControlColours> list;
    // Normal, chosen and playing, in the order of TitleField::Style.
    std::array<TitleLook, 3> titles;
};

bool IsDarkPalette(const QPalette& palette);
FormColours FormColoursFor(const QPalette& palette);
// How far two colours stand apart, as the ratio of their relative luminances (each plus 0.05):
// 1 for the same, 21 for black and white.
double ContrastRatio(const QColor& a, const QColor& b);

}  // namespace tovi
