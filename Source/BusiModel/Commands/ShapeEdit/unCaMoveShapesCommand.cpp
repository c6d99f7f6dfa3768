/*
 * Shifts the gathered shapes by the vector between two picked points. Start fills FMoveList from
 * the selection before any point is picked, and both the preview and the move work from that list,
 * not from the live selection. The mouse handlers pass points to the shared two-point helpers and
 * keep FTarget current for Paint; the second point makes DoPointAdded execute and finish.
 * DoExecute takes slab bars out of the list, lets MoveAll shift the rest, and then either rolls
 * back or, where needed, cuts the undo history.
 */
#include "BusiModel/Commands/ShapeEdit/unCaMoveShapesCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/ShapeEdit/kvldShapeMoveSupport.h"
#include "BusiModel/Commands/Framework/kvldTwoPointPick.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaNote.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

KVLD_DEFINE_CLASS(TCaMoveShapesCommand, TCaBaseCommand, &kvld::NewCommandObject<TCaMoveShapesCommand>, {})

namespace {

constexpr std::uint8_t kGeometryChanged = 6;

bool IsOneOf(std::string_view Text, std::initializer_list<std::string_view> Names)
{
    return std::find(Names.begin(), Names.end(), Text) != Names.end();
}

std::string SubClassOf(TCaImageMediator& Mediator, TCaDigitizerShape& Shape)
{
    // A shape without a component yields an empty text, which matches none of the names tested by
    // the callers.
    TCaBluePrintComponent* component = Mediator.GetComponentOfShape(&Shape);
    return component ? component->GetCompSubClass() : std::string();
}

bool IsSlab(TCaImageMediator& Mediator, TCaDigitizerShape& Shape)
{
    return IsOneOf(SubClassOf(Mediator, Shape), {"现浇板", "筏板"});
}

// The slab bars in the slab's intersection list.
std::vector<TCaDigitizerShape*> SlabBarsOf(TCaImageMediator& Mediator, TCaDigitizerShape& Slab)
{
    // Collected into a vector of its own, so callers can move shapes without walking the slab's
    // intersection list at the same time.
    std::vector<TCaDigitizerShape*> bars;
    for (int i = 0; i < Slab.GetIntersectShapeCount(); ++i)
        if (auto* bar = dynamic_cast<TCaDigitizerShape*>(Slab.GetIntersectShape(i));
            bar && IsOneOf(SubClassOf(Mediator, *bar), {"板受力筋", "跨板受力筋", "筏板主筋", "跨筏板主筋"}))
            bars.push_back(bar);
    return bars;
}

} // namespace

TCaBluePrint* TCaMoveShapesCommand::Sheet() const { return FMediator ? FMediator->GetBluePrint() : nullptr; }

bool TCaMoveShapesCommand::Start()
{
    // MoveAll only raises this flag; without the reset one girder move would make later moves
    // clear the history too.
    FNeedsHistoryCut = false;
    const bool started = TCaBaseCommand::Start();
    // The list is fixed here. Changes to the selection after this point are not picked up until
    // the next start.
    CollectShapes();
    return started;
}

void TCaMoveShapesCommand::CollectShapes()
{
    // Cleared first, so that a restart does not list a shape twice. The list holds plain pointers
    // and owns nothing.
    FMoveList.clear();
    TCaBluePrint* sheet = Sheet();
    if (!sheet)
        return;
    // Shapes that are not added to the model, and parasitic ones, are left out and so do not move
    // by themselves.
    for (TCaDigitizerShape* shape : sheet->GetSelectedShapes())
        if (shape->GetIsAdded() && !shape->IsParasitic())
            FMoveList.push_back(shape);
    TCaNoteList& notes = sheet->GetNoteList();
    for (int i = 0; i < notes.GetCount(); ++i)
        if (TCaNote* note = notes.GetNote(i); note && note->GetSelected())
            FMoveList.push_back(note);
    for (TCaRegionShape* region : sheet->GetSelectedRegionShapes())
        FMoveList.push_back(region);
}

void TCaMoveShapesCommand::AddPoint(int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    kvld::AddSnappedPoint(*this, FMediator, Shift, X, Y, ImagePoint);
}

void TCaMoveShapesCommand::SetBasePoint(int Shift, int X, TCaImagePoint ImagePoint, int Y)
{
    if (GetPoints().GetCount() == 0)
        AddPoint(Shift, X, Y, ImagePoint);
}

void TCaMoveShapesCommand::DoPointAdded()
{
    TCaBaseCommand::DoPointAdded();
    if (!kvld::CompleteSecondPoint(*this, FMediator))
        return;
    Execute();
    Finish();
}

void TCaMoveShapesCommand::GetHint(std::string& Hint)
{
    Hint = GetState() == 2 ? "请选择移动到的位置" : "请选择基点";
}

void TCaMoveShapesCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    if (Button == TCaMouseButton::Left)
        kvld::PickDown(*this, FMediator, Shift, X, Y, ImagePoint, FTarget,
                       {"基点必须为可捕捉吸附的点！", nullptr, "移动点必须为可捕捉吸附的点或请开启精确定位终点功能！"});
}

void TCaMoveShapesCommand::MouseMove(int Shift, int, int, TCaImagePoint ImagePoint)
{
    kvld::TrackMouse(*this, FMediator, Shift, ImagePoint, FTarget);
}

void TCaMoveShapesCommand::MouseUp(TCaMouseButton Button, int, int, int, TCaImagePoint ImagePoint)
{
    // Only the snap symbol on the sheet follows the release.
    if (Button != TCaMouseButton::Left || GetPoints().GetCount() != 1)
        return;
    GPointF model;
    kvld::SnapPickPoint(FMediator, ImagePoint, model);
}

void TCaMoveShapesCommand::Paint(kvld::TBitmap32& Buffer, int, int, TCaImagePoint)
{
    TCaBluePrint* sheet = Sheet();
    // The preview needs a base point and state 2, the same state in which the hint asks for the
    // destination.
    if (GetPoints().GetCount() != 1 || GetState() != 2 || !FProxy || !sheet)
        return;
    const TCaCommandPoint* first = GetPoints().GetPoint(0);
    kvld::PaintPickLine(Buffer, *FProxy, *sheet, {first->ImageX, first->ImageY}, FTarget);
    // FTarget is in model units and the base point already holds image units, so the target is
    // converted before subtracting. A base at image x 100 and a target that maps to 140 draw the
    // shapes 40 to the right.
    kvld::DrawDisplaced(Buffer, *FProxy, FMoveList, sheet->ModelToImageX(FTarget.X) - first->ImageX,
                        sheet->ModelToImageY(FTarget.Y) - first->ImageY, true);
}

bool TCaMoveShapesCommand::Finish()
{
    const bool finished = TCaBaseCommand::Finish();
    if (FMediator)
        FMediator->ClearSnapPoint();
    return finished;
}

// ---- The move -----------------------------------------------------------------

bool TCaMoveShapesCommand::DoExecute()
{
    // Must come before MoveAll. A bar selected together with its slab would otherwise move once as
    // its own entry and once with the slab: a vector of (500, 0) would carry it 1000.
    DetachSlabBars();
    if (MoveAll()) {
        if (FNeedsHistoryCut)
            kvld::CommitAndClearHistory();
    } else {
        // Reached when nothing moved, which includes a missing sheet or fewer than two points. The
        // history is cut only after a move that did take place.
        kvld::RollbackOpenTransaction();
    }
    // The marks hold for one execution; left in place they would keep the same bars from following
    // a later move.
    FMovedBars.clear();
    TCaBluePrint* sheet = Sheet();
    if (!sheet)
        return false;
    sheet->UnselectAllShapes();
    return true;
}

void TCaMoveShapesCommand::DetachSlabBars()
{
    if (!FMediator)
        return;
    // The slabs are gathered first because the second loop erases from FMoveList, which would
    // invalidate the iterators of a loop still running over it.
    std::vector<TCaDigitizerShape*> slabs;
    for (TObject* entry : FMoveList)
        if (auto* shape = dynamic_cast<TCaDigitizerShape*>(entry); shape && IsSlab(*FMediator, *shape))
            slabs.push_back(shape);
    for (TCaDigitizerShape* slab : slabs)
        for (TCaDigitizerShape* bar : SlabBarsOf(*FMediator, *slab)) {
            // Any old mark is dropped as well, so MoveSlab does not take the bar for one that has
            // already moved.
            FMovedBars.erase(bar);
            std::erase(FMoveList, static_cast<TObject*>(bar));
        }
}

bool TCaMoveShapesCommand::MoveSlab(TCaDigitizerShape& Slab, double DX, double DY)
{
    // The overlap is tested before the slab moves. Afterwards its outline would be displaced
    // against the bars, and bars lying on it could be missed.
    std::vector<TCaDigitizerShape*> lying;
    TCaMultiPolygonList* own = Slab.GetMultiPolygonList();
    for (TCaDigitizerShape* bar : SlabBarsOf(*FMediator, Slab))
        if (own && bar->GetMultiPolygonList() && own->IsOverlapping(bar->GetMultiPolygonList()))
            lying.push_back(bar);
    // If the slab refuses, its bars stay where they are too.
    if (!Slab.MoveBy(DX, DY))
        return false;
    TCaBluePrint* slabSheet = TCaImageMediator::GetShapeBluePrint(&Slab);
    for (TCaDigitizerShape* bar : lying) {
        TCaBluePrint* barSheet = TCaImageMediator::GetShapeBluePrint(bar);
        // A bar follows only on the slab's own sheet or on one that shares its floor; an unknown
        // sheet on either side counts as no match.
        const bool sameFloor = barSheet && slabSheet && (barSheet == slabSheet || barSheet->SharesFloorWith(*slabSheet));
        // A bar across two moving slabs follows the first one only. With a vector of (300, 0) it
        // ends 300 to the right; without the mark the second slab would push it to 600.
        if (!sameFloor || FMovedBars.contains(bar))
            continue;
        // A bar that refuses does not fail the slab and stays unmarked, so another slab it lies on
        // may still take it along.
        if (bar->MoveBy(DX, DY)) {
            SendManagerChangeNotify(bar, cdUpward, kGeometryChanged);
            FMovedBars.insert(bar);
        }
    }
    return true;
}

void TCaMoveShapesCommand::ClearBeamLabelSteel(TCaBluePrint& Sheet, TCaDigitizerShape& Shape)
{
    TCaBluePrintComponent* own = FMediator->GetComponentOfShape(&Shape);
    // The names must match exactly; other beam kinds and shapes without a component keep their
    // labels as they are.
    if (!own || !IsOneOf(own->GetCompSubClass(), {"框架梁", "非框架梁"}))
        return;
    kvld::ClearGirderLabelSteelWithOverlaps(*FMediator, Sheet, Shape, *own);
}

bool TCaMoveShapesCommand::MoveAll()
{
    TCaBluePrint* sheet = Sheet();
    if (!sheet || !FMediator || GetPoints().GetCount() < 2)
        return false;
    sheet->UnselectAllShapes();
    const TCaCommandPoint* a = GetPoints().GetPoint(0);
    const TCaCommandPoint* b = GetPoints().GetPoint(1);
    // One vector in model units serves all entries: from (1000, 2000) to (1500, 1800) it is dx
    // 500, dy -200.
    const double dx = b->ModelX - a->ModelX;
    const double dy = b->ModelY - a->ModelY;
    bool anyMoved = false;
    for (TObject* entry : FMoveList) {
        auto* shape = dynamic_cast<TCaDigitizerShape*>(entry);
        if (!shape)
            continue;
        shape->SetSelected(true);
        TCaBluePrintComponent* component = FMediator->GetComponentOfShape(shape);
        bool moved = false;
        if (IsSlab(*FMediator, *shape)) {
            moved = MoveSlab(*shape, dx, dy);
        } else {
            moved = shape->MoveBy(dx, dy);
            // Tested only for shapes that moved and until the first hit, since a single such shape
            // settles it for the whole command. Slabs do not take part in this test.
            if (moved && !FNeedsHistoryCut)
                FNeedsHistoryCut = kvld::NeedsHistoryCut(*shape, component);
        }
        // Slope and label steel are brought up to date before the notices below, so receivers find
        // them already changed.
        kvld::RefreshActiveSlope(*shape);
        ClearBeamLabelSteel(*sheet, *shape);
        if (!moved)
            continue;
        // One moved shape makes the command a success; shapes that refuse are passed over and do
        // not stop the others.
        anyMoved = true;
        SendManagerChangeNotify(shape, cdUpward, kGeometryChanged);
        if (component && (kvld::SameText(component->GetCompSubClass(), "基础梁") || component->GetCompCategory() == "梁")) {
            shape->Calculate();
            // The notice is repeated because Calculate has run since the first one.
            SendManagerChangeNotify(shape, cdUpward, kGeometryChanged);
        }
    }
    // The views are updated once after the loop instead of once for each shape.
    if (anyMoved)
        FMediator->UpdateProjectViews();
    return anyMoved;
}
