/*
 * Checks how two walls drawn on separate sheets are fitted to each other at a corner. A shared
 * scene builds both walls so that they may join, and each test changes one condition or repeats a
 * step to see whether JoinWith still moves the outlines. The scene fills the global fill-up rule
 * list and empties it again when it goes, so only one scene should be alive at a time. Further
 * tests cover the reach by which distant pairs are ruled out and the rebuilding of polygons from
 * drawn vertices.
 */
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"

#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Rules/unCaDeductionRule.h"
#include "BluePrintComponentScene.h"
#include "support/RuleFileScene.h"
#include "support/WallPolygon.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

using kvld::test::TProjectScene;

namespace {

// Parameters of the second wall's template that differ from the first's.
struct TOtherWall {
    // The defaults describe a wall that may join the first one, so a test overrides just the value
    // that should prevent it.
    const char* FSubClass = "砼墙";
    const char* FWidth = "200";
    const char* FBottom = "0";
    const char* FTop = "3000";
    const char* FPosition = "外墙";
    const char* FFloorName = "首层"; // of its sheet's floor
    // Starts 10 above the end of the first wall, so the outlines have to be moved to form a
    // corner.
    GPointF FFrom{1000, 10};
    GPointF FTo{1000, 1000};
};

// Two walls on the first floor, each on a sheet of its own and drawn once with one wall polygon: the
// first from (0, 0) to (1000, 0), the second from (1000, 10) upwards; the
// fill-up rule of "砼墙" lets walls meet.
struct TJoinScene {
    TProjectScene FScene;
    // A reference to the global list, not a copy: rules added here are the ones JoinWith consults.
    TCaFillUpRuleList& FRules = GetDeductionRule().GetFillUpRuleList();
    TCaBluePrintComponent* FOther = nullptr;
    TCaMultiPolygon* FOwn = nullptr;
    TCaMultiPolygon* FTheirs = nullptr;

    explicit TJoinScene(const TOtherWall& Other = {})
    {
        kvld::test::AddAnswer(FRules, "砼墙", "构件大类", "墙", "是");
        TCaComponentSet* otherSet = FScene.AddDefinition("Q2", "200");
        otherSet->SetCompSubClass(Other.FSubClass);
        // The first wall takes the defaults, so unless a test overrides something the two agree in
        // height, width and position.
        AddWallParams(*FScene.FDefinition->GetCurrentTemplate(), {});
        AddWallParams(*otherSet->GetCurrentTemplate(), Other);
        FOther = FScene.AddComponent(*otherSet);
        PlaceOnSheet(*FScene.FComponent, "首层");
        PlaceOnSheet(*FOther, Other.FFloorName);
        FOwn = DrawWall(*FScene.FComponent, {0, 0}, {1000, 0});
        FTheirs = DrawWall(*FOther, Other.FFrom, Other.FTo);
    }
    ~TJoinScene() { FRules.Clear(); }
    // A copy would refer to the same global rules and empty them while the original still needs
    // them.
    TJoinScene(const TJoinScene&) = delete;
    TJoinScene& operator=(const TJoinScene&) = delete;

    static void AddWallParams(TCaTemplateComponent& Template, const TOtherWall& Wall)
    {
        kvld::TUndoSuspendScope suspended;
        TCaCompParamList* params = Template.GetParamList();
        for (auto [code, expr] : {std::pair{"线宽", Wall.FWidth}, {"顶标高", Wall.FTop}, {"底标高", Wall.FBottom}})
            params->AddParam(code, code, etEditBox, pitInput, ptNumber, "", false, expr);
        params->AddParam("墙位置", "墙位置", etEditBox, pitInput, ptText, "", false, Wall.FPosition);
    }
    void PlaceOnSheet(TCaBluePrintComponent& Component, std::string_view FloorName)
    {
        TCaBluePrint* sheet = FScene.AddSheet({1});
        // Each wall has its own sheet, so it is the name of the mapped floor, not the sheet, that
        // tells whether the two stand on the same floor.
        sheet->GetMapToFloor()->SetName(FloorName);
        Component.SetBluePrintIDPath(sheet->GetIDPath());
    }
    TCaMultiPolygon* DrawWall(TCaBluePrintComponent& Component, GPointF Start, GPointF End)
    {
        FScene.PlaceOnFloors(Component, {1});
        for (TCaComponent* instance : Component.GetFloorComponents())
            instance->Calculate();
        // DrawSection works on the scene's FComponent, so the wall to be drawn is put there for
        // the call and the former one restored.
        TCaBluePrintComponent* kept = FScene.FComponent;
        FScene.FComponent = &Component;
        TCaMultiPolygon& wall = FScene.DrawSection()->GetMultiPolygonList()->AddNew();
        FScene.FComponent = kept;
        // The polygon is 200 thick for each wall; FWidth reaches only the width parameter.
        kvld::test::MakeWall(wall, Start.X, Start.Y, End.X, End.Y, 200);
        return &wall;
    }
    // Corners 1 and 2 of the first wall's outline are the two at its end (1000, 0), where the
    // walls meet.
    double Corner(int Index) const { return FOwn->GetOuterLoop()[Index].X; }
};

TEST(BluePrintComponentJoin, WallsThatMayMeetAreFittedAtTheirCorner)
{
    TJoinScene scene;
    bool changed = false;
    scene.FScene.FComponent->JoinWith(scene.FOther, changed);
    EXPECT_TRUE(changed);
    // The first wall's sides lie at y = 100 and y = -100, the second's at x = 900 and x = 1100.
    // The inner sides cross at (900, 100) and the outer ones at (1100, -100), so the second wall's
    // outer side is drawn down to -100.
    EXPECT_NEAR(scene.Corner(1), 900, 1e-6);
    EXPECT_NEAR(scene.Corner(2), 1100, 1e-6);
    EXPECT_NEAR(scene.FTheirs->GetOuterLoop()[3].Y, -100, 1e-6);

    // Until the pre-pass resets the ends, the corner counts as fitted.
    scene.FScene.FComponent->JoinWith(scene.FOther, changed);
    // The flag still held true from the first call, so JoinWith also writes false when nothing
    // moves.
    EXPECT_FALSE(changed);
    // Resetting clears the fill-up marks but leaves the outlines as fitted. That is why the next
    // join sets the mark again and yet reports no change.
    scene.FScene.FComponent->ResetPolygonEnds();
    scene.FOther->ResetPolygonEnds();
    EXPECT_FALSE(scene.FOwn->GetMidLoop()[1].IsFillUp);
    scene.FScene.FComponent->JoinWith(scene.FOther, changed);
    EXPECT_TRUE(scene.FOwn->GetMidLoop()[1].IsFillUp) << "fitted again";
    EXPECT_FALSE(changed) << "the corner already lies where the side lines meet";
    EXPECT_NEAR(scene.Corner(2), 1100, 1e-6);
}

TEST(BluePrintComponentJoin, WallsThatMayNotMeetKeepTheirOutlines)
{
    struct TCase {
        const char* FWhat;
        TOtherWall FOther;
    };
    // Each row breaks one condition. The heights 0 to 3000 and 3000 to 6000 only touch, which is
    // not enough, and a width of 0.05 counts as none.
    const TCase cases[] = {
        {"another sub-class", {.FSubClass = "砖墙"}},
        {"apart in height", {.FBottom = "3000", .FTop = "6000"}},
        {"no width", {.FWidth = "0.05"}},
        {"inner against outer", {.FPosition = "内墙"}},
        {"on another floor", {.FFloorName = "第2层"}},
    };
    for (const TCase& c : cases) {
        TJoinScene scene(c.FOther);
        // Starts as true so that the check proves JoinWith clears it.
        bool changed = true;
        scene.FScene.FComponent->JoinWith(scene.FOther, changed);
        EXPECT_FALSE(changed) << c.FWhat;
        // An exact comparison, because an untouched corner keeps the very value it was drawn with.
        EXPECT_EQ(scene.Corner(2), 1000) << c.FWhat;
    }
    TJoinScene scene;
    bool changed = true;
    scene.FScene.FComponent->JoinWith(scene.FScene.FComponent, changed);
    EXPECT_FALSE(changed) << "itself";
    scene.FRules.Clear();
    scene.FScene.FComponent->JoinWith(scene.FOther, changed);
    EXPECT_FALSE(changed) << "no fill-up rule";
    EXPECT_EQ(scene.Corner(2), 1000);
}

TEST(BluePrintComponentJoin, WallsThatJoinLieWithinEachOthersReach)
{
    // The list fits only walls whose reaches meet: every pair that joins
    // must, whichever of the two is wider.
    const auto meet = [](const std::array<double, 4>& A, const std::array<double, 4>& B) {
        return A[0] <= B[2] && B[0] <= A[2] && A[1] <= B[3] && B[1] <= A[3];
    };
    struct TCase {
        const char* FWhat;
        TOtherWall FOther;
        bool FJoins;
    };
    // In the third row the gap of 190 exceeds the first wall's half width of 100 but not the
    // other's 200, so the wider wall's reach has to count.
    const TCase cases[] = {
        {"at the corner", {}, true},
        {"ends 95 apart, half widths 100", {.FFrom = {1000, 95}}, true},
        {"ends 190 apart, the other's half width 200", {.FWidth = "400", .FFrom = {1000, 190}}, true},
        {"far off", {.FFrom = {5000, 0}, .FTo = {5000, 1000}}, false},
    };
    for (const TCase& c : cases) {
        TJoinScene scene(c.FOther);
        std::array<double, 4> own{};
        std::array<double, 4> theirs{};
        // Both reaches are read before joining, because fitting moves the very outlines they
        // describe.
        ASSERT_TRUE(scene.FScene.FComponent->GetJoinReach(own)) << c.FWhat;
        ASSERT_TRUE(scene.FOther->GetJoinReach(theirs)) << c.FWhat;
        bool changed = false;
        scene.FScene.FComponent->JoinWith(scene.FOther, changed);
        // The flag alone would miss a corner that already lay in the right place; the fill-up mark
        // shows that it was joined all the same.
        const bool joined = changed || scene.FOwn->GetMidLoop()[1].IsFillUp;
        EXPECT_EQ(joined, c.FJoins) << c.FWhat;
        EXPECT_EQ(meet(own, theirs), c.FJoins) << c.FWhat;
    }
    // A wall without a polygon has no known reach: it is tried with all.
    TJoinScene scene;
    scene.FScene.FComponent->RebuildSectionPolygons();
    std::array<double, 4> none{};
    EXPECT_FALSE(scene.FScene.FComponent->GetJoinReach(none));
}

TEST(BluePrintComponentJoin, PolygonsAreRebuiltFromTheDrawnVertices)
{
    TJoinScene scene;
    // The drawn shapes have no vertices, so the rebuilt own polygon is empty.
    scene.FScene.FComponent->RebuildSectionPolygons();
    const auto ownOutline = [](TCaBluePrintComponent& Component) {
        return Component.GetSectionShapeList()->Items(0)->GetDrawnShape()->GetMultiPolygonList()->GetPolygon(0)->GetOuterLoop().Count();
    };
    // Rebuilding touches only the component it is called on: the other wall keeps its four
    // corners.
    EXPECT_EQ(ownOutline(*scene.FScene.FComponent), 0);
    EXPECT_EQ(ownOutline(*scene.FOther), 4);
    EXPECT_EQ(scene.FScene.FComponent->GetSectionValue(), 0) << "off a sheet";
}

} // namespace
