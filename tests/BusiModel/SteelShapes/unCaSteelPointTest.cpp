// The steel points of sheet steel shapes and of the additional-bar data: the
// "SteelPoint" and "SteelPointList" elements written and read back under the
// list's own name or its parent's, the hit square, the last picked point,
// the centre of the points, the list's own point class and the factory of
// point classes.
#include "BusiModel/SteelShapes/unCaSteelPoint.h"

#include "BusiModel/Foundation/kvldFoundationState.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Shapes/kvldShapeDrawSettings.h"
#include "BusiModel/SteelShapes/unCaSteelDigitPoint.h"
#include "BusiModel/SteelShapes/unCaSteelPointFactory.h"
#include "BusiModel/SteelShapes/unCaSteelPointList.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

namespace {

using TXY = std::vector<std::pair<double, double>>;

// Reduces a list to X and Y in list order, so lists are compared by place alone; Z, names and
// point classes need checks of their own.
TXY PointsOf(const TCaSteelPointList& List)
{
    TXY points;
    for (int i = 0; i < List.GetCount(); ++i)
        points.emplace_back(List.GetPoint(i)->GetX(), List.GetPoint(i)->GetY());
    return points;
}

// The null class leaves the choice of point class to the list.
std::unique_ptr<TCaSteelPointList> ListOf(const TXY& Points)
{
    auto list = kvld::MakeObject<TCaSteelPointList>();
    for (const auto& [x, y] : Points)
        list->AddXY(nullptr, x, y);
    return list;
}

} // namespace

TEST(SteelPointList, WrittenUnderItsOwnNameOrItsParentsAndReadBackFromEither)
{
    auto list = ListOf({{1.5, 2}, {-3, 0.25}});
    const std::string points = R"(<SteelPoint PointType="TCaSteelPoint" X="1.5" Y="2"></SteelPoint>)"
                               R"(<SteelPoint PointType="TCaSteelPoint" X="-3" Y="0.25"></SteelPoint>)";
    EXPECT_EQ(kvld::test::Written(*list), "<SteelPointList>" + points + "</SteelPointList>");
    list->SetXmlTag("APL");
    EXPECT_EQ(kvld::test::Written(*list), "<APL>" + points + "</APL>");

    // SetXmlTag is not called on the lists read here: a list takes its points from under the
    // parent's name too, and in lower case as well.
    for (const char* tag : {"SteelPointList", "APL", "apl"}) {
        auto read = kvld::MakeObject<TCaSteelPointList>();
        kvld::test::TElementHolder holder(*read, tag);
        // What follows the end tag is no longer the list's.
        ASSERT_TRUE(holder.Read("<" + std::string(tag) + ">" + points + "</" + tag + "><SteelPoint X=\"9\" Y=\"9\"/>"))
            << tag;
        EXPECT_EQ(PointsOf(*read), (TXY{{1.5, 2}, {-3, 0.25}})) << tag;
    }
}

TEST(SteelPointList, APlainListReadsEveryPointAsASteelPointAndANumberThatIsNoneFails)
{
    auto read = kvld::MakeObject<TCaSteelPointList>();
    kvld::test::TElementHolder holder(*read, "SteelPointList");
    // The first point asks for another class and carries ARC, the second is a Point element with
    // no PointType. Both still become plain steel points, and the Z of 6 is not taken over.
    ASSERT_TRUE(holder.Read(R"(<SteelPointList><SteelPoint PointType="TCaSteelDigitPoint" X="1" Y="2" ARC="T">)"
                            R"(</SteelPoint><Point ID="3" X="4" Y="5" Z="6"/></SteelPointList>)"));
    ASSERT_EQ(read->GetCount(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(&read->GetPoint(i)->ClassInfo(), &TCaSteelPoint::StaticClassInfo()) << i;
    EXPECT_EQ(PointsOf(*read), (TXY{{1, 2}, {4, 5}})) << "a vertex written before is read as a steel point";
    EXPECT_EQ(read->GetPoint(1)->GetZ(), 0);

    auto bad = kvld::MakeObject<TCaSteelPointList>();
    kvld::test::TElementHolder badHolder(*bad, "SteelPointList");
    EXPECT_FALSE(badHolder.Read(R"(<SteelPointList><SteelPoint X="1" Y="y"></SteelPoint></SteelPointList>)"));
}

TEST(SteelPointList, MakesAndTakesSteelPointsOnlyAndCopiesTheirPlacesAlone)
{
    auto list = kvld::MakeObject<TCaSteelPointList>();
    list->AddXY(&TCaDigitizerPoint::StaticClassInfo(), 1, 2);
    EXPECT_EQ(&list->GetPoint(0)->ClassInfo(), &TCaSteelPoint::StaticClassInfo()) << "whatever class is asked";
    // The refused point stays with its unique_ptr: AddPoint answers -1 and must not keep the
    // pointer, or the vertex would be freed twice.
    auto vertex = kvld::MakeObject<TCaDigitizerPoint>();
    EXPECT_EQ(list->AddPoint(vertex.get()), -1);
    EXPECT_EQ(list->AddPoint(nullptr), -1);
    EXPECT_EQ(list->GetCount(), 1);

    TCaSteelPoint* point = list->Points(0);
    point->SetName("甲");
    auto copy = kvld::MakeObject<TCaSteelPointList>();
    copy->Assign(list.get());
    ASSERT_EQ(copy->GetCount(), 1);
    // The points compare equal though only one has a name, while the lists around them do not, so
    // list equality cannot serve to check a copy.
    EXPECT_TRUE(copy->Points(0)->Equals(point));
    EXPECT_EQ(copy->Points(0)->GetName(), "") << "X and Y only";
    EXPECT_FALSE(copy->Equals(list.get()));
    EXPECT_FALSE(point->Equals(vertex.get()));
    EXPECT_EQ(list->Points(5), nullptr);
    // An index past the end is refused, while a valid one shifts the point by the given amounts:
    // (1, 2) moved by (1, 1) is (2, 3).
    EXPECT_FALSE(list->MovePoint(5, 1, 1));
    EXPECT_TRUE(list->MovePoint(0, 1, 1));
    EXPECT_EQ(PointsOf(*list), (TXY{{2, 3}}));
}

TEST(SteelPointList, APickTogglesTheSelectionAndTheLastPickGoesWithItsPoint)
{
    auto list = ListOf({{0, 0}, {100, 0}, {100, 50}});
    TCaSteelPoint* hit = list->Points(1);
    EXPECT_EQ(list->SelectPointAt(100, 0, 1), hit);
    EXPECT_TRUE(hit->GetSelected());
    EXPECT_EQ(list->GetLastPickPoint(), hit);
    // A second pick on the same point clears its selection but still counts as the last pick. A
    // miss, such as (50, 50), resets the last pick to null.
    EXPECT_EQ(list->SelectPointAt(100, 0, 1), hit);
    EXPECT_FALSE(hit->GetSelected());
    EXPECT_EQ(list->GetLastPickPoint(), hit);
    EXPECT_EQ(list->SelectPointAt(50, 50, 1), nullptr);
    EXPECT_EQ(list->GetLastPickPoint(), nullptr);

    list->SelectPointAt(100, 0, 1);
    // Each of three ways to leave the list follows a fresh pick and must drop the last pick, or it
    // would refer to a point the list no longer holds. Delete(1) moves (100, 50) down to index 1,
    // and ExtractPoint hands its point to the caller, who has to free it.
    list->Delete(1);
    EXPECT_EQ(list->GetLastPickPoint(), nullptr);
    list->SelectPointAt(100, 50, 1);
    std::unique_ptr<TObject> extracted(list->ExtractPoint(list->Points(1)));
    EXPECT_EQ(list->GetLastPickPoint(), nullptr);
    list->SelectPointAt(0, 0, 1);
    EXPECT_EQ(list->RemovePoint(list->Points(0)), 0);
    EXPECT_EQ(list->GetLastPickPoint(), nullptr);
}

TEST(SteelPoint, TheHitSquareIsTheNodeSizeOverTheScaleBoundsIncluded)
{
    ASSERT_EQ(kvld::ShapeDrawSettings().NodeSize, 4);
    TCaSteelPoint point;
    point.SetX(10);
    point.SetY(20);
    // The node size 4 over the scale 2 gives a reach of 2 on each axis. From (10, 20) to (12, 18)
    // is exactly 2 both ways and still hits, though the straight distance is about 2.83; 12.01 and
    // 17.99 are just beyond.
    EXPECT_TRUE(point.HitTest(12, 18, 2)) << "2 units away on both axes";
    EXPECT_FALSE(point.HitTest(12.01, 20, 2));
    EXPECT_FALSE(point.HitTest(10, 17.99, 2));
    auto list = ListOf({{0, 0}, {10, 20}});
    EXPECT_EQ(list->GetPointAt(12, 18, 2), list->Points(1));
    EXPECT_EQ(list->GetPointAt(5, 5, 2), nullptr);
}

TEST(SteelPointList, TurnsAboutTheMiddleOfItsPointsAndAnEmptyListAboutNothing)
{
    auto empty = kvld::MakeObject<TCaSteelPointList>();
    double cx = 1;
    double cy = 1;
    empty->GetCenter(cx, cy);
    EXPECT_EQ(cx, 0);
    EXPECT_EQ(cy, 0);
    empty->RotateAboutCenter(1);
    EXPECT_EQ(empty->GetCount(), 0);

    auto list = ListOf({{0, 0}, {200, 100}});
    list->GetCenter(cx, cy);
    EXPECT_EQ(cx, 100);
    EXPECT_EQ(cy, 50);
    // Half a turn about (100, 50) swaps the two points, so the first lands on (200, 100) and the
    // second on (0, 0), within rounding.
    list->RotateAboutCenter(std::numbers::pi);
    EXPECT_NEAR(list->GetPoint(0)->GetX(), 200, 1e-9);
    EXPECT_NEAR(list->GetPoint(0)->GetY(), 100, 1e-9);
    // With no further turn, the second point goes from (0, 0) to (5, -5). The two shifts by 1 that
    // follow add up, so its Y ends at -5 + 1 + 1 = -3.
    list->RotateAndOffsetAll(0, 0, 0, 5, -5);
    EXPECT_NEAR(list->GetPoint(1)->GetX(), 5, 1e-9);
    EXPECT_TRUE(list->MoveAllBy(1, 1));
    EXPECT_TRUE(list->OffsetAll(1, 1));
    EXPECT_NEAR(list->GetPoint(1)->GetY(), -3, 1e-9);
}

TEST(SteelPointFactory, KnowsEachClassOnceByItsNameInAnyCaseAndMakesIt)
{
    kvld::RegisterSteelDigitPointClasses();
    TCaSteelPointFactory& factory = GetSteelPointFactory();
    EXPECT_EQ(factory.RegisterClass(TCaSteelPoint::StaticClassInfo()), -1) << "registered once";
    EXPECT_EQ(factory.FindClass("tcasteeldigitpoint"), &TCaSteelDigitPoint::StaticClassInfo());
    EXPECT_EQ(factory.FindClass("TCaPoint"), nullptr);
    const int plainAt = factory.IndexOf("tcaSteelPoint");
    ASSERT_GE(plainAt, 0);
    EXPECT_EQ(factory.GetClass(plainAt), &TCaSteelPoint::StaticClassInfo());
    EXPECT_EQ(factory.IndexOf("TCaPoint"), -1);
    EXPECT_EQ(factory.GetClass(factory.GetCount()), nullptr);
    EXPECT_EQ(factory.CreateByName("TCaNoPoint"), nullptr);
    const std::unique_ptr<TCaSteelPoint> made = factory.CreateByName("TCaSteelDigitPoint");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(&made->ClassInfo(), &TCaSteelDigitPoint::StaticClassInfo());

    // A digit list makes its points through the factory; a digit point is a
    // steel point and goes into a plain list.
    auto digits = kvld::MakeObject<TCaSteelDigitPointList>();
    // A class that is a steel point is made as asked; TCaDigitizerPoint is not one, so the digit
    // list falls back to its own digit point.
    digits->AddXY(&TCaSteelPoint::StaticClassInfo(), 1, 1);
    digits->AddXY(&TCaDigitizerPoint::StaticClassInfo(), 2, 2);
    EXPECT_EQ(&digits->GetPoint(0)->ClassInfo(), &TCaSteelPoint::StaticClassInfo());
    EXPECT_EQ(&digits->GetPoint(1)->ClassInfo(), &TCaSteelDigitPoint::StaticClassInfo());
    auto plain = kvld::MakeObject<TCaSteelPointList>();
    // The point is taken out of the first list before the second takes it in, so that it never
    // sits in two lists; 0 is its new index.
    EXPECT_EQ(plain->AddPoint(digits->ExtractPoint(digits->GetPoint(1))), 0);
}
