/*
 * Checks a steel line, which names its two end bars by number and takes its end points from them.
 * The first test puts end bars and further bars into a manager, recalculates the line, hangs the
 * further bars on its graphic and sorts them from the start end to the far end. The second reads
 * stored line data from XML, where a missing partner value is treated differently for bar numbers
 * and for coordinates, and checks the drawing colour.
 */
#include "BusiModel/SteelShapes/unCaSteelLineShape.h"

#include "BusiModel/SteelShapes/unCaSteelShapeBuilder.h"
#include "support/ElementHolder.h"
#include "SteelShapeTestManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kvld::test::TSteelShapeTestManager;

TEST(TCaSteelLineShape, FollowsItsEndBarsAndSortsTheBarsOnIt)
{
    struct Case {
        double EndX;
        double EndY;
        std::vector<std::pair<double, double>> Bars;
        std::vector<std::int32_t> Order;
    };
    // Bar 1 at (0, 0) starts the line; the bars on it are 3, 4, 5 in list order.
    const Case cases[] = {
        {0, 100, {{0, 80}, {0, 20}, {0, 50}}, {4, 5, 3}},
        {-100, 5, {{-10, 0}, {-90, 4}, {-50, 3}}, {3, 5, 4}},
    };
    // Numbers follow the order of adding, so the end bars go in first to become 1 and 2, which the
    // line then names. In the second case x falls from -10 over -50 to -90 on the way from the
    // start, so the order is 3, 5, 4 and a plain sort by rising x would fail.
    for (const Case& c : cases) {
        TSteelShapeTestManager manager;
        manager.Add(TCaSteelShapeBuilder::CreatePointSteel("C", 0, 0, 20));
        manager.Add(TCaSteelShapeBuilder::CreatePointSteel("C", c.EndX, c.EndY, 20));
        std::vector<TCaCustomSteelDigitizerShape*> bars;
        for (auto [x, y] : c.Bars)
            bars.push_back(manager.Add(TCaSteelShapeBuilder::CreatePointSteel("C", x, y, 20)));
        auto* line = manager.Add(TCaSteelShapeBuilder::CreateSteelLine(1, 2, 20, "C"));
        auto* graphic = SteelLineGraphicOf(line);
        ASSERT_NE(graphic, nullptr);
        EXPECT_EQ(graphic->GetLength(), 0);
        line->Recalculate();
        // The start is preset to 1 to show that the true start (0, 0) was really written.
        double sx = 1;
        double sy = 1;
        double ex = 0;
        double ey = 0;
        EXPECT_TRUE(graphic->GetEndPoints(sx, sy, ex, ey));
        EXPECT_EQ(std::vector<double>({sx, sy, ex, ey}), std::vector<double>({0, 0, c.EndX, c.EndY}));
        for (TCaCustomSteelDigitizerShape* bar : bars)
            graphic->AddBar(bar->GetSIX(), dynamic_cast<TCaLongSteelShape*>(bar->GetShapeGraphic()));
        EXPECT_TRUE(graphic->SortBarsAlongLine());
        std::vector<std::int32_t> order;
        for (const auto& [number, bar] : graphic->GetBars())
            order.push_back(number);
        EXPECT_EQ(order, c.Order);

        // A copy of the graphic keeps its own bar list.
        auto copy = TCaSteelShapeBuilder::CreateSteelLine(0, 0, 20, "C");
        SteelLineGraphicOf(copy.get())->Assign(graphic);
        EXPECT_TRUE(SteelLineGraphicOf(copy.get())->GetBars().empty());
    }
}

TEST(TCaSteelLineShape, ReadsItsEndsTogetherAndColoursBySelection)
{
    kvld::RegisterSteelShapeClasses();
    auto data = kvld::MakeObject<TCaCustomSteelDigitizerShapeData>();
    kvld::test::TElementHolder holder(*data, "ShapeData");
    ASSERT_TRUE(holder.Read(R"(<ShapeData Locked="F"><ExShapeData ExtendType="TCaSteelLineExtendShapeData" )"
                            R"(SLSI="3" ELSI="7" SX="1" SY="2" EX="3"/></ShapeData>)"));
    auto* line = dynamic_cast<TCaSteelLineExtendShapeData*>(data->GetExtendShapeData());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetSLSI(), 3);
    EXPECT_EQ(line->GetELSI(), 7);
    // No EY is given, so the other three coordinates are dropped as well and all four come back as
    // 0, overwriting the 9s. The read itself still succeeds, unlike the one below, where a start
    // bar number without an end bar number fails.
    double sx = 9;
    double sy = 9;
    double ex = 9;
    double ey = 9;
    line->GetEndPoints(sx, sy, ex, ey);
    EXPECT_EQ(std::vector<double>({sx, sy, ex, ey}), std::vector<double>(4, 0));
    EXPECT_FALSE(holder.Read(R"(<ShapeData Locked="F"><ExShapeData ExtendType="TCaSteelLineExtendShapeData" )"
                             R"(SLSI="3"/></ShapeData>)"));

    auto shape = TCaSteelShapeBuilder::CreateSteelLine(1, 2, 20, "C");
    TCaSteelLineShape* graphic = SteelLineGraphicOf(shape.get());
    EXPECT_EQ(graphic->GetDrawColor(), kvld::kSteelCyan);
    graphic->SetSelected(true);
    EXPECT_EQ(graphic->GetDrawColor(), kvld::kSteelRed);
    EXPECT_FALSE(graphic->NeedsRecalc());
}
