// What the line-area graphic writes beside its band: the axis-offset hint of
// beams and walls, the component's name label (or a girder's span label), and
// the length labels of its pieces. The display settings come from the project
// at the root; nothing is drawn for another purpose or while the project's
// axis nets are being moved.
#include "BusiModel/LineArea/unCaShapeLineArea.h"

#include "BusiModel/Components/unCaCompSpan.h"
#include "BusiModel/Components/unCaComponentIntf.h"
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Components/unCaPrjCompSpan.h"
#include "BusiModel/Components/unCaShapeComponentAccess.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaMultiPolygonLine.h"
#include "BusiModel/Geometry/unCaMultiPolygonPoint.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/kvldPlanDraw.h"
#include "BusiModel/ParamShapes/unCaSpanPoint.h"
#include "BusiModel/Shapes/kvldGraphicVertices.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/kvldCanvas32.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr kvld::TColor32 kLengthGreen = 0xFF007F00;
constexpr int kHintTextSize = 10;
// The label font's red as the platform spells it: a label in red marks values
// changed by hand and is left to the component's own label.
constexpr kvld::TColor kPlatformRed = 0x0000FF;

// Anchors carry their angle in radians, while GetScreenAngle and the kvld drawing calls work in
// degrees, so these two helpers sit at each crossing between them.
double Radians(double Degrees) { return Degrees * std::numbers::pi / 180; }
double Degrees(double Radians) { return Radians * 180 / std::numbers::pi; }

// The point at half the length of the polyline, each segment taken with its
// ends in the label order (X ascending, then Y descending); false below two
// points or without length.
bool HalfWayPoint(const TArrayGPointF& Points, GPointF& At, GPointF& P0, GPointF& P1)
{
    double total = 0;
    for (std::size_t i = 1; i < Points.size(); ++i)
        total += std::hypot(Points[i].X - Points[i - 1].X, Points[i].Y - Points[i - 1].Y);
    // An empty or one-point list leaves total at 0, and coincident points do too, so the divisions
    // by length below never see a degenerate polyline.
    if (Points.size() < 2 || total <= 0)
        return false;
    const double half = total / 2;
    double walked = 0;
    for (std::size_t i = 1; i < Points.size(); ++i) {
        GPointF a = Points[i - 1];
        GPointF b = Points[i];
        TCaCompSpan::OrderEnds(a, b);
        const double length = std::hypot(b.X - a.X, b.Y - a.Y);
        // A repeated point gives a segment without direction; skipping it avoids a division by
        // zero and keeps it from becoming P0 and P1, from which callers take the label angle.
        if (length <= 0)
            continue;
        if (walked + length >= half) {
            // The point is found by stepping back from the segment's far end. For (0,0), (4,0),
            // (4,-6) the total is 10 and half is 5; the first segment brings walked to 4, the
            // second reaches 10, so back is 5 and At becomes (4,-1), one unit into the second
            // segment.
            const double back = walked + length - half;
            At = {b.X - (b.X - a.X) / length * back, b.Y - (b.Y - a.Y) / length * back};
            P0 = a;
            P1 = b;
            return true;
        }
        walked += length;
    }
    // The same lengths add up to total again, so with ordinary numbers the loop has already
    // returned; only coordinates that are not numbers fail every comparison and end here.
    return false;
}

TArrayGPointF LinePoints(const TCaMultiPolygonLine& Line)
{
    TArrayGPointF points;
    const TCaPointList& list = Line.GetPoints();
    for (int i = 0; i < list.GetCount(); ++i)
        points.push_back(list.GetPoint(i)->GetGPointF());
    return points;
}

} // namespace

// Null stands for every reason to stay silent: no point list, a root that is not a project, or
// axis nets on the move. Callers need only this one test.
ICaProject* TCaShapeLineArea::GetLabelProject()
{
    TCaPointList* points = GetPointList();
    auto* project = dynamic_cast<ICaProject*>(points ? points->GetRoot() : nullptr);
    return project && !project->IsMovingAxisNetList() ? project : nullptr;
}

// Beams count whatever their subclass; walls count except end columns and concealed columns, which
// are filed under the wall category; from foundation works only the foundation beam counts. The
// strings are compared byte for byte, so this source must keep the encoding the shape's category
// names use.
bool TCaShapeLineArea::IsBeamOrWallComponent()
{
    TCaDigitizerShape* shape = GetDigitizerShape();
    if (!shape)
        return false;
    const std::string category = shape->GetCompCategory();
    const std::string subClass = shape->GetCompSubClass();
    return category == "梁" || (category == "墙" && subClass != "端柱" && subClass != "暗柱") ||
           (category == "基础工程" && subClass == "基础梁");
}

// Puts the anchor at the second end of the cross segment through the half-way point, or on the
// line itself when no cross segment comes back. The angle is taken between image points, so it
// follows the line as displayed and not its model direction. On false the three outputs are left
// as they were.
bool TCaShapeLineArea::AnchorOnPiece(const TArrayGPointF& Points, double& X, double& Y, double& Angle)
{
    GPointF at, p0, p1;
    if (!HalfWayPoint(Points, at, p0, p1))
        return false;
    const TArrayGPointF cross = GetCrossSegment(GetLineWidth(), at, p0, p1);
    X = cross.size() > 1 ? cross[1].X : at.X;
    Y = cross.size() > 1 ? cross[1].Y : at.Y;
    const GPointF a = ModelToImagePoint(p0.X, p0.Y);
    const GPointF b = ModelToImagePoint(p1.X, p1.Y);
    Angle = Radians(kvld::GetScreenAngle({a.X, a.Y}, {b.X, b.Y}));
    return true;
}

// Chooses the line that carries the name label: the shape's own vertices when there are no
// polygons, else the span of the first marked polygon for girders, else the marked piece, else the
// first piece. X and Y come back in model coordinates and Angle in radians.
bool TCaShapeLineArea::GetLabelAnchor(double& X, double& Y, double& Angle)
{
    TCaMultiPolygonList* current = GetCurrentPolygonList();
    if (!current || current->GetCount() == 0)
        return AnchorOnPiece(GetVertexArray(false), X, Y, Angle);
    TCaMultiPolygon* marked = nullptr;
    for (int i = 0; i < current->GetCount() && !marked; ++i)
        if (current->GetPolygon(i)->GetMarked())
            marked = current->GetPolygon(i);
    TCaDigitizerShape* shape = GetDigitizerShape();
    const std::string subClass = shape ? shape->GetCompSubClass() : std::string();
    TCaFloorMultiPolygonList* list = GetFloorList();
    TCaFloorMultiPolygonItem* item = list ? list->GetCurrentItem() : nullptr;
    // Ring beams, lintels and copings belong to the beam category but are labelled by piece, as is
    // a beam whose marked polygon has no span.
    if (marked && item && shape && shape->GetCompCategory() == "梁" && subClass != "圈梁" && subClass != "过梁" &&
        subClass != "压顶")
        if (TCaPrjCompSpan* span = item->FindSpanByPolygonID(std::to_string(marked->GetID()))) {
            // The span's method takes the angle first, unlike the methods of this class. Its angle
            // is replaced below by one measured between image points, so that it agrees with what
            // AnchorOnPiece delivers.
            if (!span->GetLabelAnchor(Angle, X, Y))
                return false;
            GPointF a = span->GetStartPoint()->GetGPointF();
            GPointF b = span->GetEndPoint()->GetGPointF();
            TCaCompSpan::OrderEnds(a, b);
            const GPointF ia = ModelToImagePoint(a.X, a.Y), ib = ModelToImagePoint(b.X, b.Y);
            Angle = Radians(kvld::GetScreenAngle({ia.X, ia.Y}, {ib.X, ib.Y}));
            return true;
        }
    std::unique_ptr<TCaMultiPolygonLineList> lines = kvld::MakeObject<TCaMultiPolygonLineList>();
    BuildPieceLines(current, *lines);
    // A marked polygon without a line of its number gives no anchor at all; the label does not
    // fall back to the first piece. The line is looked up in the local list and so must not be
    // used after this method returns.
    TCaMultiPolygonLine* line = marked ? lines->FindByNumber(marked->GetID()) : lines->GetLine(0);
    return line && AnchorOnPiece(LinePoints(*line), X, Y, Angle);
}

// Without polygons the given line is ignored and the shape's own vertices decide, as in
// GetLabelAnchor.
bool TCaShapeLineArea::GetPieceLabelAnchorOf(double& X, double& Y, const TCaMultiPolygonLine& Line, double& Angle)
{
    TCaMultiPolygonList* current = GetCurrentPolygonList();
    if (!current || current->GetCount() == 0)
        return AnchorOnPiece(GetVertexArray(false), X, Y, Angle);
    return AnchorOnPiece(LinePoints(Line), X, Y, Angle);
}

void TCaShapeLineArea::DrawPXHint(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View)
{
    ICaProject* project = GetLabelProject();
    TCaPointList* points = GetPointList();
    // The zero test on FPXDistance also protects the division below.
    if (Plain || !project || !project->GetShowPxHint() || !IsBeamOrWallComponent() || !points ||
        points->GetCount() < 2 || !GetBluePrint() || !FBShowPXHint || FPXDistance == 0)
        return;
    const double w = GetLineWidth();
    // r tells how many times the offset fits into the width. With a width of 300, an offset of 150
    // gives 2 and no hint, and so does anything from about 149.3 to 150.7; an offset of 100 gives
    // 3.
    const double r = w / FPXDistance;
    if (std::abs(r - 2) < 0.01)
        return; // the axis runs through the middle of the band
    TArrayGPointF band;
    const GPointF p0 = points->GetPoint(0)->GetGPointF();
    const GPointF p1 = points->GetPoint(1)->GetGPointF();
    BuildOutline(GetBaseLineType(), band, p0.X, p0.Y, p1.X, p1.Y, w, w / 2);
    if (band.size() < 2)
        return;
    const GPointF& c0 = band[0];
    const GPointF& c1 = band[1];
    // Divides the line between the first two outline points at 1/r of its length, counted from c1.
    // With width 300 and offset 100, h lies a third of the way from c1 to c0, and the two
    // dimensions drawn below show the split of 1 to 2.
    const GPointF h{c1.X - (c1.X - c0.X) / r, c1.Y - (c1.Y - c0.Y) / r};
    const kvld::TTextFont font{GetFontName(), kHintTextSize, GetFontColor()};
    const GPointF ic0 = ModelToImagePoint(c0.X, c0.Y);
    const GPointF ic1 = ModelToImagePoint(c1.X, c1.Y);
    const GPointF ih = ModelToImagePoint(h.X, h.Y);
    DrawDimensionLine(Canvas, ic1, ih, GetSheetDistance(ic1, ih), font, View);
    DrawDimensionLine(Canvas, ih, ic0, GetSheetDistance(ih, ic0), font, View);
}

// Common gate of the label methods. Both outputs are overwritten even when the result is false.
// Callers use the shape without a null test of their own once this returns true, which rests on
// GetPrjComponentIntf yielding null for a null shape.
bool TCaShapeLineArea::CanDrawLabels(bool Plain, ICaPrjComponent*& Component, ICaProject*& Project)
{
    TCaDigitizerShape* shape = GetDigitizerShape();
    Project = GetLabelProject();
    Component = GetPrjComponentIntf(shape);
    return !Plain && Project && Component && GetBluePrint();
}

void TCaShapeLineArea::DrawLabels(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View)
{
    ICaPrjComponent* component = nullptr;
    ICaProject* project = nullptr;
    if (!CanDrawLabels(Plain, component, project))
        return;
    TCaDigitizerShape* shape = GetDigitizerShape();
    const bool selected = shape->GetSelected();
    const bool listed = project->IsLabelShown(shape->GetCompCategory(), shape->GetCompSubClass());
    // This call draws as well as answers, so it must run before the decision below. An unselected
    // shape gets the span label or, failing that, the name label; a selected one gets its name
    // label in addition to any span label, even if its category is not listed.
    const bool spanDrawn = DrawSpanLabels(Canvas, Plain, View);
    if (!(selected || listed) || (!selected && spanDrawn))
        return;
    std::string text;
    kvld::TTextFont font;
    int mode = 0;
    TCaPointList* points = GetPointList();
    if (!component->GetShapeLabel(GetBluePrint()->GetFloor(), text, font, mode) || !points || points->GetCount() < 2)
        return;
    double x = 0, y = 0, angle = 0;
    if (!GetLabelAnchor(x, y, angle))
        return;
    const double width = Canvas.MeasureText(text, font).Width;
    const GPointF at = ModelToScreen(x, y, View);
    // The leader is twice the text width plus 10, so a text 40 wide gets 90; the span label uses
    // the single width plus 10.
    kvld::DrawLeaderLabel(Canvas, {at.X, at.Y}, Degrees(angle), 2 * width + 10, font, text);
}

// Draws the label of the first span that has a text, a colour other than red and an anchor. False
// means nothing was drawn, which lets DrawLabels put the name label there instead, for instance
// when every span label is red.
bool TCaShapeLineArea::DrawSpanLabels(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View)
{
    ICaPrjComponent* component = nullptr;
    ICaProject* project = nullptr;
    if (!CanDrawLabels(Plain, component, project))
        return false;
    TCaDigitizerShape* shape = GetDigitizerShape();
    TCaFloorMultiPolygonList* list = GetFloorList();
    TCaFloorMultiPolygonItem* item = list ? list->GetCurrentItem() : nullptr;
    TCaPrjCompSpanList* spans = item ? item->GetSpanList() : nullptr;
    if (!spans || !project->IsLabelShown(shape->GetCompCategory(), shape->GetCompSubClass()))
        return false;
    for (int i = 0; i < spans->GetCount(); ++i) {
        TCaPrjCompSpan* span = spans->GetSpan(i);
        std::string text;
        kvld::TTextFont font;
        if (!span || !component->GetSpanLabel(GetBluePrint()->GetFloor(), span->GetCompID(), text, font) ||
            font.Color == kPlatformRed)
            continue;
        double angle = 0, x = 0, y = 0;
        if (!span->GetLabelAnchor(angle, x, y))
            continue;
        GPointF a = span->GetStartPoint()->GetGPointF();
        GPointF b = span->GetEndPoint()->GetGPointF();
        TCaCompSpan::OrderEnds(a, b);
        // Here the angle is measured between screen points and the one from the span's anchor is
        // not used; ordering the ends first makes the result independent of the direction in which
        // the span was drawn.
        const GPointF sa = ModelToScreen(a.X, a.Y, View), sb = ModelToScreen(b.X, b.Y, View);
        const GPointF at = ModelToScreen(x, y, View);
        const double width = Canvas.MeasureText(text, font).Width;
        kvld::DrawLeaderLabel(Canvas, {at.X, at.Y}, kvld::GetScreenAngle({sa.X, sa.Y}, {sb.X, sb.Y}), width + 10,
                              font, text);
        // One label stands for the girder.
        return true;
    }
    return false;
}

void TCaShapeLineArea::DrawPieceLengths(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View)
{
    ICaPrjComponent* component = nullptr;
    ICaProject* project = nullptr;
    TCaDigitizerShape* shape = GetDigitizerShape();
    // CanDrawLabels has to stay first: the tests after it dereference shape and project. A
    // selected shape shows its lengths even when the project setting is off, but one with an arc
    // never does.
    if (!CanDrawLabels(Plain, component, project) || (!shape->GetSelected() && !project->GetShowPieceLengths()) ||
        shape->HasArc())
        return;
    const std::string subClass = shape->GetCompSubClass();
    std::unique_ptr<TCaMultiPolygonLineList> lines = kvld::MakeObject<TCaMultiPolygonLineList>();
    // Railing panels, open drains, trenches and aprons have their pieces built from segments, the
    // other subclasses from the current polygons.
    if (subClass == "栏板" || subClass == "明沟" || subClass == "地沟" || subClass == "散水")
        BuildSegmentPieceLines(*lines);
    else
        BuildPieceLines(GetCurrentPolygonList(), *lines);
    const kvld::TTextFont font{"tohama", 12, kPlatformRed};
    for (int i = 0; i < lines->GetCount(); ++i) {
        TCaMultiPolygonLine* line = lines->GetLine(i);
        // Two points are the minimum for front() and back() below to be valid and to span a
        // length.
        if (!line || line->GetPointCount() < 2)
            continue;
        // The component is asked by CompID where the line has one, else by its number as text, so
        // a line numbered 7 without an id asks for "7".
        const std::string key = line->CompID.empty() ? std::to_string(line->Number) : line->CompID;
        std::string text = component->GetPieceLabel(GetBluePrint()->GetFloor(), key);
        if (text.empty())
            continue;
        if (line->Flag || subClass == "基础梁")
            text += kvld::FloatToStr(line->GetLengthInUnit("m")) + "m";
        double x = 0, y = 0, angle = 0;
        // Only the angle is used from here on; the leaders start at the ends of the piece and not
        // at its middle. A piece without an anchor is skipped whole.
        if (!GetPieceLabelAnchorOf(x, y, *line, angle))
            continue;
        const TArrayGPointF points = LinePoints(*line);
        GPointF first = points.front();
        GPointF last = points.back();
        TCaCompSpan::OrderEnds(first, last);
        const double length = Canvas.MeasureText(text, font).Width + 10;
        const double degrees = Degrees(angle);
        TArrayGPointF ends;
        // Both leaders get the same angle and length, and both feet are taken across the straight
        // line from first to last, so they run parallel even if the piece bends. The loop fills
        // ends in label order: ends[0] belongs to the end with the smaller X, and the text starts
        // there.
        for (const GPointF& end : {first, last}) {
            const TArrayGPointF cross = GetCrossSegment(GetLineWidth(), end, first, last);
            const GPointF foot = cross.size() > 1 ? cross[1] : end;
            const GPointF at = ModelToScreen(foot.X, foot.Y, View);
            const kvld::TGPointF tip = kvld::DrawLeader(Canvas, {at.X, at.Y}, degrees, length, kLengthGreen);
            ends.push_back({tip.X, tip.Y});
        }
        kvld::DrawArrowedLine(Canvas, {ends[0].X, ends[0].Y}, {ends[1].X, ends[1].Y}, kLengthGreen);
        kvld::DrawRotatedText(Canvas, ends[0].X, ends[0].Y, degrees, text);
    }
}
