/*
 * Beams are drawn one span at a time: Render walks the floor's span list, loads each span's width,
 * centre line and four end elevations into members, and passes a new node to BuildObject. The
 * overrides below read those members instead of taking parameters, so they hold only for the span
 * being drawn. A rectangular span becomes a box whose vertices are taken relative to the node's
 * position, so the position must be set before the shape is built. When one face slopes alone, the
 * box goes to the boolean's master group and a side-profile prism is its second operand. Other
 * sections are extruded along the same centre line.
 */
#include "BusiModel/View3D/unCaGirder3DRender.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Components/unCaPrjCompSpan.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Geometry/unCaBaseShape.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/ParamShapes/unCaSpanPoint.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/View3D/kvldExtrudedProfile.h"
#include "BusiModel/View3D/kvldRenderPieces.h"
#include "BusiModel/View3D/unCa3DObjectBoolOper.h"
#include "BusiModel/View3D/unCaVertDataTo3DCoord.h"

#include <cmath>

namespace kvld {

// Appends to whatever the mesh already holds, so several solids can share one mesh; the face
// indices are shifted by the vertex count found on entry.
void AddHexahedron(TSceneMesh& Mesh, const std::array<TPoint3D, 8>& Corners)
{
    const auto first = static_cast<std::int32_t>(Mesh.Vertices.size());
    Mesh.Vertices.insert(Mesh.Vertices.end(), Corners.begin(), Corners.end());
    // Neighbouring faces run their common edge in opposite directions (the bottom has 1 to 0, the
    // first side 0 to 1), so the winding is consistent all round. Reordering one face alone would
    // break that.
    constexpr std::array<std::array<std::int32_t, 4>, 6> kFaces{
        {{3, 2, 1, 0}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}}};
    for (const auto& f : kFaces) {
        // Each quad is split along its first-to-third diagonal: with 8 vertices already present,
        // the face 4, 5, 6, 7 gives the triangles 12, 13, 14 and 12, 14, 15.
        Mesh.Triangles.push_back({first + f[0], first + f[1], first + f[2]});
        Mesh.Triangles.push_back({first + f[0], first + f[2], first + f[3]});
    }
}

void ExtrudeSectionAlong(TCaBaseParameterizeShape* Section, const GPointF& Direction, double Length,
                         TCaVertDataTo3DCoord& outline, TSceneMesh& Mesh, bool AroundBasePoint)
{
    if (AroundBasePoint)
        outline.Convert(Section, 0, 0);
    else
        outline.ConvertCentred(Section);
    // Leaves the mesh as it was; callers clear it beforehand when they want a fresh one.
    if (outline.Points.empty())
        return;
    TCaMultiPolygonList profile;
    TCaMultiPolygon& ring = profile.AddNew();
    // A section's y runs down, as the section editor draws it: the object's
    // up is turned down, a half turn about the extrusion, which stands the
    // section upright and brings its x to the other side (local x is up x
    // direction).
    for (const GPointF& p : outline.Points)
        ring.GetOuterLoop().AddPoint(-p.X, -p.Y);
    ExtrudeProfiles(profile, {FrameOfDirection(Direction).XAxis, Direction}, Length, Mesh);
}

} // namespace kvld

namespace {

// Tolerance for comparing elevations, which have had a floor offset added and so may differ in
// their last digits.
constexpr double kSame = 1e-6;

bool Same(double A, double B) { return std::fabs(A - B) < kSame; }

// A zero vector yields the x direction rather than a division by zero, so callers always get a
// unit vector for finite input.
GPointF UnitOf(double DX, double DY)
{
    const double length = std::hypot(DX, DY);
    return length > 0 ? GPointF{DX / length, DY / length} : GPointF{1, 0};
}

// The solid's corners relative to Origin (model units) in scene units.
kvld::TPoint3D ToSceneFrom(const kvld::TPoint3D& Origin, const GPointF& Plan, double Elevation)
{
    // Origin is stored as (plan x, elevation, plan y), hence Y is taken from the elevation and Z
    // from the plan's y. With Origin (1000, 3000, 500), the plan point (1200, 500) at elevation
    // 3300 becomes (2, 3, 0).
    return {(Plan.X - Origin.X) / 100, (Elevation - Origin.Y) / 100, (Plan.Y - Origin.Z) / 100};
}

} // namespace

TCaFrameGirder_Rectangle::TCaFrameGirder_Rectangle()
{
    Category = "梁";
    SubClass = "框架梁";
    ShapeKind = "矩形";
}

GPointF TCaFrameGirder_Rectangle::SpanStart() const
{
    return {Span->GetStartPoint()->GetX(), Span->GetStartPoint()->GetY()};
}

GPointF TCaFrameGirder_Rectangle::SpanEnd() const { return {Span->GetEndPoint()->GetX(), Span->GetEndPoint()->GetY()}; }

GLineSeg TCaFrameGirder_Rectangle::FindCentreLine() const
{
    // The plan's own rule moves the drawn line across by the span's offset.
    GLineSeg line{SpanStart(), SpanEnd()};
    Span->GetOffsetSpanLine(line);
    return line;
}

// Measures the cached line, so it is valid only after Render has stored FCentreLine for the
// current span.
double TCaFrameGirder_Rectangle::SpanLength() const
{
    const GLineSeg line = CentreLine();
    return std::hypot(line.P1.X - line.P0.X, line.P1.Y - line.P0.Y);
}

void TCaFrameGirder_Rectangle::Render(TObject* Component_, kvld::TSceneNode& Parent, std::string_view FloorNumberText,
                                      TCa3DObjectBoolOper* BoolOper_, TCaBluePrint* BluePrint_)
{
    TCaComponent* beam = nullptr;
    // The beam is read only once floors is known to be non-null; without floors, or without an
    // item for the beam's floor, nothing is drawn.
    TCaFloorMultiPolygonList* floors =
        kvld::BeginPieceRender(*this, Component_, FloorNumberText, BoolOper_, BluePrint_, beam);
    TCaFloorMultiPolygonItem* item = floors ? floors->FindByFloor(beam->GetFloorNo()) : nullptr;
    if (!item)
        return;
    TCaPrjCompSpanList* spans = item->GetSpanList();
    for (int i = 0; i < spans->GetCount(); ++i) {
        Span = spans->GetSpan(i);
        NetLength = Span->GetNetLength();
        Width = Span->GetLineWidth();
        // Must follow the assignment of Span, which it reads, and precede BuildObject, whose
        // overrides take the line from the cache.
        FCentreLine = FindCentreLine();
        Component = dynamic_cast<TCaComponent*>(Span->GetSpanComponent());
        // A span without a component, or whose component has no parameter shape, is skipped, and
        // the loop goes on with the next one.
        ParamShape = Component ? Component->GetParameterizeShapeIntf() : nullptr;
        if (!ParamShape)
            continue;
        // One offset is added to all four elevations, so the section depths and slopes tested
        // below do not change.
        const double offset = FloorOffset(Component->GetFloorNo());
        StartTop = Component->GetParamValue("起点顶标高") + offset;
        EndTop = Component->GetParamValue("终点顶标高") + offset;
        StartBottom = Component->GetParamValue("起点底标高") + offset;
        EndBottom = Component->GetParamValue("终点底标高") + offset;
        kvld::TSceneNode* master = BoolOper ? BoolOper->GetMasterGroup() : nullptr;
        kvld::TSceneNode* slave = BoolOper ? BoolOper->GetSlaveGroup() : nullptr;
        // Without the boolean operation a beam that slopes alone is drawn uncut.
        NeedsBoolean = NeedsBooleanOperation() && master && slave;
        if (NeedsBoolean)
            BoolOper->Reset();
        // With the boolean, the beam's node hangs in the master group and the slave group is
        // passed as the other parent; otherwise both are the scene parent.
        if (kvld::TSceneNode* obj = CreateSceneObject(NeedsBoolean ? *master : Parent))
            BuildObject(NeedsBoolean ? *slave : Parent, *obj);
    }
}

kvld::TSceneNode* TCaFrameGirder_Rectangle::CreateSceneObject(kvld::TSceneNode& Parent)
{
    return &Parent.AddChild(kvld::TSceneNodeKind::Mesh);
}

// True when exactly one face slopes: the bottom for ordinary beams, the top for foundation beams.
// Tops 3000 and 3000 with bottoms 2400 and 2600 need it on an ordinary beam; if the tops rise by
// 200 as well, it does not. Shapes of another kind never do.
bool TCaFrameGirder_Rectangle::NeedsBooleanOperation()
{
    if (ShapeKind != "矩形")
        return false;
    if (Component->GetCompSubClass() != "基础梁")
        return Same(StartTop, EndTop) && !Same(StartBottom, EndBottom);
    return !Same(StartTop, EndTop) && Same(StartBottom, EndBottom);
}

void TCaFrameGirder_Rectangle::SetDirection(kvld::TPoint3D& Direction)
{
    const GPointF s = SpanStart(), e = SpanEnd();
    // The differences are rounded before normalising, so coordinate noise does not tilt a beam
    // that runs along an axis. This uses the span's own ends, not the line moved across by the
    // offset.
    const GPointF d = UnitOf(RoundToDigit(e.X - s.X, -4), RoundToDigit(e.Y - s.Y, -4));
    Direction = {d.X, 0, d.Y};
}

// The middle of the centre line at mid height. BuildBooleanOperand counts its profile from this
// middle, so the two must change together.
void TCaFrameGirder_Rectangle::SetPosition(kvld::TPoint3D& Position)
{
    const GLineSeg line = CentreLine();
    Position = {(line.P0.X + line.P1.X) / 2, (TopElevation + BottomElevation) / 2, (line.P0.Y + line.P1.Y) / 2};
}

void TCaFrameGirder_Rectangle::BuildShape(kvld::TSceneNode& Obj)
{
    Obj.Mesh.Clear();
    const GLineSeg line = CentreLine();
    const GPointF d = UnitOf(line.P1.X - line.P0.X, line.P1.Y - line.P0.Y);
    // Half the width, square to the span: for direction (1, 0) and width 300 this is (0, 150).
    const GPointF half{-d.Y * Width / 2, d.X * Width / 2};
    // Bottom and top at the start and at the end.
    double sb = BottomElevation, st = TopElevation, eb = BottomElevation, et = TopElevation;
    if (NeedsBoolean) {
        // The box of the larger section, cut by the side profile.
        const bool endHigher = EndTop - EndBottom >= StartTop - StartBottom;
        sb = eb = endHigher ? EndBottom : StartBottom;
        st = et = endHigher ? EndTop : StartTop;
    } else if (!Same(EndTop, StartTop) && !Same(StartBottom, EndBottom) &&
               Same(StartTop - StartBottom, EndTop - EndBottom)) {
        // Sloping as a whole: the section runs from the start's elevations to
        // the end's, its ends upright on the supports.
        sb = StartBottom;
        st = StartTop;
        eb = EndBottom;
        et = EndTop;
    }
    const kvld::TPoint3D& o = Obj.Position;
    // a, b, c, e go round the plan counter-clockwise, a and e at the start, b and c at the end.
    // The order has to match the corner numbering of AddHexahedron.
    const GPointF a{line.P0.X - half.X, line.P0.Y - half.Y}, b{line.P1.X - half.X, line.P1.Y - half.Y};
    const GPointF c{line.P1.X + half.X, line.P1.Y + half.Y}, e{line.P0.X + half.X, line.P0.Y + half.Y};
    kvld::AddHexahedron(Obj.Mesh, {ToSceneFrom(o, a, sb), ToSceneFrom(o, b, eb), ToSceneFrom(o, c, eb),
                                   ToSceneFrom(o, e, sb), ToSceneFrom(o, a, st), ToSceneFrom(o, b, et),
                                   ToSceneFrom(o, c, et), ToSceneFrom(o, e, st)});
    // Sending plan y to scene z mirrors the ring, so the top face's normal comes out downwards;
    // the triangles have to be turned before the mesh is used.
    kvld::FaceOutwards(Obj.Mesh);
}

// The profile lies in the vertical plane of the span, x counted from the beam's middle and y from
// its position. It covers the beam's real side view with slack on the sides that must not cut.
void TCaFrameGirder_Rectangle::BuildBooleanOperand(kvld::TSceneNode& Parent, kvld::TSceneNode& Obj)
{
    const GLineSeg line = CentreLine();
    const GPointF d = UnitOf(line.P1.X - line.P0.X, line.P1.Y - line.P0.Y);
    const GPointF across{-d.Y, d.X};
    const double length = SpanLength(), k = Width / 2, y = Obj.Position.Y;
    // The line through the start's and the end's elevations, past both ends.
    const auto along = [&](double Start, double End, double X) { return Start + (End - Start) * (X / length + 0.5); };
    // Half a width of overhang keeps the prism's end faces off the box's end faces.
    const double x0 = -length / 2 - k, x1 = length / 2 + k;
    TCaMultiPolygonList profile;
    TCaMultiPolygon& ring = profile.AddNew();
    if (Component->GetCompSubClass() != "基础梁") {
        // The upper edge clears the higher top by a full width, so only the sloped bottom line
        // cuts the box.
        const double above = std::max(StartTop, EndTop) + Width - y;
        ring.GetOuterLoop().AddPoint(x0, along(StartBottom, EndBottom, x0) - y);
        ring.GetOuterLoop().AddPoint(x1, along(StartBottom, EndBottom, x1) - y);
        ring.GetOuterLoop().AddPoint(x1, above);
        ring.GetOuterLoop().AddPoint(x0, above);
    } else {
        // The mirrored case: the lower edge stays a width below the bottom, and the sloped top
        // line cuts.
        const double below = std::min(StartBottom, EndBottom) - Width - y;
        ring.GetOuterLoop().AddPoint(x0, below);
        ring.GetOuterLoop().AddPoint(x1, below);
        ring.GetOuterLoop().AddPoint(x1, along(StartTop, EndTop, x1) - y);
        ring.GetOuterLoop().AddPoint(x0, along(StartTop, EndTop, x0) - y);
    }
    // A prism 2 x Width thick centred on the beam's axis, whatever its direction.
    kvld::TSceneNode& prism = Parent.AddChild(kvld::TSceneNodeKind::Mesh);
    // The extrusion starts one width to the side and runs two widths across. For width 300 it
    // covers -300 to 300 while the box covers -150 to 150.
    prism.Position = {Obj.Position.X - across.X * Width, y, Obj.Position.Z - across.Y * Width};
    kvld::ExtrudeProfiles(profile, {d, across}, 2 * Width, prism.Mesh);
}

// The extrusion runs the full span length from the object's position, so that is the line's start,
// not its middle. The height stays in the middle because the outline is centred.
void TCaFrameGirder_NotRect::SetPosition(kvld::TPoint3D& Position)
{
    const GLineSeg line = CentreLine();
    Position = {line.P0.X, (TopElevation + BottomElevation) / 2, line.P0.Y};
}

void TCaFrameGirder_NotRect::BuildShape(kvld::TSceneNode& Obj)
{
    Obj.Mesh.Clear();
    const GLineSeg line = CentreLine();
    // Width plays no part here; the section's own outline sets the size, and VertCoord keeps it
    // after the call.
    kvld::ExtrudeSectionAlong(Component->GetParameterizeShapeObj(), UnitOf(line.P1.X - line.P0.X, line.P1.Y - line.P0.Y),
                              SpanLength(), VertCoord, Obj.Mesh);
}
