/*
 * Builds small scenes of foundations with the pillars, walls, beams and rafts they meet, runs one
 * static step of TCaDeductionHeight on them and compares the result parameter with a volume,
 * length or area worked out by hand. In the table-driven tests each row starts from a fresh scene,
 * so nothing carries over from the row before. Plan rectangles are in millimetres and elevation
 * parameters in metres, so results come out in metres, square metres or cubic metres.
 */
#include "BusiModel/Rules/unCaDeductionHeight.h"

#include "BusiModel/Foundation/unCaRoundToDigit.h"

#include "BusiModel/Rules/kvldFoundationModelIntf.h"
#include "BusiModel/Rules/kvldGirderModelIntf.h"

#include "support/DeductionScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using kvld::test::TDeductionScene;
using kvld::test::TSceneRect;
using kvld::test::TSceneShape;

// A span of a foundation beam: its component and the IDs of its polygons.
class TFormSpan final : public kvld::IGirderSpan, public kvld::IFormLengthSpan {
public:
    std::string GetCompID() override { return {}; }
    void SetCompID(std::string_view) override {}
    void SetLineWidth(double) override {}
    void SetID(int) override {}
    void ClearPolygonIDs() override { FIDs.clear(); }
    // IDs are kept as text, so polygon 7 is listed as "7".
    void AddPolygonID(int ID) override { FIDs.push_back(std::to_string(ID)); }
    bool ContainsPolygon(const TCaMultiPolygon&) override { return true; }
    std::vector<std::string> GetPolygonIDs() const override { return FIDs; }
    TObject* GetSpanComponent() override { return FComponent; }

    std::vector<std::string> FIDs;
    TObject* FComponent = nullptr;
};

// A scene floor item that also answers as a girder item. The rebuilding calls do nothing, so the
// spans a test puts in stay as they are.
class TFormFloorItem : public kvld::test::TSceneFloorItem, public kvld::IGirderFloorItem {
public:
    bool RebuildSpans() override { return true; }
    void RebuildPolygonsFromSpans() override {}
    void LinkSpansToSupports() override {}
    bool HasOffsetSpan() override { return false; }
    int GetSpanCount() override { return static_cast<int>(FSpans.size()); }
    // Points into the vector, so adding a span afterwards may leave the pointer dangling. An index
    // out of range throws.
    kvld::IGirderSpan* GetSpan(int Index) override { return &FSpans.at(static_cast<std::size_t>(Index)); }

    std::vector<TFormSpan> FSpans;
};

struct FoundationSteps : ::testing::Test {
    std::unique_ptr<TDeductionScene> FScene = std::make_unique<TDeductionScene>();
    // Destroys the old scene with its shapes; references that Add returned earlier are dangling
    // from here on, so each row adds its shapes anew.
    void Fresh() { FScene = std::make_unique<TDeductionScene>(); }

    // A component of the kind over the rectangle, with its elevations in
    // metres and its result parameter at 0.
    TSceneShape& Add(std::string_view Category, std::string_view SubClass, const TSceneRect& Rect, double Bottom,
                     double Top, const char* Result = nullptr)
    {
        // The scene takes elevations in millimetres while the parameters below keep metres: -1.5
        // becomes -1500 here and stays -1.5 there.
        TSceneShape& shape = FScene->AddShape(Category, SubClass, Rect, Bottom * 1000, Top * 1000);
        shape.SetParam("底标高", Bottom, "m");
        shape.SetParam("顶标高", Top, "m");
        if (Result)
            shape.SetParam(Result, 0, "m3");
        // The volume tests round their expected values with the same -4; changing one without the
        // other makes rows fail.
        shape.Floor1().FDigits = -4;
        return shape;
    }
    static double Result(const TSceneShape& Shape, const char* Name)
    {
        return Shape.Floor1().FParams[Name].FValue;
    }
    static void SetText(const TSceneShape& Shape, const char* Name, const char* Text)
    {
        Shape.Floor1().FParams[Name] = {Text, Text, "", 0};
    }
};

// The volume is the common plan area times the height from the higher of the two bottoms up to the
// raft top, or 0 if that is negative. With the pad bottom at -1.5 and the raft from -2.0 to -1.0,
// 1 m² times 0.5 m gives 0.5. The pad's own top plays no part: with its bottom at -3.0 it ends at
// -2.5, yet the raft's full 1.0 m counts.
TEST_F(FoundationSteps, ARaftTakesTheVolumeItSharesWithTheFoundation)
{
    struct TCase {
        const char* FWhat;
        double FBottom;
        TSceneRect FRaft;
        double FRaftBottom;
        double FRaftTop;
        double FVolume;
    };
    // Reaches 500 past the pad on every side, so the whole square metre of the pad is covered.
    const TSceneRect whole{-500, -500, 1500, 1500};
    const TCase cases[] = {
        {"bottom inside the raft", -1.5, whole, -2.0, -1.0, 0.5},
        {"raft over half the pad", -1.5, {500, -500, 1500, 1500}, -2.0, -1.0, 0.25},
        {"bottom below the raft", -3.0, whole, -2.0, -1.0, 1.0},
        {"raft top on the bottom", -1.0, whole, -2.0, -1.0, 0},
        {"raft wholly below", -1.5, whole, -4.0, -3.0, 0},
    };
    for (const TCase& c : cases) {
        Fresh();
        TSceneShape& pad = Add("基础工程", "独立基础", {0, 0, 1000, 1000}, c.FBottom, c.FBottom + 0.5, "相交扣减体积");
        TSceneShape& raft = Add("基础工程", "筏板", c.FRaft, c.FRaftBottom, c.FRaftTop);
        TSceneShape& pillar = Add("柱", "砼柱", whole, -5, 5);
        TDeductionScene::Meet(pad, raft);
        TDeductionScene::Meet(pad, pillar); // no raft: not counted
        TCaDeductionHeight::CalcRaftVolume(&pad);
        EXPECT_NEAR(Result(pad, "相交扣减体积"), c.FVolume, 1e-9) << c.FWhat;
    }
}

// Heights run from the pad top at -1.0, or the other component's bottom if higher, up to the earth
// top at -0.3 or the component's top if lower. The first pillar gives 0.4 × 0.4 m² times 0.7 m. A
// beam whose bottom lies on the pad top counts nothing, while a pillar starting at the same level
// does count.
TEST_F(FoundationSteps, WhatStandsOnAPadWithinItsExcavation)
{
    struct TCase {
        const char* FWhat;
        const char* FSubClass;
        TSceneRect FRect;
        double FBottom;
        double FTop;
        const char* FShoring; // "支设挡土板"
        double FVolume;
    };
    const TSceneRect pillar{800, 800, 1200, 1200};
    // 4 m long and 0.4 m wide, but only the 2 m over the pad enter the volume, with the additions
    // below.
    const TSceneRect beam{-1000, 800, 3000, 1200};
    const TCase cases[] = {
        {"pillar through the earth top", "砼柱", pillar, -1.0, 3.0, "", 0.16 * 0.7},
        {"pillar ending below it", "构造柱", pillar, -1.0, -0.5, "", 0.16 * 0.5},
        {"pillar above the earth top", "砼柱", pillar, 0, 3.0, "", 0},
        // 2 m across the pad plus 0.4 m of cushion spread and working face.
        {"beam through the earth top", "基础梁", beam, -0.8, 0, "", 0.5 * 2.4 * 0.4},
        {"beam with shoring", "基础梁", beam, -0.8, 0, "支设", 0.5 * 2.45 * 0.4},
        {"beam under the earth top", "基础梁", beam, -0.8, -0.5, "", 0.3 * 2.4 * 0.4},
        {"beam on the pad's top", "基础梁", beam, -1.0, -0.5, "", 0},
    };
    for (const TCase& c : cases) {
        Fresh();
        TSceneShape& pad = Add("基础工程", "独立基础", {0, 0, 2000, 2000}, -1.5, -1.0, "基础上构件体积");
        pad.SetParam("土方顶标高", -0.3, "m");
        pad.SetParam("垫层外扩值", 100);
        pad.SetParam("工作面宽", 300);
        pad.SetParam("挡板厚度", 50);
        // Empty text means no shoring. "支设" adds the 50 of 挡板厚度 to the 100 and 300 set above,
        // which turns 2.4 m into 2.45 m.
        SetText(pad, "支设挡土板", c.FShoring);
        // Each row is added under 柱, the foundation beams included, so here the sub-class is what
        // tells a beam from a pillar.
        TSceneShape& other = Add("柱", c.FSubClass, c.FRect, c.FBottom, c.FTop);
        TDeductionScene::Meet(pad, other);
        TCaDeductionHeight::CalcVolumeOnPad(&pad);
        EXPECT_NEAR(Result(pad, "基础上构件体积"), RoundToDigit(c.FVolume, -4), 1e-9) << c.FWhat;
    }
}

// The wall is 0.24 m thick and crosses the 0.6 m wide footing, which makes 0.144 m². From its
// bottom at -0.5 to the earth top at -0.3 are 0.2 m, hence 0.144 × 0.2. For a beam the length
// along it is limited to 梁长 less 底模梁长: 10 - 9.9 leaves 0.1 m, less than the 0.24 m of wall.
TEST_F(FoundationSteps, WhatStandsOnAFoundationBeamOrAStripFooting)
{
    struct TCase {
        const char* FWhat;
        bool FBeam;
        double FFormLength; // "底模梁长" of a 10 m beam
        double FWallBottom;
        bool FWallCut;
        double FVolume;
    };
    const TCase cases[] = {
        {"strip", false, 0, -0.5, false, 0.144 * 0.2},
        {"wall above the earth top", false, 0, 0, false, 0},
        {"wall cut away on its floor", false, 0, -0.5, true, 0},
        {"beam with its free length", true, 0, -0.5, false, 0.144 * 0.2},
        // 0.24 m of wall on a free length of 0.1 m: the free length counts.
        {"beam with a short free length", true, 9.9, -0.5, false, 0.1 * 0.2 * 0.6},
    };
    for (const TCase& c : cases) {
        Fresh();
        // Must agree with the flag passed to CalcVolumeOnBeamOrStrip, since each of the two kinds
        // has a result parameter of its own.
        const char* result = c.FBeam ? "基础梁上构件体积" : "条基上构件体积";
        TSceneShape& footing
            = Add("基础工程", c.FBeam ? "基础梁" : "砼条基", {0, 0, 10000, 600}, -1.5, -1.0, result);
        footing.SetParam("土方顶标高", -0.3, "m");
        footing.SetParam("梁长", 10, "m");
        footing.SetParam("底模梁长", c.FFormLength, "m");
        // Sticks out 100 on both sides of the footing; that part does not count.
        TSceneShape& wall = Add("墙", "砖墙", {5000, -100, 5240, 700}, c.FWallBottom, 3);
        if (c.FWallCut)
            wall.Remaining("1").Clear();
        TDeductionScene::Meet(footing, wall);
        TCaDeductionHeight::CalcVolumeOnBeamOrStrip(&footing, c.FBeam);
        EXPECT_NEAR(Result(footing, result), RoundToDigit(c.FVolume, -4), 1e-9) << c.FWhat;
    }
}

// Adds up the stretches of the span's centre line that rest on pads, each widened by spread plus
// working face where the beam goes on beyond the pad. Crossing gives 1000 + 2 × 400 = 1.8 m. The
// pad at the end covers 5500 to 6000 and is widened on its inner side only: 500 + 400 = 0.9 m. The
// sum never exceeds 梁长.
TEST_F(FoundationSteps, TheBottomFormLengthOfASpanRestingOnPads)
{
    struct TCase {
        const char* FWhat;
        TSceneRect FPad;
        double FPadTop;
        const char* FShoring;
        double FBeamLength;
        double FFormLength;
    };
    const TSceneRect middle{2000, -1000, 3000, 1000};
    const TCase cases[] = {
        // 1000 mm on the pad, and its spread of 400 on both sides.
        {"crossing a pad", middle, -1.2, "", 6, 1.8},
        {"crossing with shoring", middle, -1.2, "支设", 6, 1.9},
        {"ending on a pad", {5500, -1000, 6500, 1000}, -1.2, "", 6, 0.9},
        {"pad top above the beam bottom", middle, -0.5, "", 6, 0},
        {"capped at the beam length", middle, -1.2, "", 1, 1},
    };
    for (const TCase& c : cases) {
        Fresh();
        auto& beam = FScene->AddShape<TSceneShape, TFormFloorItem>("基础工程", "基础梁", {0, -200, 6000, 200},
                                                                    -1500, -1000);
        // The cast holds because AddShape was told to make floor items of type TFormFloorItem.
        auto& item = static_cast<TFormFloorItem&>(*beam.FFloorItems[0]);
        TCaMultiPolygon& polygon = *item.FMPList.GetPolygon(0);
        polygon.SetID(7);
        polygon.GetMidLoop().AddPoint(0, 0);
        polygon.GetMidLoop().AddPoint(6000, 0);
        // Differs from the scene elevation of -1500 on purpose of the rows: a pad top at -1.2 lies
        // below this parameter and counts, though it is above -1500.
        beam.SetParam("底标高", -1.0, "m");
        beam.SetParam("梁长", c.FBeamLength, "m");
        // No row expects -1, so a row that expects 0 shows that the step really wrote its result.
        beam.SetParam("底模梁长", -1, "m");
        beam.Floor1().FDigits = -3;
        item.FSpans.emplace_back();
        // "7" matches the polygon's ID set above; "8" belongs to no polygon of the scene and adds
        // no length.
        item.FSpans[0].FIDs = {"7", "8"};
        // The length is read back from this item, so the span must name it as its component.
        item.FSpans[0].FComponent = &beam.Floor1();
        TSceneShape& pad = Add("基础工程", "独立基础", c.FPad, -1.7, c.FPadTop);
        pad.SetParam("垫层外扩值", 100);
        pad.SetParam("工作面宽", 300);
        pad.SetParam("挡板厚度", 50);
        SetText(pad, "支设挡土板", c.FShoring);
        TSceneShape& wall = Add("墙", "砼墙", c.FPad, -1.7, c.FPadTop); // not below the beam
        TDeductionScene::Meet(beam, pad);
        TDeductionScene::Meet(beam, wall);
        TCaDeductionHeight::CalcBottomFormLength(&beam);
        EXPECT_NEAR(Result(beam, "底模梁长"), c.FFormLength, 1e-9) << c.FWhat;
    }
}

// A spread of 100 on each side makes the 1000 square 1200 wide: 1.2 × 1.2 = 1.44 m².
TEST_F(FoundationSteps, TheCushionBottomAreaWidensTheJoinedOutline)
{
    TSceneShape& pad = Add("基础工程", "独立基础", {0, 0, 1000, 1000}, -1.5, -1.0, "垫层底面积");
    pad.SetParam("垫层外扩值", 100);
    TCaDeductionHeight::CalcCushionBottomArea(&pad);
    EXPECT_NEAR(Result(pad, "垫层底面积"), 1.44, 1e-9);

    // Two segment polygons of a strip join into one outline, the shared
    // corners dropped as repeats.
    pad.FPolygons.Clear();
    const double loops[2][4][2] = {{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}},
                                   {{1000, 1000}, {1000, 0}, {2000, 0}, {2000, 1000}}};
    for (const auto& loop : loops) {
        unCaMultiPolygon::TBoLoop& outer = pad.FPolygons.AddNew().GetOuterLoop();
        for (const auto& p : loop)
            outer.AddPoint(p[0], p[1]);
    }
    // Without a spread the joined outline of 2000 by 1000 gives plain 2.0 m²; the earlier 100
    // would widen it to 2.2 × 1.2.
    pad.SetParam("垫层外扩值", 0);
    TCaDeductionHeight::CalcCushionBottomArea(&pad);
    EXPECT_NEAR(Result(pad, "垫层底面积"), 2.0, 1e-9);
}

} // namespace
