// The labels of a sheet component: on a floor its floor instance's, on the
// sheet its own.
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"

#include "BusiModel/ComponentSets/unCaCompExtended.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Project/unCaCompLabelKeyBoardList.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BluePrintComponentScene.h"
#include "ComponentSetsTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using kvld::test::TProjectScene;

namespace {

// A wall with its net length, placed on the foundation floor and storey 1.
struct TLabelScene : TProjectScene {
    TCaBaseFloor* FStorey = nullptr;
    TCaBaseFloor* FFoundation = nullptr;

    TLabelScene()
    {
        // Replaces the scene's own definition and component, so that helpers such as DrawSection
        // work on this wall.
        FDefinition = AddDefinition("Q2", "240");
        kvld::test::AddParam(*FDefinition->GetCurrentTemplate(), "墙净长", "3.6");
        FComponent = AddComponent(*FDefinition);
        FFoundation = FProject.GetFloorList()->FloorAt(0);
        FStorey = FProject.GetFloorList()->FloorAt(1);
        PlaceOnFloors(*FComponent, {0, 1});
    }
    // A sub-component of Master standing for one of its polygons.
    static TCaComponent* AddPart(TCaComponent& Master, std::string_view Name)
    {
        auto made = kvld::MakeObject<TCaComponent>();
        TCaComponent* sub = made.get();
        sub->SetName(Name);
        // Master takes the part over from the holder; the pointer kept in sub stays usable for as
        // long as Master keeps it.
        Master.AddChild(made.release());
        // Both marks belong together: one says that the child stands for a polygon, the other that
        // its parent is divided into such parts.
        sub->SetIsMultiPolygonSub(true);
        Master.SetIsMultiPolygonMaster(true);
        return sub;
    }
};

} // namespace

TEST(BluePrintComponentLabels, AFloorAsksItsFloorInstanceTheSheetItsOwnLabel)
{
    TLabelScene scene;
    TCaBluePrintComponent& wall = *scene.FComponent;
    ASSERT_NE(wall.FindFloorComponent(scene.FStorey), nullptr);

    // The dash and the 7 are values no label gives, so they show whether a call has written its
    // outputs.
    std::string text = "-";
    kvld::TLabelFont font;
    int flag = 7;
    // A wall has no sheet-level primary label; its floor instance has one.
    EXPECT_EQ(wall.GetPrimaryLabel(nullptr, text, &font, flag), 0);
    // A return of 0 means that the text was left alone, so a caller must not read it as an empty
    // label.
    EXPECT_EQ(text, "-");
    ASSERT_EQ(wall.GetPrimaryLabel(scene.FStorey, text, &font, flag), 1);
    // The label is the name followed by the net length parameter set in the scene.
    EXPECT_EQ(text, "Q2(墙净长: 3.6 )");
    EXPECT_EQ(font.FColor, kvld::kLabelGreen);
    EXPECT_EQ(flag, 0);

    // The sheet's own length label (a wall has one).
    EXPECT_EQ(wall.GetSecondaryLabel(nullptr, text, 0, nullptr, flag), 1);
    // The sheet-level call above wrote to the same string; clearing it makes sure that the length
    // comes from the floor instance.
    text.clear();
    EXPECT_EQ(wall.GetSecondaryLabel(scene.FStorey, text, 0, &font, flag), 1);
    EXPECT_EQ(text, "3.6");
    EXPECT_EQ(font.FName, "tohama");

    // A floor the wall does not stand on has no label.
    auto other = kvld::MakeObject<TCaBaseFloor>();
    // The name and number match no floor the wall was placed on, and the floor is in no project.
    other->SetName("9层");
    other->SetFloorNo("9");
    text = "-";
    EXPECT_EQ(wall.GetPrimaryLabel(other.get(), text, nullptr, flag), 0);
    EXPECT_EQ(wall.GetSecondaryLabel(other.get(), text, 0, nullptr, flag), 0);
    EXPECT_EQ(text, "-");
}

TEST(BluePrintComponentLabels, APolygonKeyNamesTheSubComponentOfAMaster)
{
    TLabelScene scene;
    TCaBluePrintComponent& wall = *scene.FComponent;
    TCaComponent* storey = wall.FindFloorComponent(scene.FStorey);
    ASSERT_NE(storey, nullptr);
    std::string text;
    int flag = 0;
    double lineWidth = -1;
    // Only instances with sub-components stand for a polygon.
    EXPECT_EQ(wall.GetPrimaryLabelForPolygon(scene.FStorey, "1", nullptr, lineWidth, flag, text), nullptr);
    // With no part found the width is not written, just as the label text is left alone above.
    EXPECT_EQ(lineWidth, -1);

    TCaComponent* sub = TLabelScene::AddPart(*storey, "Q2-2");
    const std::string storeyName = scene.FStorey->GetName();
    EXPECT_EQ(wall.FindFloorComponentForPolygon(storeyName, sub->GetID()), sub);
    // An unknown polygon key falls back to the undivided floor instance, whereas an unknown floor
    // name gives null. A caller that needs the part itself has to compare the result.
    EXPECT_EQ(wall.FindFloorComponentForPolygon(storeyName, "no such"), storey);
    EXPECT_EQ(wall.FindFloorComponentForFloorName(storeyName), storey);
    EXPECT_EQ(wall.FindFloorComponentForFloorName("no such"), nullptr);

    EXPECT_EQ(wall.GetPrimaryLabelForPolygon(scene.FStorey, sub->GetID(), nullptr, lineWidth, flag, text), sub);
    // Only the name before the bracket is compared, which tells the part from its master.
    EXPECT_EQ(text.substr(0, text.find('(')), "Q2-2");
    EXPECT_EQ(lineWidth, sub->GetLineWidth());
    // Without a floor there is no instance to search, so even a valid key finds nothing.
    EXPECT_EQ(wall.GetPrimaryLabelForPolygon(nullptr, sub->GetID(), nullptr, lineWidth, flag, text), nullptr);
}

// The return value says whether there is a label at all; listed says separately whether the label
// board shows it. A hidden label therefore still returns true with its text.
TEST(BluePrintComponentLabels, ThePointLabelIsTheFloorInstancesLabelWhereAPointShowsOne)
{
    TLabelScene scene;
    TCaBluePrintComponent& wall = *scene.FComponent;
    std::string text = "-";
    bool listed = true;
    EXPECT_FALSE(wall.GetPointLabel(nullptr, text, listed)) << "no sheet floor, no label";
    EXPECT_EQ(text, "-");

    ASSERT_TRUE(wall.GetPointLabel(scene.FStorey, text, listed));
    EXPECT_EQ(text, "Q2(墙净长: 3.6 )");
    EXPECT_FALSE(listed) << "the board shows no labels of a new project";
    // The board switches labels by category, and changing the entry takes effect on the next call
    // without any recalculation.
    scene.FProject.GetCompLabelKeyBoardList()->FindByDisName("墙")->Shown = true;
    ASSERT_TRUE(wall.GetPointLabel(scene.FStorey, text, listed));
    EXPECT_TRUE(listed);

    // A pillar's label is drawn elsewhere, not beside its points.
    wall.FindFloorComponent(scene.FStorey)->SetCompCategory("柱");
    text = "-";
    EXPECT_FALSE(wall.GetPointLabel(scene.FStorey, text, listed));
    EXPECT_EQ(text, "-");
}

TEST(BluePrintComponentLabels, PlanShapesAskTheirNameAndPieceLabelsInTheDrawingFont)
{
    TLabelScene scene;
    TCaBluePrintComponent& wall = *scene.FComponent;
    // The plan shapes call through this interface, so the test does too.
    ICaPrjComponent& drawn = wall;
    std::string text = "-";
    kvld::TTextFont font;
    int mode = 7;
    EXPECT_FALSE(drawn.GetShapeLabel(nullptr, text, font, mode)) << "a wall has no sheet-level label";
    EXPECT_EQ(text, "-");
    ASSERT_TRUE(drawn.GetShapeLabel(scene.FStorey, text, font, mode));
    EXPECT_EQ(text, "Q2(墙净长: 3.6 )");
    EXPECT_EQ(font.Color, 0x008000) << "green as the platform spells it";
    EXPECT_EQ(font.Name, "宋体");
    EXPECT_EQ(mode, 0);

    TCaComponent* storey = wall.FindFloorComponent(scene.FStorey);
    // Added only now, so the label checked above is that of the undivided instance.
    TCaComponent* sub = TLabelScene::AddPart(*storey, "Q2-2");
    EXPECT_EQ(drawn.GetPieceLabel(scene.FStorey, sub->GetID()).substr(0, 4), "Q2-2");
    // Having no label is reported in two ways: GetPieceLabel returns an empty string, GetSpanLabel
    // returns false.
    EXPECT_TRUE(drawn.GetPieceLabel(nullptr, sub->GetID()).empty());
    ASSERT_TRUE(drawn.GetSpanLabel(scene.FStorey, sub->GetID(), text, font));
    EXPECT_EQ(text.substr(0, 4), "Q2-2");
    EXPECT_FALSE(drawn.GetSpanLabel(nullptr, sub->GetID(), text, font));
}

TEST(BluePrintComponentLabels, ACurrentComponentOfTheSameDefinitionMarksItsShapes)
{
    TLabelScene scene;
    TCaBluePrintComponent& wall = *scene.FComponent;
    TCaBluePrintComponent& other = *scene.AddComponent(*scene.AddDefinition("Q3", "200"));
    ICaComponentDrawing& drawing = wall;
    EXPECT_FALSE(drawing.IsOfCurrentComponentSet()) << "no current component";
    // The current component is a floor instance while the question goes to a sheet component; the
    // definition they share connects the two. The second wall has another definition and stays
    // unmarked.
    scene.FProject.GetComponentList()->SetCurrentComponent(wall.FindFloorComponent(scene.FStorey));
    EXPECT_TRUE(drawing.IsOfCurrentComponentSet());
    EXPECT_FALSE(static_cast<ICaComponentDrawing&>(other).IsOfCurrentComponentSet());
}

TEST(BluePrintComponentLabels, APlanShapeFindsItsDefinitionAndTheProjectsCurrentOne)
{
    TLabelScene scene;
    TCaDigitizerShape* shape = scene.DrawSection();
    EXPECT_EQ(shape->GetComponentSetObj(), scene.FDefinition);
    // The shape's own definition is known as soon as it is drawn, but the project's current one is
    // null until somebody sets it.
    EXPECT_EQ(shape->GetProjectCurrentComponentSet(), nullptr);
    scene.FProject.GetComponentSetList()->SetCurrentComponentSet(scene.FDefinition);
    EXPECT_EQ(shape->GetProjectCurrentComponentSet(), scene.FDefinition);
}

TEST(BluePrintComponentLabels, ASpanCountThatTheSpansDoNotGiveIsAMismatch)
{
    TLabelScene scene;
    ICaPrjComponent& wall = *scene.FComponent;
    // With no span count parameter, or no floor to look at, there is nothing to contradict, so the
    // answer is a match.
    EXPECT_TRUE(wall.SpanCountMatches(scene.FStorey)) << "no span count given";
    EXPECT_TRUE(wall.SpanCountMatches(nullptr));

    TCaComponentSet* definition = scene.AddDefinition("Q3", "200");
    // Three spans are claimed for a wall, which yields none, so the claim cannot be met once the
    // wall stands on the floor.
    kvld::test::AddParam(*definition->GetCurrentTemplate(), "跨数量", "3");
    TCaBluePrintComponent& counted = *scene.AddComponent(*definition);
    scene.PlaceOnFloors(counted, {1});
    EXPECT_FALSE(static_cast<ICaPrjComponent&>(counted).SpanCountMatches(scene.FStorey))
        << "a wall counts no spans";
}
