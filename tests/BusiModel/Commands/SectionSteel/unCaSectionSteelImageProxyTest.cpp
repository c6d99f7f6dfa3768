// The section editor's proxy: the centred grid it swaps in, the origin at the
// picture's centre, snapping within 15 pixels only while a command runs.
#include "BusiModel/Commands/SectionSteel/unCaSectionSteelImageProxy.h"

#include "BusiModel/Commands/SectionSteel/unCaDisposeCornerSteelCommand.h"
#include "BusiModel/Commands/SectionSteel/unCaSectionSteelCoordinate.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"

#include <gtest/gtest.h>

// Sets up one proxy with a square grid and checks the lines, the origin and then the snapping,
// whose cases share that proxy and so each set their own zoom.
TEST(SectionSteelImageProxy, CentredGridAndSnapScaledByZoom)
{
    TCaSectionSteelImageProxy proxy;
    ASSERT_NE(dynamic_cast<TCaSectionSteelCoordinate*>(&proxy.GetCoordinate()), nullptr);
    // 1000 at a spacing of 100 gives 11 lines each way, hence 11 * 11 = 121 grid points.
    proxy.SetBounds(1000, 100, 100, 1000);
    EXPECT_EQ(proxy.GetCoordinate().GetHorzAxes().Count(), 11);
    EXPECT_EQ(proxy.GetCoordinate().GetGridPointCount(), 121);
    EXPECT_DOUBLE_EQ(proxy.GetCoordinate().GetOriginX(), proxy.GetImageWidth() / 2);
    EXPECT_DOUBLE_EQ(proxy.GetCoordinate().GetOriginY(), proxy.GetImageHeight() / 2);

    double x = 0;
    double y = 0;
    EXPECT_FALSE(proxy.SnapPoint(x, y, 114, 0)) << "no command, no snap";
    TCaDisposeCornerSteelCommand command;
    proxy.SetCommand(&command);
    struct TCase {
        double Zoom;
        double X;
        bool Snaps;
    };
    // The reach in model units is 15 / zoom. At zoom 2 that is 7.5, so 107.5 just reaches the line
    // at 100 and 108 does not. The -3 in Y does not add to it: the straight distance from (107.5,
    // -3) would be about 8.1.
    for (const TCase& c : {TCase{1, 114, true}, TCase{1, 116, false}, TCase{2, 107.5, true}, TCase{2, 108, false}}) {
        SCOPED_TRACE(c.X);
        proxy.SetZoom(c.Zoom);
        EXPECT_EQ(proxy.SnapPoint(x, y, c.X, -3), c.Snaps);
        EXPECT_EQ(proxy.GetSnapValid(), c.Snaps);
        if (c.Snaps) {
            EXPECT_EQ(x, 100);
            EXPECT_EQ(y, 0);
        }
    }
    // The command is declared after the proxy and so destroyed before it; dropping it here keeps
    // the proxy from holding a pointer to a dead object.
    proxy.DropCommand();
}
