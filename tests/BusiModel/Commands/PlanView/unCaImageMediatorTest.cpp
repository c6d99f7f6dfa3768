// The plan mediator: its draw modes and their tests, the current objects of
// the project's current sheet, the hints, the action tests and the
// operations on the sheet's selection.
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"

#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/PlanView/kvldRemovePlacedShapes.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Params/unCaAdjustExpr.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Shapes/unCaRegionShape.h"
#include "BusiModel/Shapes/unCaShapePoint.h"
#include "BusiModel/Shapes/unCaShapeDimension.h"
#include "PlanMediatorScene.h"
#include "BusiModel/Commands/Framework/RecordingImageForm.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace {

using kvld::test::PlanMediatorScene;

// One row of the table below: a member function to call on a fresh mediator, and the mode and
// state expected afterwards. Name appears in failure messages alone.
struct TModeCase {
    const char* Name;
    void (TCaImageMediator::*Enter)();
    int Mode;
    int State;
};

} // namespace

TEST(ImageMediator, EnterAndLeaveOperationsSetTheDrawModeThenTheState)
{
    const std::vector<TModeCase> cases = {
        {"crop", &TCaImageMediator::EnterCropMode, 7, 1},
        {"note", &TCaImageMediator::EnterNoteMode, 11, 1},
        {"level", &TCaImageMediator::EnterLevelMode, 6, 1},
        {"pan", &TCaImageMediator::EnterPanMode, 2, 1},
        {"new region", &TCaImageMediator::EnterNewRegionMode, 19, 1},
        {"rotate by point", &TCaImageMediator::EnterRotateByPointMode, 23, 1},
        {"zoom window", &TCaImageMediator::EnterZoomWindowMode, 5, 1},
        {"digitizing", &TCaImageMediator::EnterDigitizingMode, 1, 1},
        {"paste", &TCaImageMediator::EnterPasteMode, 21, 1},
        {"batch copy", &TCaImageMediator::EnterPatchCopyMode, 18, 1},
        {"steel grip", &TCaImageMediator::EnterSteelGripMode, 25, 1},
        {"collecting", &TCaImageMediator::BeginCollecting, 1, 2},
        {"region collecting", &TCaImageMediator::BeginRegionCollecting, 20, 2},
        {"leave crop", &TCaImageMediator::LeaveCropMode, 0, 0},
        {"leave paste", &TCaImageMediator::LeavePasteMode, 0, 0},
        {"leave select frame", &TCaImageMediator::LeaveSelectFrameMode, 0, 0},
    };
    for (const TModeCase& c : cases) {
        TCaImageMediator mediator;
        // Mode 9 is the result of no row, so each call is a real change and has to raise the
        // event.
        mediator.SetDrawMode(9);
        mediator.SetDrawState(2);
        std::vector<std::pair<int, int>> order;
        mediator.OnDrawModeChanged = [&](std::uint8_t, std::uint8_t New) {
            // Reads the state from inside the mode event. Seeing the old value 2 there, and the
            // new one after the call, shows that the mode is set before the state; a handler may
            // rely on that order. For the two collecting rows, which also end in state 2, the
            // order cannot be told apart.
            order.emplace_back(New, mediator.GetDrawState());
        };
        (mediator.*c.Enter)();
        EXPECT_EQ(mediator.GetDrawMode(), c.Mode) << c.Name;
        EXPECT_EQ(mediator.GetDrawState(), c.State) << c.Name;
        // Comparing the whole list also checks that the mode event came exactly once.
        EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{c.Mode, 2}})) << c.Name << ": mode first";
    }
}

TEST(ImageMediator, ConstructionTogglesAndLibraryDrawing)
{
    TCaImageMediator mediator;
    EXPECT_EQ(mediator.GetDrawMode(), 0);
    EXPECT_EQ(mediator.GetHitKind(), 0);
    // -1 means that no vertex was hit; 0 would be a valid vertex index.
    EXPECT_EQ(mediator.GetHitPointIndex(), -1);
    EXPECT_TRUE(mediator.GetHostHeightFits());
    EXPECT_FALSE(mediator.GetRoundAreaPending());
    EXPECT_FALSE(mediator.GetScaleRequestPending());
    EXPECT_TRUE(mediator.GetHiddenLayerStack().empty());

    // The result tells whether panning is on after the call, so the second call returns false and
    // leaves mode 0.
    EXPECT_TRUE(mediator.TogglePanMode());
    EXPECT_EQ(mediator.GetDrawMode(), 2);
    EXPECT_FALSE(mediator.TogglePanMode());
    EXPECT_EQ(mediator.GetDrawMode(), 0);

    mediator.SetDrawMode(8);
    mediator.EndLibraryDrawing();
    EXPECT_EQ(mediator.GetDrawMode(), 8) << "only library drawing ends";
    // Mode 13 is library drawing, the one that EndLibraryDrawing ends; it resets the state
    // together with the mode.
    mediator.SetDrawMode(13);
    mediator.SetDrawState(1);
    mediator.EndLibraryDrawing();
    EXPECT_EQ(mediator.GetDrawMode(), 0);
    EXPECT_EQ(mediator.GetDrawState(), 0);

    auto form = std::make_shared<TRecordingImageForm>();
    // There is no form yet, so this call does nothing. The single entry in Calls below comes from
    // the second call.
    mediator.StartDragVertex();
    mediator.SetImageForm(form);
    mediator.StartDragVertex();
    EXPECT_EQ(form->Calls, (std::vector<std::string>{"StartDragShapePoint"}));
}

TEST(ImageMediator, HiddenGroupsLastForOneReadingOfTheDrawing)
{
    TCaImageMediator mediator;
    // The number names one reading of the drawing. The stacks belong to reading 7 from here on,
    // and asking with the same number returns them with their groups.
    mediator.GetHiddenLayerStack(7).push_back({1, 2});
    mediator.GetHiddenEntityStack(7).push_back({3});
    EXPECT_EQ(mediator.GetHiddenLayerStack(7).size(), 1u);
    EXPECT_EQ(mediator.GetHiddenEntityStack(7).size(), 1u);

    // Carried over to a later generation, the groups stay.
    mediator.SetHiddenGeneration(8);
    EXPECT_EQ(mediator.GetHiddenEntityStack(8).size(), 1u);

    // Another reading empties both stacks, whichever is asked for.
    EXPECT_TRUE(mediator.GetHiddenEntityStack(9).empty());
    EXPECT_TRUE(mediator.GetHiddenLayerStack().empty());
    mediator.GetHiddenLayerStack(9).push_back({4});
    EXPECT_EQ(mediator.GetHiddenLayerStack(9).size(), 1u);
}

TEST(ImageMediator, ModeTests)
{
    TCaImageMediator mediator;
    // Runs through modes 0 to 25, so a mode that wrongly counts as drawing is caught as well as
    // one that is left out.
    for (int mode = 0; mode <= 25; ++mode) {
        mediator.SetDrawMode(static_cast<std::uint8_t>(mode));
        const bool drawing = mode == 1 || mode == 8 || mode == 9 || mode == 10 || mode == 13 || mode == 22;
        EXPECT_EQ(mediator.IsDrawing(), drawing) << mode;
        // CanStop gives the same answer as IsDrawing for all of these modes, so a change to one
        // list has to reach the other.
        EXPECT_EQ(mediator.CanStop(), drawing) << mode;
    }
    mediator.SetDrawMode(7);
    // In mode 7 the press point depends on the state: kept in state 1, dropped in state 2. Mode 4
    // below keeps it although the state is still 2.
    mediator.SetDrawState(1);
    EXPECT_TRUE(mediator.KeepsMouseDownPoint());
    mediator.SetDrawState(2);
    EXPECT_FALSE(mediator.KeepsMouseDownPoint());
    mediator.SetDrawMode(4);
    EXPECT_TRUE(mediator.KeepsMouseDownPoint()) << "dragging keeps the press point";
    mediator.SetDrawMode(3);
    EXPECT_TRUE(mediator.IsDraggingGrip());

    mediator.SetHitKind(4);
    EXPECT_TRUE(mediator.IsHitOnShape());
    // Kind 5 is a note, which is no shape, while kind 4 still counts as one.
    mediator.SetHitKind(5);
    EXPECT_FALSE(mediator.IsHitOnShape());
    EXPECT_FALSE(mediator.IsCadPickMode()) << "no sheet";
}

TEST(ImageMediator, FixedHintsFollowTheStateAndTheInteractionMode)
{
    TCaImageMediator mediator;
    EXPECT_EQ(mediator.GetCopyHint(), "");
    // State 1 asks for the base point and state 2 for the target; in the initial state there is no
    // hint.
    mediator.SetDrawState(1);
    EXPECT_EQ(mediator.GetCopyHint(), "选择基点位置");
    mediator.SetDrawState(2);
    EXPECT_EQ(mediator.GetCopyHint(), "请选择复制到的位置");

    // 0 asks to start the area; 1 and 2 both give the text for continuing it and finishing with
    // the right button.
    EXPECT_EQ(mediator.GetRecognitionHint(0), "单击开始画要识别的区域");
    EXPECT_EQ(mediator.GetRecognitionHint(2), "单击继续画要识别的区域,右键开始识别");
    // Interaction mode 14 uses the same two steps for searching, so the verb in the text changes
    // and the sequence does not.
    mediator.SetInteractionMode(14);
    EXPECT_EQ(mediator.GetRecognitionHint(0), "单击开始画要查找的区域");
    EXPECT_EQ(mediator.GetRecognitionHint(1), "单击继续画要查找的区域,右键开始查找");
}

TEST(ImageMediator, VerifyInputPointAsksTheHandlerTheSettingsName)
{
    TCaDrawSetting& settings = GetDrawSetting();
    // These settings are shared by the whole process. This test has no fixture guard, so it keeps
    // the values itself and writes them back in its last lines.
    const bool middle = settings.VerifyMiddlePoint;
    const bool first = settings.VerifyPoint;
    TCaImageMediator mediator;
    std::vector<std::string> asked;
    // Accepts and replaces the point, to show that the caller receives the handler's point and not
    // its own.
    mediator.OnVerifyMiddlePoint = [&](double, double, bool& Accepted, GPointF& Point, double RX, double RY) {
        asked.push_back("middle " + std::to_string(static_cast<int>(RX)) + "," + std::to_string(static_cast<int>(RY)));
        Accepted = true;
        Point = {7, 8};
    };
    // Refuses, so the result false can be told apart from the case where nobody is asked by
    // looking at the list.
    mediator.OnVerifyPoint = [&](double, double, bool& Accepted, GPointF&, double RX, double RY) {
        asked.push_back("point " + std::to_string(static_cast<int>(RX)) + "," + std::to_string(static_cast<int>(RY)));
        Accepted = false;
    };
    GPointF point{5, 6};
    settings.VerifyMiddlePoint = false;
    settings.VerifyPoint = false;
    // With both settings off no handler is called, which is why the list starts with the later
    // call.
    EXPECT_FALSE(mediator.VerifyInputPoint(1, 2, 3, 4, point));
    settings.VerifyPoint = true;
    EXPECT_FALSE(mediator.VerifyInputPoint(1, 2, 3, 4, point));
    // Both settings are on now; the middle-point handler is asked and the other one is not.
    settings.VerifyMiddlePoint = true;
    EXPECT_TRUE(mediator.VerifyInputPoint(1, 2, 3, 4, point));
    EXPECT_EQ(point, (GPointF{7, 8}));
    // The first-point dialog gets the point offered; the screen point only places it.
    EXPECT_EQ(asked, (std::vector<std::string>{"point 5,6", "middle 3,4"}));
    settings.VerifyMiddlePoint = middle;
    settings.VerifyPoint = first;
}

// ---- On the document's current sheet ----

TEST_F(PlanMediatorScene, TheSheetIsTheProjectsCurrentOne)
{
    // No sheet is handed over here: the mediator follows the project's current sheet, as the
    // change of ID below shows.
    TCaImageMediator mediator;
    EXPECT_EQ(mediator.GetBluePrint(), FSheet);
    EXPECT_EQ(mediator.GetAxisNetList(), FProject.GetAxisNetList());
    TCaBluePrint* other = kvld::test::AddFloorSheet(FProject, "2");
    FProject.GetBluePrintList()->SetCurrentBluePrintID(other->GetID());
    EXPECT_EQ(mediator.GetBluePrint(), other);
    // The sheet that was current before the change is remembered as the previous one.
    EXPECT_EQ(mediator.GetPreviousBluePrint(), FSheet);
}

TEST_F(PlanMediatorScene, TheHintNamesTheCurrentDefinition)
{
    // One definition and the hint it must give. Hosted marks a component drawn on another one, for
    // which the hint asks for the host before any drawing.
    struct TCase {
        const char* DigitizerType;
        bool Hosted;
        const char* SubClass;
        const char* Hint;
    };
    const std::vector<TCase> cases = {
        {"", false, "现浇板", "无数字化类型不能进行绘图操作"},
        {"便签", false, "便签", "左键拉框开始绘制便签[甲]"},
        {"面", true, "飘窗", "请选择需要画[甲]的墙构件"},
        {"线式面", true, "止水素砼带", "请选择需要画[甲]的砖墙构件"},
        {"面", false, "现浇板", "单击开始画构件[甲]"},
    };
    TCaImageMediator mediator;
    for (const TCase& c : cases) {
        TCaComponentSet* definition = AddDefinition("甲", "板", c.SubClass, c.DigitizerType, c.Hosted);
        FProject.GetComponentSetList()->SetCurrentComponentSet(definition);
        // A leftover text shows that GetHint replaces the string and does not append to it.
        std::string hint = "old";
        mediator.GetHint(hint);
        EXPECT_EQ(hint, c.Hint) << c.SubClass;
    }

    EXPECT_FALSE(mediator.HasHint()) << "nothing drawn";
    // A hint needs both a mode that draws and a current definition: mode 13 supplies the first
    // here, and removing the definition takes the hint away again.
    mediator.SetDrawMode(13);
    EXPECT_TRUE(mediator.HasHint());
    FProject.GetComponentSetList()->SetCurrentComponentSet(nullptr);
    EXPECT_FALSE(mediator.HasHint());
    std::string hint = "old";
    mediator.GetHint(hint);
    // Without a definition the old text is cleared, so a caller does not go on showing a stale
    // hint.
    EXPECT_EQ(hint, "");
}

namespace {

class THintCommand : public TCaBaseCommand {
public:
    // Appends, so the expected text proves that the mediator wrote its own hint first and then
    // passed the string on.
    void GetHint(std::string& Hint) override { Hint += "，右键结束"; }
};

} // namespace

TEST_F(PlanMediatorScene, TheCurrentCommandHasTheLastWordOnTheHint)
{
    FProject.GetComponentSetList()->SetCurrentComponentSet(AddDefinition("梁1", "梁", "框架梁", "线式面"));
    TCaImageMediator mediator;
    THintCommand command;
    mediator.SetCurrentCommand(&command);
    std::string hint;
    mediator.GetHint(hint);
    EXPECT_EQ(hint, "单击开始画构件[梁1]，右键结束");
    // The command was declared after the mediator and is destroyed first, so the pointer is taken
    // back before that.
    mediator.SetCurrentCommand(nullptr);
}

TEST_F(PlanMediatorScene, CurrentObjectsFollowTheShapesComponent)
{
    TCaComponentSet* slab = AddDefinition("B1", "板", "现浇板");
    TCaDigitizerShape* shape = AddShape(slab, 0, 0, 100, 100);
    TCaImageMediator mediator;
    EXPECT_EQ(TCaImageMediator::GetShapeBluePrint(shape), FSheet);
    ASSERT_NE(mediator.GetComponentOfShape(shape), nullptr);
    EXPECT_EQ(mediator.GetComponentSetOfShape(shape), slab);
    // A note belongs to no component, and asking for one gives null instead of failing.
    EXPECT_EQ(mediator.GetComponentOfShape(AddNote(0, 0, 1, 1)), nullptr);

    // Sets two things at once: the component of the shape and the definition that component was
    // made from.
    mediator.SetCurrentShapeComponent(shape);
    EXPECT_EQ(mediator.GetCurrentBluePrintComponent(), mediator.GetComponentOfShape(shape));
    EXPECT_EQ(mediator.GetCurrentComponentSet(), slab);
    EXPECT_TRUE(mediator.HasDigitizableComponent());
    EXPECT_TRUE(mediator.CanContinueDrawing());
    EXPECT_TRUE(mediator.HasComponentSetAndSheet());
    // Null clears the component but keeps the definition, so drawing can go on with the same one.
    mediator.SetCurrentShapeComponent(nullptr);
    EXPECT_EQ(mediator.GetCurrentBluePrintComponent(), nullptr);
    EXPECT_EQ(mediator.GetCurrentComponentSet(), slab) << "the definition stays";

    mediator.SetCurrentComponentSet(nullptr);
    mediator.SetCurrentShape(shape);
    // Takes the definition from the current shape, which brings back the one cleared two lines
    // above.
    mediator.SyncCurrentComponentSet();
    EXPECT_EQ(mediator.GetCurrentComponentSet(), slab);
}

TEST_F(PlanMediatorScene, TheSingleEditedObject)
{
    TCaDigitizerShape* shape = AddShape(nullptr, 0, 0, 100, 100);
    TCaNote* note = AddNote(0, 0, 10, 10);
    TCaImageMediator mediator;
    mediator.SetCurrentShape(shape);
    EXPECT_EQ(mediator.GetSingleEditedObject(), shape);
    mediator.SetCurrentNote(note);
    EXPECT_EQ(mediator.GetSingleEditedObject(), note) << "the note comes first";
    EXPECT_TRUE(mediator.HasCurrentNote());
    // With two objects selected there is no single one to edit, whatever is current.
    shape->SetSelected(true);
    note->SetSelected(true);
    EXPECT_EQ(mediator.GetSingleEditedObject(), nullptr) << "a shape and a note selected together";

    // Removing the note from its list also resets the sheet's current note, so no pointer to it is
    // handed out afterwards.
    FSheet->GetNoteList().Remove(note);
    EXPECT_EQ(mediator.GetCurrentNote(), nullptr) << "a removed note is no longer current";
}

TEST_F(PlanMediatorScene, ThePointsAroundTheHit)
{
    TCaDigitizerShape* area = AddShape(nullptr, 0, 0, 100, 100);
    ASSERT_EQ(area->GetPointList()->GetCount(), 4);
    TCaDigitizerShape* line = AddLine(nullptr, 0, 0, 100, 0);
    TCaImageMediator mediator;
    // On the closed area with points 0 to 3, index 3 is followed by point 0 and preceded by point
    // 2.
    mediator.SetHitPointIndex(3);
    EXPECT_EQ(mediator.GetPointAfterHit(area), area->GetPointList()->GetPoint(0)) << "past the second-last vertex";
    EXPECT_EQ(mediator.GetPointBeforeHit(area), area->GetPointList()->GetPoint(2));
    // Index 1 gives point 1 itself as the point after the hit. On the two-point line that is
    // already the last point, and an open line does not wrap round to 0.
    mediator.SetHitPointIndex(1);
    EXPECT_EQ(mediator.GetPointAfterHit(line), line->GetPointList()->GetPoint(1));
    EXPECT_EQ(mediator.GetPointAfterHit(area), area->GetPointList()->GetPoint(1));
    EXPECT_EQ(mediator.GetPointAfterHit(nullptr), nullptr);
}

TEST_F(PlanMediatorScene, AUniformSelectionSharesSpecialtyAndSubClass)
{
    TCaComponentSet* slab = AddDefinition("B1", "板", "现浇板");
    TCaComponentSet* slab2 = AddDefinition("B2", "板", "现浇板", "面", false, "土建");
    TCaComponentSet* roof = AddDefinition("W1", "屋面", "平屋面");
    TCaDigitizerShape* a = AddShape(slab, 0, 0, 10, 10);
    TCaDigitizerShape* b = AddShape(slab2, 20, 0, 30, 10);
    TCaDigitizerShape* c = AddShape(roof, 40, 0, 50, 10);
    TCaNote* note = AddNote(0, 0, 1, 1);
    TCaImageMediator mediator;
    // One shape has nothing to match, so it does not count as uniform, and neither does an empty
    // list.
    EXPECT_FALSE(mediator.IsUniformSelection({a}));
    EXPECT_FALSE(mediator.IsUniformSelection({}));
    // The two slabs come from different definitions; the shared specialty and sub-class are what
    // counts.
    EXPECT_TRUE(mediator.IsUniformSelection({a, b}));
    EXPECT_FALSE(mediator.IsUniformSelection({a, b, c})) << "another sub-class";
    EXPECT_TRUE(mediator.IsUniformSelection({a, b, note, c})) << "the scan stops at the note";
    EXPECT_FALSE(mediator.IsUniformSelection({a, note, b})) << "nothing matched before the note";

    // The same rule applied to what is selected on the sheet: two slabs pass, and adding the roof
    // breaks it.
    a->SetSelected(true);
    b->SetSelected(true);
    EXPECT_TRUE(mediator.CanEditSelectionProperties());
    c->SetSelected(true);
    EXPECT_FALSE(mediator.CanEditSelectionProperties());
}

TEST_F(PlanMediatorScene, SlabHolesGoIntoCastSlabsAndRoofs)
{
    TCaImageMediator mediator;
    TCaDigitizerShape* roof = AddShape(AddDefinition("W1", "屋面", "平屋面"), 0, 0, 10, 10);
    TCaDigitizerShape* slab = AddShape(AddDefinition("B1", "板", "现浇板"), 0, 0, 10, 10);
    TCaDigitizerShape* wall = AddLine(AddDefinition("Q1", "墙", "砖墙", "线式面"), 0, 0, 10, 0);
    EXPECT_TRUE(mediator.CanAddSlabHole(roof)) << "a roof of another sub-class";
    EXPECT_TRUE(mediator.CanAddSlabHole(slab));
    EXPECT_FALSE(mediator.CanAddSlabHole(wall));
    // A section that is not added takes no hole, even on a slab that passed two lines above.
    dynamic_cast<TCaSectionShape*>(slab->GetSectionShape())->SetIsAdded(false);
    EXPECT_FALSE(mediator.CanAddSlabHole(slab)) << "not added";
    // Stricter than CanAddSlabHole: the shape must also be an area, and no drawing may be in
    // progress.
    EXPECT_TRUE(mediator.CanAddSlabHoleTo(roof));
    EXPECT_FALSE(mediator.CanAddSlabHoleTo(wall)) << "no area";
    mediator.SetDrawMode(1);
    EXPECT_FALSE(mediator.CanAddSlabHoleTo(roof)) << "while drawing";
}

TEST_F(PlanMediatorScene, ShapeKindsAndActionTestsOfTheHit)
{
    TCaDigitizerShape* area = AddShape(nullptr, 0, 0, 10, 10);
    TCaDigitizerShape* line = AddLine(nullptr, 0, 0, 10, 0);
    // Built by hand because a dimension lives in the sheet's assistant list and not among the
    // placed shapes; its graphic class is what makes it a dimension.
    auto* ruler = kvld::NewObject<TCaAssistantShape>();
    ruler->SetOwner(&FSheet->GetAssistantShapeList());
    ruler->SetGraphicClass(kvld::GraphicClassOf<TCaShapeDimension>());
    FSheet->GetAssistantShapeList().Add(ruler);
    EXPECT_TRUE(TCaImageMediator::IsAreaShape(area));
    EXPECT_FALSE(TCaImageMediator::IsAreaShape(line));
    EXPECT_TRUE(TCaImageMediator::IsLineShape(line));
    EXPECT_FALSE(TCaImageMediator::IsLineShape(nullptr));
    EXPECT_TRUE(TCaImageMediator::IsDimensionShape(ruler));
    EXPECT_TRUE(TCaImageMediator::IsUnsetScaleDimension(ruler));
    // Null counts as added, so callers may pass a shape they did not find.
    EXPECT_TRUE(TCaImageMediator::IsShapeAdded(nullptr));

    TCaImageMediator mediator;
    // Kind 3, a hit on the body, is what the hide, lock, move and property checks below start
    // from.
    mediator.SetHitKind(3);
    EXPECT_TRUE(mediator.CanHide(area));
    EXPECT_FALSE(mediator.CanHide(ruler)) << "a dimension";
    EXPECT_TRUE(mediator.CanLock(line));
    EXPECT_TRUE(mediator.CanMoveShape(ruler)) << "a dimension moves";
    EXPECT_TRUE(mediator.CanMoveSelection({area, line}));
    // A dimension moves alone, but one among the shapes blocks moving the selection.
    EXPECT_FALSE(mediator.CanMoveSelection({area, ruler}));
    EXPECT_TRUE(mediator.CanEditShapeProperties(area));
    // The checks look at the hit as well as at the shape: the same area is refused once the hit
    // was a note.
    mediator.SetHitKind(5);
    EXPECT_FALSE(mediator.CanEditShapeProperties(area)) << "a note was hit";
    EXPECT_FALSE(mediator.CanHide(area));

    // With this hit kind a vertex can be inserted, and the hit index tells where.
    mediator.SetHitKind(2);
    mediator.SetHitPointIndex(1);
    EXPECT_TRUE(mediator.CanAddPoint(area));
    EXPECT_FALSE(mediator.CanAddPoint(ruler)) << "an assistant shape";
    area->SetLockedPoint(true);
    EXPECT_FALSE(mediator.CanAddPoint(area)) << "locked vertices";
    // The lock on the vertices stops CanAddPoint but not CanAddMorePoints, which still passes for
    // the same hit.
    EXPECT_TRUE(mediator.CanAddMorePoints(area));
    // Kind 1 is a hit on a vertex, where no further points can be added.
    mediator.SetHitKind(1);
    EXPECT_FALSE(mediator.CanAddMorePoints(area));
    area->SetLocked(true);
    EXPECT_FALSE(mediator.CanMoveShape(area));
}

TEST_F(PlanMediatorScene, LabelAndNoteActions)
{
    TCaNote* note = AddNote(0, 0, 10, 10);
    // The last argument makes this a label: it sits in the same note list but has its own set of
    // actions.
    TCaNote* label = AddNote(20, 0, 30, 10, true);
    TCaImageMediator mediator;
    mediator.SetHitKind(5);
    mediator.SetCurrentNote(note);
    EXPECT_TRUE(mediator.CanEditNote());
    EXPECT_TRUE(mediator.CanEditNoteText());
    EXPECT_FALSE(mediator.CanEditLabel());
    // Labels share the current-note slot and hit kind 5 with notes, so only the object's type
    // decides which actions apply.
    mediator.SetCurrentNote(label);
    EXPECT_TRUE(mediator.CanEditLabel());
    EXPECT_TRUE(mediator.CanHideLabel());
    EXPECT_FALSE(mediator.CanDeleteNote()) << "a label is no note";
    label->SetVisible(false);
    // A label that is already hidden cannot be hidden again.
    EXPECT_FALSE(mediator.CanHideLabel());
}

// A deleted shape takes its label with it: no orphan label stays among the
// sheet's notes to be saved with the project.
TEST_F(PlanMediatorScene, DeletingAShapeRemovesItsLabel)
{
    TCaDigitizerShape* shape = AddShape(nullptr, 0, 0, 10, 10);
    TCaDigitizerShape* other = AddShape(nullptr, 20, 0, 30, 10);
    TCaImageMediator mediator;
    // Labels are added in the order of these calls, so note 0 below belongs to the shape that gets
    // deleted.
    mediator.ShowShapeLabel(shape, false);
    mediator.ShowShapeLabel(other, false);
    ASSERT_EQ(FSheet->GetNoteList().GetCount(), 2);
    // Makes the doomed label current, to check that the sheet does not keep pointing at it after
    // the removal.
    FSheet->SetCurrentNote(FSheet->GetNoteList().GetNote(0));
    kvld::RemovePlacedShapes(&FProject, *FSheet, {shape});
    ASSERT_EQ(FSheet->GetNoteList().GetCount(), 1);
    EXPECT_EQ(FSheet->GetNoteList().GetNote(0), other->GetLabel());
    EXPECT_EQ(FSheet->GetCurrentNote(), nullptr);
}

// A deleted point shape leaves no adjustment named by its ID in the lines of
// its sheet; adjustments of their own stay.
TEST_F(PlanMediatorScene, DeletingAPointShapeTakesItsAdjustmentsOutOfTheLines)
{
    TCaComponentSet* beams = AddDefinition("KL1", "梁", "框架梁", "线");
    TCaDigitizerShape* line = AddLine(beams, 0, 0, 6000, 0);
    auto* point = kvld::NewObject<TCaDigitizerShape>();
    point->SetOwner(FSheet->GetShapeList());
    // The graphic class is what makes this a point shape; it gets its one vertex at the middle of
    // the beam.
    point->SetGraphicClass(kvld::GraphicClassOf<TCaShapePoint>());
    point->GetPointList()->AddXY(nullptr, 3000, 0);
    FSheet->GetShapeList()->Add(point);
    // The ID serves as the adjustment's code below, so without one the test could not tell the
    // entry from others.
    ASSERT_FALSE(point->GetID().empty());
    auto* section = dynamic_cast<TCaSectionShape*>(line->GetSectionShapeObject());
    ASSERT_NE(section, nullptr);
    TCaAdjustExprList& adjustments = *section->GetAdjustExprs();
    // Counted before the extra entry is added, so the final comparison shows that just that entry
    // has gone.
    const int own = adjustments.GetCount();
    auto* term = kvld::NewObject<TCaAdjustExpr>();
    term->SetOwner(&adjustments);
    // Code and name both carry the point's ID; this is the link by which the removal finds the
    // entry in the line.
    term->SetCode(point->GetID());
    term->SetName(point->GetID());
    term->ParamExpr().SetExpr("-250");
    adjustments.Add(term);
    // Confirms that the entry can be found by its code first, or the final count could match
    // without anything having been removed.
    ASSERT_GE(adjustments.IndexOfCode(point->GetID()), 0);

    kvld::RemovePlacedShapes(&FProject, *FSheet, {point});
    EXPECT_EQ(FSheet->GetShapeList()->IndexOf(point), -1);
    // Asked for again because the removal may have given the line another section object; the
    // earlier pointer is not used after it.
    auto* kept = dynamic_cast<TCaSectionShape*>(line->GetSectionShapeObject());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetAdjustExprs()->GetCount(), own);
}

TEST_F(PlanMediatorScene, ShowShapeLabelMakesTheLabelOnce)
{
    TCaDigitizerShape* shape = AddShape(nullptr, 0, 0, 10, 10);
    TCaImageMediator mediator;
    // The same argument has opposite effects in the two calls: the first creates a label and shows
    // it, the second finds that label and hides it.
    mediator.ShowShapeLabel(shape, false);
    ASSERT_EQ(FSheet->GetNoteList().GetCount(), 1);
    auto* label = dynamic_cast<TCaLabel*>(FSheet->GetNoteList().GetNote(0));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(shape->GetLabel(), label);
    EXPECT_TRUE(label->GetVisible()) << "a new label shows";
    // Creating a label changes the project, so it has to be marked for saving.
    EXPECT_TRUE(FProject.Modified());
    mediator.ShowShapeLabel(shape, false);
    EXPECT_EQ(FSheet->GetNoteList().GetCount(), 1);
    EXPECT_FALSE(label->GetVisible());
}

namespace {

// The image bounds of a placed shape.
std::vector<float> BoundsOf(TCaDrawingShape& Shape)
{
    // GetRegion writes into four references; returning them as one list lets a test compare all
    // the bounds at once, as min X, min Y, max X, max Y.
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    Shape.GetRegion(minX, minY, maxX, maxY);
    return {minX, minY, maxX, maxY};
}

} // namespace

TEST_F(PlanMediatorScene, TheSelectionTurnsAndMirrorsAboutItsCentre)
{
    TCaDigitizerShape* area = AddShape(nullptr, 100, 100, 300, 200);
    TCaDigitizerShape* line = AddLine(nullptr, 100, 300, 300, 300);
    TCaDigitizerShape* other = AddShape(nullptr, 500, 500, 600, 600);
    TCaImageMediator mediator;
    int changes = 0;
    mediator.OnBluePrintChanged = [&changes](TObject*) { ++changes; };

    area->SetSelected(true);
    // The centre is (200, 150) with half sizes 100 and 50. A quarter turn swaps these, which gives
    // X from 150 to 250 and Y from 50 to 250.
    mediator.RotateSheetRight();
    EXPECT_EQ(BoundsOf(*area), (std::vector<float>{150, 50, 250, 250}));
    mediator.RotateSheetLeft();
    EXPECT_EQ(BoundsOf(*area), (std::vector<float>{100, 100, 300, 200})) << "turned back";
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(FProject.Modified());

    // With the line at Y 300 the selection reaches from Y 100 to 300, so the axis moves to Y 200:
    // the area goes from 100..200 to 200..300 and the line from 300 to 100.
    line->SetSelected(true);
    mediator.MirrorSheetVertically();
    EXPECT_EQ(BoundsOf(*area), (std::vector<float>{100, 200, 300, 300})) << "about y = 200";
    EXPECT_EQ(BoundsOf(*line), (std::vector<float>{100, 100, 300, 100}));
    // Area and line both span X 100 to 300, so mirroring about X 200 leaves their bounds
    // unchanged.
    mediator.MirrorSheetHorizontally();
    EXPECT_EQ(BoundsOf(*area), (std::vector<float>{100, 200, 300, 300})) << "symmetric about x = 200";
    EXPECT_EQ(BoundsOf(*other), (std::vector<float>{500, 500, 600, 600})) << "unselected shapes stay";

    mediator.RotateSheetBy(std::numbers::pi, {0, 0});
    EXPECT_EQ(BoundsOf(*line), (std::vector<float>{100, 100, 300, 100})) << "nothing turns about (0, 0)";
    // Two turns, two mirrorings and the last call make five: a change is reported even for the
    // turn that moved nothing.
    EXPECT_EQ(changes, 5);
}

TEST_F(PlanMediatorScene, ClearingAndRemovingEndTheDrawMode)
{
    TCaDigitizerShape* shape = AddShape(nullptr, 0, 0, 10, 10);
    TCaDigitizerShape* pending = AddShape(nullptr, 20, 0, 30, 10);
    TCaImageMediator mediator;
    mediator.SetCurrentShape(shape);
    mediator.SetPendingShape(pending);
    mediator.SetDrawMode(1);
    // ShapeRemoved tells the mediator to forget the shape and does not take it off the sheet,
    // which is why the other shape can still be selected further down. A pending shape is dropped
    // without ending the drawing.
    mediator.ShapeRemoved(pending);
    EXPECT_EQ(mediator.GetPendingShape(), nullptr);
    EXPECT_EQ(mediator.GetDrawMode(), 1) << "not the current shape";
    // Losing the current shape does end the mode, since there is nothing left to draw on.
    mediator.ShapeRemoved(shape);
    EXPECT_EQ(mediator.GetDrawMode(), 0);

    mediator.SetDrawMode(4);
    shape->SetSelected(true);
    mediator.SetCurrentNote(AddNote(0, 0, 1, 1));
    // Resets the mode, the current shape, the current note and the selection flags together, so
    // that none of them refers to an object the others have let go.
    mediator.ClearSelectionState();
    EXPECT_EQ(mediator.GetDrawMode(), 0);
    EXPECT_EQ(mediator.GetCurrentShape(), nullptr);
    EXPECT_EQ(mediator.GetCurrentNote(), nullptr);
    EXPECT_FALSE(shape->GetSelected());
}

TEST_F(PlanMediatorScene, AxisNetsOfTheSheet)
{
    TCaImageMediator mediator;
    EXPECT_FALSE(mediator.IsAxisNetShown());
    // Returns 0 both for a sheet without a linked net and, further down, for a click that misses
    // the net.
    EXPECT_EQ(mediator.SelectAxisNetAt(0, 0, 1, 0), 0) << "no link";
    kvld::test::LinkToAnAxisNet(FProject, *FSheet);
    EXPECT_TRUE(mediator.IsAxisNetShown());
    EXPECT_FALSE(mediator.CanUseAxisNet()) << "no placed shape";
    TCaDigitizerShape* shape = AddShape(nullptr, 0, 0, 10, 10);
    // A linked net is not enough: the sheet also needs at least one placed shape.
    EXPECT_TRUE(mediator.CanUseAxisNet());

    shape->SetSelected(true);
    mediator.SetDrawMode(4);
    // A miss must have no side effects, so the shape stays selected and the mode stays 4.
    EXPECT_EQ(mediator.SelectAxisNetAt(-5000, -5000, 1, 0), 0);
    EXPECT_TRUE(shape->GetSelected()) << "the selection stays without a net";
    EXPECT_EQ(mediator.GetDrawMode(), 4);

    FSheet->SetHorzScale(2);
    FSheet->SetVertScale(4);
    FSheet->SetAxisNetRefPoint(10, 20);
    double dx = -1, dy = -1;
    // The distance from the reference point times the scale of each axis: (15 - 10) * 2 = 10 and
    // (30 - 20) * 4 = 40. Different scales would reveal swapped axes.
    mediator.ImageToAxisNetOffset(dx, dy, 15, 30);
    EXPECT_EQ(std::make_pair(dx, dy), std::make_pair(10.0, 40.0));

    mediator.SelectAllAxisNets();
    EXPECT_TRUE(mediator.IsAxisNetListSelected());
    EXPECT_TRUE(mediator.IsAxisNetListDeletable());
}

TEST_F(PlanMediatorScene, VertexActionsNeedOneObjectWithASelectedVertex)
{
    TCaDigitizerShape* area = AddShape(nullptr, 0, 0, 10, 10);
    TCaDigitizerShape* other = AddShape(nullptr, 20, 0, 30, 10);
    TCaImageMediator mediator;
    area->SetSelected(true);
    EXPECT_FALSE(mediator.CanDeletePoint()) << "no vertex selected";
    // Vertices have a selection flag of their own, separate from that of the shape; deleting needs
    // both.
    area->GetPointList()->GetPoint(1)->SetSelected(true);
    EXPECT_TRUE(mediator.CanDeletePoint());
    other->SetSelected(true);
    EXPECT_FALSE(mediator.CanDeletePoint()) << "two objects selected";
    other->SetSelected(false);
    area->SetLockedPoint(true);
    EXPECT_FALSE(mediator.CanDeletePoint()) << "locked vertices";
    // Unlocked again so that the lock cannot be the reason for the next refusal.
    area->SetLockedPoint(false);

    EXPECT_FALSE(mediator.CanSetArcPoint(area)) << "not being edited";
    // Puts the shape into editing, which the arc check requires; EndDraw at the end closes it
    // again.
    area->BeginDraw();
    EXPECT_TRUE(mediator.CanSetArcPoint(area));
    EXPECT_FALSE(mediator.IsArcPointSelected(area));
    mediator.SetDrawMode(1);
    EXPECT_FALSE(mediator.CanSetArcPoint(area)) << "never while drawing";
    area->EndDraw();
}

TEST_F(PlanMediatorScene, OffsetAndOutStepTakeTheirComponentKinds)
{
    TCaDigitizerShape* wall = AddLine(AddDefinition("Q1", "墙", "砖墙", "线式面"), 0, 0, 100, 0);
    // A third point on the same straight line: the offset accepts more than two points as long as
    // they are in line.
    wall->GetPointList()->AddXY(nullptr, 200, 0);
    TCaDigitizerShape* slab = AddShape(AddDefinition("B1", "板", "现浇板"), 0, 0, 10, 10);
    TCaImageMediator mediator;
    EXPECT_FALSE(mediator.CanOffsetSelection()) << "nothing selected";
    wall->SetSelected(true);
    EXPECT_TRUE(mediator.CanOffsetSelection()) << "three points in one line";
    wall->GetPointList()->AddXY(nullptr, 200, 100);
    EXPECT_FALSE(mediator.CanOffsetSelection()) << "bent";
    // Straightens the wall again to (300, 0), so that the next refusal can come from the slab
    // alone.
    wall->GetPointList()->GetPoint(3)->SetXY(300, 0);
    slab->SetSelected(true);
    EXPECT_FALSE(mediator.CanOffsetSelection()) << "an area component among them";

    // The out-step takes areas, so the wall has to leave the selection before the slab is
    // accepted.
    wall->SetSelected(false);
    EXPECT_TRUE(mediator.CanOutStepSelection());
    EXPECT_TRUE(mediator.IsPlainAreaShape(slab));
    dynamic_cast<TCaSectionShape*>(slab->GetSectionShape())->SetIsAdded(false);
    EXPECT_FALSE(mediator.CanOutStepSelection()) << "a deducted shape";
}

TEST_F(PlanMediatorScene, ASelectedRegionIsASingleSelection)
{
    auto* region = kvld::NewObject<TCaRegionShape>();
    // Regions live in a list of their own, apart from the placed shapes, so the selection tests
    // have to look there too.
    region->SetOwner(&FSheet->GetRegionShapeList());
    region->SetGraphicClass(kvld::GraphicClassOf<TCaShapeArea>());
    FSheet->GetRegionShapeList().Add(region);
    TCaImageMediator mediator;
    EXPECT_FALSE(mediator.HasSingleSelection());
    region->SetSelected(true);
    EXPECT_TRUE(mediator.HasSingleSelection());
    EXPECT_TRUE(mediator.HasAnySelection());
    // One selected region counts as a single selection and as a selection, but not as a multiple
    // one.
    EXPECT_FALSE(mediator.HasMultipleSelection());
    EXPECT_TRUE(mediator.CanEditRegionProperties(region));
    // Mode 20 is the one that BeginRegionCollecting sets; until it ends, the region's properties
    // stay closed.
    mediator.SetDrawMode(20);
    EXPECT_FALSE(mediator.CanEditRegionProperties(region)) << "while collecting a region";
}
