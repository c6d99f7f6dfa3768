// The floating control placed at view coordinates.
#include "BusiModel/Commands/GirderLabels/unCaControlOnImage.h"

#include <gtest/gtest.h>

namespace {

// The control records its last position, starting from -1. The placer rounds, so 10.6 gives 11
// where truncation would give 10.
class TPlacedControl : public ICaPlacedControl {
public:
    void SetPosition(int Left, int Top) override
    {
        FLeft = Left;
        FTop = Top;
    }
    int FLeft = -1;
    int FTop = -1;
};

TEST(ControlOnImage, TheControlGoesToTheNearestIntegers)
{
    TCaControlOnImage placer;
    // Placing before a control is set must simply do nothing.
    placer.PlaceAt(1, 1);
    TPlacedControl control;
    placer.SetControl(&control);
    placer.PlaceAt(10.6, -3.4);
    EXPECT_EQ(control.FLeft, 11);
    EXPECT_EQ(control.FTop, -3);
}

} // namespace
