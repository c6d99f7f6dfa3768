// The shared run of the generation commands: the settings form, the picking
// of walls by clicks and boxes, and the definition the generated instances
// take.
#include "BusiModel/Commands/Generation/unCaBaseAutoDispositionCommand.h"

#include "BusiModel/LineArea/unCaParasiticPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Commands/SlabCommandScene.h"
#include "BusiModel/Commands/SystemLibrary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvld::test::SlabCommandScene;

// Answers in place of the user: FAnswer true stands for OK and false for Cancel. FShown tells
// whether the form was opened at all.
class TFakeForm : public kvld::IAutoDispositionSettingsForm {
public:
    bool ShowModal() override
    {
        ++FShown;
        return FAnswer;
    }
    bool FAnswer = true;
    int FShown = 0;
};

// Generates one shape at each queued point array.
class TRecordingAutoCommand : public TCaBaseAutoDispositionCommand {
public:
    // The base class works through these fields: the form it shows, the sub-class of the
    // definition it looks for or creates, and the section class that definition gets.
    TRecordingAutoCommand()
    {
        FSettingsForm = &FForm;
        FAutoSubClass = "构造柱";
        FSectionShapeClass = "TCaRectangleParameterizeShape";
    }
    // FCollected shows whether a run reached the generation step. FGroups stays empty in these
    // tests, so a run is counted here but places nothing; placing is tested by calling PlaceShape
    // directly.
    std::vector<TPointArray> CollectPointGroups() override
    {
        ++FCollected;
        return FGroups;
    }
    void AfterShapePlaced(TCaDigitizerShape* Shape) override { FPlaced.push_back(Shape); }
    const kvld::TClassInfo* GetPointClass() override { return &TCaParasiticPoint::StaticClassInfo(); }
    // True makes OK in the form run the command at once, as when a range is chosen; false makes it
    // wait for picked walls.
    bool RunsWithoutSelection() override { return FRunsAtOnce; }

    TFakeForm FForm;
    bool FRunsAtOnce = false;
    int FCollected = 0;
    std::vector<TPointArray> FGroups;
    std::vector<TCaDigitizerShape*> FPlaced;
};

class BaseAutoDisposition : public SlabCommandScene {
protected:
    // The fresh context's library is read from the shipped file.
    BaseAutoDisposition()
    {
        kvld::test::LoadShippedSystemLibrary();
    }
    // FCommand belongs to this class and is destroyed before the mediator in the base class, so
    // the mediator must drop its pointer first.
    ~BaseAutoDisposition() override { FMediator.SetCurrentCommand(nullptr); }
    // Tests start the same FCommand more than once, hence the Reset before each start. Mediator,
    // proxy and view are set before StartCurrentCommand, which shows the form and may run the
    // command to its end before it returns.
    TRecordingAutoCommand& Start()
    {
        FCommand.SetMediator(&FMediator);
        FCommand.SetProxy(&FProxy);
        FCommand.Reset();
        FCommand.SetImageForm(FView);
        FMediator.SetCurrentCommand(&FCommand);
        FMediator.StartCurrentCommand();
        return FCommand;
    }
    TCaDigitizerShape* Wall(std::vector<GPointF> Points, std::string_view SubClass = "砖墙")
    {
        return Beam(std::move(Points), SubClass, "墙");
    }
    // Takes drawing coordinates and converts them to image points. Equal or nearly equal ends make
    // a click, others a selection box.
    void Drag(double X1, double Y1, double X2, double Y2)
    {
        FCommand.MouseDown(TCaMouseButton::Left, 8, 0, 0, ImageOf(X1, Y1));
        FCommand.MouseUp(TCaMouseButton::Left, 8, 0, 0, ImageOf(X2, Y2));
    }
    void RightClick(int X = 5, int Y = 5)
    {
        // The press is always at (5, 5), so the default arguments give a click and others a right
        // drag.
        FCommand.MouseDown(TCaMouseButton::Right, 16, 5, 5, {});
        FCommand.MouseUp(TCaMouseButton::Right, 16, X, Y, {});
    }

    TRecordingAutoCommand FCommand;
};

TEST_F(BaseAutoDisposition, CancelInTheFormEndsTheCommandAndOkRunsAtOnceInARangeMode)
{
    FCommand.FForm.FAnswer = false;
    Start();
    EXPECT_EQ(FCommand.FForm.FShown, 1);
    // Cancel must stop the command before it looks for places, and still leave it in state 3, the
    // same as after a finished run.
    EXPECT_EQ(FCommand.FCollected, 0);
    EXPECT_EQ(FCommand.GetState(), 3);
    EXPECT_FALSE(FCommand.GetWaitingForSelection());

    FCommand.FForm.FAnswer = true;
    FCommand.FRunsAtOnce = true;
    Start();
    EXPECT_EQ(FCommand.FCollected, 1);
    EXPECT_FALSE(FCommand.GetWaitingForSelection());
    EXPECT_EQ(FCommand.GetState(), 3);
    // The vector is compared as a whole, so the order of the sub-classes counts as well as their
    // names.
    EXPECT_EQ(FCommand.GetAcceptedSubClasses(), (std::vector<std::string>{"填充墙", "砖墙", "砖墙基础"}));
}

TEST_F(BaseAutoDisposition, OkWithoutARangeWaitsForWallsWithItsPrompt)
{
    Start();
    EXPECT_TRUE(FCommand.GetWaitingForSelection());
    EXPECT_EQ(FCommand.GetState(), 1);
    std::string hint;
    FCommand.GetHint(hint);
    EXPECT_EQ(hint, "鼠标左键框选或点选砖墙/填充墙，右键确定或Esc取消！");
}

TEST_F(BaseAutoDisposition, ClicksAndBoxesToggleAcceptedWallsOnly)
{
    TCaDigitizerShape* first = Wall({{0, 0}, {6000, 0}});
    TCaDigitizerShape* second = Wall({{0, 3000}, {6000, 3000}}, "填充墙");
    TCaDigitizerShape* concrete = Wall({{0, 6000}, {6000, 6000}}, "砼墙");
    Start();
    // A release within one image unit of the press is a click.
    Drag(3000, 0, 3000.5, 0);
    EXPECT_EQ(FCommand.GetSelectedShapes(), (std::vector<TCaDigitizerShape*>{first}));
    // A second click on a selected wall takes it out again and also clears the mark on the shape
    // itself.
    Drag(3000, 0, 3000, 0);
    EXPECT_TRUE(FCommand.GetSelectedShapes().empty());
    EXPECT_FALSE(first->GetSelected());
    // The concrete wall is hit exactly but is not an accepted sub-class, so neither the list nor
    // the shape's mark changes.
    Drag(3000, 6000, 3000, 6000);
    EXPECT_TRUE(FCommand.GetSelectedShapes().empty());
    EXPECT_FALSE(concrete->GetSelected());

    // A box takes the walls that only cross it and toggles those selected.
    Drag(3000, 0, 3000, 0);
    // The box covers x from 2000 to 4000 and crosses all three walls without containing one. The
    // first wall was just selected and drops out, the second comes in, and the concrete one is
    // passed over.
    Drag(2000, -500, 4000, 7000);
    EXPECT_EQ(FCommand.GetSelectedShapes(), (std::vector<TCaDigitizerShape*>{second}));
    EXPECT_FALSE(first->GetSelected());
    EXPECT_TRUE(second->GetSelected());
    EXPECT_FALSE(concrete->GetSelected());
}

TEST_F(BaseAutoDisposition, ARightClickRunsOnTheSelectionAndEndsButARightDragDoesNeither)
{
    Wall({{0, 0}, {6000, 0}});
    Start();
    // Confirming with nothing selected ends the command without a generation step.
    RightClick();
    EXPECT_EQ(FCommand.FCollected, 0);
    EXPECT_EQ(FCommand.GetState(), 3);

    Start();
    Drag(3000, 0, 3000, 0);
    // Released away from the press, this is a drag: the command goes on and keeps its selection,
    // which the next right click then uses.
    RightClick(50, 60);
    EXPECT_EQ(FCommand.FCollected, 0);
    EXPECT_NE(FCommand.GetState(), 3);
    RightClick();
    EXPECT_EQ(FCommand.FCollected, 1);
    EXPECT_EQ(FCommand.GetState(), 3);
    EXPECT_TRUE(FCommand.GetSelectedShapes().empty());
}

TEST_F(BaseAutoDisposition, ADefinitionIsReusedOnTheSheetsFloorOrMadeFromTheLibrary)
{
    Start();
    bool created = true;
    TCaComponentSet* made = FCommand.FindOrCreateComponentSet(FSheet, created);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(created);
    EXPECT_EQ(made->GetCompSubClass(), "构造柱");
    EXPECT_EQ(made->GetName(), "构造柱");
    EXPECT_EQ(made->GetFloorIDPath(), FSheet->GetMapToFloor()->GetIDPath());
    ASSERT_NE(made->GetParameterizeShape(), nullptr);
    EXPECT_EQ(made->GetParameterizeShape()->ClassInfo().FName, std::string("TCaRectangleParameterizeShape"));

    // The current definition of the sub-class on the floor is taken.
    FProject->GetComponentSetList()->SetCurrentComponentSet(made);
    EXPECT_EQ(FCommand.FindOrCreateComponentSet(FSheet, created), made);
    EXPECT_FALSE(created);

    // Current on another floor: the one of its name on the sheet's floor.
    TCaComponentSet* elsewhere = Define("柱", "构造柱", DtPoint);
    // Same sub-class and name as the first definition but on another floor, so it must not be
    // taken for this sheet; the search by name and floor leads back to the first one.
    elsewhere->SetName("构造柱");
    elsewhere->SetFloorIDPath("其他楼层");
    EXPECT_EQ(FCommand.FindOrCreateComponentSet(FSheet, created), made);
    EXPECT_FALSE(created);

    // None of that name there: a new one, its name made unique on the floor.
    elsewhere->SetName("GZ1");
    // The current definition is now GZ1, and the sheet's floor has none of that name. The new one
    // would be called 构造柱, but the first definition holds that name there, so a 1 is appended.
    TCaComponentSet* another = FCommand.FindOrCreateComponentSet(FSheet, created);
    ASSERT_NE(another, nullptr);
    EXPECT_TRUE(created);
    EXPECT_NE(another, made);
    EXPECT_EQ(another->GetName(), "构造柱1");
}

TEST_F(BaseAutoDisposition, WithoutALibrarySetOrAKindNoDefinitionIsMade)
{
    Start();
    // Starts as true so that the check at the end proves the flag is written even when no
    // definition comes back.
    bool created = true;
    TRecordingAutoCommand unknown;
    unknown.SetMediator(&FMediator);
    FCommand.SetMediator(nullptr);
    EXPECT_EQ(unknown.CreateComponentSet(FSheet, "没有的小类", "X", "TCaRectangleParameterizeShape"), nullptr);
    EXPECT_EQ(unknown.FindOrCreateComponentSet(nullptr, created), nullptr);
    EXPECT_FALSE(created);
}

TEST_F(BaseAutoDisposition, APlacedShapeTakesThePointsAndIsMarkedGenerated)
{
    Start();
    bool created = false;
    TCaComponentSet* definition = FCommand.FindOrCreateComponentSet(FSheet, created);
    ASSERT_NE(definition, nullptr);
    // Skips the form and the collecting step, so the test covers just what happens to a shape once
    // its points are known.
    FCommand.PlaceShape({{1000, 2000}}, definition, nullptr);
    ASSERT_EQ(FCommand.FPlaced.size(), 1u);
    TCaDigitizerShape* shape = FCommand.FPlaced.front();
    ASSERT_GE(shape->GetPointList()->GetCount(), 1);
    // Compares the addresses of the class descriptors, so the point must be exactly of the class
    // GetPointClass names and not of one derived from it.
    EXPECT_EQ(&shape->GetPointList()->GetPoint(0)->ClassInfo(), &TCaParasiticPoint::StaticClassInfo());
    auto* component = dynamic_cast<TCaBluePrintComponent*>(shape->GetPrjComponent());
    ASSERT_NE(component, nullptr);
    ASSERT_GE(component->GetFloorComponentCount(), 1);
    // The component can have an instance on several storeys, and each has to carry the mark, not
    // just the first.
    for (int i = 0; i < component->GetFloorComponentCount(); ++i) {
        TCaComponent& instance = *component->GetFloorComponent(i);
        EXPECT_EQ(instance.GetParamList()->GetParamExprByCode("是否手动布置"), "否");
        EXPECT_FALSE(kvld::IsPlacedByHand(instance));
    }
}

} // namespace
