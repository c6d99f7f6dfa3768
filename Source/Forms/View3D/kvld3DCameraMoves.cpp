#include "Forms/View3D/kvld3DCameraMoves.h"

#include <algorithm>
#include <cmath>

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

void PanCamera(T3DCamera& Camera, double Dx, double Dy)
{
    const TPoint3D v = Offset(Camera);
    const double r = Length(v);
    if (r == 0)
        return;
    TPoint3D right;
    TPoint3D up;
    ViewAxes(v, r, right, up);
    const double step = r * 0.001;
    // The scene follows the mouse: the camera moves against the drag.
    const TPoint3D move{(-Dx * right.X + Dy * up.X) * step, (-Dx * right.Y + Dy * up.Y) * step,
                        (-Dx * right.Z + Dy * up.Z) * step};
    for (TPoint3D* p : {&Camera.Position, &Camera.Target})
        *p = {p->X + move.X, p->Y + move.Y, p->Z + move.Z};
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
