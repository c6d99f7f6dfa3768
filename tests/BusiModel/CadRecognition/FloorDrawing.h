#pragma once
// A structural floor drawing as the recognition engines meet it: axis lines
// at Spacing with circled labels (numbers along X at the bottom, letters
// along Y at the left), a 500 x 500 polyline pillar at every crossing with its
// name text 400 right of its centre, 240-thick walls between neighbouring
// pillars (along the outer grid lines only, or along all of them) and noise
// lines and texts on other layers.
#include "RecognitionDrawing.h"

#include <string>

namespace kvld::cad::test {

struct TFloorDrawingSize {
    int Columns = 4;
    int Rows = 4;
    double Spacing = 6000;
    bool OuterWallsOnly = true;
    int Noise = 0;
};

inline std::string AxisLabel(bool Letter, int Index)
{
    if (!Letter)
        return std::to_string(Index + 1);
    std::string label(1, static_cast<char>('A' + Index % 26));
    return Index >= 26 ? label + std::to_string(Index / 26) : label;
}

inline TRecognitionDrawing FloorDrawing(const TFloorDrawingSize& Size, int* Entities = nullptr)
{
    TRecognitionDrawing d;
    int count = 0;
    const double s = Size.Spacing;
    const double width = s * (Size.Columns - 1);
    const double height = s * (Size.Rows - 1);
    constexpr double kOverhang = 1500;
    constexpr double kCircle = 400;
    constexpr double kLabelHeight = 500;
    for (int c = 0; c < Size.Columns; ++c) {
        const double x = s * c;
        const std::string label = AxisLabel(false, c);
        d.Line("AXIS", x, -kOverhang, x, height + kOverhang).Circle("AXT", x, -kOverhang - kCircle, kCircle);
        d.Text("AXT", x - 0.25 * kLabelHeight * static_cast<double>(label.size()), -kOverhang - kCircle - kLabelHeight / 2,
               label, kLabelHeight);
        count += 3;
    }
    for (int r = 0; r < Size.Rows; ++r) {
        const double y = s * r;
        const std::string label = AxisLabel(true, r);
        d.Line("AXIS", -kOverhang, y, width + kOverhang, y).Circle("AXT", -kOverhang - kCircle, y, kCircle);
        d.Text("AXT", -kOverhang - kCircle - 0.25 * kLabelHeight * static_cast<double>(label.size()), y - kLabelHeight / 2,
               label, kLabelHeight);
        count += 3;
    }
    for (int c = 0; c < Size.Columns; ++c)
        for (int r = 0; r < Size.Rows; ++r) {
            const double x = s * c, y = s * r;
            d.Rectangle("COL", x - 250, y - 250, x + 250, y + 250).Text("COLT", x + 400 - 75, y - 50, "KZ1", 100);
            count += 2;
        }
    const auto walls = [&](int Index, int Along) { return !Size.OuterWallsOnly || Index == 0 || Index == Along - 1; };
    for (int r = 0; r < Size.Rows; ++r)
        for (int c = 0; c + 1 < Size.Columns; ++c)
            if (walls(r, Size.Rows)) {
                const double y = s * r;
                d.Line("WALL", s * c + 250, y - 120, s * (c + 1) - 250, y - 120);
                d.Line("WALL", s * c + 250, y + 120, s * (c + 1) - 250, y + 120);
                count += 2;
            }
    for (int c = 0; c < Size.Columns; ++c)
        for (int r = 0; r + 1 < Size.Rows; ++r)
            if (walls(c, Size.Columns)) {
                const double x = s * c;
                d.Line("WALL", x - 120, s * r + 250, x - 120, s * (r + 1) - 250);
                d.Line("WALL", x + 120, s * r + 250, x + 120, s * (r + 1) - 250);
                count += 2;
            }
    for (int k = 0; k < Size.Noise; ++k) {
        const double x = 1000 + 37.0 * (k % 997), y = 1000 + 53.0 * (k / 997 % 97);
        if (k % 2)
            d.Line("DIM", x, y, x + 300, y + 200);
        else
            d.Text("NOTE", x, y, "NOTE", 100);
        ++count;
    }
    if (Entities)
        *Entities = count;
    return d;
}

} // namespace kvld::cad::test
