/*
 * Checks how a change of one shape reaches the shapes around it. A message carries the kind of
 * change in WParam and points to a TCalcInfo that says what changed. Handling it can clear the
 * calculated flags of that shape and of neighbours chosen by a pair table of sub-classes and, for
 * beams, by elevation. The tests place shapes on test sheets, link them, send a kind and read the
 * flags and counters left on the components. How many storeys are looked at depends on the
 * automatic-calculation switch, which is global state.
 */
#include "BusiModel/Shapes/unCaNotifyMsgManager.h"

#include "ShapeRecalcTestSupport.h"

#include <gtest/gtest.h>

using namespace kvld::test;

namespace {

// One row: the sub-class that changed, then the sub-class and category of its neighbour. Direction
// counts, as the first two rows show. IsAffectedBySubClass takes the neighbour first and the
// changed sub-class last, the reverse of the row.
struct TPairCase {
    const char* Changed;
    const char* Neighbour;
    const char* Category;
    bool Affected;
};

TEST(IsAffectedBySubClassTest, FollowsThePairTable)
{
    const TPairCase cases[] = {
        {"砖柱", "框架梁", "梁", false},       // its own changes affect nothing
        {"框架梁", "砖柱", "柱", true},        // while beams affect it
        {"砖墙", "楼梯间", "楼梯", true},      // any sub-class of category 楼梯
        {"砖墙", "门", "门窗洞口", true},
        {"砖墙", "板负筋", "板", false},
        {"现浇板", "板负筋", "板", true},
        {"板负筋", "板受力筋", "板", true},
        {"砼柱", "负筋", "", true},            // 负筋 only hears concrete pillars
        {"框架梁", "负筋", "", false},
        {"砼墙", "任意构件", "", true},        // every neighbour
        {"暗梁", "", "", true},
        {"门", "砖墙", "墙", true},
        {"门", "框架梁", "梁", false},
        {"未知", "砖墙", "墙", false},
        {"", "砖墙", "墙", false},
        {"砼柱", "框架梁 ", "梁", false},      // exact comparison
    };
    for (const TPairCase& c : cases)
        EXPECT_EQ(IsAffectedBySubClass(c.Neighbour, c.Category, c.Changed), c.Affected)
            << c.Changed << " -> " << c.Neighbour;
}

TEST(RecalcKindsTest, SetsAsListed)
{
    // Goes through the unlisted kinds up to 60 as well, so a kind wrongly added to the set fails
    // too. Kind 12 is not in the set but clears flags, whereas 46 is both a recalculation kind and
    // a slope kind.
    for (int kind = 0; kind <= 60; ++kind) {
        const bool handled = kind == 0 || kind == 1 || kind == 2 || kind == 4 || kind == 5 || kind == 6 || kind == 24
                             || kind == 46 || kind == 51;
        EXPECT_EQ(kvld::IsRecalcKind(kind), handled) << kind;
    }
    EXPECT_TRUE(kvld::IsFlagClearingKind(12));
    EXPECT_FALSE(kvld::IsSteelKind(12));
    EXPECT_TRUE(kvld::IsSlopeKind(46));
    EXPECT_FALSE(kvld::IsHostKind(1));
}

using RecalcManagerTest = RecalcWorldTest;

TEST_F(RecalcManagerTest, PillarChangeReachesBeamsWhoseHeightsMeet)
{
    TRecalcSheet* sheet = AddRecalcSheet("2");
    TCaDigitizerShape* pillar = Add(sheet, "砼柱", 0, 0, 400, 400, "柱");
    TCaDigitizerShape* meeting = Add(sheet, "框架梁", 0, 0, 6000, 300, "梁");
    TCaDigitizerShape* apart = Add(sheet, "框架梁", 0, 0, 6000, 300, "梁");
    // An instance is a floor text with its upper and lower elevation. The beams share sub-class
    // and place in plan, so height alone splits the outcome: 5900 to 5300 meets the pillar, 9000
    // to 8000 lies clear of it.
    ComponentOf(meeting)->Instances = {{"2", 5900, 5300}};
    ComponentOf(apart)->Instances = {{"2", 9000, 8000}};
    pillar->AddIntersectShape(meeting);
    pillar->AddIntersectShape(apart);

    Send(pillar, 6);

    EXPECT_FALSE(meeting->GetIsCalculated());
    EXPECT_FALSE(ComponentOf(meeting)->Calculated);
    EXPECT_FALSE(ComponentOf(meeting)->DeductCalculated);
    EXPECT_TRUE(apart->GetIsCalculated());
    EXPECT_TRUE(ComponentOf(apart)->Calculated);
    // Kind 6 re-derives the changed shape and refreshes its intersections.
    EXPECT_EQ(ComponentOf(pillar)->Rebuilds, 1);
    ASSERT_FALSE(sheet->Refreshed.empty());
    EXPECT_EQ(sheet->Refreshed.front(), pillar);
    EXPECT_FALSE(pillar->GetIsCalculated());
}

TEST_F(RecalcManagerTest, SlabSteelIsNotifiedWithoutElevationTest)
{
    TRecalcSheet* sheet = AddRecalcSheet("2");
    TCaDigitizerShape* slab = Add(sheet, "现浇板", 0, 0, 6000, 6000, "板");
    TCaDigitizerShape* steel = Add(sheet, "板负筋", 0, 0, 1000, 100, "板");
    TCaDigitizerShape* wall = Add(sheet, "砖墙", 0, 0, 6000, 240, "墙");
    // Another floor and far-off elevations: if heights were compared for slab steel, the slab
    // could not reach it.
    ComponentOf(steel)->Instances = {{"7", 99999, 99000}};
    slab->AddIntersectShape(steel);
    wall->AddIntersectShape(steel);

    // The wall goes first, while the flag is still set. Once the slab has cleared it, this check
    // could show nothing.
    Send(wall, 6);
    EXPECT_TRUE(steel->GetIsCalculated()); // 砖墙 does not reach 板负筋

    Send(slab, 6);
    EXPECT_FALSE(steel->GetIsCalculated());
}

TEST_F(RecalcManagerTest, KindTwelveStaysHomeAndFiftyThreeDoesNothing)
{
    TRecalcSheet* sheet = AddRecalcSheet("2");
    TCaDigitizerShape* wall = Add(sheet, "砼墙", 0, 0, 6000, 200, "墙");
    TCaDigitizerShape* beam = Add(sheet, "框架梁", 0, 0, 6000, 300, "梁");
    // In the pair table 砼墙 affects every neighbour, so where the beam stays calculated below, it
    // is the kind of change that stops the message.
    wall->AddIntersectShape(beam);

    Send(wall, 53);
    EXPECT_TRUE(wall->GetIsCalculated());
    EXPECT_TRUE(ComponentOf(wall)->Calculated);
    EXPECT_TRUE(beam->GetIsCalculated());

    // The bit is set by hand to show that handling kind 12 takes it off again, along with the
    // wall's own flags but without a rebuild.
    ComponentOf(wall)->Pending.set(12);
    Send(wall, 12);
    EXPECT_FALSE(wall->GetIsCalculated());
    EXPECT_FALSE(ComponentOf(wall)->Calculated);
    EXPECT_FALSE(ComponentOf(wall)->Pending.test(12));
    EXPECT_TRUE(beam->GetIsCalculated());
    EXPECT_TRUE(ComponentOf(beam)->Calculated);
    EXPECT_EQ(ComponentOf(wall)->Rebuilds, 0);
}

TEST_F(RecalcManagerTest, BasementInstanceIsComparedWithNeighbouringStoreys)
{
    kvld::SetAutoCalcEnabled(true);
    TRecalcSheet* sheet = AddRecalcSheet("B1");
    TCaDigitizerShape* a = Add(sheet, "砼柱", 0, 0, 400, 400, "柱");
    TCaDigitizerShape* b = Add(sheet, "框架梁", 0, 0, 6000, 300, "梁");
    ComponentOf(a)->Instances = {{"B1", -100, -3000}};
    // b has no instance on the floors asked for, so the search goes on from B1 to the storeys on
    // either side, B2 and 0.
    ComponentOf(b)->Instances = {{"9", 40000, 39000}};

    EXPECT_FALSE(kvld::ElevationsOverlap(a, b));
    EXPECT_EQ(ComponentOf(b)->FloorQueries, (std::vector<std::string>{"B1", "B2", "0"}));

    kvld::SetAutoCalcEnabled(false);
    // The log would otherwise still hold the three earlier queries. With the switch off B1 alone
    // is asked, and -200 to -500 lies within -100 to -3000.
    ComponentOf(b)->FloorQueries.clear();
    ComponentOf(b)->Instances = {{"B1", -200, -500}};
    EXPECT_TRUE(kvld::ElevationsOverlap(a, b));
    EXPECT_EQ(ComponentOf(b)->FloorQueries, (std::vector<std::string>{"B1"}));
}

TEST_F(RecalcManagerTest, OtherFloorSheetsOnlyWithAutomaticCalculation)
{
    TRecalcSheet* second = AddRecalcSheet("2");
    TRecalcSheet* third = AddRecalcSheet("3");
    TRecalcSheet* same = AddRecalcSheet("2");
    // The list names the sheet itself, the storey above and a second sheet of floor 2. No
    // intersection links the shapes, so the beams are reached through this list. The twin has the
    // pillar's exact heights, which leaves the floor text as the reason it is skipped.
    second->Related = {second, third, same};
    TCaDigitizerShape* pillar = Add(second, "砼柱", 0, 0, 400, 400, "柱");
    ComponentOf(pillar)->Instances = {{"2", 6000, 3000}};
    TCaDigitizerShape* above = Add(third, "框架梁", 0, 0, 6000, 300, "梁");
    // The beam's lower end, 6000, equals the pillar's upper end, so the two meet at a single
    // level.
    ComponentOf(above)->Instances = {{"3", 9000, 6000}};
    TCaDigitizerShape* twin = Add(same, "框架梁", 0, 0, 6000, 300, "梁");
    ComponentOf(twin)->Instances = {{"2", 6000, 3000}};

    Send(pillar, 6);
    EXPECT_TRUE(above->GetIsCalculated());

    kvld::SetAutoCalcEnabled(true);
    Send(pillar, 6);
    EXPECT_FALSE(above->GetIsCalculated());
    EXPECT_TRUE(twin->GetIsCalculated()); // a sheet of the same floor text is skipped
}

TEST_F(RecalcManagerTest, SheetComponentSenderStandsForItsAddedShape)
{
    TRecalcSheet* sheet = AddRecalcSheet("2");
    TCaDigitizerShape* wall = Add(sheet, "砖墙", 0, 0, 6000, 240, "墙");
    TCaDigitizerShape* stair = Add(sheet, "楼梯段", 0, 0, 3000, 1200, "楼梯");
    wall->AddIntersectShape(stair);
    TRecalcComponent* component = ComponentOf(wall);
    // The message comes from a component, and the handler puts its AddedShape into info.Sender.
    // The change then spreads as if the wall had sent it.
    component->AddedShape = wall;
    component->Pending.set(6);

    TCalcInfo info{nullptr, component, cdDownward, {}};
    TMessage message{CM_CHANGE, 6, &info, 0};
    kvld::HandleShapeChange(message);

    EXPECT_EQ(info.Sender, wall);
    EXPECT_FALSE(component->Pending.test(6));
    EXPECT_FALSE(stair->GetIsCalculated());

    component->AddedShape = nullptr;
    // The first message cleared this flag. It is set again to show that a component without an
    // added shape notifies no neighbour; info is filled afresh below because the handler wrote
    // into it.
    stair->SetIsCalculated(true);
    kvld::HandleShapeChange(message = TMessage{CM_CHANGE, 6, &(info = TCalcInfo{nullptr, component, 0, {}}), 0});
    EXPECT_TRUE(stair->GetIsCalculated());
}

TEST_F(RecalcManagerTest, HeightChangeRebuildsOnlyOnFirstStoreys)
{
    TRecalcSheet* sheet = AddRecalcSheet("2");
    TCaDigitizerShape* wall = Add(sheet, "砖墙", 0, 0, 6000, 240, "墙");
    TCalcInfo info{wall, wall, cdDownward, {}};
    TMessage message{CM_CHANGE, 51, &info, 0};
    EXPECT_FALSE(kvld::NeedsRebuild(message));
    // Kind 51 asks for a rebuild once the component is on the first storeys; kind 2 does not, even
    // then.
    ComponentOf(wall)->FirstStoreys = true;
    EXPECT_TRUE(kvld::NeedsRebuild(message));
    message.WParam = 2;
    EXPECT_FALSE(kvld::NeedsRebuild(message));
}

// A parameter of a component, answering the recalculation's questions.
class TRecalcParam : public TCaBaseItemNotify, public ICaRecalcParam {
    KVLD_CLASS(TRecalcParam, TCaBaseItemNotify)

public:
    TCaDigitizerShape* Shape = nullptr;
    bool WallSpan = false;
    std::vector<std::intptr_t> Notices;
    TRole GetRecalcRole() override { return rpComponent; }
    TCaDigitizerShape* GetOwnerDrawnShape() override { return Shape; }
    bool IsWallSpanSectionParam() override { return WallSpan; }
    void Notify(TMessage& Message) override { Notices.push_back(Message.WParam); }
};

TEST_F(RecalcManagerTest, ParameterChangeRegeneratesPillarButRecalculatesBrickWall)
{
    TRecalcSheet* sheet = AddRecalcSheet("2");
    TCaDigitizerShape* pillar = Add(sheet, "砼柱", 0, 0, 400, 400, "柱");
    TCaDigitizerShape* wall = Add(sheet, "砖墙", 0, 0, 6000, 240, "墙");
    TCaDigitizerShape* lintel = Add(sheet, "过梁", 0, 0, 1500, 240, "梁");
    wall->AddIntersectShape(lintel);
    // Both components are flagged alike, so the sub-class decides. The pillar is regenerated and
    // the parameter hears nothing; for the wall the parameter is notified with kind 3, the wall is
    // rebuilt and its lintel loses its flag.
    ComponentOf(pillar)->ParamShape = true;
    ComponentOf(wall)->ParamShape = true;
    auto param = kvld::MakeObject<TRecalcParam>();

    param->Shape = pillar;
    TCalcInfo info{nullptr, param.get(), cdUpward, {}};
    TMessage message{CM_CHANGE, 6, &info, 0};
    kvld::HandleParamChange(message);
    EXPECT_EQ(ComponentOf(pillar)->Regenerated, std::vector<bool>{true});
    EXPECT_TRUE(param->Notices.empty());
    EXPECT_TRUE(pillar->GetIsCalculated());

    param->Shape = wall;
    kvld::HandleParamChange(message);
    EXPECT_TRUE(ComponentOf(wall)->Regenerated.empty());
    EXPECT_EQ(param->Notices, std::vector<std::intptr_t>{3});
    EXPECT_EQ(ComponentOf(wall)->Rebuilds, 1);
    EXPECT_FALSE(lintel->GetIsCalculated());

    // Rebuilds adds up over the calls, so a value still at 1 means this message caused no further
    // rebuild.
    param->WallSpan = true;
    kvld::HandleParamChange(message);
    EXPECT_EQ(ComponentOf(wall)->Rebuilds, 1); // a span section does not re-derive the wall
}

TEST_F(RecalcManagerTest, DeductedSectionTellsTheAddedShape)
{
    TRecalcSheet* sheet = AddRecalcSheet("2");
    TCaDigitizerShape* main = Add(sheet, "现浇板", 0, 0, 6000, 6000, "板");
    auto* mainSection = dynamic_cast<TTestSection*>(main->GetSectionShapeObject());
    // The deducted section joins the list that owns the added one, which ties the two together.
    // Each shape refers to its section by ID path, and each section to its shape by DrawShape.
    auto* subSection = static_cast<TPlainList*>(mainSection->GetOwner())->AddNew<TTestSection>();
    subSection->Added = false;
    auto* sub = sheet->AddNew<TCaDigitizerShape>();
    sub->SetGraphicClass(kvld::GraphicClassOf<TTestMarkGraphic>());
    sub->SetSectionShapeIdPath(subSection->GetIDPath());
    mainSection->DrawShape = main;
    subSection->DrawShape = sub;

    EXPECT_EQ(kvld::FindAddedSectionShape(sub), main);
    Send(sub, 6);
    EXPECT_FALSE(main->GetIsCalculated());
}

} // namespace

KVLD_DEFINE_CLASS_INLINE(TRecalcParam, TCaBaseItemNotify, nullptr, {})
