/*
 * Composes a footing from separate scene nodes, one for each block, sloped top or outline prism.
 * Render picks the pieces from the class name of the parameter shape, and BuildPiece passes each
 * choice on through FPiece and StepIndex, which the shape builders read back. SetPosition gives
 * the pieces a common plan centre; each builder then sets its own height, so the Y it assigns
 * replaces the mid elevation. Boxes and sloped tops both end up in AddFrustum, already scaled to
 * scene units.
 */
#include "BusiModel/View3D/unCaSingleBase3DRender.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/View3D/kvldRenderPieces.h"
#include "Platform/Core/kvldNumText.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

// These are matched against the text of ClassName(), so they must change together with the shape
// classes. A class that matches none of them, and is not the custom one, becomes a single block
// from bottom to top.
constexpr std::string_view kFourPyramid = "TCaFourPyramidParameterizeShape";
constexpr std::string_view kThreeSteps = "TCaIndependenceBaseThreeShape";
constexpr std::string_view kSlopedTwoTier = "TCaIndependenceBaseScdpShape";

kvld::TPoint3D Minus(const kvld::TPoint3D& P, const kvld::TPoint3D& Q) { return {P.X - Q.X, P.Y - Q.Y, P.Z - Q.Z}; }

} // namespace

// Corners 0 to 3 are the base and 4 to 7 the top, each ring in the same order, so corner i + 4
// stands above corner i. The face table depends on that numbering.
void kvld::AddFrustum(TSceneMesh& Mesh, double Width, double Depth, double TopWidth, double TopDepth, double Height,
                      double Angle)
{
    const double turn = Angle * std::numbers::pi / 180;
    const double c = std::cos(turn), s = std::sin(turn);
    std::array<TPoint3D, 8> corner;
    const std::array<std::pair<double, double>, 4> signs{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    for (std::size_t i = 0; i < 4; ++i)
        for (const bool top : {false, true}) {
            const double x = signs[i].first * (top ? TopWidth : Width) / 2;
            const double z = signs[i].second * (top ? TopDepth : Depth) / 2;
            // The turn is applied to X and Z only. At 90 degrees a corner at (1, 0) in X and Z
            // moves to (0, -1).
            corner[i + (top ? 4 : 0)] = {x * c + z * s, (top ? 1 : -1) * Height / 2, z * c - x * s};
        }
    const std::array<std::array<std::size_t, 4>, 6> faces{
        {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}}};
    for (const auto& f : faces) {
        TPoint3D mid;
        for (const std::size_t i : f)
            mid = {mid.X + corner[i].X / 4, mid.Y + corner[i].Y / 4, mid.Z + corner[i].Z / 4};
        // Each four-cornered face is split along the diagonal from its first to its third corner.
        for (const auto& [p, q, r] : {std::array{f[0], f[1], f[2]}, std::array{f[0], f[2], f[3]}}) {
            // Faces point away from the centre, the origin.
            const TPoint3D u = Minus(corner[q], corner[p]), v = Minus(corner[r], corner[p]);
            const TPoint3D n{u.Y * v.Z - u.Z * v.Y, u.Z * v.X - u.X * v.Z, u.X * v.Y - u.Y * v.X};
            // The normal is compared with the direction from the origin to the middle of the face;
            // when it points inwards, two corners are swapped. This lets the face table ignore
            // winding, but it relies on the solid being convex and centred on the origin.
            if (n.X * mid.X + n.Y * mid.Y + n.Z * mid.Z >= 0)
                Mesh.AddTriangle(corner[p], corner[q], corner[r]);
            else
                Mesh.AddTriangle(corner[p], corner[r], corner[q]);
        }
    }
}

TCaSingleBase::TCaSingleBase()
{
    Category = "基础工程";
    SubClass = "独基";
}

double TCaSingleBase::ShapeAngle() const
{
    auto* shape = dynamic_cast<TCaListParameterizeShape*>(Component->GetParameterizeShape());
    return shape ? shape->GetAngle() : 0;
}

double TCaSingleBase::ShapeNumber(std::string_view Name) const
{
    return kvld::SectionNumber(*Component, Name);
}

void TCaSingleBase::Render(TObject* Component_, kvld::TSceneNode& Parent, std::string_view FloorNumberText,
                           TCa3DObjectBoolOper* BoolOper_, TCaBluePrint* BluePrint_)
{
    Component = dynamic_cast<TCaComponent*>(Component_);
    ParamShape = GetParamShapeIntf(Component_);
    if (!Component || !ParamShape || !Component->GetParameterizeShape())
        return;
    // Cleared before parsing so that the floor number of the component rendered before cannot
    // carry over.
    FloorNumber = 0;
    kvld::TryStrToInt(FloorNumberText, FloorNumber);
    BluePrint = BluePrint_;
    BoolOper = BoolOper_;
    NeedsBoolean = false;
    ShapeClassName = Component->GetParameterizeShape()->ClassName();
    StepIndex = 0;
    // A custom shape is fully described by its outline, so it gets the one prism and no block
    // beneath it.
    if (IsCustomShape()) {
        BuildPiece(Parent, TPiece::Extrusion);
        return;
    }
    BuildPiece(Parent, TPiece::Cube);
    if (ShapeClassName == kFourPyramid || ShapeClassName == kSlopedTwoTier) {
        BuildPiece(Parent, TPiece::Frustum);
    } else if (ShapeClassName == kThreeSteps) {
        for (StepIndex = 1; StepIndex <= 2; ++StepIndex)
            BuildPiece(Parent, TPiece::Cube);
        // The loop leaves the index at 3; it is set back to the last step built.
        StepIndex = 2;
    }
}

void TCaSingleBase::BuildPiece(kvld::TSceneNode& Parent, TPiece Piece)
{
    // BuildShape has no argument for the piece, so the choice must be stored before the object is
    // built.
    FPiece = Piece;
    if (kvld::TSceneNode* obj = CreateSceneObject(Parent))
        BuildObject(Parent, *obj);
}

void TCaSingleBase::SetPosition(kvld::TPoint3D& Position)
{
    TCaDigitizerShape* shape = Component->GetDrawnShape();
    if (!shape)
        return;
    GPointF centre;
    // The prism of a custom shape is made from the drawn outline, so its centre comes from that
    // same outline. The other pieces are modelled around the origin and prefer the centre of the
    // floor's polygons.
    if (IsCustomShape() || !kvld::PolygonsCentre(shape->GetFloorInPolygons(Component->GetFloorNo()), centre))
        centre = OutlineCentre(shape->GetOutlinePoints());
    Position = {centre.X, (TopElevation + BottomElevation) / 2, centre.Y};
}

void TCaSingleBase::BuildShape(kvld::TSceneNode& Obj)
{
    Obj.Mesh.Clear();
    switch (FPiece) {
    case TPiece::Cube:
        BuildCube(Obj);
        break;
    case TPiece::Frustum:
        BuildFrustum(Obj);
        break;
    case TPiece::Extrusion:
        TCaConcretPillar_NonRect::BuildShape(Obj);
        // The pillar code has just assigned the height, so the shift must come after it. With the
        // usual lift of 5 the prism starts 4 mm below the top, level with the boxes.
        Obj.Position.Y -= 9;
        break;
    }
}

void TCaSingleBase::BuildCube(kvld::TSceneNode& Obj)
{
    double low = BottomElevation, high = TopElevation;
    double width = ShapeNumber("a"), depth = ShapeNumber("b");
    if (auto* shape = dynamic_cast<TCaListParameterizeShape*>(Component->GetParameterizeShape())) {
        width = shape->GetA();
        depth = shape->GetB();
    }
    // Three steps example: bottom -2000, top -1000, h1 = 300, h2 = 300, h3 = 400 give -2000 to
    // -1700, -1700 to -1400 and -1400 to -1000. The last step is measured down from the top, so it
    // meets the second only if the three heights add up to the full height.
    if (ShapeClassName == kFourPyramid) {
        high = BottomElevation + ShapeNumber("h");
    } else if (ShapeClassName == kSlopedTwoTier || (ShapeClassName == kThreeSteps && StepIndex == 0)) {
        high = BottomElevation + ShapeNumber("h1");
    } else if (ShapeClassName == kThreeSteps && StepIndex == 1) {
        low = BottomElevation + ShapeNumber("h1");
        high = low + ShapeNumber("h2");
        width = ShapeNumber("a1");
        depth = ShapeNumber("b1");
    } else if (ShapeClassName == kThreeSteps) {
        low = TopElevation - ShapeNumber("h3");
        width = ShapeNumber("a2");
        depth = ShapeNumber("b2");
    }
    Obj.Position.Y = (low + high) / 2 - 4;
    kvld::AddFrustum(Obj.Mesh, ToScene(width), ToScene(depth), ToScene(width), ToScene(depth), ToScene(high - low),
                     ShapeAngle());
}

void TCaSingleBase::BuildFrustum(kvld::TSceneNode& Obj)
{
    const bool pyramid = ShapeClassName == kFourPyramid;
    const double height = ShapeNumber(pyramid ? "h1" : "h2");
    const double width = ShapeNumber(pyramid ? "a" : "a1");
    const double depth = ShapeNumber(pyramid ? "b" : "b1");
    const double topDepth = ShapeNumber(pyramid ? "b1" : "b2");
    // The node sits at the middle of the sloped part, which hangs from the top: top -1000 and
    // height 300 give -1154.
    Obj.Position.Y = (2 * TopElevation - height) / 2 - 4;
    // The sloped faces meet at the apex; equal depths never meet, so the top
    // keeps the base's size: a box of the frustum's height.
    double shrink = 1;
    // Besides equal depths, a zero depth or height would put a zero into a divisor below.
    if (depth != topDepth && depth != 0 && height != 0) {
        // With depth 2000, top depth 1000 and height 300 the apex is at 300 / 500 * 1000 = 600,
        // and shrink is (600 - 300) / 600 = 0.5. The width is reduced by this same ratio, which is
        // derived from the depths alone.
        const double apex = height / ((depth - topDepth) / 2) * (depth / 2);
        shrink = (apex - height) / apex;
    }
    kvld::AddFrustum(Obj.Mesh, ToScene(width), ToScene(depth), ToScene(width * shrink), ToScene(depth * shrink),
                     ToScene(height), ShapeAngle());
}
