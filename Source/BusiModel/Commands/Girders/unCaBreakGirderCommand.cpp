/*
 * Splits a straight girder of several spans into separate girders at the supports the user
 * selects. FGirder comes from the current shape at start or from a click, later clicks select
 * supports, and a right click collects them into FChosen and asks before executing. DoExecute
 * turns them into sorted break points, draws a new girder between each two neighbours, settles the
 * supports of the pieces against the source and hands out its data, and only then removes the
 * source. The steps depend on that order, because the later ones read both the pieces and the
 * still existing source.
 */
#include "BusiModel/Commands/Girders/unCaBreakGirderCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/Girders/kvldGirderEditing.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/Framework/unImageFormIntf.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Components/unCaPrjCompSpan.h"
#include "BusiModel/Components/unCaSpanParameterizeShapeList.h"
#include "BusiModel/Components/unCaUpHoldSeat.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Geometry/unCaBaseShapeIntf.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

KVLD_DEFINE_CLASS(TCaBreakGirderCommand, TCaBaseDisposeCommand, &kvld::NewCommandObject<TCaBreakGirderCommand>, {})

namespace {

constexpr int kGeometryChanged = 6;
constexpr double kSupportPickDistance = 100;

TCaFloorMultiPolygonItem* CurrentItemOf(TCaDigitizerShape& Shape)
{
    TCaFloorMultiPolygonList* floors = Shape.GetFloorMultiPolygonList();
    return floors ? floors->GetCurrentItem() : nullptr;
}

GPointF PointOf(const TCaUpHoldSeat& Seat) { return {Seat.GetPoint()->GetX(), Seat.GetPoint()->GetY()}; }

// The tolerance applies to X and Y separately, so the accepted area is a square around B and not a
// circle.
bool Near(const GPointF& A, const GPointF& B, double Tol)
{
    return std::fabs(A.X - B.X) <= Tol && std::fabs(A.Y - B.Y) <= Tol;
}

TCaGirderLableList* LabelsOf(TCaComponent* Component)
{
    return Component ? Component->GetGirderLableList() : nullptr;
}

} // namespace

bool TCaBreakGirderCommand::Qualifies(TCaDigitizerShape& Shape)
{
    static constexpr std::array<std::string_view, 4> kKinds = {"基础梁", "框架梁", "非框架梁", "屋面框架梁"};
    const std::string subClass = Shape.GetCompSubClass();
    TCaPrjCompSpanList* spans = Shape.GetCurrentFloorSpanList();
    // More than one span is required because a single span has no support between its ends to
    // break at.
    return std::find(kKinds.begin(), kKinds.end(), subClass) != kKinds.end() && !Shape.HasArc() && spans &&
           spans->GetCount() > 1;
}

bool TCaBreakGirderCommand::DoStart()
{
    const bool started = TCaBaseDisposeCommand::DoStart();
    auto* current = GetMediator() ? dynamic_cast<TCaDigitizerShape*>(GetMediator()->GetCurrentShape()) : nullptr;
    // A current shape that does not qualify is deselected and FGirder stays null, so the command
    // then waits for a click on a girder.
    FGirder = current && Qualifies(*current) ? current : nullptr;
    if (current)
        current->SetSelected(FGirder != nullptr);
    FChosen.clear();
    return started;
}

void TCaBreakGirderCommand::SelectSupports(bool Selected)
{
    // Without a girder or a current floor entry the pointer stays null and the loop ends before
    // its first pass.
    TCaFloorMultiPolygonItem* item = FGirder ? CurrentItemOf(*FGirder) : nullptr;
    for (int i = 0; item && i < item->GetUpHoldList()->GetCount(); ++i)
        item->GetUpHoldList()->GetSeat(i)->SetSelected(Selected);
}

bool TCaBreakGirderCommand::DoFinish()
{
    // The supports are reached through FGirder, so they must be deselected before it is cleared.
    SelectSupports(false);
    FGirder = nullptr;
    FChosen.clear();
    return TCaBaseDisposeCommand::DoFinish();
}

void TCaBreakGirderCommand::GetHint(std::string& Hint)
{
    Hint = FGirder ? "左键选中支座点/右键开始打断" : "请选择要打断的梁";
}

void TCaBreakGirderCommand::MouseDown(TCaMouseButton Button, int, int X, int Y, TCaImagePoint ImagePoint)
{
    TCaBluePrint* sheet = nullptr;
    GPointF point;
    if (!kvld::GirderClick(GetMediator(), Button, X, Y, ImagePoint, FRight, sheet, point))
        return;
    // With a girder set, a click can only mark supports; another girder cannot be picked until the
    // command is started again.
    if (FGirder) {
        TCaFloorMultiPolygonItem* item = CurrentItemOf(*FGirder);
        if (!item)
            return;
        item->HitTestSpans(point.X, point.Y);
        // The first support in list order within reach is taken, not the nearest one. The extra
        // 0.01 keeps a distance that rounding pushes slightly above 100, such as 100.005, inside
        // the limit. Clicks add to the selection, so several supports can be marked in turn.
        for (int i = 0; i < item->GetUpHoldList()->GetCount(); ++i)
            if (TCaUpHoldSeat* seat = item->GetUpHoldList()->GetSeat(i);
                GetPointDistance(PointOf(*seat), point) <= kSupportPickDistance + 0.01) {
                seat->SetSelected(true);
                break;
            }
        return;
    }
    // The first qualifying shape under the click wins. It also becomes the mediator's current
    // shape, and the view is refreshed to show the selection.
    for (TCaDigitizerShape* shape : kvld::PlacedShapesAt(*sheet, point))
        if (kvld::SheetHolds(*sheet, shape) && Qualifies(*shape)) {
            FGirder = shape;
            shape->SetSelected(true);
            GetMediator()->SetCurrentShape(shape);
            if (GetImageForm())
                GetImageForm()->RefreshAll();
            return;
        }
}

bool TCaBreakGirderCommand::TakeSelectedSupports()
{
    // The list is rebuilt from the selection flags each time, so calling this again does not add a
    // support twice.
    FChosen.clear();
    TCaFloorMultiPolygonItem* item = FGirder ? CurrentItemOf(*FGirder) : nullptr;
    for (int i = 0; item && i < item->GetUpHoldList()->GetCount(); ++i)
        if (TCaUpHoldSeat* seat = item->GetUpHoldList()->GetSeat(i); seat->GetSelected())
            FChosen.push_back(seat);
    return !FChosen.empty();
}

void TCaBreakGirderCommand::MouseUp(TCaMouseButton Button, int, int X, int Y, TCaImagePoint)
{
    if (Button != TCaMouseButton::Right)
        return;
    if (!FGirder) {
        // Without a girder a right click cancels the command, provided that FRight accepts the
        // release position.
        if (FRight.At(X, Y)) {
            Finish();
            if (GetMediator())
                GetMediator()->EndDrawMode(false);
        }
        return;
    }
    // HandOut gives the floors of a piece the same range of span positions, which only works when
    // the floors of the source are divided into the same spans.
    if (FGirder->SpanListsAgreeOnAllFloors()) {
        // With nothing selected the command stays active and keeps its girder, so the user can go
        // on picking supports.
        if (!TakeSelectedSupports()) {
            kvld::ShowInformation("请选择支座点！");
            return;
        }
        if (kvld::ConfirmInView(GetImageForm(), "是否在指定位置打断？"))
            Execute();
        FChosen.clear();
    } else {
        kvld::ShowInformation("当前图元其它楼层的跨信息与本楼层不一致，请重新选择！");
    }
    // Reached after a yes, a no and the message about differing floors alike: in each case the
    // command is given up.
    if (GetMediator())
        GetMediator()->SetCurrentCommand(nullptr);
}

bool TCaBreakGirderCommand::BreakPoints(std::vector<GPointF>& Points, double& Tolerance)
{
    Points.clear();
    TCaPointList& vertices = *FGirder->GetPointList();
    if (vertices.GetCount() < 2)
        return false;
    const GPointF start{vertices.GetPoint(0)->GetX(), vertices.GetPoint(0)->GetY()};
    const GPointF end{vertices.GetPoint(1)->GetX(), vertices.GetPoint(1)->GetY()};
    Points = {start, end};
    Tolerance = 0;
    for (TCaUpHoldSeat* seat : FChosen) {
        Tolerance = seat->GetWidth() / 2;
        const GPointF at = PointOf(*seat);
        // A support within half its width of an end would cut off a piece with no real length.
        // With a width of 400 the tolerance is 200, so a support 150 from the start is deselected
        // and left out, while one at 250 becomes a break point.
        if (Near(at, start, Tolerance) || Near(at, end, Tolerance)) {
            seat->SetSelected(false);
            continue;
        }
        Points.push_back(at);
    }
    // The two ends are in the list from the outset, so a size of 2 means that no chosen support
    // was left between them.
    if (Points.size() <= 2) {
        kvld::ShowInformation("在端点处的支座无法打断！");
        return false;
    }
    // Insertion sort, needed because DrawPieces joins consecutive entries. The supports were
    // appended after both ends: X values 0, 6000, 3000 become 0, 3000, 6000. Points with equal X
    // are ordered from the higher Y to the lower.
    for (std::size_t i = 1; i < Points.size(); ++i)
        for (std::size_t j = i;
             j > 0 && ComparePointsXAscYDesc(Points[j].X, Points[j].Y, Points[j - 1].X, Points[j - 1].Y) < 0; --j)
            std::swap(Points[j], Points[j - 1]);
    return true;
}

std::vector<TCaBluePrintComponent*> TCaBreakGirderCommand::DrawPieces(const std::vector<GPointF>& Points,
                                                                      double Tolerance, bool& Refused)
{
    Refused = false;
    std::vector<TCaBluePrintComponent*> pieces;
    std::vector<TCaDigitizerShape*> drawn;
    std::vector<GPointF> points = Points;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // Two points closer than the tolerance are merged. The earlier one is carried forward, so
        // the next piece starts where the last one ended and no gap opens. With a tolerance of
        // 150, X values 0, 3000, 3100, 6000 give the pieces 0 to 3000 and 3000 to 6000.
        if (Near(points[i], points[i + 1], Tolerance)) {
            points[i + 1] = points[i];
            continue;
        }
        // The mediator creates the new shape and makes it current. Each piece gets its two end
        // points and leaves draw mode before the next one is started.
        auto* shape = GetMediator()->StartDrawComponent()
                          ? dynamic_cast<TCaDigitizerShape*>(GetMediator()->GetCurrentShape())
                          : nullptr;
        TCaBluePrintComponent* component = shape ? kvld::ComponentOf(shape) : nullptr;
        if (!component) {
            Refused = true;
            break;
        }
        shape->AddPoint(&TCaDigitizerPoint::StaticClassInfo(), points[i].X, points[i].Y);
        shape->AddPoint(&TCaDigitizerPoint::StaticClassInfo(), points[i + 1].X, points[i + 1].Y);
        GetMediator()->EndDrawMode(false);
        drawn.push_back(shape);
        pieces.push_back(component);
    }
    // A piece that could not be drawn would leave a hole in the girder: the
    // source stays whole and the pieces drawn before go again.
    if (Refused) {
        if (TCaBluePrint* sheet = GetMediator()->GetBluePrint())
            for (TCaDigitizerShape* shape : drawn)
                GetMediator()->RemovePlacedShape(*sheet, shape);
        // Drawing made the new shapes current one after another, so the source has to be put back
        // as the current shape.
        GetMediator()->SetCurrentShape(FGirder);
        pieces.clear();
    }
    return pieces;
}

void TCaBreakGirderCommand::MatchSupports(TCaDigitizerShape& Source, const std::vector<TCaBluePrintComponent*>& Pieces)
{
    struct TGathered {
        TCaDigitizerShape* Piece;
        TCaUpHoldSeat* Seat;
    };
    // A supporting shape met by two neighbouring pieces is their break point:
    // both entries drop out.
    std::vector<TGathered> gathered;
    for (TCaBluePrintComponent* part : Pieces) {
        auto* shape = dynamic_cast<TCaDigitizerShape*>(part->GetAddedDigitizerShape());
        TCaFloorMultiPolygonItem* item = shape ? CurrentItemOf(*shape) : nullptr;
        for (int i = 0; item && i < item->GetUpHoldList()->GetCount(); ++i) {
            TCaUpHoldSeat* seat = item->GetUpHoldList()->GetSeat(i);
            // Supports are compared by the ID path of the supporting shape, since each piece has
            // seat objects of its own. If piece A rests on P and Q and piece B on Q and R, the
            // second Q removes the first, and only P and R are left to be checked against the
            // source.
            const auto same = std::find_if(gathered.begin(), gathered.end(), [&](const TGathered& Entry) {
                return Entry.Seat->GetShapeIDPath() == seat->GetShapeIDPath();
            });
            if (same != gathered.end())
                gathered.erase(same);
            else
                gathered.push_back({shape, seat});
        }
    }
    TCaFloorMultiPolygonItem* sourceItem = CurrentItemOf(Source);
    // Looks up the source's seat on the same supporting shape; null means the source does not rest
    // on it.
    const auto sourceSeat = [&](const std::string& Path) -> TCaUpHoldSeat* {
        for (int i = 0; sourceItem && i < sourceItem->GetUpHoldList()->GetCount(); ++i)
            if (TCaUpHoldSeat* seat = sourceItem->GetUpHoldList()->GetSeat(i); seat->GetShapeIDPath() == Path)
                return seat;
        return nullptr;
    };
    for (const TGathered& entry : gathered) {
        entry.Piece->Deselect();
        if (TCaUpHoldSeat* from = sourceSeat(entry.Seat->GetShapeIDPath())) {
            const GPointF at = PointOf(*from);
            const GPointF own = PointOf(*entry.Seat);
            // The source's position wins, as its support may not lie where the new piece found it.
            // The piece's component is flagged only when the point really differs.
            if (at.X != own.X || at.Y != own.Y) {
                if (TCaBluePrintComponent* part = kvld::ComponentOf(entry.Piece))
                    part->SetIURE(true);
                entry.Seat->SetPoint(at.X, at.Y);
            }
            continue;
        }
        // The source had no support there (the user had taken it away).
        entry.Seat->SetSelected(true);
        TCaSpanCalcMediator spans;
        // The deletion works on the selected seats of the girder it is given, so the piece was
        // deselected above and this one seat selected just before.
        spans.SetGirder(entry.Piece);
        spans.DeleteSelectedSupport(false, TCaSpanCalcMediator::kDeletedSupport);
    }
}

void TCaBreakGirderCommand::HandOut(TCaBluePrintComponent& Source, const std::vector<TCaBluePrintComponent*>& Pieces)
{
    // Parameters: the floor instances', then the span sub-components' in order along the girder.
    int cursor = 0;
    for (TCaBluePrintComponent* part : Pieces) {
        // The floors of one piece cover the same stretch of the girder, so each starts counting
        // again from here. Only the position reached on the last matched floor moves on to the
        // next piece. With 5 source spans and pieces of 2 and 3, the first takes children 0 and 1
        // on every matched floor and the second takes 2, 3 and 4.
        const int start = cursor;
        int last = cursor;
        for (TCaComponent* floor : part->GetFloorComponents()) {
            TCaComponent* from = floor ? Source.FindFloorComponentOverlapping(floor->GetFloorNo()) : nullptr;
            if (!from)
                continue;
            floor->GetParamList()->Assign(from->GetParamList());
            cursor = start;
            const auto takeChild = [&](TCaBaseComponent& Target) {
                // The position advances even when the source has no child there, which keeps later
                // spans in step with their place along the girder.
                if (cursor < from->GetChildCount())
                    Target.GetParamList()->Assign(from->GetChild(cursor)->GetParamList());
                ++cursor;
            };
            if (floor->GetChildCount() > 0) {
                for (int c = 0; c < floor->GetChildCount(); ++c)
                    takeChild(*floor->GetChild(c));
            } else {
                // A piece floor without span children stands for one span itself, so it takes the
                // parameters of one source child and uses up one position.
                takeChild(*floor);
            }
            last = cursor;
        }
        cursor = last;
    }
    // Span sections.
    cursor = 0;
    TCaSpanParameterizeShapeList* sections = Source.GetSpanShapeList();
    // Gives null past the end of the list or when the source has no list; the target section is
    // then left as it is.
    const auto sectionAt = [&](int Index) {
        return sections && Index < sections->GetCount() ? sections->GetShape(Index) : nullptr;
    };
    for (TCaBluePrintComponent* part : Pieces) {
        part->SetICSP(Source.GetICSP());
        TCaSpanParameterizeShapeList* own = part->GetSpanShapeList();
        TCaBaseParameterizeShape* section = part->GetParameterizeShape();
        // A piece with span sections takes the source's overall section for itself and one source
        // span section for each of its own. A piece without them takes a single span section as
        // its overall one and still counts as one span.
        if (own && own->GetCount() > 0) {
            if (section && Source.GetParameterizeShape())
                section->Assign(Source.GetParameterizeShape());
            for (int i = 0; i < own->GetCount(); ++i, ++cursor)
                if (TCaBaseParameterizeShape* from = sectionAt(cursor))
                    own->GetShape(i)->Assign(from);
        } else {
            if (TCaBaseParameterizeShape* from = sectionAt(cursor); from && section)
                section->Assign(from);
            ++cursor;
        }
    }
    // Span widths and offsets.
    cursor = 0;
    // The source spans are read through FGirder, so DoExecute must not clear it before this method
    // has run.
    TCaPrjCompSpanList* spans = FGirder->GetCurrentFloorSpanList();
    for (TCaBluePrintComponent* part : Pieces) {
        auto* shape = dynamic_cast<TCaDigitizerShape*>(part->GetAddedDigitizerShape());
        TCaPrjCompSpanList* partSpans = shape ? shape->GetCurrentFloorSpanList() : nullptr;
        for (int i = 0; partSpans && spans && i < partSpans->GetCount() && cursor < spans->GetCount(); ++i, ++cursor) {
            TCaPrjCompSpan& span = *partSpans->GetSpan(i);
            TCaPrjCompSpan& from = *spans->GetSpan(cursor);
            // The offsets have to be compared before the assignment below makes them equal; the
            // flag marks a piece whose own offset differed from the source's.
            if (span.GetSpanOffSetValue() != from.GetSpanOffSetValue())
                part->SetISOS(true);
            span.SetLineWidth(from.GetLineWidth());
            span.SetSpanOffSetValue(from.GetSpanOffSetValue());
        }
    }
    // In-situ labels in order along the girder; the collective one to every part.
    int index = 1;
    for (TCaBluePrintComponent* part : Pieces) {
        int lastCount = 1;
        for (TCaComponent* floor : part->GetFloorComponents()) {
            TCaGirderLableList* to = LabelsOf(floor);
            TCaGirderLableList* from =
                LabelsOf(floor ? Source.FindFloorComponentOverlapping(floor->GetFloorNo()) : nullptr);
            if (!to || !from || to->GetCount() == 0 || from->GetCount() == 0)
                break;
            to->GetLable(0)->Assign(from->GetLable(0));
            // Index is the source position of this piece's first span label. With 5 source spans
            // and pieces of 2 and 3, the first piece reads labels 1 and 2 and the second reads 3,
            // 4 and 5. The display name and span number of the piece are kept, as they belong to
            // its own numbering.
            for (int k = 1; k < to->GetCount() && index + k - 1 < from->GetCount(); ++k) {
                TCaGirderLable* label = to->GetLable(k);
                const std::string displayName = label->GetDisplayName();
                const std::string spanNo = label->GetSpanNo();
                label->Assign(from->GetLable(index + k - 1));
                label->SetDisplayName(displayName);
                label->SetSpanNo(spanNo);
            }
            lastCount = to->GetCount();
        }
        // The count includes the collective label, which uses up no span; a piece with no matched
        // labels leaves the position unchanged.
        index += lastCount - 1;
    }
}

bool TCaBreakGirderCommand::DoExecute()
{
    TCaBluePrint* sheet = GetMediator() ? GetMediator()->GetBluePrint() : nullptr;
    TCaBluePrintComponent* source = kvld::ComponentOf(FGirder);
    if (!FGirder || FChosen.empty() || !source || !sheet)
        return false;
    source->CopySectionsForEdit();
    std::vector<GPointF> points;
    double tolerance = 0;
    bool refused = false;
    const bool split = BreakPoints(points, tolerance);
    const std::vector<TCaBluePrintComponent*> pieces =
        split ? DrawPieces(points, tolerance, refused) : std::vector<TCaBluePrintComponent*>();
    // DrawPieces has already taken its pieces back and made the source current again, so there is
    // nothing left to hand out.
    if (refused)
        return false;
    if (pieces.empty()) {
        // The girder stays: it is linked again with whatever it touches.
        FGirder->SetTakesPartInIntersections(true);
        sheet->RebuildIntersections();
        return false;
    }
    // The source still lies on the sheet beneath its pieces. Taking it out before the rebuild
    // keeps it from being intersected along with them, while its data can still be read.
    FGirder->SetTakesPartInIntersections(false);
    sheet->RebuildIntersections();
    // Supports are settled first because HandOut goes by the number of spans each piece has.
    MatchSupports(*FGirder, pieces);
    HandOut(*source, pieces);
    for (TCaBluePrintComponent* part : pieces)
        SendManagerChangeNotify(part, cdUpward, kGeometryChanged);
    // FGirder and the seats in FChosen belong to the shape about to be removed, so both members
    // are emptied first and a local pointer carries it to the removal.
    TCaDigitizerShape* removed = FGirder;
    FGirder = nullptr;
    FChosen.clear();
    // The source's sheet component goes with its storey components, in this
    // step: nothing counts the girder the pieces replace.
    GetMediator()->RemovePlacedShape(*sheet, removed);
    GetMediator()->UpdateProjectViews();
    return false;
}
