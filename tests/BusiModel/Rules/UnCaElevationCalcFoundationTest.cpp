/*
 * Checks the elevation that a component takes from the foundation below it, and when it falls back
 * to the floor's bottom or gets no answer. The project object is also its own single sheet and
 * hands out the shapes of the scene directly, so whatever a test adds or changes is seen by the
 * next query. Each query goes through Elevation, which runs a new calculator and folds its answer
 * and the written value into one optional.
 */
#include "BusiModel/Rules/UnCaElevationCalc.h"

#include "BusiModel/Rules/kvldElevationModelIntf.h"
#include "BusiModel/Rules/kvldVerticalModelIntf.h"

#include "support/DeductionScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using kvld::test::TDeductionScene;
using kvld::test::TSceneRect;
using kvld::test::TSceneShape;

// A placed shape: line-like kinds are drawn along their centre line, others
// by their rectangle.
class TElevationShape : public TSceneShape, public kvld::IElevationShape {
public:
    bool IsOnBluePrint() override { return FOnSheet; }
    TArrayGPointF GetVertices() override
    {
        return LineLike() ? TArrayGPointF{FFirst, FLast} : GetOutlinePolygon();
    }
    TArrayGPointF GetOutlinePolygon() override { return FPolygons.GetPolygon(0)->GetOuterLoop().GetPointArray(); }
    std::array<GLineSeg, 3> GetWallSideLines() override
    {
        const TArrayGPointF o = GetOutlinePolygon();
        // In the four-point outline o[3] to o[2] and o[0] to o[1] are opposite sides taken in the
        // same direction; the centre line stands between them.
        return {GLineSeg{o[3], o[2]}, GLineSeg{FFirst, FLast}, GLineSeg{o[0], o[1]}};
    }
    bool LineLike() const { return FComponent.FCategory == "墙" || FComponent.FSubClass == "基础梁"; }
    bool FOnSheet = true;
};

// One sheet holding every shape of the scene, mapped to the floors named.
class TElevationProject : public TObject,
                          public kvld::IElevationProject,
                          public kvld::IElevationSheet,
                          public kvld::IVerticalDeductionProject,
                          public kvld::IVerticalDeductionSheet {
public:
    explicit TElevationProject(TDeductionScene& Scene) : FScene(Scene) {}
    bool GetFirstBuildingFloorNo(std::string& FloorNo) override
    {
        FloorNo = "1";
        return true;
    }
    std::vector<std::string> GetMappedFloorNames() override { return FFloors; }
    int GetBluePrintCount() override { return 1; }
    // The sheet is this object itself, so the index does not matter.
    TObject* GetBluePrint(int) override { return this; }
    void SetAllComponentsCalculated() override {}
    int GetShapeCount() override { return static_cast<int>(FScene.FShapes.size()); }
    // A negative index turns into a huge one by the cast, so at() throws for it as for one past
    // the end.
    TObject* GetShape(int Index) override { return FScene.FShapes.at(static_cast<std::size_t>(Index)).get(); }

    TDeductionScene& FScene;
    // A test replaces these to take the sheet off the first floor, which is "1" here.
    std::vector<std::string> FFloors{"1"};
};

struct FoundationElevation : ::testing::Test {
    TDeductionScene FScene;
    // Declared after FScene because it keeps a reference to it: members are built in this order
    // and destroyed in reverse.
    TElevationProject FProject{FScene};

    TElevationShape& Add(std::string_view Category, std::string_view SubClass, const TSceneRect& Rect)
    {
        auto& shape = FScene.AddShape<TElevationShape>(Category, SubClass, Rect, 0, 3000);
        // The link from the floor component back to its shape; without it the query answers false,
        // as the end of the pad test shows.
        shape.Floor1().FOwnShape = &shape;
        // The value expected wherever no foundation is found, chosen apart from the tops of -1.2
        // and -0.6.
        shape.Floor1().FFloorBottom = -0.05;
        return shape;
    }
    // The answer and the value written, for the component of the shape.
    std::optional<double> Elevation(TSceneShape& Shape, const char* Name)
    {
        // 99 marks the value as unwritten. A query that fails without touching it gives nullopt;
        // one that fails after writing gives -99, which no expectation equals, so that test fails.
        double value = 99;
        if (!TCaElevationCalc(&FProject).GetFoundationElevation(&Shape.Floor1(), Name, value))
            return value == 99 ? std::nullopt : std::optional<double>(-99);
        return value;
    }
};

TEST_F(FoundationElevation, APillarOnAPadTakesThePadsTop)
{
    TElevationShape& pad = Add("基础工程", "独立基础", {0, 0, 2000, 2000});
    pad.SetParam("顶标高", -1.2, "m");
    // Lies wholly over the pad, 800 to 1200 within 0 to 2000, while the other pillar starts at
    // 5000, clear of it.
    TElevationShape& pillar = Add("柱", "砼柱", {800, 800, 1200, 1200});
    TElevationShape& away = Add("柱", "砼柱", {5000, 0, 5400, 400});
    EXPECT_EQ(Elevation(pillar, "基础顶标高"), -1.2);
    EXPECT_EQ(Elevation(away, "基础顶标高"), -0.05) << "the floor's bottom";
    EXPECT_EQ(Elevation(pillar, "厚度"), std::nullopt);

    pad.Floor1().FUncalculated = true;
    EXPECT_EQ(Elevation(pillar, "基础顶标高"), std::nullopt) << "no fallback past a stale top";
    pad.Floor1().FUncalculated = false;
    FProject.FFloors = {"2"};
    EXPECT_EQ(Elevation(pillar, "基础顶标高"), -0.05) << "the sheet is not on the first floor";
    // The sheet is still off the first floor, a state that has just given -0.05, so the missing
    // answer comes from the lost shape alone.
    pillar.Floor1().FOwnShape = nullptr;
    EXPECT_EQ(Elevation(pillar, "基础顶标高"), std::nullopt);
}

TEST_F(FoundationElevation, WallsRestOnAFoundationBeamOnlyAlongIt)
{
    TElevationShape& beam = Add("基础工程", "基础梁", {0, -200, 6000, 200});
    beam.SetParam("顶标高", -0.6, "m");
    struct TCase {
        const char* FWhat;
        const char* FCategory;
        const char* FSubClass;
        TSceneRect FRect;
        double FElevation;
    };
    // The beam covers Y -200 to 200. The first wall starts at Y 200 and only touches its face, yet
    // takes its top; the second overlaps it but runs across and falls back to -0.05. Of two
    // pillars in the same place, only the construct pillar takes the beam.
    const TCase cases[] = {
        {"parallel wall on the beam's face", "墙", "砖墙", {0, 200, 6000, 440}, -0.6},
        {"wall crossing it", "墙", "砖墙", {2900, -3000, 3140, 3000}, -0.05},
        {"construct pillar on it", "柱", "构造柱", {2900, -100, 3140, 140}, -0.6},
        {"concrete pillar on it", "柱", "砼柱", {2900, -100, 3140, 140}, -0.05},
    };
    for (const TCase& c : cases) {
        TElevationShape& shape = Add(c.FCategory, c.FSubClass, c.FRect);
        EXPECT_EQ(Elevation(shape, "基础梁顶标高"), c.FElevation) << c.FWhat;
        // Leaves the beam alone in the scene for the next case; the reference to the shape must
        // not be used after this.
        FScene.FShapes.pop_back();
    }
}

} // namespace
