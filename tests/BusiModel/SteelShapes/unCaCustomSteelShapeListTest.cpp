/*
 * Covers what the shape lists do beyond holding shapes: overlap tests, lookup by number, edge and
 * position, sorting, writing and drawing. Shapes are added through TSteelShapeTestManager, so
 * their numbers follow the order of adding, and the expected numbers in the checks rest on that
 * order. Side bars and lines have no position of their own until they are recalculated from the
 * bars they name. Some checks use this on purpose, while the line and drawing tests call
 * Recalculate first.
 */
#include "BusiModel/SteelShapes/unCaCustomSteelShapeList.h"

#include "BusiModel/SteelShapes/unCaSteelLineShape.h"
#include "BusiModel/SteelShapes/unCaSteelShapeBuilder.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Graphics/kvldCanvas32.h"
#include "support/ElementHolder.h"
#include "SteelShapeTestManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kvld::test::TSteelShapeTestManager;

TEST(TCaLongSteelList, OverlapsCountValidBarsAndUnplacedCornerAndSideBars)
{
    TSteelShapeTestManager manager;
    TCaLongSteelList& bars = manager.Bars();
    auto* a = manager.Add(TCaSteelShapeBuilder::CreatePointSteel("C", 0, 0, 20));
    // Bars that just touch already overlap: the radii add up to 10 + 10 = 20, which is the
    // distance, and 20.01 is clear. No bar has number 99, so none is left out of the comparison.
    EXPECT_TRUE(bars.OverlapsOtherBar(99, 20, 0, 20));
    EXPECT_FALSE(bars.OverlapsOtherBar(99, 20.01, 0, 20));
    // The bar with the given number is skipped, so a bar does not overlap itself when it is tested
    // at its own place.
    EXPECT_FALSE(bars.OverlapsOtherBar(a->GetSIX(), 0, 0, 20));
    EXPECT_FALSE(bars.HasOverlaps());

    a->SetValid(false);
    // The distance 10 would be an overlap, but an invalid point bar is ignored.
    EXPECT_FALSE(bars.OverlapsOtherBar(99, 10, 0, 20));
    EXPECT_EQ(bars.GetMaxValidDiameter(), 0);
    // Bars 7 and 8 do not exist and the side bar is not recalculated, so its centre stays at (0,
    // 0). Although invalid, it counts for OverlapsOtherBar, where the distance 10 is below 8 + 10
    // = 18, but not for OverlapsValidBar.
    auto* side = manager.Add(TCaSteelShapeBuilder::CreateSideSteel(7, 8, 0.5, 16, "C"));
    side->SetValid(false);
    EXPECT_TRUE(bars.OverlapsOtherBar(99, 10, 0, 20));
    EXPECT_FALSE(bars.OverlapsValidBar(99, 10, 0, 20));
    // The one valid bar lies 5 away from the unplaced side bar, which is enough for the list to
    // report an overlap. Its diameter is also the only one that counts for the maximum.
    manager.Add(TCaSteelShapeBuilder::CreatePointSteel("C", 5, 0, 25));
    EXPECT_TRUE(bars.HasOverlaps());
    EXPECT_EQ(bars.GetMaxValidDiameter(), 25);
}

TEST(TCaLongSteelList, PicksBarsAndFindsThemByNumberAndEdge)
{
    TSteelShapeTestManager manager;
    TCaLongSteelList& bars = manager.Bars();
    // The numbers become 1 for the corner bar, 2 for the point bar, 3 to 5 for the side bars and 6
    // for the extended corner bar.
    auto* corner = manager.Add(TCaSteelShapeBuilder::CreateFormalCornerSteel("C", 20));
    manager.Add(TCaSteelShapeBuilder::CreatePointSteel("C", 100, 100, 16));
    auto* side1 = manager.Add(TCaSteelShapeBuilder::CreateSideSteel(1, 2, 0.3, 16, "C"));
    auto* side2 = manager.Add(TCaSteelShapeBuilder::CreateSideSteel(2, 1, 0.6, 16, "C"));
    manager.Add(TCaSteelShapeBuilder::CreateSideSteel(2, 3, 0.5, 16, "C"));
    auto* extend = manager.Add(TCaSteelShapeBuilder::CreateExtendCornerSteel(1, 2, 3, 4, 20, "C"));

    EXPECT_TRUE(bars.HasFormalCornerWithSIX(std::to_string(corner->GetSIX())));
    // Bar 2 exists but is a point bar, so the kind is checked along with the number.
    EXPECT_FALSE(bars.HasFormalCornerWithSIX("2"));
    EXPECT_EQ(bars.FindBySIX(3), side1);
    EXPECT_EQ(bars.FindBySIX(42), nullptr);
    // The four corners also match when given in reverse, but not with 3 and 2 swapped against the
    // outer pair.
    EXPECT_EQ(bars.FindExtendCorner(4, 3, 2, 1), extend);
    EXPECT_EQ(bars.FindExtendCorner(1, 3, 2, 4), nullptr);

    std::vector<TCaCustomSteelDigitizerShape*> onEdge;
    // An edge has no direction: the bar from 2 to 1 is collected together with the one from 1 to
    // 2, while the bar from 2 to 3 is left out.
    EXPECT_TRUE(bars.CollectOnEdge(1, 2, onEdge));
    EXPECT_EQ(onEdge, (std::vector<TCaCustomSteelDigitizerShape*>{side1, side2}));
    bars.SetValidOnEdge(2, 1, false);
    EXPECT_FALSE(side1->GetValid());
    EXPECT_FALSE(side2->GetValid());

    // Diameter 16 gives a radius of 8, so a click at 108 is on the rim and still hits, and 108.01
    // misses. The first argument makes the hit bar the selected one.
    TCaCustomSteelDigitizerShape* hit = bars.FindBarAt(true, 108, 100, 1);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->GetSIX(), 2);
    EXPECT_TRUE(hit->GetSelected());
    EXPECT_EQ(bars.FindBarAt(false, 108.01, 100, 1), nullptr);
}

TEST(TCaSteelLineList, PicksTheLongestNearLineAndSortsByLength)
{
    TSteelShapeTestManager manager;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {300.0, 0.0}, {0.0, 500.0}, {0.0, 300.0}})
        manager.Add(TCaSteelShapeBuilder::CreatePointSteel("C", x, y, 20));
    // Lines of 300 (SIX 5), 500 (SIX 6) and 300 (SIX 7).
    for (auto [s, e] : {std::pair{1, 2}, {1, 3}, {1, 4}})
        manager.Add(TCaSteelShapeBuilder::CreateSteelLine(s, e, 20, "C"))->Recalculate();
    TCaSteelLineList& lines = manager.Lines();

    // The lines from bar 1 to bars 3 and 4 lie on top of each other here, both 11.99 away. The
    // longer one, number 6, wins.
    TCaCustomSteelDigitizerShape* hit = lines.FindSteelLineAt(true, 11.99, 100, 1);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->GetSIX(), 6);
    EXPECT_TRUE(hit->GetSelected());
    TCaCustomSteelDigitizerShape* near = lines.FindSteelLineAt(false, 150, 11.99, 1);
    ASSERT_NE(near, nullptr);
    EXPECT_EQ(near->GetSIX(), 5);
    // The reach ends below 12: a point 11.99 away hits and one exactly 12 away does not, here for
    // the horizontal line and next for the upper part of the long one.
    EXPECT_EQ(lines.FindSteelLineAt(false, 150, 12, 1), nullptr);
    EXPECT_EQ(lines.FindSteelLineAt(false, 12, 400, 1), nullptr);

    EXPECT_TRUE(lines.SortByLength());
    std::vector<std::int32_t> order;
    for (int i = 0; i < lines.GetCount(); ++i)
        order.push_back(lines.GetSteelShape(i)->GetSIX());
    EXPECT_EQ(order, (std::vector<std::int32_t>{6, 5, 7}));
}

TEST(TCaCustomSteelShapeList, WritesUnderItsTagAndKeepsStoredNumbers)
{
    TSteelShapeTestManager manager;
    manager.Add(TCaSteelShapeBuilder::CreatePointSteel("C", 1, 2, 20));
    manager.Add(TCaSteelShapeBuilder::CreatePointSteel("C", 3, 4, 20));
    manager.Add(TCaSteelShapeBuilder::CreateSteelLine(1, 2, 20, "C"));
    const std::string bars = kvld::test::Written(manager.Bars());
    EXPECT_EQ(bars.rfind("<LSL ID=\"", 0), 0u) << bars;
    EXPECT_NE(bars.find("\" NM=\"\"><Shape   ID="), std::string::npos) << bars;
    EXPECT_EQ(bars.substr(bars.size() - 6), "</LSL>");
    const std::string lines = kvld::test::Written(manager.Lines());
    EXPECT_EQ(lines.rfind("<LSL ID=\"", 0), 0u) << lines;

    // A second manager has handed out numbers already; the stored ones win.
    TSteelShapeTestManager other;
    // Uses up number 1, so the next one handed out here would be 2, whereas the line read below
    // must keep its stored 3.
    other.Add(TCaSteelShapeBuilder::CreatePointSteel("C", 0, 0, 20));
    kvld::test::TElementHolder holder(other.Lines(), "SLL");
    // The text was written under the long-bar tag, so the closing and opening tags are both
    // changed to the one the line element is read with.
    std::string asLines = lines;
    asLines.replace(asLines.size() - 6, 6, "</SLL>");
    asLines.replace(0, 4, "<SLL");
    ASSERT_TRUE(holder.Read(asLines));
    ASSERT_EQ(other.Lines().GetCount(), 1);
    EXPECT_EQ(other.Lines().GetSteelShape(0)->GetSIX(), 3);
    // The end reference 2 survives although this manager holds a single bar, so references are not
    // resolved on reading.
    EXPECT_EQ(SteelLineGraphicOf(other.Lines().GetSteelShape(0))->GetELSI(), 2);
}

TEST(TCaCustomSteelShapeList, DrawsValidShapesInTheirColours)
{
    TSteelShapeTestManager manager;
    manager.Add(TCaSteelShapeBuilder::CreatePointSteel("C", 20, 20, 20));
    auto* hidden = manager.Add(TCaSteelShapeBuilder::CreatePointSteel("C", 70, 70, 20));
    hidden->SetValid(false);
    // Runs from (20, 20) to (70, 70). The hidden bar still supplies its centre as an end point,
    // and (45, 45) is the middle of the line.
    auto* line = manager.Add(TCaSteelShapeBuilder::CreateSteelLine(1, 2, 20, "C"));
    line->Recalculate();
    kvld::TBitmap32 bitmap(100, 100);
    // The default view maps shape coordinates straight to pixels, which is why the checks can use
    // the bars' own coordinates.
    const kvld::TViewTransform view;
    for (int i = 0; i < manager.Bars().GetCount(); ++i)
        manager.Bars().GetSteelShape(i)->Draw(bitmap, false, view);
    // The circle of the valid bar passes (30, 20); the hidden bar draws nothing.
    EXPECT_EQ(bitmap.PixelS(30, 20) & 0x00FFFFFF, kvld::kSteelCyan & 0x00FFFFFF);
    // The point (80, 70) would lie on the hidden bar's rim, 70 + 10. A new bitmap of the same size
    // serves as the untouched background.
    EXPECT_EQ(bitmap.PixelS(80, 70), kvld::TBitmap32(100, 100).PixelS(80, 70));
    line->Draw(bitmap, false, view);
    EXPECT_NE(bitmap.PixelS(45, 45), kvld::TBitmap32(100, 100).PixelS(45, 45));
}
