#include "dialog_units.h"

#include <QFontMetrics>
#include <QString>

namespace tovi::platform {
namespace {
// Rounded to the nearest pixel, as dialog templates are mapped.
int Scale(int units, int base, int divisor) { return (units * base + divisor / 2) / divisor; }
}  // namespace

DialogUnits::DialogUnits(const QFont& font) {
    QFontMetrics metrics(font);
    // The average width is that of the Latin letters, the way dialog base units are measured.
    static const QString kLetters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    int width = metrics.horizontalAdvance(kLetters);
    baseX_ = std::max(1, (width + 26) / 52);
    baseY_ = std::max(1, metrics.height());
}

int DialogUnits::X(int units) const { return Scale(units, baseX_, 4); }

int DialogUnits::Y(int units) const { return Scale(units, baseY_, 8); }

}  // namespace tovi::platform
