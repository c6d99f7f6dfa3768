/*
 * Turns drawing entities into edge segments, pairs of edges into spans, and a beam's spans into
 * its axis ends and outline. An entity's end points are put in a fixed lower-to-upper order and
 * converted to model points as they are set, so the translation must be in place before a line is
 * filled. Spans and beam axes are then worked out in model points, while the outline is built from
 * the drawing points of the reference span's edges and needs the beam's drawing ends set first.
 * The plain routines at the end measure texts, boxes and distances and keep no state between
 * calls.
 */
#include "BusiModel/CadRecognition/unCaBeamDistinguishData.h"

#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Cad/kvldCadEntityClass.h"
#include "BusiModel/Cad/kvldMTextPieces.h"
#include "BusiModel/CadRecognition/kvldRecognitionEntities.h"
#include "BusiModel/CadRecognition/unCaCADDistinguishBase.h"
#include "BusiModel/CadRecognition/unCaCoordTranslationIntf.h"
#include "BusiModel/CadRecognition/unCaWallDistinguish.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using kvld::cad::TCadEntity;
using kvld::cad::TCadEntityKind;

namespace kvld::girder {

namespace {

// Start value of the searches for a smallest distance; FindNearestSpan hands it back as the
// distance when a beam has no spans.
constexpr double kFarAway = 2147483647.0;

GPointF Midpoint(const GPointF& A, const GPointF& B) { return {(A.X + B.X) / 2, (A.Y + B.Y) / 2}; }

bool IsLineOrPolyline(const TCadEntity& Entity)
{
    return kvld::IsCadEntityOf(Entity, "TsgDXFLine") || kvld::IsCadEntityOf(Entity, "TsgCADBasePolyline");
}

// The lower and the upper of the entity's two end points.
bool EndPoints(const TCadEntity& Entity, GPointF& Lower, GPointF& Upper)
{
    if (!IsLineOrPolyline(Entity) || Entity.Points.size() < 2)
        return false;
    const GPointF first = kvld::PlanPoint(Entity.Points.front());
    const GPointF last = kvld::PlanPoint(Entity.Points.back());
    // The fixed order makes a line drawn either way give the same segment. Span building relies on
    // it when it pairs start with start and end with end.
    const bool swap = ComparePointsXY(first, last) > 0;
    Lower = swap ? last : first;
    Upper = swap ? first : last;
    return true;
}

// Sets a segment from the entity's lower to its upper end; the angle between them.
bool SetSegmentFrom(const TCadEntity& Entity, TSegment& Segment, double& Angle)
{
    GPointF lower, upper;
    if (!EndPoints(Entity, lower, upper))
        return false;
    Segment.Start.SetPoint(lower.X, lower.Y);
    Segment.End.SetPoint(upper.X, upper.Y);
    Angle = GetDirectionAngle(lower.X, lower.Y, upper.X, upper.Y);
    return true;
}

} // namespace

GPointF ToModel(ICaCoordTranslation* Translation, const GPointF& P)
{
    if (!Translation)
        return P;
    GPointF q;
    Translation->CadToModel(P.X, P.Y, q.X, q.Y);
    return q;
}

// ---- Segments ---------------------------------------------------------------

void TSegmentPoint::SetX(double Value)
{
    X = Value;
    if (!FTranslation)
        return;
    // Converting X with Y as 0 fits a translation that scales and shifts each axis by itself; if
    // it turned the axes, the model X would depend on Y as well. Without a translation the model
    // point keeps its value, at first 0, and lengths taken from it are 0.
    double mx = 0, my = 0;
    FTranslation->CadToModel(Value, 0, mx, my);
    ModelX = mx;
}

void TSegmentPoint::SetY(double Value)
{
    Y = Value;
    if (!FTranslation)
        return;
    double mx = 0, my = 0;
    FTranslation->CadToModel(0, Value, mx, my);
    ModelY = my;
}

void TSegmentPoint::SetPoint(double PX, double PY)
{
    SetX(PX);
    SetY(PY);
}

// Points already set are not converted again, so this has to come before SetPoint.
void TSegment::SetTranslation(ICaCoordTranslation* Translation)
{
    Start.SetTranslation(Translation);
    End.SetTranslation(Translation);
}

double TSegment::MidpointLineDistance(const TSegment& Other) const
{
    return GetPointLineDistance(Midpoint(Start.Model(), End.Model()), Other.Model(), 1);
}

GLineSeg TSegment::Converted() const
{
    ICaCoordTranslation* translation = GetTranslation();
    return {ToModel(translation, Start.Drawing()), ToModel(translation, End.Drawing())};
}

double TSegment::PointDistance(double PX, double PY) const
{
    GPointF nearest;
    return GetPointSegmentDistance(ToModel(GetTranslation(), {PX, PY}), Converted(), nearest);
}

double TSegment::GetLength() const { return GetPointDistance(Start.Model(), End.Model()); }

// ---- Span lines and leader lines --------------------------------------------

void TCaGirderSpanLine::SetFromEntity(const TCadEntity& Entity) { SetSegmentFrom(Entity, FSegment, FAngle); }

void TCaGirderSpanLine::AddLeader(std::unique_ptr<TDirectLine> Leader)
{
    // The label is a plain pointer, taken before the move empties Leader. Beams copy these labels,
    // so the line must outlive every use of the copies.
    FLabels.emplace_back(Leader.get());
    FLeaders.push_back(std::move(Leader));
}

void TCaGirderSpanLine::AddGroup(std::unique_ptr<TCaGroupGirderDXFText> Group)
{
    FLabels.emplace_back(Group.get());
    FGroups.push_back(std::move(Group));
}

void TDirectLine::SetFromEntity(const TCadEntity& Entity)
{
    if (!SetSegmentFrom(Entity, FSegment, FAngle))
        return;
    ModelStart = FSegment.Start.Model();
    ModelEnd = FSegment.End.Model();
}

// ---- Span objects -----------------------------------------------------------

void TCaGirderSpanObject::Build(TCaGirderSpanLine* A, TCaGirderSpanLine* B, int& EndKind)
{
    // Stays 3 when an edge is missing, and the axis and width are then left as they were.
    EndKind = 3;
    if (!A || !B)
        return;
    LineA = A;
    LineB = B;
    const double reach = std::numbers::sqrt2 * MaxWidth;
    const GLineSeg a = A->GetSegment().Model();
    const GLineSeg b = B->GetSegment().Model();
    // For parallel edges both midpoints lie halfway between them, whatever their lengths. Take
    // edges 0-5000 and 1000-5000: the feet of the starts lie 1000 apart. With a MaxWidth of 800
    // the reach is about 1131 and the axis starts between them at 500; with 600 it is about 849
    // and the axis starts at 1000, where both edges run.
    const GLineSeg centre{Midpoint(a.P0, b.P0), Midpoint(a.P1, b.P1)};
    const GPointF fAs = GetPerpendicularFoot(a.P0, centre);
    const GPointF fAe = GetPerpendicularFoot(a.P1, centre);
    const GPointF fBs = GetPerpendicularFoot(b.P0, centre);
    const GPointF fBe = GetPerpendicularFoot(b.P1, centre);
    // The axis begins where both edges run.
    if (CompareValueTol(GetPointDistance(fAs, fBs), reach, 1) <= 0)
        P1 = Midpoint(fAs, fBs);
    else
        P1 = ComparePointsXY(fAs, fBs) > 0 ? fAs : fBs;
    if (CompareValueTol(GetPointDistance(fAe, fBe), reach, 1) <= 0) {
        P2 = Midpoint(fAe, fBe);
        EndKind = 2;
    } else if (ComparePointsXY(fAe, fBe) > 0) {
        P2 = fBe;
        EndKind = 1;
    } else {
        P2 = fAe;
        EndKind = 0;
    }
    // P1 lies on the centre line, so its distance to one edge is half the width: 150 gives 300.
    // For edges not quite parallel this is the width at the start.
    HalfWidth = GetPointLineDistance(P1, a, 0.01);
    Width = 2 * HalfWidth;
}

bool TCaGirderSpanObject::GetOutline(GPointF (&Points)[4]) const
{
    if (!LineA || !LineB)
        return false;
    const GLineSeg a = LineA->GetSegment().Model();
    const GLineSeg b = LineB->GetSegment().Model();
    Points[0] = a.P0;
    Points[1] = a.P1;
    // Both edges run the same way, so the second is taken backwards to lead round the outline;
    // otherwise its sides would cross.
    Points[2] = b.P1;
    Points[3] = b.P0;
    return true;
}

double TCaGirderSpanObject::GetAngle() const { return LineA ? LineA->GetAngle() : 0; }

// ---- Beams ------------------------------------------------------------------

void TCaGirderObject::CollectSpanLabels(const TCaGirderSpanObject& Span)
{
    if (!Span.LineA)
        return;
    const std::vector<TGirderLabel>& labels = Span.LineA->GetLabels();
    for (auto it = labels.rbegin(); it != labels.rend(); ++it)
        Labels.push_back(*it);
}

void TCaGirderObject::ComputeEnds()
{
    if (!RefSpan || Spans.empty())
        return;
    // Offset spans lie beside the axis, so the outer ends are projected onto the reference span's
    // line. Spans must be in axis order. A later call would undo the ends moved by
    // ExtendGirderEnds.
    const GLineSeg axis = RefSpan->Axis();
    AxisStart = GetPerpendicularFoot(Spans.front()->P1, axis);
    AxisEnd = GetPerpendicularFoot(Spans.back()->P2, axis);
}

TCaGirderSpanObject* TCaGirderObject::FindNearestSpan(const GPointF& Point, double& Distance) const
{
    Distance = kFarAway;
    TCaGirderSpanObject* found = nullptr;
    for (const auto& span : Spans) {
        GPointF nearest;
        const double d = GetPointSegmentDistance(Point, span->Axis(), nearest);
        // A later span must be nearer by more than 0.1 to replace the one found, so near ties stay
        // with the earlier span.
        if (CompareValueTol(d, Distance, 0.1) < 0) {
            Distance = d;
            found = span.get();
        }
    }
    return found;
}

// ---- Girder sets and results -------------------------------------------------

TCaCADGirderSet::TCaCADGirderSet() = default;
// Defined here rather than in the header, where TCaGirderLable is only declared and the unique_ptr
// could not delete it.
TCaCADGirderSet::~TCaCADGirderSet() = default;

void TGirderSuccess::BuildOutline(const TCaGirderObject& Beam)
{
    if (!Beam.RefSpan || !Beam.RefSpan->LineA || !Beam.RefSpan->LineB)
        return;
    const GLineSeg a = Beam.RefSpan->LineA->GetSegment().Drawing();
    const GLineSeg b = Beam.RefSpan->LineB->GetSegment().Drawing();
    const GPointF m = Midpoint(a.P0, b.P0);
    // The feet of one common point show which edge is lower. For edges at heights 0 and 300 the
    // feet are (0, 0) and (0, 300), the comparison gives 1, and the first edge is the lower.
    const bool aIsLower = CompareSideFeet(GetPerpendicularFoot(m, a), GetPerpendicularFoot(m, b)) == 1;
    const GLineSeg& upper = aIsLower ? b : a;
    const GLineSeg& lower = aIsLower ? a : b;
    UpperStart = GetPerpendicularFoot(Beam.CadStart, upper);
    UpperEnd = GetPerpendicularFoot(Beam.CadEnd, upper);
    LowerStart = GetPerpendicularFoot(Beam.CadStart, lower);
    LowerEnd = GetPerpendicularFoot(Beam.CadEnd, lower);
}

// ---- Plain routines ---------------------------------------------------------

void GetEntityText(const kvld::cad::TCadDocument& Document, const TCadEntity& Entity, std::string& Text)
{
    if (Entity.Kind == TCadEntityKind::Insert) {
        if (const TCadEntity* text = kvld::InsertedText(Document, Entity))
            Text = text->Text;
        return;
    }
    if (Entity.Record == kvld::cad::TCadRecord::MText) {
        // A paragraph text holds its lines as plain texts, as an insert does.
        const std::vector<TCadEntity> pieces = kvld::cad::MTextPieces(Entity);
        if (!pieces.empty())
            Text = pieces.front().Text;
        return;
    }
    if (kvld::IsCadEntityOf(Entity, "TsgDXFText"))
        Text = Entity.Text;
}

bool GetLowerEndPoint(const TCadEntity& Entity, GPointF& Point)
{
    GPointF lower, upper;
    if (!EndPoints(Entity, lower, upper))
        return false;
    Point = lower;
    return true;
}

bool GetUpperEndPoint(const TCadEntity& Entity, GPointF& Point)
{
    GPointF lower, upper;
    if (!EndPoints(Entity, lower, upper))
        return false;
    Point = upper;
    return true;
}

double GetDirectionAngle(double X1, double Y1, double X2, double Y2)
{
    double dx = X2 - X1;
    double dy = Y2 - Y1;
    // Small offsets are dropped so that a nearly upright or level line gets the exact angle.
    // Points within 0.1 of each other both ways give 0.
    if (std::abs(dx) <= 0.1)
        dx = 0;
    if (std::abs(dy) <= 0.1)
        dy = 0;
    constexpr double pi = std::numbers::pi;
    // Opposite directions are folded together: towards (-1000, -1000) atan2 gives -135 degrees,
    // then 225, then 45, the same as for the reverse line. Towards (1000, -1000) it goes from -45
    // to 315 and back to -45. Angles between 90 and 180 degrees are not folded, so the points must
    // come lower first.
    double angle = std::atan2(dy, dx);
    if (angle < 0)
        angle += 2 * pi;
    if (angle >= pi && angle < 1.5 * pi)
        angle -= pi;
    else if (angle >= 1.5 * pi)
        angle -= 2 * pi;
    return angle;
}

void GetTextGroupBox(const TCaCADDistinguishBase& Engine, const TCaGroupGirderDXFText& Group, kvld::cad::TCadBox& Box)
{
    // The box starts inside out, so the first text found sets all four sides. Handles that resolve
    // to nothing are skipped; if none resolves, Left stays greater than Right.
    Box.Left = 1.7e308;
    Box.Bottom = 1.7e308;
    Box.Right = -1.7e308;
    Box.Top = -1.7e308;
    for (const auto& handle : Group.Texts)
        if (const TCadEntity* text = Engine.Entity(handle)) {
            Box.Left = std::min(Box.Left, text->Extents.Left);
            Box.Bottom = std::min(Box.Bottom, text->Extents.Bottom);
            Box.Right = std::max(Box.Right, text->Extents.Right);
            Box.Top = std::max(Box.Top, text->Extents.Top);
        }
}

double GetTextGroupRotation(const TCaCADDistinguishBase& Engine, const TCaGroupGirderDXFText& Group)
{
    if (Group.Texts.empty())
        return 0;
    const TCadEntity* text = Engine.Entity(Group.Texts.back());
    return text ? text->Rotation : 0;
}

bool BoxToPolygon(const kvld::cad::TCadBox& Box, GPointF* Points, int Count, ICaCoordTranslation* Translation)
{
    if (Count < 4)
        return false;
    // The corners follow one another round the box, as the distance routines need: they take each
    // side from a corner to the next.
    Points[0] = ToModel(Translation, {Box.Left, Box.Top});
    Points[1] = ToModel(Translation, {Box.Right, Box.Top});
    Points[2] = ToModel(Translation, {Box.Right, Box.Bottom});
    Points[3] = ToModel(Translation, {Box.Left, Box.Bottom});
    return true;
}

double GetPointPolygonDistance(const GPointF (&Polygon)[4], const GPointF& Point)
{
    // An answer of 2 is measured as outside; any other counts as touching, at distance 0.
    if (PointInPolygon(Polygon, 4, Point, 1e-4) != 2)
        return 0;
    double best = kFarAway;
    for (int i = 0; i < 4; ++i) {
        GPointF nearest;
        best = std::min(best, GetPointSegmentDistance(Point, {Polygon[i], Polygon[(i + 1) % 4]}, nearest));
    }
    return best;
}

double GetSegmentPolygonDistance(const GLineSeg& Segment, const GPointF (&Polygon)[4])
{
    // Crossings are tested first, since corners alone would miss them: a line through the middle
    // of a box 100 high is 50 away from each corner.
    for (int i = 0; i < 4; ++i) {
        GPointF cross;
        if (GetSegmentsCrossPoint(Segment, {Polygon[i], Polygon[(i + 1) % 4]}, cross, 1e-4))
            return 0;
    }
    double best = kFarAway;
    for (const GPointF& vertex : Polygon) {
        GPointF nearest;
        best = std::min(best, GetPointSegmentDistance(vertex, Segment, nearest));
    }
    return best;
}

// Callers use the sign, with 0 for equal within the tolerance; BuildOutline also relies on the
// value being exactly 1.
int CompareValueTol(double A, double B, double Tolerance) { return CompareWithTolerance(A, B, Tolerance); }

int CompareSideFeet(const GPointF& P, const GPointF& Q)
{
    // Q comes first here, so that a P below Q gives 1: heights 0 and 300 compare as 300 against 0.
    const int y = CompareValueTol(Q.Y, P.Y, 0.1);
    if (y != 0)
        return y;
    return CompareValueTol(P.X, Q.X, 0.1);
}

} // namespace kvld::girder
