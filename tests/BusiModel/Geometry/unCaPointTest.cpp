/*
 * Checks a point's XML, copying and comparing, its neighbours, the scales it takes from a sheet,
 * its hit test, its moves, and the memento that restores its coordinates. The XML cases save with
 * SavedText and parse elements back through ReadPoint, which wraps them in a PointList. Answers
 * that depend on the owner are tried on a lone point, in a bare list and under a sheet, because a
 * point finds its sheet through its chain of owners.
 */
#include "BusiModel/Geometry/unCaPoint.h"

#include "BusiModel/Foundation/unCaSAXHandler.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "GeometerTestSupport.h"
#include "PointTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

using kvld::test::PointClassesTest;
using kvld::test::SavedText;
using kvld::test::SheetOnRoot;

namespace {

using PointXml = PointClassesTest;

// The caller owns the result and no list holds it, so its index is -1 and its scales are 1.
std::unique_ptr<TCaPoint> NewPoint(double X, double Y, double Z = 0)
{
    auto point = kvld::MakeObject<TCaPoint>();
    point->SetX(X);
    point->SetY(Y);
    point->SetZ(Z);
    return point;
}

// Reads one point element through a point list, as files hold points.
struct ReadPoint {
    // FList and FError must stay declared before FOk: members are initialised in declaration
    // order, and the initialiser of FOk parses into both.
    std::unique_ptr<TCaPointList> FList = kvld::MakeObject<TCaPointList>();
    std::string FError;
    bool FOk;
    explicit ReadPoint(const std::string& Element)
        : FOk(kvld::ParseXmlBuffer("<PointList>" + Element + "</PointList>", FList.get(), &FError))
    {
    }
    // The point belongs to FList, so it must not be used after this ReadPoint is gone.
    TCaPoint* Point() const { return FList->GetFirst(); }
};

} // namespace

TEST_F(PointXml, RoundTripsByteForByte)
{
    const auto point = NewPoint(1.5, -2, 0);
    const std::string text = SavedText(*point);
    EXPECT_EQ(text, R"(<Point PointType="TCaPoint" X="1.5" Y="-2" Z="0"></Point>)");

    const ReadPoint read(text);
    ASSERT_TRUE(read.FOk) << read.FError;
    ASSERT_EQ(read.FList->GetCount(), 1);
    // Equals does not look at Z, so the saved texts are compared too.
    EXPECT_TRUE(read.Point()->Equals(point.get()));
    EXPECT_EQ(SavedText(*read.Point()), text);
}

TEST_F(PointXml, WritesUnderTheTagItsOwnerGives)
{
    const auto point = NewPoint(0, 3.25, -1e-7);
    point->SetXmlTag("ParaPoint");
    // The owner's tag replaces only the element name; PointType still gives the class. The small Z
    // also fixes the exponent spelling, a capital E without padding zeros.
    EXPECT_EQ(SavedText(*point), R"(<ParaPoint PointType="TCaPoint" X="0" Y="3.25" Z="-1E-7"></ParaPoint>)");
}

TEST_F(PointXml, ZIsOptionalAndNeverFailsTheLoad)
{
    // Z is left out, empty and malformed in turn; each reads as 0, while the same faults in X or Y
    // fail the load. Y is checked to show that the other attributes were still read.
    for (const char* z : {"", R"( Z="")", R"( Z="abc")"}) {
        SCOPED_TRACE(z);
        const ReadPoint read(std::string(R"(<Point PointType="TCaPoint" X="1" Y="2")") + z + "></Point>");
        ASSERT_TRUE(read.FOk) << read.FError;
        EXPECT_EQ(read.Point()->GetZ(), 0);
        EXPECT_EQ(read.Point()->GetY(), 2);
    }
}

TEST_F(PointXml, MissingOrMalformedXOrYFailsTheLoad)
{
    struct Case {
        const char* FElement;
        const char* FReason;
    };
    // A missing attribute and an unreadable value give different messages. An empty Y counts as
    // unreadable, not as missing, and a comma is not taken as the decimal separator.
    const Case cases[] = {
        {R"(<Point Y="2"></Point>)", "缺少属性\"X\""},
        {R"(<Point X="1"></Point>)", "缺少属性\"Y\""},
        {R"(<Point X="1,5" Y="2"></Point>)", "'1,5' is not a valid floating point value"},
        {R"(<Point X="1" Y=""></Point>)", "'' is not a valid floating point value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.FElement);
        const ReadPoint read(c.FElement);
        EXPECT_FALSE(read.FOk);
        EXPECT_EQ(read.FError, c.FReason);
    }
}

TEST_F(PointXml, ReadsTheStoredNonFiniteSpellings)
{
    const auto point = NewPoint(INFINITY, -INFINITY, NAN);
    const ReadPoint read(SavedText(*point));
    ASSERT_TRUE(read.FOk) << read.FError;
    EXPECT_EQ(read.Point()->GetX(), INFINITY);
    EXPECT_EQ(read.Point()->GetY(), -INFINITY);
    // NaN is unequal even to itself, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(read.Point()->GetZ()));
}

TEST(Point, AssignCopiesCoordinatesAndEqualsIgnoresZ)
{
    const auto a = NewPoint(1, 2, 3);
    a->SetName("A");
    const auto b = NewPoint(0, 0, 0);
    b->Assign(a.get());
    EXPECT_EQ(b->GetZ(), 3);
    EXPECT_EQ(b->GetName(), "A");
    b->SetZ(9);
    EXPECT_TRUE(b->Equals(a.get()));
    // There is no tolerance for a difference this small: 1e-7 in Y already makes the points
    // unequal.
    b->SetY(2.0000001);
    EXPECT_FALSE(b->Equals(a.get()));

    kvld::test::TPlainList other;
    // Assigning an object that is not a point leaves b as it was: putting Y back to 2 is enough to
    // equal a again, so X is still 1.
    b->Assign(&other);
    b->SetY(2);
    EXPECT_TRUE(b->Equals(a.get()));
    EXPECT_FALSE(b->Equals(&other));
    EXPECT_FALSE(b->Equals(nullptr));
}

TEST(Point, WithoutOwnerStandsAlone)
{
    const auto p = NewPoint(7, -3);
    // Without a list the index is -1, yet the point counts as both first and last, and the cyclic
    // neighbour is null rather than the point itself.
    EXPECT_EQ(p->GetIndex(), -1);
    EXPECT_TRUE(p->IsFirst());
    EXPECT_TRUE(p->IsLast());
    EXPECT_EQ(p->GetNextPoint(), nullptr);
    EXPECT_EQ(p->GetPrevPointCyclic(), nullptr);
    EXPECT_EQ(p->GetHorizontalScale(), 1);
    EXPECT_EQ(p->GetVerticalScale(), 1);
    EXPECT_EQ(p->GetSheetX(), 7);
    EXPECT_EQ(p->GetSheetY(), -3);
    EXPECT_EQ(p->GetScaledX(), 7);
    EXPECT_EQ(p->FindBluePrint(), nullptr);
    // A null partner gives distance 0 instead of failing.
    EXPECT_EQ(p->GetDistance(nullptr), 0);
}

TEST(Point, NeighboursInTheOwningList)
{
    auto list = kvld::MakeObject<TCaPointList>();
    for (int i = 0; i < 3; ++i)
        list->AddXY(nullptr, i, 0);
    TCaPoint* p0 = list->GetPoint(0);
    TCaPoint* p1 = list->GetPoint(1);
    TCaPoint* p2 = list->GetPoint(2);

    EXPECT_EQ(p1->GetIndex(), 1);
    EXPECT_EQ(p1->GetNextPoint(), p2);
    EXPECT_EQ(p1->GetPrevPoint(), p0);
    EXPECT_EQ(p2->GetNextPoint(), nullptr);
    EXPECT_EQ(p0->GetPrevPoint(), nullptr);
    // The cyclic calls wrap round the ends, from index 2 to 0 and back, where the plain ones
    // return null.
    EXPECT_EQ(p2->GetNextPointCyclic(), p0);
    EXPECT_EQ(p0->GetPrevPointCyclic(), p2);
    EXPECT_TRUE(p0->IsFirst());
    EXPECT_FALSE(p0->IsLast());
    EXPECT_TRUE(p2->IsLast());
    EXPECT_FALSE(p1->IsFirst() || p1->IsLast());
    EXPECT_DOUBLE_EQ(p0->GetDistance(p2), 2);
}

TEST(Point, TakesScalesAndConversionsFromItsSheet)
{
    SheetOnRoot s;
    s.FSheet->FHorzScale = 2;
    s.FSheet->FVertScale = 0.5;
    s.FSheet->FOriginX = 10;
    s.FSheet->FOriginY = -4;
    // The list is created under the sheet, which gives its points a chain of owners leading to
    // that sheet.
    auto* list = s.FSheet->AddNew<TCaPointList>();
    list->AddXY(nullptr, 13, 6);
    list->AddXY(nullptr, 10, 2);
    TCaPoint* p = list->GetFirst();

    EXPECT_EQ(p->FindBluePrint(), static_cast<ICaBluePrint*>(s.FSheet));
    EXPECT_EQ(p->GetHorizontalScale(), 2);
    EXPECT_EQ(p->GetVerticalScale(), 0.5);
    // Scaled coordinates leave the origin out: 13 * 2 = 26 and 6 * 0.5 = 3.
    EXPECT_EQ(p->GetScaledX(), 26);
    EXPECT_EQ(p->GetScaledY(), 3);
    // Sheet coordinates subtract the origin before scaling: (13 - 10) * 2 = 6 and (6 + 4) * 0.5 =
    // 5.
    EXPECT_EQ(p->GetSheetX(), 6);
    EXPECT_EQ(p->GetSheetY(), 5);
    // Each axis is scaled before the length is taken: the differences 3 and 4 become 6 and 2.
    EXPECT_DOUBLE_EQ(p->GetScaledDistance(list->GetLast()), std::hypot(6.0, 2.0));
}

TEST(Point, SheetSearchEndsAtAnObjectWithoutOwner)
{
    // A sheet is always held by its sheet list; one at the root of the chain is
    // not taken for the point's sheet.
    kvld::test::TTestSheet sheet;
    // A scale other than 1 makes it visible if this sheet were used after all.
    sheet.FHorzScale = 3;
    auto* list = sheet.AddNew<TCaPointList>();
    list->AddXY(nullptr, 1, 1);
    EXPECT_EQ(list->GetFirst()->FindBluePrint(), nullptr);
    EXPECT_EQ(list->GetFirst()->GetHorizontalScale(), 1);
}

TEST(Point, IsNearWithinTheHitSizeAtTheViewScale)
{
    struct Case {
        float FDx, FDy, FScale;
        bool FNear;
    };
    // Point size 4: the half-size is 4 / scale, each bound within 0.01.
    const Case cases[] = {
        {2.005f, 0, 2, true}, {2.02f, 0, 2, false}, {-2.005f, 0, 2, true}, {0, -2.02f, 2, false},
        {2, 2, 2, true},      {4.009f, 0, 1, true},  {4.02f, 0, 1, false}, {0.405f, 0, 10, true},
        {0.42f, 0, 10, false},
    };
    const auto p = NewPoint(100, 50);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.FDx << ", " << c.FDy << " at " << c.FScale);
        // At scale 2 the half-size is 2, so an offset of 2.005 is near and 2.02 is not. The axes
        // are tested separately: (2, 2) is near although it lies about 2.83 away. The sums are
        // made in float, whose step near 100 is about 8e-6, well below the gap to either bound.
        EXPECT_EQ(p->IsNear(100 + c.FDx, 50 + c.FDy, c.FScale), c.FNear);
    }
}

TEST(Point, HitRectRoundsHalvesToEven)
{
    // 2.5 rounds to 2 and 3.5 to 4, then 4 is taken off and added on each side: -2..6 across and
    // 0..8 down.
    const kvld::TRect r = GetPointHitRect(2.5, 3.5);
    EXPECT_EQ(r.Left, -2);
    EXPECT_EQ(r.Top, 0);
    EXPECT_EQ(r.Right, 6);
    EXPECT_EQ(r.Bottom, 8);
    // -0.6 rounds to -1, giving -5; cutting off the fraction would give -4.
    EXPECT_EQ(GetPointHitRect(-0.6, 0.4).Left, -5);
}

TEST(Point, MirrorsRotatesAndTakesZFromAPlane)
{
    auto p = NewPoint(3, 1);
    // The arguments are slope and intercept, here the line y = 5, so Y goes from 1 to 9.
    p->MirrorByLine(0, 5);
    EXPECT_EQ(p->GetGPointF(), (GPointF{3, 9}));
    p->SetXY(2, 0);
    p->MirrorByLine(1, 0); // across y = x
    EXPECT_DOUBLE_EQ(p->GetX(), 0);
    EXPECT_DOUBLE_EQ(p->GetY(), 2);

    p->SetXY(1, 0);
    // The cosine of the double nearest pi/2 is about 6e-17, so an exact 0 in X needs that
    // remainder removed.
    p->RotateAndOffset(0, 0, std::numbers::pi / 2, 0, 0);
    EXPECT_EQ(p->GetGPointF(), (GPointF{0, 1})); // exactly
    // The offset is added after the turn: (0, 1) turned half round (1, 1) is (2, 1), which then
    // moves to (12, -9).
    p->RotateAndOffset(1, 1, std::numbers::pi, 10, -10);
    EXPECT_EQ(p->GetGPointF(), (GPointF{12, -9}));

    p->SetXY(4, -1);
    // MirrorAboutX takes the X of a vertical line, so 4 becomes 2 * 5 - 4 = 6; MirrorAboutY then
    // turns Y from -1 into 2 * 1 + 1 = 3.
    p->MirrorAboutX(5);
    p->MirrorAboutY(1);
    EXPECT_EQ(p->GetGPointF(), (GPointF{6, 3}));

    // With C = 0 the plane has no height over a point; Z is 0 afterwards, not an infinity from
    // dividing by zero.
    p->SetZFromPlane(0, 0, 0, 7);
    EXPECT_EQ(p->GetZ(), 0);
    // At (6, 3) this is (6 + 6 + 4) / 2 = 8.
    p->SetZFromPlane(1, 2, -2, 4); // z = (x + 2y + 4) / 2
    EXPECT_EQ(p->GetZ(), 8);
}

namespace {

// A point that keeps to the line y = 0 when moved, as hosted points keep to
// their host.
class TRailPoint : public TCaPoint {
    KVLD_CLASS(TRailPoint, TCaPoint)

public:
    // Drops the Y part of the move, so a caller that goes through MoveBy can be told from one that
    // does not.
    void MoveBy(double DX, double) override { SetX(GetX() + DX); }
};

KVLD_DEFINE_CLASS(TRailPoint, TCaPoint, kvld::NewModelObject<TRailPoint>, {})

} // namespace

TEST(Point, OffsetMovesFreelyWhereMoveByIsConstrained)
{
    auto p = kvld::MakeObject<TRailPoint>();
    p->MoveBy(2, 3);
    EXPECT_EQ(p->GetGPointF(), (GPointF{2, 0}));
    // Offset does not go through the overridden MoveBy: Y changes by 3 here, where MoveBy left it
    // at 0.
    p->Offset(2, 3);
    EXPECT_EQ(p->GetGPointF(), (GPointF{4, 3}));
}

TEST(PointMemento, SavesCoordinatesClassAndIndexAndRestoresTheCoordinates)
{
    auto list = kvld::MakeObject<TCaPointList>();
    list->AddXY(nullptr, 0, 0);
    list->AddXY(nullptr, 1.5, -2);
    TCaPoint* p = list->GetLast();
    p->SetZ(3);
    p->SetName("P");

    TCaPointMemenTo memento;
    memento.SaveState(p);
    EXPECT_EQ(memento.GetIndex(), 1);
    // The class is compared by the address of its class info, not by name.
    EXPECT_EQ(memento.GetPointClass(), &TCaPoint::StaticClassInfo());
    // Everything saved is overwritten first, so that the values found after RestoreState can only
    // come from the memento.
    p->SetXY(9, 9);
    p->SetZ(9);
    p->SetName("Q");
    memento.RestoreState(p);
    EXPECT_EQ(p->GetGPointF(), (GPointF{1.5, -2}));
    EXPECT_EQ(p->GetZ(), 3);
    EXPECT_EQ(p->GetName(), "Q"); // coordinates only

    memento.SaveState(list.get()); // not a point: ignored
    // The refused object does not clear the memento; the index saved from p stays.
    EXPECT_EQ(memento.GetIndex(), 1);
    const auto alone = NewPoint(4, 4);
    memento.SaveState(alone.get());
    // A point without a list is accepted, and its index -1 replaces the earlier one.
    EXPECT_EQ(memento.GetIndex(), -1);
}
