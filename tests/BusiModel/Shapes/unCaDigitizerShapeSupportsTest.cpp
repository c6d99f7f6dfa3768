/*
 * Checks how a plan shape keeps the supports of a beam, one list of seats per floor entry. The
 * fixture puts one beam on a sheet whose floor is "2"; each test fills entries through Entry and
 * AddSeat and then asks the shape. Hits and counts look at the entry whose floor matches the
 * sheet's, while selecting, refreshing and copying reach the entries of other floors too. An entry
 * must be given its floor name before the shape can find it. End type 0 marks a seat that a
 * refresh may drop, and type 3 one that no longer counts.
 */
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Components/unCaPrjCompSpan.h"
#include "BusiModel/Components/unCaUpHoldSeat.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "ShapeTestSupport.h"

#include <gtest/gtest.h>

namespace {

using kvld::test::TTestFloorSheet;

// A sheet of the current floor "2".
class TCurrentFloorSheet : public TTestFloorSheet {
    KVLD_CLASS(TCurrentFloorSheet, TTestFloorSheet)

public:
    // The sheet owns the floor; GetFloor lends a plain pointer that is good for as long as the
    // sheet lives.
    std::unique_ptr<TCaBaseFloor> Floor = kvld::MakeObject<TCaBaseFloor>();
    // Entries set to "2" in the tests are the current ones because of this number; changing it
    // here would turn their hits and counts into misses.
    TCurrentFloorSheet() { Floor->SetFloorNo("2"); }
    TCaBaseFloor* GetFloor() override { return Floor.get(); }
};

// A component that tells its specialty.
class TSpecComponent : public kvld::test::TTestComponent2 {
    KVLD_CLASS(TSpecComponent, kvld::test::TTestComponent2)

public:
    // Empty unless a test sets it, and an empty specialty leaves the decision to category and
    // subclass.
    std::string Spec;
    std::string GetDrawingCompSpec() override { return Spec; }
};

struct BeamSupportsTest : kvld::test::FloorWorldTest {
    // Must stay declared before Beam: members are initialised in order, and AddKind already places
    // its shape on Sheet.
    TCurrentFloorSheet* Sheet = Root->AddNew<TCurrentFloorSheet>();
    TCaDigitizerShape* Beam = AddKind<TSpecComponent>("梁", "框架梁");

    template <class TComponent = kvld::test::TTestComponent2>
    TCaDigitizerShape* AddKind(const char* Category, const char* SubClass)
    {
        TCaDigitizerShape* shape = AddShape<TComponent>(Sheet, SubClass, 0, -100, 6000, 100);
        // The cast is unchecked and relies on AddShape having made the component as a TComponent,
        // which is why the same type is passed to both.
        static_cast<TComponent*>(shape->GetPrjComponent())->Category = Category;
        return shape;
    }
    // Entries for the floors, in order.
    static TCaFloorMultiPolygonItem* Entry(TCaDigitizerShape* Shape, int Index)
    {
        TCaFloorMultiPolygonList* floors = Shape->GetFloorMultiPolygonList();
        // Grows the list when the index lies past its end and leaves a long enough list alone.
        // Callers hold the entry from Entry(Beam, 0) across the call for index 1, so growing must
        // not move existing entries.
        if (floors->GetCount() <= Index)
            floors->SetItemCount(Index + 1);
        return floors->GetFloorItem(Index);
    }
    // Kind becomes the seat's end type: 0 for one found automatically, 1 or 2 for those a refresh
    // or copy has to keep apart from it, 3 for one deleted by the user.
    static TCaUpHoldSeat* AddSeat(TCaFloorMultiPolygonItem* Item, double X, double Y, std::uint8_t Kind = 0)
    {
        auto* seat = kvld::NewObject<TCaUpHoldSeat>();
        seat->SetOwner(Item->GetUpHoldList());
        seat->SetPoint(X, Y);
        seat->SetEndType(Kind);
        Item->GetUpHoldList()->Add(seat);
        return seat;
    }
};

} // namespace

KVLD_DEFINE_CLASS(TCurrentFloorSheet, kvld::test::TTestFloorSheet, nullptr, {})
KVLD_DEFINE_CLASS(TSpecComponent, kvld::test::TTestComponent2, nullptr, {})

namespace {

TEST_F(BeamSupportsTest, OnlyBeamsAnswerSupportHitsAndRefreshes)
{
    struct Case {
        const char* Spec;
        const char* Category;
        const char* SubClass;
        bool Beam;
    };
    // The third row is a beam by its specialty alone, although category and subclass say
    // otherwise. The last row has a space after the category and fails, so the comparison is
    // exact.
    const Case cases[] = {
        {"", "梁", "框架梁", true},       {"", "基础工程", "基础梁", true}, {"梁", "其他", "其他", true},
        {"", "板", "现浇板", false},      {"", "墙", "砼墙", false},        {"", "梁 ", "框架梁", false},
    };
    for (const Case& c : cases) {
        TCaDigitizerShape* shape = AddKind<TSpecComponent>(c.Category, c.SubClass);
        static_cast<TSpecComponent*>(shape->GetPrjComponent())->Spec = c.Spec;
        TCaFloorMultiPolygonItem* item = Entry(shape, 0);
        item->SetFloor("2");
        // The seat lies exactly on the point asked for and on the current floor, so a refused hit
        // can come from the kind of component alone.
        AddSeat(item, 3000, 0);
        EXPECT_EQ(shape->IsBeam(), c.Beam) << c.Category << c.SubClass;
        EXPECT_EQ(shape->HitSupport(false, 10, 3000, 0), c.Beam) << c.Category << c.SubClass;
        // Asked last, since a refresh can take out a seat of end type 0 and the hit above needs
        // it.
        EXPECT_EQ(shape->RefreshSupports(), c.Beam) << c.Category << c.SubClass;
    }
}

TEST_F(BeamSupportsTest, AHitTakesTheFirstSupportOfTheCurrentFloorWithinTheMargin)
{
    TCaFloorMultiPolygonItem* other = Entry(Beam, 0);
    other->SetFloor("1");
    TCaFloorMultiPolygonItem* current = Entry(Beam, 1);
    current->SetFloor("2");
    AddSeat(other, 1000, 0);
    TCaUpHoldSeat* first = AddSeat(current, 3000, 0);
    // From x = 3002 the seats are 2 and 3 away, both inside the margin of 10, yet just one of them
    // may become selected.
    TCaUpHoldSeat* second = AddSeat(current, 3005, 0);

    EXPECT_FALSE(Beam->HitSupport(true, 10, 1000, 0)); // another floor's support
    // With false as first argument the hit is reported but nothing is selected; the same call with
    // true then selects the seat.
    EXPECT_TRUE(Beam->HitSupport(false, 10, 3002, 0));
    EXPECT_FALSE(first->GetSelected());
    EXPECT_TRUE(Beam->HitSupport(true, 10, 3002, 0));
    EXPECT_TRUE(first->GetSelected());
    EXPECT_FALSE(second->GetSelected());

    // The limit has a small slack: with a margin of 10, a distance of 10.005 still hits and 10.02
    // does not. The second seat is over 15 away and plays no part.
    EXPECT_TRUE(Beam->HitSupport(false, 10, 2989.995, 0)); // 10.005 away
    EXPECT_FALSE(Beam->HitSupport(false, 10, 2989.98, 0));  // 10.02 away
}

TEST_F(BeamSupportsTest, CountsAskTheCurrentFloorsEntry)
{
    // Without any floor entry both counts are 0 rather than an error.
    EXPECT_EQ(Beam->GetSpanCount(), 0);
    EXPECT_EQ(Beam->CountActiveSupports(), 0);
    TCaFloorMultiPolygonItem* other = Entry(Beam, 0);
    other->SetFloor("1");
    TCaFloorMultiPolygonItem* current = Entry(Beam, 1);
    current->SetFloor("2");
    AddSeat(other, 500, 0);
    AddSeat(current, 0, 0);
    AddSeat(current, 3000, 0, 3); // deleted by the user: no support
    AddSeat(current, 6000, 0, 2);
    current->AddSpan(kvld::NewObject<TCaPrjCompSpan>());

    // Of four seats, the one at 500 belongs to floor "1" and the one at 3000 has end type 3, which
    // leaves those at 0 and 6000.
    EXPECT_EQ(Beam->CountActiveSupports(), 2);
    EXPECT_EQ(Beam->GetSpanCount(), 1);
}

TEST_F(BeamSupportsTest, SpanQueriesAnswerNeutrallyWithoutTheFloorsEntry)
{
    EXPECT_FALSE(Beam->GetSpanEndSupportFlag("2", 0));
    EXPECT_EQ(Beam->GetSpanStartComponent("2", 0), nullptr);
    EXPECT_EQ(Beam->GetSpanEndComponent("2", 0), nullptr);
    EXPECT_EQ(Beam->GetSpanNetLength("2", 0), 0);
    // Zero means that there is no entry for the floor or no span at that index. A span that exists
    // but has no supports gives 3, so callers can tell the two situations apart.
    EXPECT_EQ(Beam->GetSpanSupportKind("2", 0), 0);

    TCaFloorMultiPolygonItem* item = Entry(Beam, 0);
    item->SetFloor("2");
    item->AddSpan(kvld::NewObject<TCaPrjCompSpan>());
    EXPECT_EQ(Beam->GetSpanSupportKind("2", 0), 3); // a span without supports
    EXPECT_EQ(Beam->GetSpanSupportKind("2", 1), 0); // no such span
    EXPECT_EQ(Beam->GetSpanSupportKind("3", 0), 0);
    EXPECT_FALSE(Beam->GetSpanEndSupportFlag("2", 0));
}

TEST_F(BeamSupportsTest, SelectionReachesEveryFloorAndRefreshKeepsEditedSupports)
{
    TCaFloorMultiPolygonItem* a = Entry(Beam, 0);
    a->SetFloor("1");
    TCaFloorMultiPolygonItem* b = Entry(Beam, 1);
    b->SetFloor("2");
    TCaUpHoldSeat* found = AddSeat(a, 0, 0);
    TCaUpHoldSeat* edited = AddSeat(b, 3000, 0, 1);

    // The result is false even though both seats become selected, so it must not be read as
    // success. Floor "1" is reached as well, unlike with HitSupport.
    EXPECT_FALSE(Beam->SelectAllSupports(true));
    EXPECT_TRUE(found->GetSelected());
    EXPECT_TRUE(edited->GetSelected());
    Beam->SelectAllSupports(false);
    EXPECT_FALSE(edited->GetSelected());

    // The seat of end type 0 goes and the one of type 1 stays. The pointer found is not used after
    // this call, because its seat has left the list.
    EXPECT_TRUE(Beam->RefreshSupports());
    EXPECT_EQ(a->GetUpHoldList()->GetCount(), 0); // found automatically, dividing nothing
    EXPECT_EQ(b->GetUpHoldList()->GetCount(), 1);
}

TEST_F(BeamSupportsTest, ACopyWithSupportsTakesEachFloorsSupportsAndTheAngle)
{
    TCaFloorMultiPolygonItem* first = Entry(Beam, 0);
    first->SetFloor("1");
    TCaFloorMultiPolygonItem* second = Entry(Beam, 1);
    second->SetFloor("2");
    AddSeat(first, 0, 0, 1);
    AddSeat(second, 3000, 0, 2);
    AddSeat(second, 6000, 0);
    Beam->SetRotationAngle(0.5);
    TCaDigitizerShape* copy = AddKind("梁", "框架梁");
    // The copy starts with one entry and a seat of type 0, the source has two entries. The
    // assignment therefore has to add an entry and also clear the old seat; a leftover would make
    // the first count 2.
    AddSeat(Entry(copy, 0), 99, 99); // replaced by the copy

    copy->AssignWithSupports(Beam);

    TCaFloorMultiPolygonList* floors = copy->GetFloorMultiPolygonList();
    // Asserted rather than expected, because the lines below index both entries.
    ASSERT_EQ(floors->GetCount(), 2);
    TCaUpHoldSeatList* a = floors->GetFloorItem(0)->GetUpHoldList();
    TCaUpHoldSeatList* b = floors->GetFloorItem(1)->GetUpHoldList();
    ASSERT_EQ(a->GetCount(), 1);
    EXPECT_EQ(a->GetSeat(0)->GetEndType(), 1);
    ASSERT_EQ(b->GetCount(), 2);
    EXPECT_DOUBLE_EQ(b->GetSeat(0)->GetPoint()->GetX(), 3000);
    EXPECT_EQ(b->GetSeat(1)->GetEndType(), 0);
    EXPECT_DOUBLE_EQ(copy->GetRotationAngle(), 0.5);
}

TEST_F(BeamSupportsTest, TheGirderBreakPurgesThroughItsInterface)
{
    TCaFloorMultiPolygonItem* item = Entry(Beam, 0);
    item->SetFloor("2");
    AddSeat(item, 0, 0);
    // Code that knows a girder just by this interface gets at it with a cast at run time, so the
    // shape class has to keep deriving from it.
    auto* girder = dynamic_cast<kvld::IGirderShape*>(Beam);
    ASSERT_NE(girder, nullptr);
    girder->PurgeSupports();
    EXPECT_EQ(item->GetUpHoldList()->GetCount(), 0);
}

TEST_F(BeamSupportsTest, ABeamOnNoSheetKeepsItsSupports)
{
    // Made with no owner sheet, so there is no current floor to look up; each of the three calls
    // has to answer false instead of reaching through a missing sheet.
    auto loose = kvld::MakeObject<TCaDigitizerShape>();
    EXPECT_FALSE(loose->RefreshSupports());
    EXPECT_FALSE(loose->SelectAllSupports(true));
    EXPECT_FALSE(loose->HitSupport(true, 10, 0, 0));
}

} // namespace
