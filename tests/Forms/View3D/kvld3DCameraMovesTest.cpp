#include "Forms/View3D/kvld3DCameraMoves.h"

#include "BusiModel/View3D/kvldScene3D.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using kvld::T3DCamera;
using kvld::TPoint3D;

double Distance(const TPoint3D& A, const TPoint3D& B) { return std::hypot(A.X - B.X, A.Y - B.Y, A.Z - B.Z); }

T3DCamera Placed()
{
    T3DCamera camera;
    camera.Position = {10, 110, 120};
    camera.Target = {10, 10, 20};
    return camera;
}

TEST(CameraMoves, TurningKeepsTheTargetAndTheDistanceShortOfThePoles)
{
    T3DCamera camera = Placed();
    const double r = Distance(camera.Position, camera.Target);
    kvld::OrbitCamera(camera, 157, 0);
    EXPECT_EQ(camera.Target, Placed().Target);
    EXPECT_NEAR(Distance(camera.Position, camera.Target), r, 1e-9);
    EXPECT_NEAR(camera.Position.Y, 110, 1e-9) << "across the view about the vertical";
    EXPECT_NEAR(camera.Position.Z, 20, 0.1) << "a quarter turn to the side";
    // A long drag down stops short of straight above.
    kvld::OrbitCamera(camera, 0, 10000);
    EXPECT_NEAR(Distance(camera.Position, camera.Target), r, 1e-9);
    EXPECT_LT(camera.Position.Y - camera.Target.Y, r);
    EXPECT_GT(std::hypot(camera.Position.X - camera.Target.X, camera.Position.Z - camera.Target.Z), 0.01 * r);
}

// A drag moves the scene by the difference of the scene points under the
// cursor at the target's depth (at most the depth of view): the point taken
// stays under the hand. Half the view's height to the right is the view's
// half field at that depth.
TEST(CameraMoves, SlidingKeepsTheScenePointUnderTheCursor)
{
    T3DCamera camera = Placed();
    const double r = Distance(camera.Position, camera.Target);
    const double reach = r * kvld::HalfViewSlope(camera.FocalLength);
    kvld::PanCamera(camera, 300, 0, 600);
    const TPoint3D moved{camera.Position.X - 10, camera.Position.Y - 110, camera.Position.Z - 120};
    EXPECT_NEAR(moved.X, -reach, 1e-9) << "the scene follows the mouse";
    EXPECT_NEAR(moved.Y, 0, 1e-9);
    EXPECT_NEAR(moved.Z, 0, 1e-9);
    EXPECT_EQ((TPoint3D{camera.Target.X - 10, camera.Target.Y - 10, camera.Target.Z - 20}), moved);
    kvld::PanCamera(camera, 0, 50, 600);
    EXPECT_GT(camera.Target.Y, 10) << "a drag down lifts the camera";

    T3DCamera far = Placed();
    far.DepthOfView = r / 2;
    kvld::PanCamera(far, 300, 0, 600);
    EXPECT_NEAR(far.Position.X - 10, -reach / 2, 1e-9) << "the depth is limited to the depth of view";
}

// After the wheel the camera looks at what lies at the view's centre: a ray
// from the camera through the centre that meets a solid makes the hit point
// the target (the camera stays); a ray that meets nothing keeps the target.
TEST(CameraMoves, TheWheelsRayMakesTheSolidAtTheCentreTheTarget)
{
    kvld::TSceneNode scene(kvld::TSceneNodeKind::Group);
    kvld::TSceneNode& floor = scene.AddChild(kvld::TSceneNodeKind::Group).AddChild(kvld::TSceneNodeKind::Mesh);
    floor.Position = {0, 5, 0};
    floor.Mesh.AddTriangle({-100, 0, -100}, {-100, 0, 100}, {100, 0, 100});
    floor.Mesh.AddTriangle({-100, 0, -100}, {100, 0, 100}, {100, 0, -100});
    T3DCamera camera;
    camera.Position = {10, 105, 0};
    camera.Target = {10, -50, 0};
    kvld::AimAtSceneCentre(camera, scene);
    EXPECT_NEAR(camera.Target.X, 10, 1e-9);
    EXPECT_NEAR(camera.Target.Y, 5, 1e-9) << "the top of the slab under the centre";
    EXPECT_NEAR(camera.Target.Z, 0, 1e-9);
    EXPECT_EQ(camera.Position, (TPoint3D{10, 105, 0}));

    floor.Visible = false;
    camera.Target = {10, -50, 0};
    kvld::AimAtSceneCentre(camera, scene);
    EXPECT_EQ(camera.Target, (TPoint3D{10, -50, 0})) << "nothing hit";
}

TEST(CameraMoves, TheWheelScalesTheDistanceAboutThePointUnderTheCursor)
{
    T3DCamera camera = Placed();
    const double r = Distance(camera.Position, camera.Target);
    // A notch forward at the view's centre: 1.1 to the power -0.5, the
    // target kept.
    kvld::ZoomCameraAt(camera, 120, 0, 0);
    EXPECT_NEAR(Distance(camera.Position, camera.Target), r * std::pow(1.1, -0.5), 1e-9);
    EXPECT_EQ(camera.Target, Placed().Target);
    kvld::ZoomCameraAt(camera, -120, 0, 0);
    EXPECT_NEAR(camera.Position.Y, 110, 1e-9);
    // At the right edge of the view (seen from above the target, the view's
    // right is +X): the point there stays while target and camera close in.
    T3DCamera above;
    above.Position = {0, 100, 0.000001};
    above.Target = {0, 0, 0};
    const double reach = 100 * kvld::HalfViewSlope(above.FocalLength);
    kvld::ZoomCameraAt(above, 240, 1, 0);
    const double f = 1 / 1.1;
    EXPECT_NEAR(above.Target.X, reach * (1 - f), 1e-6) << "the target moves towards the point";
    EXPECT_NEAR(Distance(above.Position, above.Target), 100 * f, 1e-6);
    kvld::ZoomCameraAt(camera, 120000, 0, 0);
    EXPECT_NEAR(Distance(camera.Position, camera.Target), 0.5, 1e-9) << "never onto the target";
}

TEST(CameraMoves, TheLeftButtonTurnsUnlessShiftIsHeldAndTheRightAloneSlides)
{
    using kvld::TDragKind;
    const struct {
        bool Left, Right, Others, Shift;
        TDragKind Kind;
    } cases[] = {
        {true, false, false, false, TDragKind::Orbit}, {true, false, false, true, TDragKind::None},
        {false, true, false, false, TDragKind::Pan},   {false, true, true, false, TDragKind::None},
        {false, false, true, false, TDragKind::None},  {false, true, false, true, TDragKind::Pan},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvld::DragKindOf(c.Left, c.Right, c.Others, c.Shift), c.Kind)
            << c.Left << c.Right << c.Others << c.Shift;
}

} // namespace
