/*
 * Works out the form's colours from a palette. FormColoursFor asks IsDarkPalette which set
 * applies: a light palette gets the constants below, a dark one gets palette colours, with the
 * chosen and playing texts passed through StandingOut. That helper measures with ContrastRatio,
 * which rests on Luminance. No state is kept, so a changed palette needs a new call.
 */
#include "form_colours.h"

#include <cmath>

namespace tovi {
namespace {
// The form's own colours.
const QColor kFormBackground(220, 225, 230);
const QColor kStaticBrush(240, 245, 255);
const QColor kControlText(0, 10, 200);
const QColor kListBackground(235, 240, 245);
const TitleLook kNormal{QColor(100, 110, 120), false, QColor(220, 230, 240)};
const TitleLook kChosen{QColor(60, 150, 200), true, QColor(240, 255, 255)};
const TitleLook kPlaying{QColor(150, 60, 200), true, QColor(255, 245, 250)};

constexpr double kLeastContrast = 3.0;

// Each sRGB channel is made linear before weighting; the weights add up to 1, so black gives 0 and
// white 1.
double Luminance(const QColor& c) {
    auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// The colour moved towards white (on a dark ground) or black, in steps, until it stands out
// from the ground enough.
QColor StandingOut(const QColor& colour, const QColor& ground) {
    QColor towards = ground.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black);
    QColor c = colour;
    // Each step blends from the original colour, not the last result, so step 20 lands exactly on
    // white or black and the loop ends there at the latest. For example, 150,60,200 on a ground of
    // 45,45,45 starts near 2.5:1 and stops at step 3, about 166,89,208.
    for (int step = 1; step <= 20 && ContrastRatio(c, ground) < kLeastContrast; ++step) {
        double t = step / 20.0;
        c = QColor::fromRgbF(
            static_cast<float>(colour.redF() + (towards.redF() - colour.redF()) * t),
            static_cast<float>(colour.greenF() + (towards.greenF() - colour.greenF()) * t),
            static_cast<float>(colour.blueF() + (towards.blueF() - colour.blueF()) * t));
    }
    return c.toRgb();
}
}  // namespace

bool IsDarkPalette(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < 128;
}

double ContrastRatio(const QColor& a, const QColor& b) {
    double la = Luminance(a), lb = Luminance(b);
    // Taking the larger over the smaller makes the argument order irrelevant, and the added 0.05
    // keeps a black colour from dividing by zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

FormColours FormColoursFor(const QPalette& palette) {
    const ControlColours statics{kStaticBrush, kControlText};
    if (!IsDarkPalette(palette))
        return {kFormBackground,
                statics,
                statics,
                ControlColours{kListBackground, kControlText},
                {kNormal, kChosen, kPlaying}};
    QColor base = palette.color(QPalette::Base);
    auto onBase = [&base](const TitleLook& look) {
        return TitleLook{StandingOut(look.text, base), look.bold, base};
    };
    return {
        palette.color(QPalette::Window),
        std::nullopt,
        statics,
        std::nullopt,
        {TitleLook{palette.color(QPalette::Text), false, base}, onBase(kChosen), onBase(kPlaying)}};
}

}  // namespace tovi
