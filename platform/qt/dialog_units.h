#pragma once
// Dialog-unit geometry on Qt: a dialog template's units turned into pixels with the metrics of
// the dialog's font (x · average character width / 4, y · character height / 8).

#include <QFont>
#include <QRect>
#include <QSize>

namespace tovi::platform {

class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);
    int X(int units) const;
    int Y(int units) const;
    QSize Size(int width, int height) const { return {X(width), Y(height)}; }
    QRect Rect(int x, int y, int width, int height) const {
        return {X(x), Y(y), X(width), Y(height)};
    }

private:
    int baseX_;
    int baseY_;
};

}  // namespace tovi::platform
