/*
 * Builds the mesh of one strip segment by carrying the component's section from SegStart to
 * SegEnd. SetSegment has to run before each build, as position, direction and shape are all
 * derived from those two points. BuildShape also settles the final height, replacing the one
 * SetPosition gave.
 */
#include "BusiModel/View3D/unCaBarBase3DRender.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/View3D/kvldRenderPieces.h"
#include "BusiModel/View3D/unCaGirder3DRender.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace {

// Sections a brick strip centres between its top and bottom like any other.
constexpr std::array<std::string_view, 3> kCentredBrickSections{
    "TCaTrapeZoidParameterizeShape", "TCaRectangleBaseParameterizeShape", "TCaCustomParameterizeShape"};

} // namespace

TCaBarBase::TCaBarBase()
{
    Category = kvld::kFoundationCategory;
    SubClass = "条形基础";
}

void TCaBarBase::SetSegment(const GPointF& Start, const GPointF& End)
{
    SegStart = Start;
    SegEnd = End;
}

// A component without a shape object counts as centred, as does a brick strip whose section is in
// the table above.
bool TCaBarBase::OnFirstCourse() const
{
    const TCaBaseParameterizeShape* shape = Component->GetParameterizeShapeObj();
    return Component->GetCompSubClass() == kvld::kBrickStrip && shape &&
           std::find(kCentredBrickSections.begin(), kCentredBrickSections.end(), shape->ClassName()) ==
               kCentredBrickSections.end();
}

void TCaBarBase::SetPosition(kvld::TPoint3D& Position)
{
    Position = {SegStart.X, (TopElevation + BottomElevation) / 2, SegStart.Y};
}

void TCaBarBase::SetDirection(kvld::TPoint3D& Direction)
{
    // For a segment of no length the direction is left as it was, which avoids a division by zero.
    // From (0, 0) to (3000, 4000) the result is (0.6, 0, 0.8).
    const double length = std::hypot(SegEnd.X - SegStart.X, SegEnd.Y - SegStart.Y);
    if (length > 0)
        Direction = {(SegEnd.X - SegStart.X) / length, 0, (SegEnd.Y - SegStart.Y) / length};
}

void TCaBarBase::BuildShape(kvld::TSceneNode& Obj)
{
    // Clearing comes before the early return, so a segment of no length ends with an empty mesh.
    Obj.Mesh.Clear();
    const double length = std::hypot(SegEnd.X - SegStart.X, SegEnd.Y - SegStart.Y);
    if (length <= 0 || !Component->GetParameterizeShapeObj())
        return;
    // A stepped brick section's base point is the middle of its first course.
    const bool onFirstCourse = OnFirstCourse();
    // With the bottom at -1500 and H1 = 300 the height is -1350. The same flag goes to the
    // extrusion below, so the node's height and the section's placing must change together.
    Obj.Position.Y = onFirstCourse ? BottomElevation + kvld::SectionNumber(*Component, "H1") / 2
                                   : (TopElevation + BottomElevation) / 2;
    kvld::ExtrudeSectionAlong(Component->GetParameterizeShapeObj(),
                              {(SegEnd.X - SegStart.X) / length, (SegEnd.Y - SegStart.Y) / length}, length, VertCoord,
                              Obj.Mesh, onFirstCourse);
}
