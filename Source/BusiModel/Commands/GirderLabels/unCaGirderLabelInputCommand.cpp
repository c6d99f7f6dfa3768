/*
 * Runs the editing of girder labels on the drawing: a click selects a beam, its marked polygon
 * decides the current span, and one of the span's label rectangles carries the input window.
 * FindCurrentSpan derives FGirder and the span from the sheet's selection; Paint and MouseDown
 * repeat it, so a changed selection is picked up there. Enter moves FRectIndex on, and the combo
 * text is committed before the window loads the next rectangle. FReadWrite has to be pointed at
 * FGirder after each lookup, since the window and its rows edit through it. From start to finish
 * the undo manager is in its non-undoable mode.
 */
#include "BusiModel/Commands/GirderLabels/unCaGirderLabelInputCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/GirderLabels/unCaGirderLabelInputItem.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Components/unCaMarkRect.h"
#include "BusiModel/Components/unCaPrjCompSpan.h"
#include "BusiModel/Components/unCaUpHoldSeat.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/kvldCanvas32.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaGirderLabelInputCommand, TCaBaseDisposeCommand,
                  &kvld::NewCommandObject<TCaGirderLabelInputCommand>, {})

namespace {

using TCommand = TCaGirderLabelInputCommand;

constexpr int kEnter = 13;
constexpr int kEscape = 27;
// The label rectangles of a span, in the order the span lays them out.
constexpr int kLeftRect = 0;
constexpr int kMiddleRect = 1;
constexpr int kRightRect = 2;
constexpr int kBottomRect = 3;
// The outline of the offered rectangles: blue at alpha 200.
constexpr int kHighlight = 0x00FF0000;
constexpr int kHighlightAlpha = 200;
// A click keeps nothing selected but the hit.
constexpr int kPlainClick = 8;

TCommand::TViewFactory& ViewFactory()
{
    // Created on first use, so a factory can be registered even while other static objects are
    // being set up.
    static TCommand::TViewFactory factory;
    return factory;
}

bool Supports(TCaUpHoldSeat* Seat) { return Seat && Seat->IsSupport(); }

// The polygon under the model point becomes the marked one of its list.
void SelectPolygonAt(TCaMultiPolygonList& Polygons, const GPointF& Point)
{
    // The first polygon that contains the point wins, and a miss leaves the old mark.
    // FindCurrentSpan later finds the span by this marked polygon.
    TCaMultiPolygon* hit = nullptr;
    for (int i = 0; i < Polygons.GetCount() && !hit; ++i)
        if (TCaMultiPolygon* polygon = Polygons.GetPolygon(i); polygon && polygon->ContainsPoint(0, Point.X, Point.Y))
            hit = polygon;
    if (!hit)
        return;
    Polygons.ClearMarks();
    hit->SetMarked(true);
}

TCaFloorMultiPolygonItem* CurrentFloorItem(TCaDigitizerShape& Shape)
{
    TCaFloorMultiPolygonList* list = Shape.GetFloorMultiPolygonList();
    return list ? list->GetCurrentItem() : nullptr;
}

} // namespace

void TCommand::SetViewFactory(TViewFactory Factory) { ViewFactory() = std::move(Factory); }

TCommand::TCaGirderLabelInputCommand()
{
    FReadWrite.OnChanged = [this] {
        if (TCaProject* project = TCaBaseImageMediator::GetProject())
            project->NotifyObservers(this);
    };
    FWindow.SetReadWrite(&FReadWrite);
    FWindow.OnFillRows = [this](const std::string& SpanNo, const std::string& Field,
                                std::vector<TCaGirderLabelInputItem*>& Rows) { FillRows(SpanNo, Field, Rows); };
    FWindow.OnKeyDown = [this](int Key) { KeyDown(Key); };
    // Without a factory the command runs with no view, which is why FView is tested before each
    // use.
    if (const TViewFactory& factory = ViewFactory())
        FView = factory(FWindow);
    FPlacer.SetControl(FView.get());
}

TCommand::~TCaGirderLabelInputCommand() = default;

// ---- lifecycle ------------------------------------------------------------------

void TCommand::SetImageForm(std::shared_ptr<IImageForm> View)
{
    TCaBaseDisposeCommand::SetImageForm(View);
    if (FView && View)
        FView->AttachTo(View.get());
}

bool TCommand::DoStart()
{
    FWindow.HideAndClear();
    FPlacer.SetProxy(GetProxy());
    FSpan = FindCurrentSpan();
    // The labels may not be laid out yet, which also gives -1; Paint then picks the first
    // rectangle.
    FRectIndex = FSpan ? FirstRectIndex() : -1;
    FPreviousIndex = -1;
    FReadWrite.SetComponent(FGirder);
    SetState(2);
    TCaUndoRedoManager& undo = TCaUndoRedoManager::GetInstance();
    // The test keeps the mode from being entered twice when the command starts again without
    // having finished.
    if (!undo.NonUndoable())
        undo.BeginNonUndoable();
    // Steps made before the start can no longer be undone from here on.
    undo.ClearHistory();
    try {
        if (FView)
            FView->Refresh();
    } catch (...) {
        // A start that fails leaves no run behind to end the mode.
        EndRun();
        throw;
    }
    return true;
}

// Does nothing when the mode is already off, so the failed start and the finish can both call it.
void TCommand::EndRun()
{
    TCaUndoRedoManager& undo = TCaUndoRedoManager::GetInstance();
    if (undo.NonUndoable())
        undo.EndNonUndoable();
}

void TCommand::ForgetSpan()
{
    // The window must let go of its row pointers before FRows.clear() destroys the items they
    // point to.
    FWindow.HideAndClear();
    FRows.clear();
    FGirder = nullptr;
    FSpan = nullptr;
    FRectIndex = -1;
    FPreviousIndex = -1;
    FReadWrite.SetComponent(nullptr);
    if (FView)
        FView->Refresh();
}

bool TCommand::DoReset()
{
    ForgetSpan();
    return TCaBaseDisposeCommand::DoReset();
}

bool TCommand::DoFinish()
{
    // The mode ends however the rest of the ending goes.
    const struct TEndRun {
        // Runs after the base class has finished and its result is taken, and also when ForgetSpan
        // or the base throws.
        ~TEndRun() { EndRun(); }
    } endRun;
    ForgetSpan();
    return TCaBaseDisposeCommand::DoFinish();
}

void TCommand::GetHint(std::string& Hint)
{
    Hint = FSpan ? "按鼠标右键退出原位标注编辑。" : "请选择画板上的梁构件进行原位标注编辑，按鼠标右键退出。";
}

// ---- the span -------------------------------------------------------------------------

TCaPrjCompSpan* TCommand::FindCurrentSpan()
{
    // FGirder is a second result of this lookup. It stays null unless exactly one labelled
    // component of the current floor is selected, and it can be set while the returned span is
    // null, when no span matches the marked polygon.
    FGirder = nullptr;
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    TCaProject* project = TCaBaseImageMediator::GetProject();
    if (!sheet || !project)
        return nullptr;
    const std::string floorNo = project->GetCurFloorNo();
    std::vector<TCaComponent*> selected;
    for (TCaDigitizerShape* shape : sheet->GetSelectedShapes()) {
        auto* component = dynamic_cast<TCaBluePrintComponent*>(shape->GetPrjComponent());
        TCaComponent* floor = component ? component->FindFloorComponentByNo(floorNo) : nullptr;
        // Several selected shapes can belong to one component, which must count once or the test
        // for a single selection would fail.
        if (floor && std::find(selected.begin(), selected.end(), floor) == selected.end())
            selected.push_back(floor);
    }
    if (selected.size() != 1)
        return nullptr;
    TCaComponent* girder = selected.front();
    auto* blueprint = dynamic_cast<TCaBluePrintComponent*>(girder->GetBluePrintComponentObj());
    if (!girder->GetGirderLableList() || !blueprint)
        return nullptr;
    FGirder = girder;
    TCaPrjCompSpan* span = nullptr;
    TCaSectionShapeList* sections = blueprint->GetSectionShapeList();
    for (int i = 0; sections && i < sections->GetCount(); ++i) {
        auto* section = dynamic_cast<TCaSectionShape*>(sections->GetItem(i));
        auto* shape = section ? dynamic_cast<TCaDigitizerShape*>(section->GetDigitizerShape()) : nullptr;
        TCaFloorMultiPolygonItem* item = shape ? CurrentFloorItem(*shape) : nullptr;
        TCaMultiPolygonList* polygons = item ? item->GetMPList() : nullptr;
        // The span is looked up by the ID of the marked polygon, passed as text.
        span = polygons ? item->FindSpanByPolygonID(std::to_string(polygons->GetMarkedID())) : nullptr;
    }
    return span;
}

namespace {
// The span's ID as a number; -1 when it is none.
std::int32_t SpanID(const TCaPrjCompSpan& Span) { return kvld::StrToIntDef(Span.GetID(), -1); }
} // namespace

// The number is the ID plus one: ID "0" gives "1". Without a span it is empty.
std::string TCommand::SpanNumber() const { return FSpan ? std::to_string(SpanID(*FSpan) + 1) : std::string(); }

// A cantilever is held at one end only. A missing seat counts as no support, and a span
// unsupported at both ends is neither kind.
bool TCommand::IsRightCantilever()
{
    return FSpan && Supports(FSpan->GetStartUpHoldSeat()) && !Supports(FSpan->GetEndUpHoldSeat());
}

bool TCommand::IsLeftCantilever()
{
    return FSpan && !Supports(FSpan->GetStartUpHoldSeat()) && Supports(FSpan->GetEndUpHoldSeat());
}

// The rectangles sit in a list shared beyond this command and may be laid out anew, so an index is
// checked at each use and can turn out stale, giving null.
TCaMarkRect* TCommand::RectAt(int Index) const
{
    const TCaMarkRectList& rects = kvld::GetSpanLabelRects();
    return Index >= 0 && Index < static_cast<int>(rects.size()) ? rects[static_cast<std::size_t>(Index)].get()
                                                                  : nullptr;
}

// The rectangle at the free end is left out: index 2 for a right cantilever, index 0 for a left
// one.
bool kvld::TLabelRectCycle::IsOffered(int Index) const
{
    if (Index < 0 || Index >= Count)
        return false;
    if (Index == kRightRect && RightCantilever)
        return false;
    return !(Index == kLeftRect && LeftCantilever);
}

int kvld::TLabelRectCycle::First() const
{
    if (Count == 0)
        return -1;
    return LeftCantilever ? kMiddleRect : kLeftRect;
}

// With four rectangles an ordinary span cycles 0, 1, 2, 3, 0. A right cantilever goes 0, 1, 3, 0
// and a left one 1, 2, 3, 1, so the rectangle at the free end is never reached.
int kvld::TLabelRectCycle::Next(int Index) const
{
    if (RightCantilever && Index == kMiddleRect)
        return kBottomRect;
    if (LeftCantilever && Index == kBottomRect)
        return kMiddleRect;
    return Index >= Count - 1 ? kLeftRect : Index + 1;
}

kvld::TLabelRectCycle TCommand::Cycle()
{
    // Built anew for each question, because both the laid-out rectangles and the current span can
    // change between calls.
    return {static_cast<int>(kvld::GetSpanLabelRects().size()), IsRightCantilever(), IsLeftCantilever()};
}

bool TCommand::IsOffered(int Index) { return Cycle().IsOffered(Index); }

int TCommand::FirstRectIndex() { return Cycle().First(); }

int TCommand::NextRectIndex(int Index) { return Cycle().Next(Index); }

std::string TCommand::SpanTitle()
{
    if (IsRightCantilever())
        return "右悬挑";
    if (IsLeftCantilever())
        return "左悬挑";
    TCaGirderLableList* labels = FGirder ? FGirder->GetGirderLableList() : nullptr;
    TCaGirderLable* second = labels ? labels->GetLable(1) : nullptr;
    const std::int32_t index = FSpan ? SpanID(*FSpan) : 0;
    // A left cantilever is not counted as a numbered span. With one in front, the span with ID 1
    // is titled "1", otherwise "2".
    return std::to_string(second && second->GetDisplayName() == "左悬挑" ? index : index + 1);
}

void TCommand::NotifyViews()
{
    if (TCaProject* project = TCaBaseImageMediator::GetProject())
        project->NotifyObservers(this);
}

void TCommand::ShowAt(const TCaMarkRect& Rect, bool Reload)
{
    FPlacer.PlaceAt(Rect.Segment.P0.X, Rect.Segment.P0.Y);
    // Without a reload the window is only moved and shown, so text being typed survives a repaint.
    if (!Reload) {
        FWindow.SetVisible(true);
        if (FView)
            FView->Refresh();
        return;
    }
    const std::string title = SpanTitle();
    FWindow.HideAndClear();
    if (FView)
        FView->CloseGridEditor();
    // The rectangle's property name becomes the edited field, and "DownSteel" also brings up the
    // button that leads to the grid.
    FWindow.ShowFor(title, SpanNumber(), Rect.PropName == "DownSteel", Rect.Text, Rect.PropName);
    if (FView) {
        FView->Refresh();
        FView->OpenGridEditor();
    }
    NotifyViews();
    // Paint switches FFocus off around its call, so that drawing does not pull the focus into the
    // combo.
    if (FView && FFocus)
        FView->FocusCombo();
}

void TCommand::FillRows(const std::string& SpanNo, const std::string&, std::vector<TCaGirderLabelInputItem*>& Rows)
{
    // The window's pointers go first, then the items behind them.
    Rows.clear();
    FRows.clear();
    const std::string field = FWindow.GetField();
    // Only the bottom and top bar fields have a grid; for the others the rows stay empty.
    if (field != "DownSteel" && field != "TopSteelStr")
        return;
    const bool foundationBeam = FGirder && FGirder->GetCompSubClass() == "基础梁";
    // The window counts on this order for its Enter moves. A foundation beam ("基础梁") shows its top
    // bars in the first row instead of the bottom bars.
    for (const char* code : {foundationBeam ? "TopSteelStr" : "DownSteel", "HoopSteel", "SteelLimbs", "SideSteel"}) {
        FRows.emplace_back(kvld::NewObject<TCaGirderLabelInputItem>());
        TCaGirderLabelInputItem& row = *FRows.back();
        row.SetCode(code);
        row.SetSpanNo(SpanNo);
        row.SetReadWrite(&FReadWrite);
        // The address is that of the item, not of its slot in FRows, so it stays valid while FRows
        // grows.
        Rows.push_back(&row);
    }
}

// ---- executing --------------------------------------------------------------------

bool TCommand::DoExecute()
{
    // Messages are on for this commit only, so a refused text is reported when the user confirms
    // it.
    FWindow.SetShowMessages(true);
    // The commit has to precede ShowAt, which empties the combo and changes the field. FRectIndex
    // may already name the next rectangle, but the window still holds the old field, so the text
    // goes where it was typed.
    FWindow.cbbExprExit();
    FWindow.SetShowMessages(false);
    if (TCaMarkRect* rect = RectAt(FRectIndex))
        ShowAt(*rect, true);
    return true;
}

// ---- painting -----------------------------------------------------------------------

void TCommand::Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint)
{
    TCaBaseDisposeCommand::Paint(Buffer, X, Y, ImagePoint);
    TCaPrjCompSpan* span = FindCurrentSpan();
    // The lookup may have changed FGirder, and the adapter must not go on editing the former one.
    FReadWrite.SetComponent(FGirder);
    // A span whose labels were not laid out yet when it became current takes
    // its first rectangle at the paint that lays them out.
    const bool changed = span != FSpan || (span && !RectAt(FRectIndex));
    if (changed) {
        FSpan = span;
        FRectIndex = FirstRectIndex();
    }
    if (!FSpan) {
        FWindow.SetVisible(false);
        if (FView)
            FView->Refresh();
        return;
    }
    if (TCaMarkRect* rect = RectAt(FRectIndex)) {
        const bool focus = FFocus;
        FFocus = false;
        // Reloads only for a new span or its first laid-out labels; reloading at each paint would
        // throw away the typed text.
        ShowAt(*rect, changed);
        FFocus = focus;
    }
    for (int i = 0; i < static_cast<int>(kvld::GetSpanLabelRects().size()); ++i) {
        if (!IsOffered(i))
            continue;
        const auto& corners = RectAt(i)->Corners;
        for (std::size_t k = 0; k < corners.size(); ++k) {
            const GPointF& a = corners[k];
            // The modulo closes the outline: after corner 3 the line returns to corner 0.
            const GPointF& b = corners[(k + 1) % corners.size()];
            kvld::DrawAlphaLine(Buffer, 1, kHighlight, kHighlightAlpha, a.X, a.Y, b.X, b.Y);
        }
    }
}

// ---- mouse and keys -------------------------------------------------------------------

void TCommand::SelectGirderAt(int, int, TCaImagePoint ImagePoint)
{
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    if (!sheet)
        return;
    // Happens before the hit test, so a click on an empty place leaves nothing selected and ends
    // the editing of the span.
    sheet->UnselectAllShapes();
    GPointF model;
    sheet->ImageToModel(ImagePoint.X, ImagePoint.Y, model.X, model.Y);
    auto* shape = dynamic_cast<TCaDigitizerShape*>(sheet->FindShapeAt(kPlainClick, model.X, model.Y,
                                                                       mediator->GetScale()));
    if (shape) {
        mediator->SelectShape(shape, true);
        if (TCaFloorMultiPolygonItem* item = CurrentFloorItem(*shape))
            if (TCaMultiPolygonList* polygons = item->GetMPList())
                SelectPolygonAt(*polygons, model);
    }
    // Also called with null when nothing was hit, so the mediator does not keep the former shape.
    mediator->SetCurrentShapeComponent(shape);
    NotifyViews();
    FWindow.SetComboText("");
    FWindow.SetVisible(false);
    if (FView)
        FView->Refresh();
}

void TCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    int hit = -1;
    if (TCaImageProxy* proxy = GetProxy()) {
        // The corners of the rectangles are in view coordinates, so the image point is converted
        // before the test.
        const GPointF view{proxy->ImageToScreenXF(ImagePoint.X), proxy->ImageToScreenYF(ImagePoint.Y)};
        for (int i = 0; i < static_cast<int>(kvld::GetSpanLabelRects().size()) && hit < 0; ++i)
            if (IsOffered(i) && PointInConvexPolygon(RectAt(i)->Corners.data(), 4, view))
                hit = i;
    }
    // A left click on an offered label keeps the girder; only a click beside the labels selects
    // anew.
    if (Button == TCaMouseButton::Left && hit < 0) {
        FMayFinish = false;
        SelectGirderAt(X, Y, ImagePoint);
    }
    FSpan = FindCurrentSpan();
    FReadWrite.SetComponent(FGirder);
    // Kept before FRectIndex moves to the hit, because the text in the combo still belongs to the
    // former rectangle.
    FPreviousIndex = FRectIndex;
    if (hit >= 0)
        FRectIndex = hit;
    if (TCaMarkRect* previous = RectAt(FPreviousIndex); previous && hit >= 0) {
        // The window's commit writes the value when the combo loses the focus.
        std::string text = FWindow.GetComboText();
        // Called for its messages alone, on a copy of the text. It must come before the ShowAt
        // below, which replaces the combo text.
        FReadWrite.Validate(SpanNumber(), previous->PropName, true, text);
        FWindow.SetShowMessages(false);
    }
    if (TCaMarkRect* rect = hit >= 0 ? RectAt(hit) : nullptr)
        ShowAt(*rect, true);
    if (Button == TCaMouseButton::Right) {
        // The place of the press lets MouseUp tell a click from a drag.
        FRightHeld = true;
        FRightX = X;
        FRightY = Y;
    }
    (void)Shift;
}

void TCommand::MouseMove(int, int, int, TCaImagePoint)
{
    if (FView)
        FView->CloseGridEditor();
    // While the right button is held, the window is placed again at its rectangle on each move,
    // and its text is taken from the rectangle anew.
    if (FRightHeld && FWindow.GetVisible())
        if (TCaMarkRect* rect = RectAt(FRectIndex))
            ShowAt(*rect, true);
}

void TCommand::MouseUp(TCaMouseButton Button, int, int X, int Y, TCaImagePoint)
{
    if (Button != TCaMouseButton::Right)
        return;
    // Only a release at exactly the pressed point ends the command; a drag of even one pixel keeps
    // it running.
    const bool inPlace = FRightHeld && X == FRightX && Y == FRightY;
    FRightHeld = false;
    if (!inPlace)
        return;
    FMayFinish = true;
    if (TCaImageMediator* mediator = GetMediator())
        mediator->EndCurrentCommand();
}

void TCommand::KeyPress(char32_t Key)
{
    if (!FWindow.GetVisible() || FWindow.GetMode() != kvld::TGirderLabelInput::mdCompact)
        return;
    // Lets through Backspace, Escape, minus, point, digits and Latin letters; any other key is
    // dropped here. In grid mode nothing is passed on.
    const bool passed = Key == 8 || Key == 27 || Key == U'-' || Key == U'.' || (Key >= U'0' && Key <= U'9') ||
                        (Key >= U'A' && Key <= U'Z') || (Key >= U'a' && Key <= U'z');
    if (!passed)
        return;
    // The window accepts keys only under this command's class name, so the two names have to
    // agree.
    FWindow.cbbExprKeyPress(ClassInfo().FName, Key);
    if (FView)
        FView->Refresh();
}

void TCommand::KeyDown(int Key)
{
    if (Key == kEnter) {
        // Without a current rectangle there is nothing to commit or move on from.
        if (FRectIndex < 0)
            return;
        // Moved before Execute, which commits the old field from the window and then shows the
        // rectangle of the new index.
        FRectIndex = NextRectIndex(FRectIndex);
        FPreviousIndex = -1;
        Execute();
        return;
    }
    if (Key == kEscape) {
        FMayFinish = true;
        if (TCaImageMediator* mediator = GetMediator())
            mediator->EndCurrentCommand();
    }
}
