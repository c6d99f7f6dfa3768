#include "Forms/View3D/kvld3DCameraMoves.h"

#include "BusiModel/View3D/kvldScene3D.h"
#include "Forms/View3D/kvld3DSceneBatches.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace kvld {

namespace {

TPoint3D Offset(const T3DCamera& Camera)
{
    return {Camera.Position.X - Camera.Target.X, Camera.Position.Y - Camera.Target.Y,
            Camera.Position.Z - Camera.Target.Z};
}

double Length(const TPoint3D& V) { return std::sqrt(V.X * V.X + V.Y * V.Y + V.Z * V.Z); }

} // namespace

void OrbitCamera(T3DCamera& Camera, double Dx, double Dy)
{
    constexpr double kRadiansPerPixel = 0.01;
    // Short of straight above or below, where the view's up would turn over.
    constexpr double kHighestPitch = 1.55;
    const TPoint3D v = Offset(Camera);
    const double r = Length(v);
    if (r == 0)
        return;
    const double azimuth = std::atan2(v.X, v.Z) - Dx * kRadiansPerPixel;
    const double pitch = std::clamp(std::asin(std::clamp(v.Y / r, -1.0, 1.0)) + Dy * kRadiansPerPixel,
                                    -kHighestPitch, kHighestPitch);
    Camera.Position = {Camera.Target.X + r * std::cos(pitch) * std::sin(azimuth), Camera.Target.Y + r * std::sin(pitch),
                       Camera.Target.Z + r * std::cos(pitch) * std::cos(azimuth)};
}

namespace {

// The view's right and up directions, unit length.
void ViewAxes(const TPoint3D& Offset, double R, TPoint3D& Right, TPoint3D& Up)
{
    // Right := up x backwards, then the view's own up := backwards x right.
    const TPoint3D back{Offset.X / R, Offset.Y / R, Offset.Z / R};
    Right = {back.Z, 0, -back.X};
    const double rl = Length(Right);
    Right = rl > 0 ? TPoint3D{Right.X / rl, 0, Right.Z / rl} : TPoint3D{1, 0, 0};
    Up = {back.Y * Right.Z - back.Z * Right.Y, back.Z * Right.X - back.X * Right.Z,
          back.X * Right.Y - back.Y * Right.X};
}

} // namespace

void PanCamera(T3DCamera& Camera, double Dx, double Dy, double ViewHeight)
{
    const TPoint3D v = Offset(Camera);
    const double r = Length(v);
    if (r == 0 || ViewHeight <= 0)
        return;
    TPoint3D right;
    TPoint3D up;
    ViewAxes(v, r, right, up);
    // The scene points under the cursor lie on the plane across the view at
    // that depth, where half the view's height spans the half field.
    const double depth = Camera.DepthOfView > 0 ? std::min(r, Camera.DepthOfView) : r;
    const double step = depth * HalfViewSlope(Camera.FocalLength) / (ViewHeight / 2);
    // The scene follows the mouse: the camera moves against the drag.
    const TPoint3D move{(-Dx * right.X + Dy * up.X) * step, (-Dx * right.Y + Dy * up.Y) * step,
                        (-Dx * right.Z + Dy * up.Z) * step};
    for (TPoint3D* p : {&Camera.Position, &Camera.Target})
        *p = {p->X + move.X, p->Y + move.Y, p->Z + move.Z};
}

namespace {

TPoint3D Minus(const TPoint3D& A, const TPoint3D& B) { return {A.X - B.X, A.Y - B.Y, A.Z - B.Z}; }
TPoint3D Cross(const TPoint3D& A, const TPoint3D& B)
{
    return {A.Y * B.Z - A.Z * B.Y, A.Z * B.X - A.X * B.Z, A.X * B.Y - A.Y * B.X};
}
double Dot(const TPoint3D& A, const TPoint3D& B) { return A.X * B.X + A.Y * B.Y + A.Z * B.Z; }

// The ray's parameter where it meets the triangle (both sides), or a negative
// number.
double RayMeetsTriangle(const TPoint3D& From, const TPoint3D& Dir, const TPoint3D& A, const TPoint3D& B,
                        const TPoint3D& C)
{
    constexpr double kParallel = 1e-12;
    const TPoint3D ab = Minus(B, A);
    const TPoint3D ac = Minus(C, A);
    const TPoint3D p = Cross(Dir, ac);
    const double det = Dot(ab, p);
    if (std::abs(det) < kParallel)
        return -1;
    const TPoint3D s = Minus(From, A);
    const double u = Dot(s, p) / det;
    if (u < 0 || u > 1)
        return -1;
    const TPoint3D q = Cross(s, ab);
    const double w = Dot(Dir, q) / det;
    if (w < 0 || u + w > 1)
        return -1;
    return Dot(ac, q) / det;
}

void NearestHit(const TSceneNode& Node, const TScenePlacement& Parent, const TPoint3D& From, const TPoint3D& Dir,
                double& Nearest)
{
    if (!Node.Visible)
        return;
    const TScenePlacement here = Parent.Of(Node);
    if (Node.GetKind() == TSceneNodeKind::Mesh) {
        const auto place = [&here](const TPoint3D& V) { return here.Apply(V); };
        const std::vector<TPoint3D>& vertices = Node.Mesh.Vertices;
        const auto size = static_cast<std::int32_t>(vertices.size());
        for (const auto& [a, b, c] : Node.Mesh.Triangles) {
            if (a < 0 || b < 0 || c < 0 || a >= size || b >= size || c >= size)
                continue;
            const double t = RayMeetsTriangle(From, Dir, place(vertices[a]), place(vertices[b]), place(vertices[c]));
            if (t > 0 && (Nearest < 0 || t < Nearest))
                Nearest = t;
        }
    }
    for (int i = 0; i < Node.GetChildCount(); ++i)
        NearestHit(Node.GetChild(i), here, From, Dir, Nearest);
}

} // namespace

void AimAtSceneCentre(T3DCamera& Camera, const TSceneNode& Scene)
{
    const TPoint3D dir = Minus(Camera.Target, Camera.Position);
    if (Length(dir) == 0)
        return;
    double nearest = -1;
    NearestHit(Scene, {}, Camera.Position, dir, nearest);
    if (nearest > 0)
        Camera.Target = {Camera.Position.X + dir.X * nearest, Camera.Position.Y + dir.Y * nearest,
                         Camera.Position.Z + dir.Z * nearest};
}

double HalfViewSlope(double FocalLength) { return 18.0 / std::max(FocalLength / 4, 1.0); }

void ZoomCameraAt(T3DCamera& Camera, double Delta, double U, double V)
{
    const TPoint3D v = Offset(Camera);
    const double r = Length(v);
    if (r == 0)
        return;
    const double scale = std::max(r * std::pow(1.1, -Delta / 240), 0.5) / r;
    TPoint3D right;
    TPoint3D up;
    ViewAxes(v, r, right, up);
    // The point under the cursor at the target's depth: scaling camera and
    // target about it keeps it under the cursor.
    const double reach = r * HalfViewSlope(Camera.FocalLength);
    const TPoint3D at{Camera.Target.X + (U * right.X + V * up.X) * reach,
                      Camera.Target.Y + (U * right.Y + V * up.Y) * reach,
                      Camera.Target.Z + (U * right.Z + V * up.Z) * reach};
    for (TPoint3D* p : {&Camera.Position, &Camera.Target})
        *p = {at.X + (p->X - at.X) * scale, at.Y + (p->Y - at.Y) * scale, at.Z + (p->Z - at.Z) * scale};
}

TDragKind DragKindOf(bool Left, bool Right, bool Others, bool Shift)
{
    if (Left)
        return Shift ? TDragKind::None : TDragKind::Orbit;
    return Right && !Others ? TDragKind::Pan : TDragKind::None;
}

} // namespace kvld
