/*
 * Merges two straight rectangular girders on the same or a parallel axis into the first one
 * picked. A left click chooses the girder of the current stage and a right click confirms it; the
 * number of stored points is the stage, 0 for the first girder and 1 for the second. DoExecute
 * checks the geometry, stretches the first girder over both, carries spans, supports, labels,
 * sub-components and sections across, then removes the second. The carrying steps share a list
 * with one text per merged span: "-1" for a span of the first girder, else the span's index in the
 * second.
 */
#include "BusiModel/Commands/Girders/unCaMergeGirdersCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/Girders/kvldGirderEditing.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/Framework/unImageFormIntf.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/kvldComponentInsertUndo.h"
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Components/unCaPrjCompSpan.h"
#include "BusiModel/Components/unCaSpanParameterizeShapeList.h"
#include "BusiModel/Components/unCaUpHoldSeat.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Geometry/unCaBaseShapeIntf.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/ParamShapes/unCaParameterizeShapeFactory.h"
#include "BusiModel/ParamShapes/unCaSpanPoint.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaIntersectShapeList.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>

KVLD_DEFINE_CLASS(TCaMergeGirdersCommand, TCaBaseDisposeCommand, &kvld::NewCommandObject<TCaMergeGirdersCommand>, {})

namespace {

constexpr int kGeometryChanged = 6;
constexpr double kTol = 0.001;
// Reach given to FindAt when a support of the second girder is carried over; a support already
// found there makes the carried one superfluous.
constexpr double kSupportNear = 400;
constexpr const char* kRectangleGirder = "TCaRectangleGirderParameterizeShape";
constexpr const char* kNotOnLine = "请选择与第一个梁平行(或位于同一直线上)相交的梁构件！";
constexpr const char* kFloorsDiffer = "当前图元其它楼层的跨信息与本楼层不一致，请重新选择！";
constexpr const char* kCrossing = "当前选择的梁存在多跨相交";

GPointF VertexOf(TCaDigitizerShape& Shape, int Index)
{
    const TCaPoint* point = Shape.GetPointList()->GetPoint(Index);
    return {point->GetX(), point->GetY()};
}

// The segment from the first to the last vertex.
GLineSeg LineOf(TCaDigitizerShape& Shape)
{
    // Vertices in between are ignored, and an empty point list gives a zero segment.
    const int count = Shape.GetPointList()->GetCount();
    return count > 0 ? GLineSeg{VertexOf(Shape, 0), VertexOf(Shape, count - 1)} : GLineSeg{};
}

bool Near(const GPointF& A, const GPointF& B, double Tol)
{
    return std::fabs(A.X - B.X) <= Tol && std::fabs(A.Y - B.Y) <= Tol;
}

GPointF StartOf(TCaPrjCompSpan& Span) { return {Span.GetStartPoint()->GetX(), Span.GetStartPoint()->GetY()}; }
GPointF EndOf(TCaPrjCompSpan& Span) { return {Span.GetEndPoint()->GetX(), Span.GetEndPoint()->GetY()}; }
// A missing span counts as length 0, so in DoExecute it allows no overlap beyond the tolerance.
double LengthOf(TCaPrjCompSpan* Span) { return Span ? GetPointDistance(StartOf(*Span), EndOf(*Span)) : 0; }

// Takes any index, so callers may pass count - 1 for an empty list: -1 gives nullptr, as does a
// null list.
TCaPrjCompSpan* SpanAt(TCaPrjCompSpanList* List, int Index)
{
    return List && Index >= 0 && Index < List->GetCount() ? List->GetSpan(Index) : nullptr;
}

TCaGirderLableList* LabelsOf(TCaBluePrintComponent& Component, const std::string& Floor)
{
    TCaComponent* floor = Component.FindFloorComponentOverlapping(Floor);
    return floor ? floor->GetGirderLableList() : nullptr;
}

// The section's "h" cut before its first "/".
void CutHeight(TCaBaseParameterizeShape* Shape)
{
    // Other kinds of section are left alone. With "h" as "600/400" the text becomes "600"; without
    // a slash it stays as it is.
    auto* listed = dynamic_cast<TCaListParameterizeShape*>(Shape);
    if (!listed)
        return;
    std::string h;
    listed->GetShapeParamList()->GetParamExprByCode("h", h);
    if (const std::size_t slash = h.find('/'); slash != std::string::npos)
        listed->GetShapeParamList()->SetParamExprByCode("h", h.substr(0, slash));
}

std::unique_ptr<TCaBaseParameterizeShape> CopyOfShape(TCaBaseParameterizeShape* Shape)
{
    if (!Shape)
        return nullptr;
    // The copy is created by class name so that it has the same concrete type as the source. The
    // factory may give nothing, so callers must test the result.
    std::unique_ptr<TCaBaseParameterizeShape> copy = GetParameterizeShapeFactory().CreateShape(Shape->ClassName());
    if (copy)
        copy->Assign(Shape);
    return copy;
}

} // namespace

// ---- State -------------------------------------------------------------------------------

void TCaMergeGirdersCommand::ClearGirders()
{
    // Clears the selection of the whole sheet, not just of the two girders, and only when a
    // mediator with a sheet is there. The girder pointers are borrowed, so they are simply
    // dropped.
    if (TCaBluePrint* sheet = GetMediator() ? GetMediator()->GetBluePrint() : nullptr)
        sheet->UnselectAllShapes();
    FFirst = nullptr;
    FSecond = nullptr;
}

bool TCaMergeGirdersCommand::DoStart()
{
    const bool started = TCaBaseDisposeCommand::DoStart();
    // A list that is already filled is kept; the defaults apply only to an empty one.
    if (FSubClasses.empty())
        FSubClasses = {"基础梁", "框架梁", "非框架梁", "屋面框架梁", "独立梁"};
    ClearGirders();
    FError.clear();
    return started;
}

bool TCaMergeGirdersCommand::DoFinish()
{
    FError.clear();
    ClearGirders();
    return TCaBaseDisposeCommand::DoFinish();
}

bool TCaMergeGirdersCommand::DoReset()
{
    const bool reset = TCaBaseDisposeCommand::DoReset();
    // Back at the first stage, still running.
    SetState(1);
    FError.clear();
    ClearGirders();
    return reset;
}

// The text depends on the stage and on whether that stage has a girder yet. With one point stored
// and no second girder it reads "鼠标左键选择要合并的第二根梁，右键或Esc取消".
void TCaMergeGirdersCommand::GetHint(std::string& Hint)
{
    const bool second = GetPoints().GetCount() > 0;
    const bool chosen = second ? FSecond != nullptr : FFirst != nullptr;
    Hint = "鼠标左键选择要合并的";
    Hint += second ? "第二根梁" : "第一根梁";
    Hint += chosen ? "，右键确定或Esc取消" : "，右键或Esc取消";
}

void TCaMergeGirdersCommand::RefreshView()
{
    if (GetImageForm())
        GetImageForm()->RefreshAll();
}

// Field is a reference to FFirst or FSecond, so the stage's girder and its highlight change
// together. Passing nullptr clears the stage, and passing the girder it already holds leaves it
// selected.
void TCaMergeGirdersCommand::SetStageGirder(TCaDigitizerShape*& Field, TCaDigitizerShape* Shape)
{
    if (Field && Field != Shape)
        Field->SetSelected(false);
    Field = Shape;
    if (Shape)
        Shape->SetSelected(true);
}

// ---- Picking -----------------------------------------------------------------------------

TCaDigitizerShape* TCaMergeGirdersCommand::TakeShapeAt(const GPointF& Point)
{
    TCaBluePrint& sheet = *GetMediator()->GetBluePrint();
    // From the second stage on FFirst must be set; MouseUp adds the point that opens this stage
    // only after a first girder was chosen.
    const bool second = GetPoints().GetCount() == 1;
    bool anyOnSheet = false;
    bool arcFlag = false;
    bool subClassFlag = false;
    TCaDigitizerShape* taken = nullptr;
    // The first shape that passes all tests wins. The flags remember why others were passed over,
    // and matter only when none is taken.
    for (TCaDigitizerShape* shape : kvld::PlacedShapesAt(sheet, Point)) {
        if (!kvld::SheetHolds(sheet, shape))
            continue;
        // Set before the tests below, so a click on an unsuitable shape keeps the girder chosen so
        // far, while a click on an empty place clears it.
        anyOnSheet = true;
        const std::string subClass = shape->GetCompSubClass();
        if (!second) {
            if (std::find(FSubClasses.begin(), FSubClasses.end(), subClass) == FSubClasses.end())
                continue;
        } else {
            const std::string firstSubClass = FFirst->GetCompSubClass();
            if (!kvld::SameText(subClass, firstSubClass)) {
                subClassFlag = true;
                continue;
            }
            TCaBluePrintComponent* a = kvld::ComponentOf(FFirst);
            TCaBluePrintComponent* b = kvld::ComponentOf(shape);
            // Foundation girders must also agree in the parameter "类别"; a shape without a
            // component counts as different.
            if (firstSubClass == "基础梁" &&
                (!a || !b ||
                 !kvld::SameText(a->GetParamList()->GetParamResultByCode("类别"),
                                 b->GetParamList()->GetParamResultByCode("类别")))) {
                subClassFlag = true;
                continue;
            }
        }
        if (shape->HasArc()) {
            arcFlag = true;
            continue;
        }
        taken = shape;
        break;
    }
    if (!taken) {
        // When both reasons occurred under the same click, only the arc message is shown. At the
        // first stage a shape of another sub-class is passed over without any message.
        if (arcFlag)
            kvld::ShowInformation("暂不支持弧形梁合并，请重新选择！");
        else if (subClassFlag)
            kvld::ShowInformation("请选中相同小类的梁进行合并！");
        if (!anyOnSheet) {
            SetStageGirder(second ? FSecond : FFirst, nullptr);
            RefreshView();
        }
        return nullptr;
    }
    TCaBluePrintComponent* component = kvld::ComponentOf(taken);
    TCaBaseParameterizeShape* section = component ? component->GetParameterizeShape() : nullptr;
    if (!section)
        return nullptr;
    // Tested only on the shape taken: a girder of another section ends the pick, and shapes lying
    // beneath it are not tried.
    if (std::string_view(section->ClassName()) != kRectangleGirder) {
        kvld::ShowInformation("请选择相交的矩形梁！");
        return nullptr;
    }
    return taken;
}

// Shows the reason for a refusal itself, so the caller only has to leave its field unchanged. The
// checks use the spans of the current floor; MouseUp separately makes sure that the other floors
// agree with them.
bool TCaMergeGirdersCommand::ValidateSecond(TCaDigitizerShape& Shape)
{
    const auto refuse = [](const char* Text) {
        kvld::ShowInformation(Text);
        return false;
    };
    if (&Shape == FFirst)
        return refuse("请选择不同的梁构件！");
    // The second girder must be among the shapes recorded as intersecting the first, so two
    // girders on one line that do not meet are refused.
    if (!FFirst || !FFirst->GetIntersectShapes() || FFirst->GetIntersectShapes()->IndexOfShape(&Shape) < 0)
        return refuse(kNotOnLine);
    const GLineSeg line = LineOf(*FFirst);
    const bool foundation = FFirst->GetCompSubClass() == "基础梁";
    TCaPrjCompSpanList* spans = Shape.GetCurrentFloorSpanList();
    for (int i = 0; spans && i < spans->GetCount(); ++i) {
        TCaPrjCompSpan& span = *spans->GetSpan(i);
        GLineSeg offset;
        span.GetOffsetSpanLine(offset);
        const double distance = GetPointLineDistance(offset.P0, line);
        // The direction is checked on the first span only, while the sideways distance below is
        // checked for each span.
        if (i == 0) {
            const bool parallel = IsSegmentsParallel(offset, line, kTol);
            // Foundation girders must share the centre line within 0.001. Other girders may lie
            // beside it, as far as the half-width test below allows.
            if (foundation && !(parallel && distance <= kTol))
                return refuse("请选择中心线位于同一直线上的基础梁进行合并！");
            if (!parallel)
                return refuse(kNotOnLine);
        }
        // The first girder's axis has to run within the width of the span: a span 300 wide may lie
        // up to 150 off it, plus the tolerance.
        if (distance > span.GetLineWidth() / 2 + kTol)
            return refuse("当前梁某跨对于第一条梁的偏移不合法，请重新选择！");
    }
    return true;
}

void TCaMergeGirdersCommand::MouseDown(TCaMouseButton Button, int, int X, int Y, TCaImagePoint ImagePoint)
{
    TCaBluePrint* sheet = nullptr;
    GPointF point;
    if (Button == TCaMouseButton::Middle)
        FRight = {X, Y};
    if (!kvld::GirderClick(GetMediator(), Button, X, Y, ImagePoint, FRight, sheet, point))
        return;
    const int picks = GetPoints().GetCount();
    // No stage exists beyond the second, so further clicks change nothing.
    if (picks > 1)
        return;
    TCaDigitizerShape* shape = TakeShapeAt(point);
    if (!shape)
        return;
    // A refused candidate leaves an earlier choice of the second girder in place.
    if (picks == 0)
        SetStageGirder(FFirst, shape);
    else if (ValidateSecond(*shape))
        SetStageGirder(FSecond, shape);
}

void TCaMergeGirdersCommand::MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    // Confirms only with the right button, and only when the release matches the position kept in
    // FRight.
    if (Button != TCaMouseButton::Right || !FRight.At(X, Y))
        return;
    const int picks = GetPoints().GetCount();
    // A reference, so that clearing the girder below empties the right stage's field.
    TCaDigitizerShape*& girder = picks == 0 ? FFirst : FSecond;
    if (picks > 1)
        return;
    // A right click with nothing chosen at the current stage ends the command.
    if (!girder) {
        Finish();
        return;
    }
    // The picks are checked against the current floor's spans only, yet the merge changes other
    // floors too, so a girder whose floors differ cannot be judged by them.
    if (!girder->SpanListsAgreeOnAllFloors()) {
        kvld::ShowInformation(kFloorsDiffer);
        SetStageGirder(girder, nullptr);
        return;
    }
    if (picks == 0) {
        // The added point moves the command to the second stage; FFirst stays selected.
        AddPoint(Shift, X, Y, ImagePoint);
        RefreshView();
        return;
    }
    if (!kvld::ConfirmInView(GetImageForm(), "合并后梁信息以第一根梁为准，是否合并当前选择的梁？")) {
        Finish();
        return;
    }
    // The message is built before Reset, since DoReset clears FError.
    if (Execute())
        kvld::ShowInformation("合并成功！");
    else
        kvld::ShowInformation(FError.empty() ? std::string("合并失败！") : FError + "，合并失败！");
    Reset();
    RefreshView();
}

// ---- Merging -----------------------------------------------------------------------------

GPointF TCaMergeGirdersCommand::Foot(const GPointF& Point) const { return GetPerpendicularFoot(Point, FLine); }

// Re-expresses the offset of a span from the second girder against the first girder's axis, so
// FLine must be set. With width 300, a line on the axis gives 150; lying 50 above it in Y gives
// 150 - 50 = 100, and 50 below gives 200. X decides only when the Y difference is within
// tolerance, as with a vertical axis.
double TCaMergeGirdersCommand::CopiedSpanOffset(TCaPrjCompSpan& Source) const
{
    GLineSeg offset;
    Source.GetOffsetSpanLine(offset);
    const GPointF p = offset.P0;
    const GPointF f = Foot(p);
    const double d = GetPointDistance(p, f);
    const double half = Source.GetLineWidth() / 2;
    double value = half;
    if (d > kTol) {
        if (p.Y - f.Y > kTol)
            value = half - d;
        else if (f.Y - p.Y > kTol)
            value = half + d;
        else if (p.X - f.X > kTol)
            value = half - d;
        else if (f.X - p.X > kTol)
            value = half + d;
    }
    // Rounding residue is turned into a plain 0, as when the line lies exactly half the width off
    // the axis.
    return std::fabs(value) < 1e-5 ? 0 : value;
}

// Changes only Target; Source is read and copied from. Sources ends with one entry for each span
// of Target, in the same order, which the section and sub-component steps rely on. FLine and
// FFirstFirst must be set beforehand.
void TCaMergeGirdersCommand::MergeSpans(TCaFloorMultiPolygonItem& Target, TCaFloorMultiPolygonItem& Source,
                                        std::vector<std::string>& Sources)
{
    TCaPrjCompSpanList& spans = *Target.GetSpanList();
    TCaPrjCompSpanList& others = *Source.GetSpanList();
    Sources.assign(static_cast<std::size_t>(spans.GetCount()), "-1");
    const auto copyOf = [&](TCaPrjCompSpan& From) {
        std::unique_ptr<TCaPrjCompSpan> copy = kvld::MakeObject<TCaPrjCompSpan>();
        copy->Assign(&From);
        // Both ends are projected onto the first girder's axis, so spans of a girder lying beside
        // it come into line with the others.
        const GPointF start = Foot(StartOf(From));
        const GPointF end = Foot(EndOf(From));
        copy->SetStartPoint(start.X, start.Y);
        copy->SetEndPoint(end.X, end.Y);
        copy->SetLineWidth(From.GetLineWidth());
        copy->SetSpanOffSetValue(CopiedSpanOffset(From));
        copy->SetOwner(&spans);
        // Marks the span as carried over; MergeLabels tells the copies by this value and then
        // clears it.
        copy->SetBPCompID("-1");
        return copy;
    };
    const auto coincide = [](TCaPrjCompSpan& A, TCaPrjCompSpan& B) {
        return Near(StartOf(A), StartOf(B), kTol) && Near(EndOf(A), EndOf(B), kTol);
    };
    const int count = others.GetCount();
    if (FFirstFirst) {
        TCaPrjCompSpan* a = SpanAt(&spans, spans.GetCount() - 1);
        TCaPrjCompSpan* b = SpanAt(&others, 0);
        // Without a support on either side of the joint the two meeting spans become one. With 2
        // own spans and 3 carried ones the result is 4, and Sources reads "-1", "-1", "1", "2":
        // carried span 0 has gone into the last own span.
        const bool fuse = a && b && !a->GetEndUpHoldSeat() && !b->GetStartUpHoldSeat();
        if (fuse) {
            const GPointF end = Foot(EndOf(*b));
            a->SetEndPoint(end.X, end.Y);
        }
        for (int j = fuse ? 1 : 0; j < count; ++j) {
            std::unique_ptr<TCaPrjCompSpan> copy = copyOf(*others.GetSpan(j));
            if (!fuse && j == 0 && a) {
                // With a support at the joint both spans stay, but a carried span that repeats the
                // last own one is left out.
                if (coincide(*copy, *a))
                    continue;
                // Removes an overlap at the joint: if the own span runs from 0 to 6000 and the
                // copy from 5800 to 12000, the copy is made to start at 6000.
                if (IsPointOnSegment({StartOf(*a), EndOf(*a)}, StartOf(*copy), kTol, kTol))
                    copy->SetStartPoint(a->GetEndPoint()->GetX(), a->GetEndPoint()->GetY());
            }
            spans.Add(copy.release());
            Sources.push_back(std::to_string(j));
        }
    } else {
        // The mirrored case: the second girder lies ahead, so its last span meets the first own
        // span.
        TCaPrjCompSpan* a = SpanAt(&spans, 0);
        TCaPrjCompSpan* b = SpanAt(&others, count - 1);
        const bool fuse = a && b && !a->GetStartUpHoldSeat() && !b->GetEndUpHoldSeat();
        if (fuse) {
            const GPointF start = Foot(StartOf(*b));
            a->SetStartPoint(start.X, start.Y);
        }
        // Goes backwards because each copy is inserted at the front, which keeps the original
        // order. With 3 carried and 2 own spans and no fusing, Sources becomes "0", "1", "2",
        // "-1", "-1".
        for (int j = fuse ? count - 2 : count - 1; j >= 0; --j) {
            std::unique_ptr<TCaPrjCompSpan> copy = copyOf(*others.GetSpan(j));
            if (!fuse && j == count - 1 && a) {
                if (coincide(*copy, *a))
                    continue;
                if (IsPointOnSegment({StartOf(*a), EndOf(*a)}, EndOf(*copy), kTol, kTol))
                    copy->SetEndPoint(a->GetStartPoint()->GetX(), a->GetStartPoint()->GetY());
            }
            spans.Insert(0, copy.release());
            Sources.insert(Sources.begin(), std::to_string(j));
        }
    }
    TCaUpHoldSeatList& supports = *Target.GetUpHoldList();
    TCaUpHoldSeatList& carried = *Source.GetUpHoldList();
    for (int i = 0; i < carried.GetCount(); ++i) {
        TCaUpHoldSeat* seat = carried.GetSeat(i);
        const GPointF foot = Foot({seat->GetPoint()->GetX(), seat->GetPoint()->GetY()});
        // A support shared by both girders at the joint would otherwise be listed twice.
        if (supports.FindAt(foot.X, foot.Y, kSupportNear))
            continue;
        std::unique_ptr<TCaUpHoldSeat> copy = kvld::MakeObject<TCaUpHoldSeat>();
        copy->Assign(seat);
        copy->SetShapeIDPath(seat->GetShapeIDPath());
        copy->SetOwner(&supports);
        // release() empties the smart pointer, so the plain pointer is kept for setting the
        // projected position once the support is in the list.
        TCaUpHoldSeat* added = copy.get();
        supports.Add(copy.release());
        added->SetPoint(foot.X, foot.Y);
    }
}

// Makes one label per merged span and renumbers spans and labels from the start of the merged
// girder. It needs the marks left by MergeSpans and the old span IDs, so it must run after that
// method and before anything else renumbers the spans.
void TCaMergeGirdersCommand::MergeLabels(TCaFloorMultiPolygonItem& Target, TCaFloorMultiPolygonItem& Source,
                                         TCaBluePrintComponent& First, TCaBluePrintComponent& Second)
{
    TCaGirderLableList* own = LabelsOf(First, Target.GetFloorNo());
    TCaGirderLableList* carried = LabelsOf(Second, Source.GetFloorNo());
    TCaPrjCompSpanList& spans = *Target.GetSpanList();
    TCaPrjCompSpanList& others = *Source.GetSpanList();
    // New labels wait here until all old ones have been looked up. If two spans were put in front,
    // the first own span would still search for "1", and would find the new label of the first
    // carried span.
    std::vector<std::unique_ptr<TCaGirderLable>> made;
    for (int i = 0; i < spans.GetCount(); ++i) {
        TCaPrjCompSpan& span = *spans.GetSpan(i);
        std::unique_ptr<TCaGirderLable> label = kvld::MakeObject<TCaGirderLable>();
        label->SetIsIn_SituLabel(true);
        if (span.GetBPCompID() != "-1") {
            // The old ID is 0-based and the label number 1-based: ID 0 belongs to label "1".
            if (TCaGirderLable* old = own ? own->FindBySpanNo(std::to_string(span.GetIDValue() + 1)) : nullptr) {
                label->Assign(old);
                own->Remove(old);
            }
        } else {
            span.SetBPCompID("");
            for (int j = 0; j < others.GetCount(); ++j) {
                TCaPrjCompSpan& other = *others.GetSpan(j);
                // A copy does not hold its index in the second girder, so its origin is found
                // again by comparing projected ends, within 0.01 on each axis.
                if (!Near(Foot(StartOf(other)), StartOf(span), 0.01) || !Near(Foot(EndOf(other)), EndOf(span), 0.01))
                    continue;
                if (TCaGirderLable* from =
                        carried ? carried->FindBySpanNo(std::to_string(other.GetIDValue() + 1)) : nullptr)
                    label->Assign(from);
                break;
            }
        }
        // Overwritten only now, after the old ID has served to find the label.
        span.SetID(i);
        label->SetSpanNo(std::to_string(i + 1));
        made.push_back(std::move(label));
    }
    for (std::unique_ptr<TCaGirderLable>& label : made)
        if (own) {
            label->SetOwner(own);
            own->Add(label.release());
        }
}

// Gives each carried span a sub-component under the floor instance of the first girder, and
// creates one for an own span that has none at its position.
void TCaMergeGirdersCommand::MergeSpanComponents(TCaFloorMultiPolygonItem& Target, TCaFloorMultiPolygonItem& Source,
                                                  TCaBluePrintComponent& First, const std::vector<std::string>& Sources)
{
    TCaPrjCompSpanList& spans = *Target.GetSpanList();
    // Without exactly one source per span the positions would not match, so nothing is changed.
    if (static_cast<int>(Sources.size()) != spans.GetCount())
        return;
    TCaComponent* floor = First.FindFloorComponentOverlapping(Target.GetFloorNo());
    if (!floor)
        return;
    TCaPrjCompSpanList& carried = *Source.GetSpanList();
    for (int i = 0; i < spans.GetCount(); ++i) {
        const std::string& from = Sources[static_cast<std::size_t>(i)];
        // A span of the first girder keeps the sub-component it has.
        if (from == "-1" && floor->GetChild(i))
            continue;
        std::unique_ptr<TCaComponent> sub = kvld::MakeObject<TCaComponent>();
        sub->SetOwner(floor);
        // The base data comes from the first girder's floor instance; only the parameters are
        // replaced below by those of the carried span.
        sub->AssignWithoutChildren(floor);
        sub->ClearChildren();
        sub->SetIsMultiPolygonSub(true);
        sub->SetIsMultiPolygonMaster(false);
        // The copy carries the floor instance's polygon: it stands for span
        // i, whose labels are numbered by it.
        sub->SetPolygonID(i);
        if (from != "-1") {
            // The source text is the index in the second girder's span list, as MergeSpans wrote
            // it.
            const int index = std::stoi(from);
            auto* source = index < carried.GetCount()
                               ? dynamic_cast<TCaBaseComponent*>(carried.GetSpan(index)->GetSpanComponent())
                               : nullptr;
            if (source && source->GetParamList())
                sub->GetParamList()->Assign(source->GetParamList());
        }
        // Inserting takes the floor instance as owner again, which draws the
        // ID the span must name.
        TCaComponent& inserted = *sub;
        // The position is limited to the end of the list: for span 3 with a single child present,
        // the new one goes to position 1.
        floor->InsertChild(std::min(i, floor->GetChildCount()), sub.release());
        // The floor instance lies outside the pages: the merge's undo takes
        // the sub-component out again and its redo puts it back.
        kvld::KeepInsertedForUndo(inserted);
        spans.GetSpan(i)->SetCompID(inserted.GetID());
    }
}

// Keeps the section list parallel to the merged spans. Carried sections are inserted at their
// span's position and push the first girder's entries along: with sources "0", "1", "-1" and one
// own section, that section ends at index 2.
void TCaMergeGirdersCommand::MergeSpanSections(TCaBluePrintComponent& First, TCaBluePrintComponent& Second,
                                               const std::vector<std::string>& Sources)
{
    TCaBaseParameterizeShape* own = First.GetParameterizeShape();
    TCaSpanParameterizeShapeList* list = First.GetSpanShapeList();
    if (!own || !list)
        return;
    const auto insertCopy = [&](int Index, TCaBaseParameterizeShape* From) {
        std::unique_ptr<TCaBaseParameterizeShape> copy = CopyOfShape(From);
        if (!copy)
            return;
        copy->SetOwner(list);
        list->Insert(std::min(Index, list->GetCount()), copy.release());
    };
    // A girder without sections per span gets its own section as the first entry. The height is
    // cut on the section itself before copying, so both hold the shortened text.
    if (list->GetCount() == 0) {
        CutHeight(own);
        insertCopy(0, own);
    }
    TCaSpanParameterizeShapeList* carried = Second.GetSpanShapeList();
    const int count = static_cast<int>(Sources.size());
    for (int i = 0; i < count; ++i) {
        if (Sources[static_cast<std::size_t>(i)] == "-1") {
            // An entry already at this position is kept; the first girder's section only fills the
            // list where it is too short.
            if (i >= list->GetCount())
                insertCopy(i, own);
            continue;
        }
        const int index = std::stoi(Sources[static_cast<std::size_t>(i)]);
        // Tried in order: the carried span's own section, the second girder's general section,
        // then the first girder's.
        TCaBaseParameterizeShape* from = carried && index < carried->GetCount() ? carried->GetShape(index) : nullptr;
        if (!from)
            from = Second.GetParameterizeShape();
        if (!from)
            from = own;
        insertCopy(i, from);
    }
    // Only inner spans are cut, so the first and last keep a height with a slash: with 4 spans,
    // indexes 1 and 2 are changed.
    for (int i = 1; i + 1 < count && i < list->GetCount(); ++i)
        CutHeight(list->GetShape(i));
}

// All refusals come before the first edit, so a false result leaves both girders as they were.
// FError is set only for crossings over several spans; MouseUp shows a general text when it is
// empty.
bool TCaMergeGirdersCommand::DoExecute()
{
    FError.clear();
    TCaBluePrint* sheet = GetMediator() ? GetMediator()->GetBluePrint() : nullptr;
    TCaBluePrintComponent* first = kvld::ComponentOf(FFirst);
    TCaBluePrintComponent* second = kvld::ComponentOf(FSecond);
    if (!sheet || !first || !second || FFirst->GetPointList()->GetCount() < 2 ||
        FSecond->GetPointList()->GetCount() < 2)
        return false;
    const GLineSeg a = LineOf(*FFirst);
    const GLineSeg b = LineOf(*FSecond);
    // The four ends ordered along the first girder's direction.
    const int direction = GetSegmentDirection(a.P0.X, a.P0.Y, a.P1.X, a.P1.Y);
    // After sorting, ends 0 and 3 bound the merged girder, and ends 1 and 2 bound the joint.
    // Girders from 0 to 6000 and from 5800 to 12000 give 0, 5800, 6000, 12000.
    std::array<GPointF, 4> ends = {a.P0, a.P1, b.P0, b.P1};
    for (std::size_t i = 1; i < ends.size(); ++i)
        for (std::size_t j = i; j > 0 && CompareAlongDirection(direction, ends[j].X, ends[j].Y, ends[j - 1].X,
                                                               ends[j - 1].Y, 0.01) < 0;
             --j)
            std::swap(ends[j], ends[j - 1]);
    const auto isEndsOf = [&](const GLineSeg& Line) {
        return (IsSamePoint(ends[1], Line.P0) && IsSamePoint(ends[2], Line.P1)) ||
               (IsSamePoint(ends[1], Line.P1) && IsSamePoint(ends[2], Line.P0));
    };
    // If the two middle ends belong to the same girder, it lies inside the other: 3000 to 6000
    // within 0 to 10000. There is then no joint at an end to merge at.
    if (isEndsOf(a) || isEndsOf(b)) {
        FError = kCrossing;
        return false;
    }
    // Tells whether the first girder holds the leading end, which decides on which side the second
    // girder's spans are added.
    FFirstFirst = Near(ends[0], a.P0, kTol) || Near(ends[0], a.P1, kTol);
    FLine = a;
    TCaPrjCompSpanList* ownSpans = FFirst->GetCurrentFloorSpanList();
    TCaPrjCompSpanList* carriedSpans = FSecond->GetCurrentFloorSpanList();
    const int ownCount = ownSpans ? ownSpans->GetCount() : 0;
    const int carriedCount = carriedSpans ? carriedSpans->GetCount() : 0;
    // The two spans facing each other at the joint: the last of the leading girder and the first
    // of the other.
    TCaPrjCompSpan* jointA = FFirstFirst ? SpanAt(ownSpans, ownCount - 1) : SpanAt(carriedSpans, carriedCount - 1);
    TCaPrjCompSpan* jointB = FFirstFirst ? SpanAt(carriedSpans, 0) : SpanAt(ownSpans, 0);
    // Measured along the axis. With the middle ends at 5800 and 6000 it is 200, which must fit
    // within both joint spans; a longer stretch would reach over several spans.
    const double overlap = GetPointDistance(Foot(ends[1]), Foot(ends[2]));
    if (overlap > LengthOf(jointA) + kTol || overlap > LengthOf(jointB) + kTol) {
        FError = kCrossing;
        return false;
    }

    first->CopySectionsForEdit();
    second->CopySectionsForEdit();
    // The first girder reaches over both.
    const GPointF start = Foot(ends[0]);
    const GPointF end = Foot(ends[3]);
    TCaPointList& vertices = *FFirst->GetPointList();
    vertices.GetPoint(0)->SetXY(start.X, start.Y);
    vertices.GetPoint(vertices.GetCount() - 1)->SetXY(end.X, end.Y);
    FLine = {start, end};

    TCaFloorMultiPolygonList* ownFloors = FFirst->GetFloorMultiPolygonList();
    TCaFloorMultiPolygonList* carriedFloors = FSecond->GetFloorMultiPolygonList();
    TCaFloorMultiPolygonItem* ownCurrent = ownFloors ? ownFloors->GetCurrentItem() : nullptr;
    TCaFloorMultiPolygonItem* carriedCurrent = carriedFloors ? carriedFloors->GetCurrentItem() : nullptr;
    // Stays empty when either girder has no current floor item; MergeSpanSections then only makes
    // sure that the first girder's list holds a section.
    std::vector<std::string> sources;
    if (ownCurrent && carriedCurrent) {
        MergeSpans(*ownCurrent, *carriedCurrent, sources);
        MergeLabels(*ownCurrent, *carriedCurrent, *first, *second);
        MergeSpanComponents(*ownCurrent, *carriedCurrent, *first, sources);
    }
    // Done once, from the current floor's sources: the section list belongs to the sheet
    // component, not to a floor, so repeating it in the loop below would insert the carried
    // sections again.
    MergeSpanSections(*first, *second, sources);
    if (first->GetIfChangeChildParamShape())
        first->SetICSP(true);
    for (int i = 0; ownFloors && carriedFloors && i < ownFloors->GetCount(); ++i) {
        TCaFloorMultiPolygonItem* item = ownFloors->GetFloorItem(i);
        // The current item is passed over because it is already merged, and a second pass would
        // add the spans twice. A floor that the second girder lacks keeps the spans it has.
        TCaFloorMultiPolygonItem* other = item && item != ownCurrent ? carriedFloors->FindByFloor(item->GetFloorNo())
                                                                      : nullptr;
        if (!other)
            continue;
        std::vector<std::string> floorSources;
        MergeSpans(*item, *other, floorSources);
        MergeLabels(*item, *other, *first, *second);
        MergeSpanComponents(*item, *other, *first, floorSources);
    }
    bool edited = false;
    if (TCaPrjCompSpanList* spans = FFirst->GetCurrentFloorSpanList(); spans && spans->GetCount() > 1) {
        TCaPrjCompSpan& front = *spans->GetSpan(0);
        for (int i = 1; i < spans->GetCount() && !edited; ++i) {
            TCaPrjCompSpan& span = *spans->GetSpan(i);
            // A single span differing from the first by more than 0.001 is enough, as when a
            // girder 300 wide takes over a span 250 wide. With one span the flag stays false.
            edited = std::fabs(span.GetLineWidth() - front.GetLineWidth()) > kTol ||
                     std::fabs(span.GetSpanOffSetValue() - front.GetSpanOffSetValue()) > kTol;
        }
    }
    first->SetIURE(edited);
    const std::string subClass = first->GetCompSubClass();
    if (subClass == "框架梁" || subClass == "屋面框架梁")
        kvld::ClearLabelsAdditionalSteel(*first);

    // The pointer is kept because the next call clears FSecond. Doing that before the removal
    // leaves no stage field or selection on a shape that has left the sheet.
    TCaDigitizerShape* removed = FSecond;
    SetStageGirder(FSecond, nullptr);
    // The second girder's sheet component goes with its storey components,
    // in this step: nothing counts it beside the merged girder.
    GetMediator()->RemovePlacedShape(*sheet, removed);
    if (auto* section = dynamic_cast<TCaSectionShape*>(FFirst->GetSectionShapeObject()))
        section->SyncFillUpPoints();
    // Runs after the end vertices and spans have their final values, and before observers are told
    // of the change.
    FFirst->RebuildPolygons();
    // Without a project the merge still counts as done; only recalculation and notification are
    // left out.
    if (TCaProject* project = TCaBaseImageMediator::GetProject()) {
        SendManagerChangeNotify(FFirst, cdUpward, kGeometryChanged);
        project->Calculate();
        project->NotifyObservers(this);
    }
    return true;
}
