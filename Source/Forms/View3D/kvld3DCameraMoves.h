#pragma once
// The viewer's camera and how the mouse moves it: a drag with the left button
// turns the camera around its target, a drag with another button slides the
// camera and its target across the view, the wheel brings the camera nearer
// to its target or takes it further away. Scene units, Y up.
#include "BusiModel/Geometry/unCaSolidGeometry.h"

namespace kvld {

struct T3DCamera {
    TPoint3D Position{0, 0, 10};
    TPoint3D Target; // the camera's reference "dcReference"
    double DepthOfView = 400;
    double FocalLength = 200;
};

// Turns the camera around its target by a drag of Dx, Dy pixels: across the
// view about the vertical, up and down short of the poles; the distance to
// the target stays.
void OrbitCamera(T3DCamera& Camera, double Dx, double Dy);
// Slides camera and target together by a drag of Dx, Dy pixels, the scene
// following the mouse; a pixel is a thousandth of the distance to the target.
void PanCamera(T3DCamera& Camera, double Dx, double Dy);
// Steps wheel notches towards the target (positive) or away; each notch a
// tenth of the distance, never closer than half a scene unit.
void ZoomCamera(T3DCamera& Camera, double Steps);

} // namespace kvld
