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

void PanCamera(T3DCamera& Camera, double Dx, double Dy)
{
    const TPoint3D v = Offset(Camera);
    const double r = Length(v);
    if (r == 0)
        return;
    // Right := up x backwards, then the view's own up := backwards x right.
    const TPoint3D back{v.X / r, v.Y / r, v.Z / r};
    TPoint3D right{back.Z, 0, -back.X};
    const double rl = Length(right);
    right = rl > 0 ? TPoint3D{right.X / rl, 0, right.Z / rl} : TPoint3D{1, 0, 0};
    const TPoint3D up{back.Y * right.Z - back.Z * right.Y, back.Z * right.X - back.X * right.Z,
                      back.X * right.Y - back.Y * right.X};
    const double step = r * 0.001;
    // The scene follows the mouse: the camera moves against the drag.
    const TPoint3D move{(-Dx * right.X + Dy * up.X) * step, (-Dx * right.Y + Dy * up.Y) * step,
                        (-Dx * right.Z + Dy * up.Z) * step};
    for (TPoint3D* p : {&Camera.Position, &Camera.Target})
        *p = {p->X + move.X, p->Y + move.Y, p->Z + move.Z};
}

void ZoomCamera(T3DCamera& Camera, double Steps)
{
    const TPoint3D v = Offset(Camera);
    const double r = Length(v);
    if (r == 0)
        return;
    // A tenth nearer each notch, never closer than half a unit.
    const double scale = std::max(r * std::pow(0.9, Steps), 0.5) / r;
    Camera.Position = {Camera.Target.X + v.X * scale, Camera.Target.Y + v.Y * scale, Camera.Target.Z + v.Z * scale};
}

} // namespace kvld
