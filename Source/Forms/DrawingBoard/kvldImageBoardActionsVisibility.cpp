// Which actions and popup items the board shows: recomputed from the current
// sheet, the selection, the draw mode and the running command every time.
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/DrawingBoard/kvldImageBoardActions.h"

#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaLayersItem.h"
#include "BusiModel/Cad/unCaCadGraphic.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaNote.h"

#include <algorithm>
#include <initializer_list>

namespace kvld {

namespace {

// What most rules ask, read once per update.
struct TBoardFacts {
    // A snapshot for one updater call. The pointers are not owned and may be null, so the struct
    // must not be kept beyond that call.
    TCaImageMediator& Mediator;
    TCaBluePrint* Sheet = nullptr;
    TCaBaseShape* Shape = nullptr;
    TCaBaseCommand* Command = nullptr;
    bool Free = false;
    bool Drawing = false;
    bool Cad = false;
    bool AxisNet = false;
    // Plain is the exact opposite, so rules that ask for one and rules that ask for the other are
    // not met together.
    bool VertexEdit = false;
    bool Plain = false;
    bool Single = false;
    bool AnySelection = false;
    // Read from the sheet's own list of selected shapes, whereas AnySelection is the mediator's
    // answer; the rules treat them as separate conditions.
    bool SelectedDigitizers = false;

    TBoardFacts(TCaImageMediator& M, bool IsCad) : Mediator(M)
    {
        Sheet = M.GetBluePrint();
        Shape = M.GetCurrentShape();
        Command = M.GetCurrentCommand();
        Free = Command == nullptr;
        Drawing = M.IsDrawing();
        Cad = IsCad;
        AxisNet = Sheet && Sheet->HasAxisNet();
        VertexEdit = M.CanDeletePoint();
        Plain = !VertexEdit;
        Single = M.HasSingleSelection();
        AnySelection = M.HasAnySelection();
        SelectedDigitizers = Sheet && !Sheet->GetSelectedShapes().empty();
    }
    TCaDigitizerShape* Digitizer() const { return dynamic_cast<TCaDigitizerShape*>(Shape); }
    // Also true for a command derived from the named class, and false when no command is running.
    bool RunningIs(std::string_view ClassName) const
    {
        return Command && Command->ClassInfo().InheritsFrom(ClassName);
    }
};

void SetAll(TBoardActionStates& States, std::initializer_list<std::string_view> Names, bool Visible)
{
    for (std::string_view name : Names)
        States.SetVisible(name, Visible);
}

// Asks for one layer in the given state, not for all. With one visible and one hidden layer both
// questions are true; with no sheet or no layers both are false.
bool AnyLayerIs(TCaBluePrint* Sheet, bool Visible)
{
    if (!Sheet)
        return false;
    TCaLayersItemList& layers = Sheet->GetLayerList();
    for (int i = 0; i < layers.GetCount(); ++i)
        if (TCaLayersItem* layer = layers.GetLayer(i); layer && layer->GetVisible() == Visible)
            return true;
    return false;
}

} // namespace

bool TImageBoard::AnyLayerHidden() const { return AnyLayerIs(FMediator->GetBluePrint(), false); }

bool TImageBoard::AnyLayerVisible() const { return AnyLayerIs(FMediator->GetBluePrint(), true); }

// Updaters that read States back use names they have set themselves just before, so none depends
// on another having run.
void TImageBoard::UpdatePopupItems(TBoardActionStates& States) const
{
    UpdateStopItems(States);
    UpdateAxisNetItems(States);
    UpdateCadItems(States);
    UpdateShapeItems(States);
    UpdateNoteItems(States);
    UpdateGirderItems(States);
}

void TImageBoard::UpdateStopItems(TBoardActionStates& States) const
{
    const TBoardFacts f(*FMediator, IsCadImage());
    // The new-region mode is tested separately from CanStop, matching StopDrawing, which has its
    // own branch for that mode.
    States.SetVisible("actStop", f.Mediator.CanStop() || f.Mediator.IsNewRegionMode() || (f.Command && f.Command->CanFinish()));
    States.SetVisible("actSelComponents", f.Mediator.CanUseAxisNet() && f.Free && !f.AnySelection);
    States.SetVisible("actShowSameFloor", f.Sheet && f.AxisNet && !f.Drawing && f.Free && f.Sheet->GetFloor() &&
                                              !f.AnySelection);
}

// Later rules read earlier results back from States, and a name not yet set reads as false. Moving
// a line up would therefore hide items without any error.
void TImageBoard::UpdateAxisNetItems(TBoardActionStates& States) const
{
    const TBoardFacts f(*FMediator, IsCadImage());
    // The one rule here that wants a sheet without an axis net; the items below need one.
    States.SetVisible("actDisposeAxisNet", f.Sheet && !f.AxisNet);
    const bool axisItems = f.AxisNet && f.Free && !f.AnySelection && !f.Drawing;
    States.SetVisible("actDisPlayAxisNetList", axisItems);
    TCaAxisNetListLink* link = FMediator->GetAxisNetListLink();
    States.SetChecked("actDisPlayAxisNetList", link && link->GetAxisNetList() && link->GetVisible());
    const bool display = States.IsChecked("actDisPlayAxisNetList");
    // If the net's items are allowed but the list is switched off, the display item stays visible
    // and unchecked so the list can be turned on again, while delete and lock disappear.
    SetAll(States, {"actDeleteAxisNetList", "actLockAxisNetList"}, axisItems && display);
    States.SetVisible("actMoveAxisNetList", States.IsVisible("actLockAxisNetList") && f.Cad && display);
    // axisItems cannot be used here: it requires that no command is running, and this item is for
    // the time the drag command runs.
    States.SetVisible("actCanCelAxisMove", f.RunningIs("TCaDragAxisNetListCommand") && !f.AnySelection && display);
}

void TImageBoard::UpdateCadItems(TBoardActionStates& States) const
{
    const TBoardFacts f(*FMediator, IsCadImage());
    const bool v = f.Free && f.Cad;
    // These also need an empty selection; the recognition actions in the next group stay visible
    // with shapes selected.
    SetAll(States, {"actLookupText", "actPickCADWord", kLayerMenu, kEntityMenu}, v && !f.AnySelection);
    SetAll(States,
           {"actDistinguishWorkSpace", "actAutoPillComp", "actAutoAxisNetDistinguish", "actAutoCADGirder",
            "actAutoCADWinDoorSheet", "actAutoDistingguishWinDoor", "actWallDistinguish", "actAutoCADWallSheet",
            "actAutoCADLGirderSheet", "actAutoCADAGirderSheet", "actAutoCADPillarSheet", "actHideCADEntity",
            "actDisplayAllCADEntity", "actPillarSampleDistinguish", "actDistinguishBoardSupSteel",
            "actDistinguishBoardBearing"},
           v);
    // These items depend on the layers alone, not on v. A sheet with one visible and one hidden
    // layer shows both the hide actions and actDisplayAllLayer.
    const bool shown = AnyLayerVisible();
    const bool hidden = AnyLayerHidden();
    SetAll(States, {"actDisplaySelectedLaye", "actHideSelectedLayer", "actHideAllLayer"}, shown);
    States.SetVisible("actDisplayAllLayer", hidden);
    // Groups of an earlier reading of the drawing are gone with it.
    const TCaCadGraphic* graphic = ShownCadGraphic();
    // The hidden groups are looked up under the number of the current reading, with 0 used when no
    // CAD graphic is shown.
    const std::uint64_t reading = graphic ? graphic->GetGeneration() : 0;
    States.SetVisible("actRestoreLastLayer", hidden && !FMediator->GetHiddenLayerStack(reading).empty());
    States.SetVisible("actRestoreLastEntity", v && !FMediator->GetHiddenEntityStack(reading).empty());
}

void TImageBoard::UpdateShapeItems(TBoardActionStates& States) const
{
    const TBoardFacts f(*FMediator, IsCadImage());
    TCaImageMediator& m = *FMediator;
    TCaBaseShape* s = f.Shape;
    const bool freePlain = f.Free && f.Plain;

    // Both states are also written when the shape is no digitizer. A name left unset keeps what
    // the form shows, so the label item of the previous selection would remain.
    if (TCaDigitizerShape* digitizer = f.Digitizer()) {
        const bool visible = f.Single && m.CanShowLabels() && f.Free;
        auto* label = dynamic_cast<TCaNote*>(digitizer->GetLabel());
        States.SetVisible("actShowLabel", visible);
        // The check requires the item to be visible too, and a digitizer whose label is missing or
        // is no TCaNote counts as unchecked.
        States.SetChecked("actShowLabel", visible && label && label->GetVisible() && m.IsShapeAdded(s));
    } else {
        States.SetVisible("actShowLabel", false);
        States.SetChecked("actShowLabel", false);
    }
    States.SetVisible("actProperty", m.CanEditSelectionProperties() && freePlain && f.Single);
    States.SetVisible("actAddMorePoint", freePlain && f.Single && !m.IsSlabSteelShape(s) && m.CanAddMorePoints(s));
    States.SetVisible("actAddPoint", freePlain && f.Single && m.CanAddPoint(s));
    // Needs vertex editing, the opposite of freePlain, so this item does not appear together with
    // those that use freePlain.
    States.SetVisible("actDeletePoint", f.Free && f.VertexEdit && m.IsShapeAdded(s) && !m.IsNoteShape(s) &&
                                            m.GetHitKind() == 1);
    // Single is not required, so several selected shapes can be moved or copied together.
    const bool movable = freePlain && f.SelectedDigitizers && m.IsShapeAdded(s) && !m.IsNoteShape(s) && !f.Drawing &&
                         m.AreHostsSelected(f.Sheet);
    SetAll(States, {"actFlipCopyObjects", "actMoveShapes", "actCopyContinuously", "actCopyToOtherFloor"}, movable);
    States.SetVisible("actDeleteObjects", freePlain && !f.Drawing && m.CanDeleteShapes(s));
    // These four are hidden whatever is selected. actShowPxHint still receives its checked state
    // on the next line.
    SetAll(States, {"actSendtoBack", "actBringtoFront", "actShowPxHint", "actSubstractSection"}, false);
    States.SetChecked("actShowPxHint", m.GetDrawSetting().ShowPxHint && !f.Drawing && f.Plain);
    States.SetVisible("actArcPoint", freePlain && m.CanSetArcPoint(s));
    // Reads back the visibility set one line above, so the order matters: a hidden item is not
    // left checked.
    States.SetChecked("actArcPoint", States.IsVisible("actArcPoint") && m.IsArcPointSelected(s));
    States.SetVisible("actArcProperties", freePlain && f.Single && m.IsArcPointSelected(s));
    States.SetVisible("actResetLocation", freePlain && f.SelectedDigitizers && m.IsShapeAdded(s) && !f.Drawing);

    // One condition drives the submenu and its actions, so the submenu is not shown with these
    // entries hidden.
    const bool slabHole = f.Single && m.CanAddSlabHole(s) && !f.Drawing && freePlain;
    SetAll(States, {"actDisposeSubBroadInRectangle", "actDisposeSubBroadInRound", kSlabHoleMenu, "actLineCutBoard"},
           slabHole);
    States.SetVisible("actDistance", freePlain && m.CanOffsetSelection() && !m.IsParasiticShape(s));
    TCaDigitizerShape* digitizer = f.Digitizer();
    States.SetVisible("actAlignBySingleSide", freePlain && digitizer && digitizer->GetCompCategory() == "梁" &&
                                                  !m.IsParasiticShape(s) && f.Single);
    States.SetVisible("actCushionEntireOutStep", m.CanOutStepSelection() && freePlain);
    // Stepping out one side needs vertex editing and stepping out the whole needs its absence, so
    // at most one of the two is shown.
    States.SetVisible("actCushionSideOutStep", f.VertexEdit && m.CanOutStepSide(s) && f.Free);
    States.SetVisible("actCutLineAreaShape", freePlain && f.Single && m.IsLineAreaDigitizer(s) && !m.IsBeamShape() &&
                                                 !m.IsParasiticShape(s));
    // Uses Free without Plain, so the summary stays available during vertex editing.
    States.SetVisible("actSummaryQty", f.SelectedDigitizers && !m.IsAssistantShape(s) && !f.Drawing && f.Free &&
                                           !m.IsSlabSteelShape(s));
}

// The conditions lie wholly with the mediator, which is why no facts are read here.
void TImageBoard::UpdateNoteItems(TBoardActionStates& States) const
{
    States.SetVisible("actEditNote", FMediator->CanEditNoteText());
    States.SetVisible("actHideNote", FMediator->CanHideNote());
    States.SetVisible("actDeleteNote", FMediator->CanDeleteNote());
}

void TImageBoard::UpdateGirderItems(TBoardActionStates& States) const
{
    const TBoardFacts f(*FMediator, IsCadImage());
    TCaImageMediator& m = *FMediator;
    TCaDigitizerShape* digitizer = f.Digitizer();
    // Includes the digitizer test, so each rule below that starts with g can rely on a real beam.
    // Without a digitizer, type is empty and would pass a test such as type != "过梁"; g stops that.
    const bool g = f.Free && m.IsBeamShape() && f.Single && digitizer;
    const std::string type = digitizer ? digitizer->GetCompSubClass() : std::string();
    const bool noArc = digitizer && !digitizer->HasArc();
    // The list is tested before the count is used. One span gives false, two give true, so a beam
    // of a single span offers neither span offset nor breaking.
    const bool spans = digitizer && digitizer->GetCurrentFloorSpanList() && digitizer->GetSpanCount() > 1;
    const bool foundation = m.IsFoundationBeamShape();

    // For a free, single "圈梁" that is no foundation beam, add, delete and move are shown, but the
    // span offset is not.
    SetAll(States, {"actAddUpHoldSeat", "actDelUpHoldSeat"}, g && type != "过梁");
    States.SetVisible("actMoveUpHoldSeat", g && type != "过梁" && !foundation);
    States.SetVisible("actSpanOffSet", g && type != "过梁" && !foundation && !m.IsCouplingBeamShape() &&
                                           type != "圈梁" && noArc && spans);
    // A list of permitted types, unlike the exclusions above: a type not named here is refused. A
    // straight "框架梁" with three spans can be broken, while the same beam with an arc cannot.
    static constexpr std::string_view kBreakable[] = {"基础梁", "框架梁", "非框架梁", "屋面框架梁"};
    States.SetVisible("actBreakGirder", g && std::find(std::begin(kBreakable), std::end(kBreakable), type) !=
                                                 std::end(kBreakable) && noArc && spans);
}

} // namespace kvld
