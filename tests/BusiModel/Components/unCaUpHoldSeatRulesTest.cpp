/*
 * Checks how a beam's supports are added, merged, hit and removed, on a 6000 long girder with
 * pillars, walls or slabs placed beside it as hosts. A new support close to an existing one is
 * merged into it, and the rank of the two hosts and the kind of the support decide which host and
 * which point survive. Removal depends on the spans between the supports, so those tests add
 * supports, rebuild the spans and then remove.
 */
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaPrjCompSpan.h"
#include "BusiModel/Components/unCaUpHoldSeat.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"

#include "FloorPolygonTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace kvld::test;

namespace {

// A placed component of a given kind.
class TKindComponent : public TTestComponent {
public:
    // Category and subclass are what tell one host from another here, for example when a pillar is
    // ranked against a wall.
    TKindComponent(std::string Category, std::string SubClass) : FCategory(std::move(Category)), FSub(std::move(SubClass)) {}
    std::string GetCompCategory() override { return FCategory; }
    std::string GetCompSubClass() override { return FSub; }
    std::string FCategory;
    std::string FSub;
};

// A beam along y = 0 on floor 1, with host shapes of other kinds on its sheet.
struct Girder : ShapeOnSheet {
    // The floor map and the item count come before the first call of Item, which dereferences
    // floor item 0. The item then shares the polygons of the list, so the outline added above is
    // the one its supports are measured against.
    Girder()
    {
        FComponent.FSpans = true;
        FGraphic.FStart = {0, 0};
        FGraphic.FEnd = {6000, 0};
        FShape->FLine = {{0, 0}, {6000, 0}};
        AddStraightOutline(*List().GetPolygons(), 0, 6000, 300);
        MapFloors({"1"});
        List().SetItemCount(1);
        Item().SetFloor("1");
        Item().SetPolygons(List().GetPolygons());
    }
    TCaFloorMultiPolygonItem& Item() { return *List().GetFloorItem(0); }
    TCaUpHoldSeatList& Seats() { return *Item().GetUpHoldList(); }
    // A host shape with an outline around (X, 0), of that kind.
    TTestShape* Host(double X, TKindComponent& Component)
    {
        // The number is taken after the shape has joined the sheet, so each further host gets a
        // higher ID and the ID paths compared in the tests differ. The outline runs 200 to either
        // side of X: a host at 3000 covers 2800 to 3200.
        auto* shape = FSheet->AddNew<TTestShape>();
        shape->SetID(std::to_string(100 + FSheet->GetCount()));
        shape->FComponent = &Component;
        AddStraightOutline(*shape->FFloors->GetPolygons(), X - 200, X + 200, 400);
        return shape;
    }
    TKindComponent FPillar{"柱", "框架柱"};
    TKindComponent FWall{"墙", "砼墙"};
};

} // namespace

TEST(UpHoldSeatList, ASupportWithoutHostTakesTheHostButKeepsItsPoint)
{
    Girder girder;
    girder.Seats().AddSupport(false, -1, 0, 0, nullptr, 0, 0, 0);
    TTestShape* pillar = girder.Host(300, girder.FPillar);
    // The new support is 300 away from the first and is still merged into it. The first had no
    // host, so it takes the pillar and kind 1, but its point stays at 0 and its areas stay 0
    // instead of becoming 10 and 20.
    girder.Seats().AddSupport(false, -1, 300, 0, pillar, 10, 20, 1);
    ASSERT_EQ(girder.Seats().GetCount(), 1);
    TCaUpHoldSeat* seat = girder.Seats().GetSeat(0);
    EXPECT_EQ(seat->GetShapeIDPath(), pillar->GetIDPath());
    EXPECT_EQ(seat->GetEndType(), 1);
    EXPECT_EQ(seat->GetPoint()->GetX(), 0);
    EXPECT_EQ(seat->GetLeftArea(), 0);
}

TEST(UpHoldSeatList, APillarBeatsAWallAndTheUserMovedPointStays)
{
    Girder girder;
    TTestShape* pillar = girder.Host(3000, girder.FPillar);
    TTestShape* wall = girder.Host(3000, girder.FWall);
    // The answer is true when the second shape ranks at least as high as the first. Equal shapes
    // therefore give true, and a missing second shape gives false.
    EXPECT_TRUE(TCaUpHoldSeatList::CompareSupportPriority(wall, pillar));
    EXPECT_FALSE(TCaUpHoldSeatList::CompareSupportPriority(pillar, wall));
    EXPECT_TRUE(TCaUpHoldSeatList::CompareSupportPriority(pillar, pillar));
    EXPECT_FALSE(TCaUpHoldSeatList::CompareSupportPriority(pillar, nullptr));

    girder.Seats().AddSupport(false, -1, 3000, 0, pillar, 1, 2, 0);
    // The wall meets the pillar's support; the pillar stays.
    girder.Seats().AddSupport(true, 4, 3050, 0, wall, 7, 8, 0);
    TCaUpHoldSeat* seat = girder.Seats().GetSeat(0);
    ASSERT_EQ(girder.Seats().GetCount(), 1);
    EXPECT_EQ(seat->GetShapeIDPath(), pillar->GetIDPath());
    EXPECT_EQ(seat->GetLeftArea(), 1);

    // The other way round the pillar takes the support: kind 2 keeps the
    // point, kinds 0 and 1 move it.
    Girder other;
    TTestShape* wall2 = other.Host(3000, other.FWall);
    TTestShape* pillar2 = other.Host(3000, other.FPillar);
    other.Seats().AddSupport(false, -1, 3000, 0, wall2, 1, 2, 0);
    // The pillar outranks the wall and brings its areas, arc flag, point index and kind along.
    // Because the incoming kind is 2, X stays at 3000 although 3050 was passed.
    other.Seats().AddSupport(true, 4, 3050, 0, pillar2, 7, 8, 2);
    TCaUpHoldSeat* moved = other.Seats().GetSeat(0);
    EXPECT_EQ(moved->GetShapeIDPath(), pillar2->GetIDPath());
    EXPECT_EQ(moved->GetPoint()->GetX(), 3000);
    EXPECT_EQ(moved->GetRightArea(), 8);
    EXPECT_TRUE(moved->GetIsArc());
    EXPECT_EQ(moved->GetPointIndex(), 4);
    EXPECT_EQ(moved->GetEndType(), 2);
    // The same pillar again, now with kind 1: the point follows to 3020, and the arc flag passed
    // as false leaves the list without an arc support.
    other.Seats().AddSupport(false, -1, 3020, 0, pillar2, 7, 8, 1);
    EXPECT_EQ(moved->GetPoint()->GetX(), 3020);
    EXPECT_TRUE(other.Seats().HasArcSupport() == false);
}

TEST(UpHoldSeat, AHostedSupportIsHitWithin15OnBothAxesAndMissedAt16)
{
    Girder girder;
    TKindComponent slab{"板", "现浇板"};
    // The host's outline covers 9800 to 10200, so hits near the support's own point at 0 cannot
    // come from it.
    TTestShape* host = girder.Host(10000, slab); // its outline is far away
    girder.Seats().AddSupport(false, -1, 0, 0, host, 0, 0, 0);
    TCaUpHoldSeat* seat = girder.Seats().GetSeat(0);
    ASSERT_EQ(seat->GetSupportShape(), host);
    EXPECT_TRUE(seat->IsAt(15, 15, 400));
    EXPECT_TRUE(seat->IsAt(-15, 15, 400));
    // The distance of 400 does not widen the hit area of a support that has a host: 16 on one axis
    // is already a miss.
    EXPECT_FALSE(seat->IsAt(16, 0, 400));
    EXPECT_FALSE(seat->IsAt(0, -16, 400));
    EXPECT_TRUE(seat->IsAt(10000, 100, 0)); // inside its host
    EXPECT_EQ(seat->GetWidth(), 0);         // a host without section
    // Kind 3 marks a place that is no support, and setting it also drops the host path.
    seat->SetEndType(3);
    EXPECT_FALSE(seat->IsSupport());
    EXPECT_EQ(seat->GetShapeIDPath(), "");
}

TEST(UpHoldSeatList, ASingleSpanGirderLosesBothAutomaticSupports)
{
    Girder girder;
    girder.Seats().AddSupport(false, -1, 0, 0, nullptr, 0, 0, 0);
    girder.Seats().AddSupport(false, -1, 6000, 0, nullptr, 0, 0, 0);
    // The spans have to exist before supports are judged. Supports at 0 and 6000 enclose one span,
    // so both sit at a girder end.
    ASSERT_TRUE(girder.Item().RebuildSpans());
    ASSERT_EQ(girder.Item().GetSpanList()->GetCount(), 1);
    EXPECT_TRUE(girder.Seats().GetSeat(0)->IsAtGirderEnd());
    girder.Seats().RemoveRedundantSupports();
    EXPECT_EQ(girder.Seats().GetCount(), 0);

    Girder kept;
    kept.Seats().AddSupport(false, -1, 0, 0, nullptr, 0, 0, 0);
    kept.Seats().AddSupport(false, -1, 6000, 0, nullptr, 0, 0, 0);
    ASSERT_TRUE(kept.Item().RebuildSpans());
    // Setting the kind by hand marks the support as edited by the user, which protects it. The one
    // at 0 goes, and the kept one moves up to index 0.
    kept.Seats().GetSeat(1)->SetEndType(1);
    EXPECT_TRUE(kept.Seats().GetSeat(1)->IsUserEdited());
    kept.Seats().RemoveRedundantSupports();
    ASSERT_EQ(kept.Seats().GetCount(), 1);
    EXPECT_EQ(kept.Seats().GetSeat(0)->GetPoint()->GetX(), 6000);
}

TEST(UpHoldSeatList, AMiddleSupportStaysWhenASpanBesideItIsOffset)
{
    Girder girder;
    for (double x : {0.0, 3000.0, 6000.0})
        girder.Seats().AddSupport(false, -1, x, 0, nullptr, 0, 0, 0);
    ASSERT_TRUE(girder.Item().RebuildSpans());
    ASSERT_EQ(girder.Item().GetSpanList()->GetCount(), 2);
    TCaUpHoldSeat* middle = girder.Seats().GetSeat(1);
    EXPECT_FALSE(middle->HasOffsetSpan());
    EXPECT_TRUE(middle->IsRedundant());
    // Even an offset of 0 counts once it has been set. Before this call the middle support was
    // redundant; afterwards it stays while both end supports are removed.
    girder.Item().GetSpanList()->GetSpan(1)->SetSpanOffSetValue(0);
    EXPECT_TRUE(middle->HasOffsetSpan());
    girder.Seats().RemoveRedundantSupports();
    ASSERT_EQ(girder.Seats().GetCount(), 1);
    EXPECT_EQ(girder.Seats().GetSeat(0), middle);
}

TEST(UpHoldSeatList, ACarrierIsRecordedAsTheSupportFoundThereAllows)
{
    // The support already at (3000, 0), if any: its host and kind; then a
    // carrier is recorded at (3050, 0) with the beam's width 300.
    enum THost { kNone, kNoHost, kWallHost, kPillarHost };
    // One row gives the support already present, the carrier that is then recorded, and the host,
    // point and kind expected afterwards. FTaken says whether the carrier becomes the host, FX
    // where the support ends up.
    struct TCase {
        const char* FName;
        THost FExisting;
        std::uint8_t FKind;
        bool FByPillar;
        bool FTaken;
        double FX;
        std::uint8_t FKindAfter;
    };
    const TCase cases[] = {
        {"no support there: a new one of kind 0", kNone, 0, true, true, 3050, 0},
        {"kind 3 stops the recording", kNoHost, 3, true, false, 3000, 3},
        {"a support without host takes the carrier and keeps its kind", kNoHost, 1, true, true, 3000, 1},
        {"a stronger carrier moves the support", kWallHost, 0, true, true, 3050, 0},
        {"a moved support keeps its point", kWallHost, 2, true, true, 3000, 2},
        {"a weaker carrier leaves the host", kPillarHost, 0, false, false, 3000, 0},
        {"an equal carrier leaves the host", kPillarHost, 0, true, false, 3000, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.FName);
        Girder girder;
        TTestShape* pillar = girder.Host(3000, girder.FPillar);
        TTestShape* pillar2 = girder.Host(3000, girder.FPillar);
        TTestShape* wall = girder.Host(3000, girder.FWall);
        // The existing pillar is a different shape from the carrier pillar, so in the row with
        // equal rank the ID path shows which of the two was kept.
        TTestShape* host = c.FExisting == kWallHost ? wall : c.FExisting == kPillarHost ? pillar2 : nullptr;
        if (c.FExisting != kNone)
            girder.Seats().AddSupport(false, -1, 3000, 0, host, 1, 2, c.FKind);
        TTestShape* carrier = c.FByPillar ? pillar : wall;
        // No kind is passed here: the support keeps its own, and a new one gets 0. The point at
        // 3050 is near enough to 3000 to meet the existing support, so the count is 1 in each row.
        girder.Seats().RecordSupport(false, -1, 3050, 0, 300, carrier, 30, 40);
        ASSERT_EQ(girder.Seats().GetCount(), 1);
        TCaUpHoldSeat* seat = girder.Seats().GetSeat(0);
        EXPECT_EQ(seat->GetShapeIDPath(), c.FTaken ? carrier->GetIDPath() : host ? host->GetIDPath() : "");
        EXPECT_EQ(seat->GetPoint()->GetX(), c.FX);
        EXPECT_EQ(seat->GetEndType(), c.FKindAfter);
        // Areas are compared where the carrier made a new support or replaced another host. A
        // support that had no host before is left out of this check.
        if (c.FTaken && c.FExisting != kNoHost) {
            EXPECT_EQ(seat->GetLeftArea(), 30);
            EXPECT_EQ(seat->GetRightArea(), 40);
        }
    }
}
