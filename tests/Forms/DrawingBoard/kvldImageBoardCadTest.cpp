// CAD texts, layers and entities on the drawing board: the text search in the
// drawing or a picked polygon, the restore stacks of hidden entities and
// layers, the sheet's listed layers, the jump to a found text and back to it,
// and the refusal of work regions on pictures.
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/DrawingBoard/kvldImageBoardInputModes.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/Framework/kvldCommandClasses.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldProgress.h"
#include "support/QuietBoardHost.h"
#include "support/SheetFiles.h"
#include "support/SuiteContext.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvld::cad::TCadDocument;
using kvld::cad::TCadEntity;
using kvld::cad::TCadEntityKind;
using TIndexes = std::vector<std::size_t>;

// Stands in for the board's host and records two of its calls. Each FlashCrosses call adds one
// element to Flashes, so the size of Flashes counts the flashes and the size of an element counts
// the crosses drawn in that flash. Inputs keeps the on and off switches in the order they came.
class TFlashHost : public kvld::test::TQuietBoardHost {
public:
    void FlashCrosses(const std::vector<TFlashCross>& Crosses) override { Flashes.push_back(Crosses); }
    void EnableInput(bool Enabled) override { Inputs.push_back(Enabled); }
    std::vector<std::vector<TFlashCross>> Flashes;
    std::vector<bool> Inputs;
};

// The text box is worked out from the same point, value and height as the entity's own fields.
// Change one and the other has to follow, since the polygon test depends on how far a text
// reaches.
TCadEntity Text(int Layer, double X, double Y, const std::string& Value)
{
    TCadEntity text;
    text.Kind = TCadEntityKind::Text;
    text.Layer = Layer;
    text.Points = {{X, Y}};
    text.Height = 10;
    text.Text = Value;
    text.TextBox = kvld::cad::TextBoxOf({X, Y}, Value, 10, 0);
    return text;
}

// A CAD sheet shown on the board: a frame of 1000 x 1000 units on layer 0 and
// texts on the layers 墙 and 柱.
class ImageBoardCad : public kvld::test::TFreshAppContext, public ::testing::Test {
protected:
    ImageBoardCad()
    {
        // The notifier is global, so the board's messages land in Messages until the destructor
        // takes it out again.
        kvld::SetNotifier(&Messages);
        Sheet = &kvld::test::AddSheet(*Project.GetBluePrintList(),
                                      kvld::test::WriteDrawing(Folder.Path(), "plan.dxf", 1000, 1000));
        // The current sheet is set as well as shown. The jump back to a found text depends on
        // which sheet is current, not only on which one the board shows.
        Project.GetBluePrintList()->SetCurrentBluePrintID(Sheet->GetID());
        Board->ViewResized();
        // The sheet must be shown before the drawing is replaced below, because Graphic() reaches
        // the drawing through the image the board currently shows.
        EXPECT_TRUE(Board->ShowBluePrint(Sheet));
        TCadDocument drawing;
        // The order of these three calls fixes the layer indexes: "0" becomes 0, 墙 comes next and
        // 柱 right after it. Tests rely on this when they use Layer(0), Wall + 1 and the hidden
        // layer step {1, 2}.
        const int zero = drawing.LayerIndex("0");
        Wall = drawing.LayerIndex("墙");
        const int pillar = drawing.LayerIndex("柱");
        TCadEntity frame;
        frame.Kind = TCadEntityKind::Line;
        frame.Layer = zero;
        frame.Points = {{0, 0}, {1000, 1000}};
        // The frame takes entity index 0, so the texts that follow are 1, 2 and 3. The tests name
        // entities by these indexes, so a new entity belongs after them.
        drawing.Entities.push_back(frame);
        drawing.Entities.push_back(Text(Wall, 100, 100, "KL1(2) 300x600"));  // 1
        drawing.Entities.push_back(Text(Wall, 600, 600, "kl2"));             // 2
        drawing.Entities.push_back(Text(pillar, 300, 800, "KZ1"));           // 3
        drawing.Finish();
        Graphic().SetDocument(drawing);
        // The sheet's list is rebuilt with two records only. Layer "0" is in the drawing but not
        // in the list, and that difference is what the test of the listed layers needs.
        Sheet->GetLayerList().Clear();
        for (const char* name : {"墙", "柱"}) {
            auto record = kvld::MakeObject<TCaLayersItem>();
            record->SetOwner(&Sheet->GetLayerList());
            record->SetName(name);
            Sheet->GetLayerList().Add(record.release());
        }
    }
    // Runs before the members are destroyed, so the global pointer is cleared while Messages still
    // exists.
    ~ImageBoardCad() override { kvld::SetNotifier(nullptr); }

    // Looks the drawing up anew on each call, so it follows whatever sheet is shown. The cast to a
    // reference throws std::bad_cast if the image is not a CAD image, so don't call it after a
    // picture was put on the board.
    TCaCadGraphic& Graphic() const
    {
        return dynamic_cast<TCaCadImage&>(*Board->GetProxy().GetImage()).GetCadGraphic();
    }
    // Starts from an empty list each time, because FindCadText appends to the list it is given.
    // Whole set to true makes the search ignore the pick polygon.
    TIndexes Find(const char* Text, bool Whole = false)
    {
        TIndexes found;
        Board->FindCadText(Text, found, Whole);
        return found;
    }
    // The pick polygon around the drawing's rectangle (X1, Y1)-(X2, Y2).
    void PickAround(double X1, double Y1, double X2, double Y2)
    {
        Board->CadOper().PickPolygon.clear();
        for (const kvld::cad::TCadPoint corner :
             {kvld::cad::TCadPoint{X1, Y1}, {X2, Y1}, {X2, Y2}, {X1, Y2}}) {
            // The polygon is kept in image coordinates while the tests think in drawing units, so
            // each corner is converted. The corners go round the rectangle in order; swapping two
            // of them would make the outline cross itself.
            const kvld::cad::TCadPoint image = Graphic().CadToImage(corner.X, corner.Y);
            Board->CadOper().PickPolygon.push_back({image.X, image.Y});
        }
    }
    const kvld::cad::TCadLayer& Layer(int Index) const { return Graphic().GetDocument().Layers[Index]; }

    kvld::TRecordingNotifier Messages;
    kvld::test::TTempFolder Folder;
    // The order of these members matters. Project needs the application context, which the first
    // base class sets up, and Board takes Host at its creation. Destruction runs in reverse, so
    // the board goes before its host, and Messages goes last.
    TCaProject& Project = *kvld::AppContext()->NewDocument().GetProject();
    TFlashHost Host;
    std::shared_ptr<kvld::TImageBoard> Board = kvld::TImageBoard::Create(Host);
    TCaBluePrint* Sheet = nullptr;
    int Wall = 0;
};

TEST_F(ImageBoardCad, TextsAreFoundByAnyPartInAnyCaseAndAppendedAndAnEmptyTextFindsNothing)
{
    // The lower case search finds both the upper case "KL1(2) 300x600" and "kl2", so neither
    // side's case counts.
    EXPECT_EQ(Find("kl"), (TIndexes{1, 2}));
    EXPECT_EQ(Find("(2) 300X"), (TIndexes{1}));
    // The board remembers the search text as it was typed, with its capital X, not in a folded
    // form.
    EXPECT_EQ(Board->CadSearchText, "(2) 300X");
    EXPECT_TRUE(Find("").empty());
    EXPECT_TRUE(Find("KL3").empty());

    // The 7 is put in beforehand to show that earlier results stay and new ones go behind them.
    TIndexes found{7};
    Board->FindCadText("KZ", found, false);
    EXPECT_EQ(found, (TIndexes{7, 3}));
}

TEST_F(ImageBoardCad, HiddenTextsAndTextsOfHiddenLayersAreNotFound)
{
    // All three texts contain a "k", so the empty result needs both rules: text 3 is hidden by
    // itself, texts 1 and 2 through their layer.
    Graphic().SetEntityVisible(3, false);
    Graphic().SetLayerVisible("墙", false);
    EXPECT_TRUE(Find("k").empty());
}

TEST_F(ImageBoardCad, APolygonOfThreeOrMorePointsLimitsTheSearchUnlessTheWholeDrawingIsAsked)
{
    // Two points are no polygon yet.
    Board->CadOper().PickPolygon = {{0, 0}, {10, 10}};
    EXPECT_EQ(Find("K"), (TIndexes{1, 2, 3}));

    // The square from 50 to 700 holds the texts at (100, 100) and (600, 600). The one at (300,
    // 800) lies beyond it in Y, and comes back only when the whole drawing is asked for.
    PickAround(50, 50, 700, 700);
    EXPECT_EQ(Find("K"), (TIndexes{1, 2}));
    EXPECT_EQ(Find("K", true), (TIndexes{1, 2, 3}));
    // A text reaching out of the polygon is not inside it.
    PickAround(50, 50, 150, 700);
    // Text 1 starts inside at X 100, but its 14 characters of height 10 run past the edge at 150.
    // Text 2 starts at X 600, outside altogether, so nothing is found.
    EXPECT_EQ(Find("K"), TIndexes{});

    Board->StartCadPick();
    EXPECT_EQ(Board->GetMediator().GetInteractionMode(), 14);
    // Ending the pick does two things: it sets the mode back to 0 and drops the polygon, so the
    // next search is not limited by it.
    Board->EndCadPick();
    EXPECT_EQ(Board->GetMediator().GetInteractionMode(), 0);
    EXPECT_TRUE(Board->CadOper().PickPolygon.empty());
}

TEST_F(ImageBoardCad, ASheetShownStartsWithNoPickedTextsAndNoPickPolygon)
{
    Board->CadOper().PickedTexts = {{1, "KL1(2) 300x600"}, {3, "KZ1"}};
    Board->CadOper().PickPolygon = {{0, 0}, {10, 0}, {10, 10}};
    // The same sheet is shown once more, so the reset comes with the showing itself and not with a
    // change of sheet. Picked texts carry entity indexes, which mean something only for the
    // drawing they were taken from.
    ASSERT_TRUE(Board->ShowBluePrint(Sheet));
    EXPECT_TRUE(Board->CadOper().PickedTexts.empty());
    EXPECT_TRUE(Board->CadOper().PickPolygon.empty());
}

TEST(ImageCadOper, ReleasedBlocksAreEmptyAndTheMediatorLeavesItsModeWithTheBuffers)
{
    // The proxy and the mediator are declared outside the inner block because the CAD operations
    // keep references to both and must be destroyed first.
    TCaImageProxy proxy;
    TCaImageMediator mediator;
    mediator.SetInteractionMode(kvld::input::kPickPolygon);
    {
        TCaImageCADOper oper(proxy, mediator);
        EXPECT_EQ(&oper.GetMediator(), &mediator);
        EXPECT_EQ(&oper.GetImageProxy(), &proxy);
        for (const std::vector<TObject*>& list : oper.WorkLists)
            EXPECT_TRUE(list.empty());
        oper.PickPolygon = {{0, 0}, {10, 0}, {10, 10}};
        // Releasing the blocks empties the polygon but leaves the mode alone. The mode falls back
        // to 0 only when the object is destroyed at the end of the block.
        TCaImageCADOper::ReleaseBlocks(oper.PickPolygon);
        EXPECT_TRUE(oper.PickPolygon.empty());
        EXPECT_EQ(mediator.GetInteractionMode(), kvld::input::kPickPolygon);
    }
    EXPECT_EQ(mediator.GetInteractionMode(), 0);
}

TEST_F(ImageBoardCad, HiddenEntitiesComeBackOneStepAtATimeOrAllAtOnce)
{
    // The stack belongs to one generation of the drawing. It is held by reference so that the
    // checks below see what the restores take off it.
    auto& stack = Board->GetMediator().GetHiddenEntityStack(Graphic().GetGeneration());
    for (const std::size_t entity : {1, 2, 3})
        Graphic().SetEntityVisible(entity, false);
    // Each inner list is one hiding step, the latest at the back. The first restore therefore
    // brings back 2 and 3 together and leaves 1 hidden.
    stack = {{1}, {2, 3}};

    Board->RestoreLastEntity();
    EXPECT_TRUE(Graphic().IsEntityVisible(2));
    EXPECT_TRUE(Graphic().IsEntityVisible(3));
    EXPECT_FALSE(Graphic().IsEntityVisible(1));
    ASSERT_EQ(stack.size(), 1u);

    Board->ExecuteAction("actDisplayAllCADEntity");
    EXPECT_TRUE(Graphic().IsEntityVisible(1));
    EXPECT_TRUE(stack.empty());
    // Nothing is left to restore.
    Graphic().SetEntityVisible(1, false);
    // Entity 1 was hidden without a step on the stack, so the restore has nothing to go by and
    // must leave it hidden.
    Board->ExecuteAction("actRestoreLastEntity");
    EXPECT_FALSE(Graphic().IsEntityVisible(1));
}

TEST_F(ImageBoardCad, HiddenLayersComeBackOnceWithTheSheetsLayerRecordFollowing)
{
    Graphic().SetLayerVisible("墙", false);
    // One step holding the layer indexes 1 and 2, which are 墙 and 柱.
    Board->GetMediator().GetHiddenLayerStack(Graphic().GetGeneration()) = {{1, 2}};
    int lookups = 0;
    // The lookup text is refreshed after a restore when this hook says it is visible. Counting the
    // refreshes shows below that a restore with an empty stack doesn't reach it.
    Board->CadFloorHooks.LookupTextVisible = [] { return true; };
    Board->CadFloorHooks.RefreshLookupText = [&lookups] { ++lookups; };

    Board->ExecuteAction("actRestoreLastLayer");
    EXPECT_TRUE(Layer(Wall).Visible);
    EXPECT_TRUE(Sheet->GetLayerList().FindByName("墙")->GetVisible());
    EXPECT_EQ(lookups, 1);

    Graphic().SetLayerVisible("墙", false);
    // The single step was used up by the first restore, so the layer hidden again stays hidden.
    Board->ExecuteAction("actRestoreLastLayer");
    EXPECT_FALSE(Layer(Wall).Visible);
    EXPECT_EQ(lookups, 1);
}

TEST_F(ImageBoardCad, ShowingTheListedLayersTurnsOnOnlyTheLayersTheSheetLists)
{
    // All three layers start hidden. 墙 and 柱 come back because the sheet has records for them; "0"
    // has none and stays off.
    Graphic().SetLayerVisible("0", false);
    Graphic().SetLayerVisible("墙", false);
    Graphic().SetLayerVisible("柱", false);

    Board->ShowListedLayers();
    EXPECT_TRUE(Sheet->GetLayerList().FindByName("墙")->GetVisible());
    EXPECT_TRUE(Sheet->GetLayerList().FindByName("柱")->GetVisible());
    EXPECT_TRUE(Layer(Wall).Visible);
    EXPECT_TRUE(Layer(Wall + 1).Visible);
    EXPECT_FALSE(Layer(0).Visible);
}

TEST_F(ImageBoardCad, AFoundTextComesToTheMiddleOfTheViewAndFlashesAndTheJumpBackKeepsToItsSheet)
{
    Board->ZoomToValue(1);
    kvld::cad::TCadBox box;
    ASSERT_TRUE(Board->ZoomToEntity(2, box));
    const kvld::cad::TCadBox& extents = Graphic().GetDocument().Entities[2].Extents;
    // The drawing's bottom edge becomes the top of the returned box: ZoomToEntity gives its box in
    // image coordinates, with the corner (Left, Bottom) converted to (box.Left, box.Top).
    const kvld::cad::TCadPoint corner = Graphic().CadToImage(extents.Left, extents.Bottom);
    EXPECT_DOUBLE_EQ(box.Left, corner.X);
    EXPECT_DOUBLE_EQ(box.Top, corner.Y);
    // The box's centre is in the middle of the view (400 x 300).
    EXPECT_NEAR(Board->ImageToScreenX((box.Left + box.Right) / 2), 200, 1);
    EXPECT_NEAR(Board->ImageToScreenY((box.Bottom + box.Top) / 2), 150, 1);
    ASSERT_EQ(Host.Flashes.size(), 1u);
    // One flash with four crosses, one for each corner of the box.
    EXPECT_EQ(Host.Flashes[0].size(), 4u);

    // Back to it: the jump flashes, and the corners once more.
    Board->ExecuteAction("actGoogleLastEntityExecute");
    // Two flashes are added to the one from the first jump, which makes three.
    EXPECT_EQ(Host.Flashes.size(), 3u);
    EXPECT_FALSE(Board->LastEntityRunning());

    TCaBluePrint& other = kvld::test::AddSheet(*Project.GetBluePrintList(),
                                               kvld::test::WriteDrawing(Folder.Path(), "other.dxf", 50, 50));
    // Only the current sheet changes; the board is not told to show the other one. The jump back
    // compares sheets, so it does nothing and the count stays at three.
    Project.GetBluePrintList()->SetCurrentBluePrintID(other.GetID());
    Board->GoogleLastEntity();
    EXPECT_EQ(Host.Flashes.size(), 3u);
}

TEST_F(ImageBoardCad, WorkRegionsAreRefusedOnPictures)
{
    Sheet->SetImageFileName(kvld::test::WritePicture(Folder.Path(), "plan.png", 200, 100).string());
    ASSERT_TRUE(Board->ShowBluePrint(Sheet));
    Board->StartAddWorkRegion();
    ASSERT_FALSE(Messages.FMessages.empty());
    EXPECT_EQ(Messages.FMessages.back().FText, "您好,增加工作区域只能在CAD图纸上进行操作！");
    // The refusal comes before any command is made, so the mediator is left without one.
    EXPECT_EQ(Board->GetMediator().GetCurrentCommand(), nullptr);
}

TEST_F(ImageBoardCad, AWorkRegionStartsTheWorkspaceCommandOnACadSheet)
{
    // The command classes are registered before the work region is started and unregistered after
    // the command has been dropped, so no command is current while its class is being taken out.
    RegisterCommandClasses();
    Board->StartAddWorkRegion();
    TCaBaseCommand* command = Board->GetMediator().GetCurrentCommand();
    ASSERT_NE(command, nullptr);
    EXPECT_STREQ(command->ClassInfo().FName, "TCaWorkspaceCommand");
    EXPECT_TRUE(static_cast<bool>(command->OnAfterExecute));
    EXPECT_TRUE(Messages.FMessages.empty());
    Board->GetMediator().SetCurrentCommand(nullptr);
    UnregisterCommandClasses();
}

TEST_F(ImageBoardCad, RelinkingTheFloorsShowsItsProgressAndGivesTheInputBackAtTheEnd)
{
    RegisterCommandClasses();
    Board->StartAddWorkRegion();
    ASSERT_NE(Board->GetMediator().GetCurrentCommand(), nullptr);
    // Starting the work region may have switched the input too. Clearing the log leaves only what
    // the relinking does: off once, then on once.
    Host.Inputs.clear();
    kvld::TRecordingProgress progress;
    // The progress target is global and this one is a local object, so it has to be taken out
    // before the test returns.
    kvld::SetProgress(&progress);
    Board->ResyncFloorLinks(Project);
    kvld::SetProgress(nullptr);
    ASSERT_FALSE(progress.FCalls.empty());
    EXPECT_EQ(progress.FCalls.front().FText, "正在设置关联楼层，请稍候....");
    EXPECT_EQ(progress.FCalls.back().FCall, kvld::TRecordingProgress::TCall::HideProgressMessage);
    EXPECT_EQ(Host.Inputs, (std::vector<bool>{false, true}));
    // Relinking also ends the command that was running, which is why the test started one first.
    EXPECT_EQ(Board->GetMediator().GetCurrentCommand(), nullptr);
    UnregisterCommandClasses();
}

} // namespace
