/*
 * Checks long bars whose place is derived from other bars or from a corner point. A builder makes
 * the bar, the manager supplies the bars it names, and a recalculation moves it before its centre
 * is read. Further tests cover matching by bar numbers, snapping, colours, and which attributes
 * each kind needs when read from XML.
 */
#include "BusiModel/SteelShapes/unCaLongSteelVariants.h"

#include "BusiModel/SteelShapes/unCaSteelShapeBuilder.h"
#include "support/ElementHolder.h"
#include "SteelShapeTestManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

using kvld::test::TSteelShapeTestManager;

namespace {

std::pair<double, double> CentreOf(TCaCustomSteelDigitizerShape* Bar)
{
    double x = 0;
    double y = 0;
    dynamic_cast<TCaLongSteelShape&>(*Bar->GetShapeGraphic()).TryGetCenter(x, y);
    return {x, y};
}

} // namespace

// An align bar takes X from bar 2 and Y from bar 1, giving (100, 0). The offset bar goes 100 from
// bar 2 at a quarter turn, and Y falls from 50 to -50. The extend corner bar sits where y = x / 2
// meets y = 100 - x, at x = 200 / 3. In the parallel case both lines run along X 0, so they have
// no single crossing, and (0, 0) is expected.
TEST(TCaLongSteelShape, DerivedBarsFollowTheBarsTheyName)
{
    using TBuild = std::function<TCaSteelShapeBuilder::TShape()>;
    struct Case {
        const char* Name;
        // A function and not a finished shape, so that the bar is made only when its own manager
        // is ready to take it.
        TBuild Build;
        double X;
        double Y;
    };
    // Bars 1 (0, 0), 2 (100, 50), 3 (0, 100), 4 (0, 200) and 5 (100, 0).
    const Case cases[] = {
        {"side", [] { return TCaSteelShapeBuilder::CreateSideSteel(1, 2, 0.5, 20, "C"); }, 50, 25},
        {"scale", [] { return TCaSteelShapeBuilder::CreateScaleSteel(1, 2, 0.5, 20, "C"); }, 50, 25},
        {"align", [] { return TCaSteelShapeBuilder::CreateAlignSteel(1, 2, 20, "C"); }, 100, 0},
        {"offset", [] { return TCaSteelShapeBuilder::CreateOffsetSteel(2, "C", 100, std::numbers::pi / 2, 20); }, 100,
         -50},
        {"shape-align vertical",
         [] { return TCaSteelShapeBuilder::CreateShapeAlignSteel(2, 1, 3, 4, 20, "C"); }, 100, 0},
        {"extend corner", [] { return TCaSteelShapeBuilder::CreateExtendCornerSteel(1, 2, 3, 5, 20, "C"); },
         200.0 / 3, 100.0 / 3},
        {"extend corner parallel", [] { return TCaSteelShapeBuilder::CreateExtendCornerSteel(3, 4, 1, 3, 20, "C"); },
         0, 0},
        {"point", [] { return TCaSteelShapeBuilder::CreatePointSteel("C", 7, 8, 20); }, 7, 8},
    };
    for (const Case& c : cases) {
        TSteelShapeTestManager manager;
        // These bars must go in first and in this order, because the derived bar names them by the
        // numbers 1 to 5.
        for (auto [x, y] : {std::pair{0.0, 0.0}, {100.0, 50.0}, {0.0, 100.0}, {0.0, 200.0}, {100.0, 0.0}})
            manager.Add(TCaSteelShapeBuilder::CreatePointSteel("C", x, y, 20));
        auto* bar = manager.Add(c.Build());
        // Adding the bar is not relied on to place it; the recalculation reads the named bars and
        // sets the centre.
        bar->Recalculate();
        const auto [x, y] = CentreOf(bar);
        EXPECT_NEAR(x, c.X, 1e-9) << c.Name;
        EXPECT_NEAR(y, c.Y, 1e-9) << c.Name;
    }
}

TEST(TCaLongSteelShape, CornerBarsSitOnCornerPointsAndMatchTheirLines)
{
    TSteelShapeTestManager manager;
    manager.SetCorner(1, 30, 40);
    auto* corner = manager.Add(TCaSteelShapeBuilder::CreateFormalCornerSteel("C", 25));
    EXPECT_FALSE(corner->GetShapeGraphic()->Is<TCaSideSteelShape>());
    auto& graphic = dynamic_cast<TCaFormalCornerSteelShape&>(*corner->GetShapeGraphic());
    // A fresh corner bar asks for no recalculation by itself, but the manager's flag makes it ask
    // for one.
    EXPECT_FALSE(graphic.NeedsRecalc());
    manager.SetRecalcAll(true);
    EXPECT_TRUE(graphic.NeedsRecalc());
    corner->Recalculate();
    // The corner point is taken over unchanged, so the comparison can be exact.
    EXPECT_EQ(CentreOf(corner), std::make_pair(30.0, 40.0));

    auto extend = TCaSteelShapeBuilder::CreateExtendCornerSteel(1, 2, 3, 4, 20, "C");
    auto& ext = dynamic_cast<TCaExtendCornerSteelShape&>(*extend->GetShapeGraphic());
    // The four numbers are two lines of two bars. The ends of a line may be swapped, and so may
    // the lines, but 1-3 with 2-4 pairs the bars differently and is another corner. No manager is
    // needed, since only numbers are compared.
    EXPECT_TRUE(ext.MatchesCorner(2, 1, 4, 3));
    EXPECT_TRUE(ext.MatchesCorner(3, 4, 1, 2));
    EXPECT_FALSE(ext.MatchesCorner(1, 3, 2, 4));

    auto side = TCaSteelShapeBuilder::CreateSideSteel(1, 2, 0.5, 20, "C");
    auto& sideGraphic = dynamic_cast<TCaLongSteelShape&>(*side->GetShapeGraphic());
    EXPECT_TRUE(sideGraphic.IsOnEdge(2, 1));
    EXPECT_FALSE(sideGraphic.IsOnEdge(1, 3));
    // Naming 1-2 as one of its lines does not put an extend corner bar on that edge.
    EXPECT_FALSE(ext.IsOnEdge(1, 2));
}

TEST(TCaLongSteelShape, SnapsWithinHalfItsDiameterAndNamesItsColours)
{
    auto bar = TCaSteelShapeBuilder::CreatePointSteel("C", 100, 100, 25);
    auto& graphic = dynamic_cast<TCaLongSteelShape&>(*bar->GetShapeGraphic());
    double distance = 99;
    double x = 0;
    double y = 0;
    std::string kind;
    // The bar's diameter is 25, so the reach is 12.5 and a point 12.4 away still snaps. The call
    // gives back the distance and the bar's centre through its arguments.
    EXPECT_TRUE(graphic.FindSnapPoint(distance, x, 112.4, 100, y, kind));
    EXPECT_NEAR(distance, 12.4, 1e-9);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(kind, "TCaSnapDrawingRect");
    EXPECT_FALSE(graphic.FindSnapPoint(distance, x, 112.6, 100, y, kind));
    // A miss still writes to the distance and leaves the reach there, so callers must look at the
    // result first.
    EXPECT_EQ(distance, 12.5);

    EXPECT_EQ(graphic.GetDrawColor(), kvld::kSteelCyan);
    graphic.SetSelected(true);
    EXPECT_EQ(graphic.GetTextColor(), kvld::kSteelBlue);
    auto plain = TCaSteelShapeBuilder::CreateSteelShape(kvld::SteelGraphicClassOf<TCaHasAlignedSteelShape>(), "C", 20);
    auto& aligned = dynamic_cast<TCaCustomSteelShapeGraphic&>(*plain->GetShapeGraphic());
    aligned.SetSelected(true);
    // For this kind selection colours the bar and leaves the text white, while a long bar's text
    // turns blue.
    EXPECT_EQ(aligned.GetDrawColor(), kvld::kSteelBlue);
    EXPECT_EQ(aligned.GetTextColor(), kvld::kSteelWhite);
}

TEST(TCaLongSteelShape, KindsReadTheirOwnAttributes)
{
    struct Case {
        const char* Xml;
        bool Reads;
    };
    // The extend corner bar reads a missing number as 0; the side bar needs all
    // of its own.
    const Case cases[] = {
        {R"(<ExShapeData ExtendType="TCaExtendCornerSteelExtendShapeData" X="1" Y="2" SSI="3" ESI="5" EEI="6"/>)",
         true},
        {R"(<ExShapeData ExtendType="TCaSideSteelExtendShapeData" X="1" SLSI="3" ELSI="4"/>)", false},
        {R"(<ExShapeData ExtendType="TCaOffsetSteelExtendShapeData" RI="3" Radian="1" DisWay="5"/>)", true},
        {R"(<ExShapeData ExtendType="TCaFormalCornerSteelExtendShapeData" X="1" Y="2"/>)", false},
    };
    // Without registration the type names in the XML could not be turned into their own data
    // classes.
    kvld::RegisterSteelShapeClasses();
    for (const Case& c : cases) {
        auto data = kvld::MakeObject<TCaCustomSteelDigitizerShapeData>();
        kvld::test::TElementHolder holder(*data, "ShapeData");
        const bool read = holder.Read(std::string(R"(<ShapeData Locked="F">)") + c.Xml + "</ShapeData>");
        EXPECT_EQ(read, c.Reads) << c.Xml;
    }
    auto data = kvld::MakeObject<TCaCustomSteelDigitizerShapeData>();
    kvld::test::TElementHolder holder(*data, "ShapeData");
    ASSERT_TRUE(holder.Read(std::string(R"(<ShapeData Locked="F">)") + cases[0].Xml + "</ShapeData>"));
    auto* corner = dynamic_cast<TCaExtendCornerSteelExtendShapeData*>(data->GetExtendShapeData());
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->GetRef(0), 3);
    // The attribute for the second bar is absent, so its number is 0 and the read still succeeds.
    EXPECT_EQ(corner->GetRef(1), 0);
    EXPECT_EQ(corner->GetX(), 1);

    // The plain long-bar data is not registered: it reads as a plain data.
    ASSERT_TRUE(holder.Read(R"(<ShapeData Locked="F"><ExShapeData ExtendType="TCaLongSteelExtendShapeData"/></ShapeData>)"));
    // The second read puts a new object in place of the extend data, so the corner pointer above
    // must not be used from here on.
    EXPECT_EQ(std::string(data->GetExtendShapeData()->ClassName()), "TCaExtendShapeData");
}
