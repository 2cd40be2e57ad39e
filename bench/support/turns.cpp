/*
 * Turns timing samples into medians, percentiles and one printed line per figure. Print and the
 * median methods rest on Percentile, which sorts its own copy, so floors_ and figures_ keep the
 * order of the rounds and index i still pairs a floor with its figure.
 */
#include "bench/support/turns.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tovi::bench {

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // The rank is fractional: for 10, 20, 30, 40 and a share of 0.9 it is 2.7, giving 30 * 0.3 +
    // 40 * 0.7 = 37.
    double at = share * static_cast<double>(values.size() - 1);
    auto below = static_cast<std::size_t>(std::floor(at));
    // At a share of 1, below is already the last index.
    std::size_t above = std::min(below + 1, values.size() - 1);
    double part = at - static_cast<double>(below);
    return values[below] * (1 - part) + values[above] * part;
}

double Turns::FloorMedian() const { return Percentile(floors_, 0.5); }
double Turns::FigureMedian() const { return Percentile(figures_, 0.5); }
double Turns::Ratio() const {
    double floor = FloorMedian();
    return floor > 0 ? FigureMedian() / floor : 0;
}

void Turns::Print(const std::string& what, const std::string& floorWhat, const char* unit,
                  double scale, const std::string& goal) const {
    if (figures_.empty()) {
        std::printf("%-44s no rounds\n", what.c_str());
        std::fflush(stdout);
        return;
    }
    std::vector<double> ratios;
    // A round without a positive floor has no ratio and is left out of the spread, though the
    // medians still count it.
    for (std::size_t i = 0; i < figures_.size(); ++i)
        if (floors_[i] > 0) ratios.push_back(figures_[i] / floors_[i]);
    std::printf(
        "%-44s %8.3f %s | floor %8.3f %s (%s) | ratio %.2f, rounds %.2f to %.2f | goal %s | "
        "%zu rounds\n",
        what.c_str(), FigureMedian() * scale, unit, FloorMedian() * scale, unit, floorWhat.c_str(),
        Ratio(), Percentile(ratios, 0.1), Percentile(ratios, 0.9), goal.c_str(), figures_.size());
    std::fflush(stdout);
}

void PrintFigure(const std::string& what, const std::vector<double>& values, const char* unit,
                 double scale, const std::string& goal) {
    std::printf("%-44s %8.3f %s | rounds %.3f to %.3f %s | goal %s | %zu rounds\n", what.c_str(),
                Percentile(values, 0.5) * scale, unit, Percentile(values, 0.1) * scale,
                Percentile(values, 0.9) * scale, unit, goal.c_str(), values.size());
    std::fflush(stdout);
}

}  // namespace tovi::bench
