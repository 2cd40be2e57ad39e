#pragma once
// A figure measured by turns with its floor: round after round the floor, then the figure
// (A B A B), so both see the same machine. What is printed of it: the figure's median, the
// floor's, the ratio of the two medians and the spread of the rounds' own ratios (their 10th to
// 90th percentile), beside the goal.

#include <cstddef>
#include <string>
#include <vector>

namespace tovi::bench {

class Turns {
public:
    void Add(double floor, double figure) {
        floors_.push_back(floor);
        figures_.push_back(figure);
    }
    std::size_t Rounds() const { return figures_.size(); }
    double FloorMedian() const;
    double FigureMedian() const;
    double Ratio() const;

    // One line: what the figure is, its median in `unit` (`scale` of them to a second, or to
    // whatever was added), the floor's with what the floor is, the ratio, its spread, the goal.
    void Print(const std::string& what, const std::string& floorWhat, const char* unit,
               double scale, const std::string& goal) const;

private:
    std::vector<double> floors_, figures_;
};

// A figure with no floor: its median and its 10th to 90th percentile, beside the goal.
void PrintFigure(const std::string& what, const std::vector<double>& values, const char* unit,
                 double scale, const std::string& goal);

// The value below which `share` (0 to 1) of the values lie, interpolated between neighbours.
double Percentile(std::vector<double> values, double share);

}  // namespace tovi::bench
