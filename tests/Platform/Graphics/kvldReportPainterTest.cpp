// The page routine with sizes no report file can hold but a template can
// (numbers are read from it unchecked): font sizes map to pixel sizes a font
// takes, never through a conversion the number does not fit.
#include "Platform/Graphics/kvldReportPainter.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace kvld;

TEST(ReportPainter, FontSizesMapToPixelSizesAFontTakes)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const struct {
        double FFontSize;
        double FScale;
        int FPixels;
    } cases[] = {
        {9, 10, 32},          // 9 pt = 3.175 mm at 10 units per mm
        {0, 10, 1},           {-5, 10, 1},      {kNaN, 10, 1}, {-kInf, 10, 1},
        {1e308, 10, kMaxReportFontPixels}, {kInf, 10, kMaxReportFontPixels},
        {1000, 1e300, kMaxReportFontPixels},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(ReportFontPixelSize(entry.FFontSize, entry.FScale), entry.FPixels)
            << entry.FFontSize << " at " << entry.FScale;
}

} // namespace
