// The plan mediator's digitizing: picked points offered to the shape being
// drawn, and the end of the draw mode, which drops the floating vertex,
// splits polyline walls into straight runs and discards unusable shapes.
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"

#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/PlanView/kvldRemovePlacedShapes.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Geometry/unCaRecordPoint.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/LineArea/unCaShapeNote.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Shapes/unCaRegionShape.h"
#include "BusiModel/Shapes/unCaShapeDimension.h"
#include "BusiModel/Shapes/unCaShapePoint.h"
#include "BusiModel/Shapes/unCaShapeSegment.h"
#include "Platform/Core/kvldNotifier.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr std::uint32_t kDrawingSpace = 1;
// The change kind a placed shape reports when its drawing is complete.
constexpr std::uint8_t kShapeDrawn = 6;

// The kinds whose first point must lie on something the sheet snaps to: by
// category, the sub-classes that need it (empty: every one).
struct TSnapRequirement {
    std::string_view FCategory;
    std::array<std::string_view, 3> FSubClasses;
};
constexpr std::array<TSnapRequirement, 4> kSnapRequirements{{
    {"柱", {}},
    {"基础工程", {"独立基础", "设备基础", "桩承台"}},
    {"楼梯", {"螺旋楼梯"}},
    {"墙", {"端柱", "暗柱"}},
}};

bool NeedsSnappedFirstPoint(std::string_view Category, std::string_view SubClass)
{
    for (const TSnapRequirement& rule : kSnapRequirements) {
        if (rule.FCategory != Category)
            continue;
        if (rule.FSubClasses[0].empty())
            return true;
        for (std::string_view sub : rule.FSubClasses)
            if (!sub.empty() && sub == SubClass)
                return true;
    }
    return false;
}

bool IsArcVertex(const TCaPoint* Point)
{
    const auto* vertex = dynamic_cast<const TCaDigitizerPoint*>(Point);
    return vertex && vertex->GetArc();
}

// The vertex indexes that end the straight runs of a polyline, the first one
// included. Q is a run's start, A and B the next pair walked.
std::vector<int> StraightRunEnds(TCaPointList& Points)
{
    const int count = Points.GetCount();
    std::vector<int> ends{0};
    int start = 0;
    while (start < count - 2) {
        const TCaPoint* q = Points.GetPoint(start);
        int next = count - 1;
        for (int a = start + 1; a + 1 < count; ++a) {
            const TCaPoint* pa = Points.GetPoint(a);
            const TCaPoint* pb = Points.GetPoint(a + 1);
            const double cross = (pa->GetX() - q->GetX()) * (pb->GetY() - q->GetY()) -
                                 (pa->GetY() - q->GetY()) * (pb->GetX() - q->GetX());
            if (std::fabs(cross) > 1e-6 || IsArcVertex(Points.GetPoint(0)) || IsArcVertex(pa) || IsArcVertex(pb)) {
                next = a;
                break;
            }
        }
        ends.push_back(next);
        if (next == count - 2)
            ends.push_back(count - 1);
        start = next;
    }
    if (ends.back() != count - 1)
        ends.push_back(count - 1);
    return ends;
}

// Where a confirmation dialog for an image point opens: beside it on screen,
// or at the point itself without a view.
GPointF DialogPlace(const TCaImageProxy* Proxy, const GPointF& Image)
{
    return Proxy ? GPointF{Proxy->ImageToScreenXF(Image.X), Proxy->ImageToScreenYF(Image.Y)} : Image;
}

} // namespace

// ---- Adding points ------------------------------------------------------

bool TCaImageMediator::FirstPointMustSnap(TCaBaseShape* Shape, TCaComponentSet* Set)
{
    if (!Set || Set->GetIsNoteComp())
        return false;
    TCaBluePrintComponent* component = kvld::ComponentOf(Shape);
    const bool hosted = component && component->GetIsParasitic();
    const std::string subClass = Set->GetCompSubClass();
    if (NeedsSnappedFirstPoint(Set->GetCompCategory(), subClass)) {
        if (!hosted)
            kvld::ShowInformation("请在可捕捉吸附的点上布置" + subClass + "构件");
        return true;
    }
    if (Set->GetDigitizerType() == DtLineArea) {
        if (!hosted)
            kvld::ShowInformation("请在可捕捉吸附的点上布置起点");
        return true;
    }
    return false;
}

bool TCaImageMediator::ConfirmFirstVertex(TCaBaseShape* Shape, double& X, double& Y)
{
    TCaBluePrint* sheet = GetBluePrint();
    if (!dynamic_cast<TCaDigitizerShape*>(Shape) || !GetDrawSetting().VerifyPoint || !OnVerifyPoint || !sheet)
        return true;
    // The dialog works in image points and opens beside the point on screen.
    GPointF point{sheet->ModelToImageX(X), sheet->ModelToImageY(Y)};
    const GPointF screen = DialogPlace(FImageProxy, point);
    bool accepted = false;
    OnVerifyPoint(screen.X, screen.Y, accepted, point, point.X, point.Y);
    if (accepted)
        sheet->ImageToModel(point.X, point.Y, X, Y);
    return accepted;
}

void TCaImageMediator::AdjustFurtherVertex(TCaDrawingShape& Shape, unsigned Shift, double& X, double& Y)
{
    TCaBluePrint* sheet = GetBluePrint();
    const TCaPoint* last = sheet ? Shape.GetPointList()->GetPoint(Shape.GetPointCount() - 1) : nullptr;
    if (!last)
        return;
    const GPointF previous{sheet->ModelToImageX(last->GetX()), sheet->ModelToImageY(last->GetY())};
    const GPointF clicked{sheet->ModelToImageX(X), sheet->ModelToImageY(Y)};
    GPointF point;
    AdjustDrawingPoint(&Shape, static_cast<int>(Shift), point, previous.X, previous.Y, clicked.X, clicked.Y);
    if (dynamic_cast<TCaDigitizerShape*>(&Shape)) {
        const GPointF screen = DialogPlace(FImageProxy, point);
        GPointF typed = point;
        if (VerifyInputPoint(screen.X, screen.Y, previous.X, previous.Y, typed))
            point = typed;
    }
    // An unchanged point keeps its model coordinates exactly.
    if (point != clicked)
        sheet->ImageToModel(point.X, point.Y, X, Y);
}

bool TCaImageMediator::AddPointToShape(unsigned Shift, int /*Button*/, double X, double Y, TCaBaseShape* Shape,
                                       int /*Extra*/)
{
    auto* drawing = dynamic_cast<TCaDrawingShape*>(Shape);
    if (!drawing)
        return false;
    if (!drawing->GetVisible()) {
        if (TCaBluePrintComponent* component = kvld::ComponentOf(Shape))
            component->SetVisible(true);
        else
            drawing->SetVisible(true);
    }
    bool kept = true;
    if (drawing->GetPointCount() == 0) {
        // The object snap takes and gives model points.
        double snappedX = X;
        double snappedY = Y;
        if (SnapPoint(snappedX, snappedY, X, Y)) {
            X = snappedX;
            Y = snappedY;
        } else if (FirstPointMustSnap(Shape, GetCurrentComponentSet())) {
            if (OnPointAdded)
                OnPointAdded(Shape, false, true, false);
            return false;
        }
        kept = ConfirmFirstVertex(Shape, X, Y);
    } else {
        AdjustFurtherVertex(*drawing, Shift, X, Y);
    }

    // A segment that is complete goes on as a new shape of its component. A
    // segment holds two points, so its second one completes it even while the
    // placed shape's edit is still open (its points are appended past the
    // segment's own add, which would end the edit).
    if (kvld::GraphicOf<TCaShapeSegment>(Shape) && drawing->GetPointCount() >= 2) {
        if (!BeginComponentShape(true)) {
            EndDrawMode(false);
            return false;
        }
        SetDrawState(2);
        drawing = dynamic_cast<TCaDrawingShape*>(GetCurrentShape());
        if (!drawing)
            return false;
        Shape = drawing;
    }

    const int index = kept ? AddDigitizedPoint(Shape, X, Y, kept) : -1;
    const bool added = index != -1;
    bool closed =
        added && ((index == 0 && IsClosableArea(Shape)) || kvld::GraphicOf<TCaShapePoint>(Shape) != nullptr);
    if (IsTwoPointBeamLike(Shape)) {
        drawing->EndDraw();
        closed = true;
    }
    if (TCaRecordPoint* cursor = drawing->GetRecordPoint())
        cursor->SetXY(X, Y);
    if (OnPointAdded)
        OnPointAdded(Shape, kept, closed, added);
    // A scale line that set the scale: the placed shapes take their outlines
    // from their sections again at the new scale.
    if (added && FinishScaleDimension())
        if (TCaBluePrint* sheet = GetBluePrint())
            for (TCaDigitizerShape* placed : kvld::PlacedShapesOf(*sheet))
                placed->RebuildPointsFromSection(&TCaDigitizerPoint::StaticClassInfo(), true);
    return added;
}

// ---- Ending a draw mode -------------------------------------------------

void TCaImageMediator::RemovePlacedShape(TCaBluePrint& Sheet, TCaBaseShape* Shape)
{
    // A placed shape's section goes with it, and so does its sheet component
    // when that is left without sections: no instance stays without a shape.
    if (auto* placed = dynamic_cast<TCaDigitizerShape*>(Shape))
        kvld::RemovePlacedShapes(GetProject(), Sheet, {placed});
    else
        Sheet.RemoveShape(Shape);
}

void TCaImageMediator::DiscardIfIncomplete(TCaBluePrint* Sheet, TCaBaseShape* Shape)
{
    auto* drawing = dynamic_cast<TCaDrawingShape*>(Shape);
    if (!Sheet || !drawing)
        return;
    ClearSnapPoint();
    if (auto* placed = dynamic_cast<TCaDigitizerShape*>(Shape))
        placed->RefreshGraphic();
    if (!drawing->DeletedAfterEndDraw())
        return;
    RemovePlacedShape(*Sheet, Shape);
    Sheet->SetCurrentShape(nullptr);
    TCaUndoRedoManager& undo = TCaUndoRedoManager::GetInstance();
    if (undo.GetOpenTransactionSerial(kDrawingSpace) != 0)
        undo.RollbackTransaction(kDrawingSpace);
}

void TCaImageMediator::EndDrawMode(bool DropLastPoint)
{
    if (FScaleRequestPending)
        return;
    const std::uint8_t mode = GetDrawMode();
    const std::uint8_t state = GetDrawState();
    TCaBluePrint* sheet = GetBluePrint();
    TCaBaseShape* shape = GetCurrentShape();
    if (auto* drawing = dynamic_cast<TCaDrawingShape*>(shape))
        drawing->EndDraw();
    SetDrawState(0);
    // The mode ends quietly: the view hears of it through OnDrawModeEnded,
    // and the command that runs the drawing goes on.
    SetDrawModeQuietly(0);
    ClearSnapPoint();
    const bool collecting = state == 1 || state == 2;
    if (mode == kvld::kDigitizingMode && dynamic_cast<TCaDigitizerShape*>(shape)) {
        auto* placed = static_cast<TCaDigitizerShape*>(shape);
        if (state == 2 && DropLastPoint && placed->GetPointCount() > 0)
            placed->DeletePoint(placed->GetPointCount() - 1);
        if (collecting) {
            SplitPolylineShape(placed);
            DiscardIfIncomplete(sheet, GetCurrentShape());
        }
    } else if (mode == kvld::kDigitizingMode && kvld::GraphicOf<TCaShapeDimension>(shape)) {
        auto* dimension = static_cast<TCaDrawingShape*>(shape);
        if (dimension->GetPointCount() == 1)
            dimension->DeletePoint(0);
        if (collecting)
            DiscardIfIncomplete(sheet, shape);
    } else if (mode == kvld::kCollectingRegionMode && dynamic_cast<TCaRegionShape*>(shape)) {
        auto* region = static_cast<TCaDrawingShape*>(shape);
        if (state == 2 && DropLastPoint && region->GetPointCount() > 0)
            region->DeletePoint(region->GetPointCount() - 1);
        if (collecting)
            DiscardIfIncomplete(sheet, shape);
    } else if (mode == kvld::kNoteFrameMode && kvld::GraphicOf<TCaShapeNote>(shape) && collecting && sheet) {
        sheet->RemoveShape(shape);
        sheet->SetCurrentShape(nullptr);
        if (OnNoteFrameEnded)
            OnNoteFrameEnded();
    }
    if (OnDrawModeEnded)
        OnDrawModeEnded(mode);
}

void TCaImageMediator::SplitPolylineShape(TCaBaseShape* Shape)
{
    auto* placed = dynamic_cast<TCaDigitizerShape*>(Shape);
    if (!placed)
        return;
    TCaBluePrintComponent* component = kvld::ComponentOf(placed);
    auto* lineArea = kvld::GraphicOf<TCaShapeLineArea>(placed);
    const bool splits = component && (component->GetCompCategory() == "墙" || component->GetCompSubClass() == "砼条基");
    if (!splits || !lineArea || placed->GetPointCount() <= 2) {
        SendManagerChangeNotify(placed, cdUpward, kShapeDrawn);
        return;
    }
    TCaBluePrint* sheet = GetBluePrint();
    TCaComponentSet* set = GetCurrentComponentSet();
    if (!sheet || !set)
        return;
    const int baseLineType = lineArea->GetBaseLineType();
    TCaPointList& points = *placed->GetPointList();
    struct TRun {
        double FX1, FY1, FX2, FY2;
        const kvld::TClassInfo* FClass;
    };
    std::vector<TRun> runs;
    const std::vector<int> ends = StraightRunEnds(points);
    for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
        const TCaPoint* a = points.GetPoint(ends[i]);
        const TCaPoint* b = points.GetPoint(ends[i + 1]);
        runs.push_back({a->GetX(), a->GetY(), b->GetX(), b->GetY(), &a->ClassInfo()});
    }
    int made = 0;
    for (const TRun& run : runs) {
        std::string idPath;
        if (!StartDrawComponentOfSet(idPath, set, sheet))
            break;
        auto* part = dynamic_cast<TCaDigitizerShape*>(GetCurrentShape());
        if (!part)
            break;
        if (auto* partLine = kvld::GraphicOf<TCaShapeLineArea>(part))
            partLine->SetBaseLineType(baseLineType);
        part->AddPoint(run.FClass, run.FX1, run.FY1);
        part->AddPoint(run.FClass, run.FX2, run.FY2);
        SendManagerChangeNotify(part, cdUpward, kShapeDrawn);
        ++made;
    }
    // The polyline gives way to its runs only when they were made.
    if (made == 0) {
        SetCurrentShape(placed);
        SendManagerChangeNotify(placed, cdUpward, kShapeDrawn);
        return;
    }
    RemovePlacedShape(*sheet, placed);
}

void TCaImageMediator::EndDrawingOnSheetChange(TCaBluePrint* Sheet)
{
    TCaBaseShape* shape = GetCurrentShape();
    if (shape && GetDrawMode() == kvld::kDigitizingMode) {
        FScaleRequestPending = false;
        EndDrawMode(false);
    } else if (auto* drawing = dynamic_cast<TCaDrawingShape*>(shape); drawing && drawing->IsDrawing()) {
        drawing->EndDraw();
    }
    if (Sheet)
        Sheet->UnselectAllShapes();
}
