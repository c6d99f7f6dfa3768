/*
 * Checks an outline's point list: which points survive the removal of collinear ones, and how the
 * RPI number of a point travels through XML, a memento and a list copy. Fill and Points convert
 * between coordinate pairs and the list, so the first test compares whole outlines at once. The
 * second carries one point with RPI 7 through these routes, and -1 stands for a point without a
 * readable RPI.
 */
#include "BusiModel/ParamShapes/unCaCustomParamPoint.h"

#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

using kvld::test::TElementHolder;
using kvld::test::Written;

namespace {

void Fill(TCaCustomParamPointList& List, std::initializer_list<GPointF> Points)
{
    for (const GPointF& p : Points)
        List.AddXY(&TCaCustomParamPoint::StaticClassInfo(), p.X, p.Y);
}

std::vector<GPointF> Points(const TCaCustomParamPointList& List)
{
    std::vector<GPointF> points;
    for (int i = 0; i < List.GetCount(); ++i)
        points.push_back(List.GetPoint(i)->GetGPointF());
    return points;
}


} // namespace

// The outline counts as closed: in the mid-side case the first point (50, 0) goes because it lies
// between the last point (0, 0) and (100, 0). Two points remain when the whole input lies on one
// line, and a deviation of 1e-7 over a length of 10 still counts as straight.
TEST(CustomParamPointList, RemoveCollinearPointsKeepsTheCorners)
{
    struct TCase {
        const char* Name;
        std::vector<GPointF> Before;
        std::vector<GPointF> After;
    };
    const TCase cases[] = {
        {"rectangle with side midpoints",
         {{0, 0}, {50, 0}, {100, 0}, {100, 50}, {100, 100}, {50, 100}, {0, 100}, {0, 50}},
         {{0, 0}, {100, 0}, {100, 100}, {0, 100}}},
        {"rectangle starting mid-side",
         {{50, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}},
         {{100, 0}, {100, 100}, {0, 100}, {0, 0}}},
        {"three collinear points", {{0, 0}, {5, 5}, {10, 10}}, {{0, 0}, {10, 10}}},
        {"a triangle", {{0, 0}, {10, 0}, {0, 10}}, {{0, 0}, {10, 0}, {0, 10}}},
        {"almost straight", {{0, 0}, {5, 1e-7}, {10, 0}}, {{0, 0}, {10, 0}}},
    };
    for (const TCase& c : cases) {
        TCaCustomParamPointList list;
        // A vector does not convert to an initializer_list, so the points go in one by one.
        for (const GPointF& p : c.Before)
            Fill(list, {p});
        list.RemoveCollinearPoints();
        EXPECT_EQ(Points(list), c.After) << c.Name;
    }
}

TEST(CustomParamPoint, KeepsItsOutlineIndexThroughXmlAndCopies)
{
    TCaCustomParamPointList list;
    Fill(list, {{1, 2}, {3, 4}});
    list.GetCustomPoint(1)->SetRPI(7);
    // One past the last index gives null, not an error.
    EXPECT_EQ(list.GetCustomPoint(2), nullptr);
    const std::string written = Written(list);
    EXPECT_NE(written.find(R"(PointType="TCaCustomParamPoint" X="3" Y="4" Z="0" RPI="7")"), std::string::npos)
        << written;

    TCaCustomParamPointList read;
    TElementHolder holder(read, "PointList");
    // The point in the trailing PLFSS element does not join the list, so the count stays 2.
    ASSERT_TRUE(holder.Read(written + R"(<PLFSS><Point PointType="TCaCustomParamPoint" X="5" Y="6"/></PLFSS>)"));
    ASSERT_EQ(read.GetCount(), 2);
    EXPECT_TRUE(read.GetCustomPoint(1)->Equals(list.GetCustomPoint(1)));
    EXPECT_EQ(read.GetCustomPoint(0)->GetRPI(), -1);

    TCaCustomParamPointList stored;
    TElementHolder storedHolder(stored, "PLFSS");
    ASSERT_TRUE(storedHolder.Read(R"(<PLFSS><Point PointType="TCaCustomParamPoint" X="5" Y="6" RPI="x"/></PLFSS>)"));
    ASSERT_NE(stored.GetCustomPoint(0), nullptr);
    EXPECT_EQ(stored.GetCustomPoint(0)->GetRPI(), -1) << "a malformed RPI reads -1";

    TCaCustomParamPointMemenTo memento;
    memento.SaveState(list.GetCustomPoint(1));
    list.GetCustomPoint(1)->SetRPI(2);
    memento.RestoreState(list.GetCustomPoint(1));
    EXPECT_EQ(list.GetCustomPoint(1)->GetRPI(), 7);

    TCaCustomParamPointList copy;
    copy.Assign(&list);
    EXPECT_EQ(copy.GetCustomPoint(1)->GetRPI(), 7);
    EXPECT_FALSE(copy.GetCustomPoint(0)->Equals(copy.GetCustomPoint(1)));
}
