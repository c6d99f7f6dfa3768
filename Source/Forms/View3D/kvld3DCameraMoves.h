#pragma once
// The viewer's camera and how the mouse moves it: a drag with the left button
// (Shift not held) turns the camera around its target, a drag with the right
// button alone slides the camera and its target across the view, the wheel
// brings the camera nearer to the point under the cursor or takes it further
// away and then aims at what lies at the view's centre. Scene units, Y up.
#include "BusiModel/Geometry/unCaSolidGeometry.h"

namespace kvld {

class TSceneNode;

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
// Slides camera and target together by a drag of Dx, Dy pixels over a view
// ViewHeight pixels high, by the difference of the scene points under the
// cursor before and after at the target's depth (at most the depth of view),
// so that the point under the hand stays under it.
void PanCamera(T3DCamera& Camera, double Dx, double Dy, double ViewHeight);
// The wheel's Delta (120 a notch, positive away from the user) scales the
// distance to the target by 1.1 to the power -Delta / 240, never closer than
// half a scene unit, about the scene point under the cursor at the target's
// depth, which so stays where it is. U and V: the cursor's offset from the
// view's centre in half view heights, right and up.
void ZoomCameraAt(T3DCamera& Camera, double Delta, double U, double V);

// A ray from the camera through the view's centre: the nearest visible
// triangle of the scene it meets becomes the camera's target, which the
// turns then go round; nothing hit keeps the target. The camera stays.
void AimAtSceneCentre(T3DCamera& Camera, const TSceneNode& Scene);

// The tangent of half the view's vertical field for a focal length: the
// view's field is 2 atan(18 / (focal length / 4)).
double HalfViewSlope(double FocalLength);

// What a drag does with the buttons held (Others: any but the right one).
enum class TDragKind { None, Orbit, Pan };
TDragKind DragKindOf(bool Left, bool Right, bool Others, bool Shift);

} // namespace kvld
