/*
 * Exercises the step that turns a raw cursor position into an input point: angle snapping, grid
 * rounding, and snapping to shape vertices, CAD points and pillars of another floor. The mediator
 * reads shared drawing settings, so the fixture saves them, sets a fixed baseline of its own and
 * restores them when each test ends. Tests on bare coordinates need no sheet, while the others
 * first hand the mediator a sheet, which also supplies the model-to-image conversion. Expected
 * points are worked out from the 5-degree tolerance, the grid length and the 15-pixel snap radius,
 * so a change to any of these shifts many numbers at once.
 */
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"

#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Cad/CadTestSupport.h"
#include "BusiModel/Components/DrawnProjectScene.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <numbers>

namespace {

// Bit flags for the shift-state argument: Shift inverts the grid setting for one call, Alt widens
// the angle snap for one call.
constexpr int kShift = 1;
constexpr int kAlt = 2;

// The drawing settings the adjusters read, put back after each test.
class DrawSettingGuard {
public:
    // Fields initialise in declaration order, so FSetting has to stay the first field: the other
    // initialisers read their saved values through it.
    DrawSettingGuard()
        : FSetting(GetDrawSetting()), FSnapPoint(FSetting.SnapPoint), FOrtho(FSetting.OrthoLine),
          FAngle(FSetting.OrthoAdjustAngle), FGrid(FSetting.GridLine), F45(FSetting.SnapAngle45),
          FVert(FSetting.SnapAngleVert), FHorz(FSetting.SnapAngleHorz), FLength(FSetting.GetGridLineLength()),
          FAutoSnap(FSetting.AutoSnap)
    {
    }
    // Runs after a failed assertion too, so a test that stops early still hands the next one the
    // settings it found.
    ~DrawSettingGuard()
    {
        FSetting.SnapPoint = FSnapPoint;
        FSetting.OrthoLine = FOrtho;
        FSetting.OrthoAdjustAngle = FAngle;
        FSetting.GridLine = FGrid;
        FSetting.SnapAngle45 = F45;
        FSetting.SnapAngleVert = FVert;
        FSetting.SnapAngleHorz = FHorz;
        FSetting.SetGridLineLength(FLength);
        FSetting.AutoSnap = FAutoSnap;
    }
    // A copy would write the same saved values back a second time, possibly over changes made in
    // between.
    DrawSettingGuard(const DrawSettingGuard&) = delete;
    DrawSettingGuard& operator=(const DrawSettingGuard&) = delete;

private:
    // Refers to the shared settings themselves, which is why assigning through it in the
    // destructor restores them for the whole process.
    TCaDrawSetting& FSetting;
    bool FSnapPoint, FOrtho;
    double FAngle;
    bool FGrid, F45, FVert, FHorz;
    double FLength;
    TAutoSnap FAutoSnap;
};

class ImageMediatorInput : public ::testing::Test {
protected:
    // Sets the baseline that the tests count on: horizontal and vertical snap on, diagonal and
    // grid off. FGuard is already built when this body runs, so what it saved are the values from
    // before these assignments.
    ImageMediatorInput()
    {
        Setting().SnapPoint = true;
        Setting().OrthoLine = true;
        // Tolerance in degrees either side of a direction: a cursor 4 degrees off horizontal
        // snaps, one 6 degrees off does not.
        Setting().OrthoAdjustAngle = 5.0;
        Setting().SnapAngleHorz = true;
        Setting().SnapAngleVert = true;
        Setting().SnapAngle45 = false;
        Setting().GridLine = false;
        Setting().SetGridLineLength(10);
        // Only the shapes' own points snap here.
        Setting().AutoSnap = TAutoSnap{};
        Setting().AutoSnap.SnapAxisNode = false;
        Setting().AutoSnap.SnapLine = false;
        // Turned on again by the CAD test alone, halfway through, to compare the two results for
        // one cursor position.
        Setting().AutoSnap.SnapCADObj = false;
    }

    static TCaDrawSetting& Setting() { return GetDrawSetting(); }
    // A point at Degrees from R, counter-clockwise on the screen (Y down).
    static GPointF AtAngle(const GPointF& R, double Degrees, double Length = 100)
    {
        // The sine is subtracted because Y grows downwards: 90 degrees from (0, 0) at length 100
        // lands at about (0, -100), which is straight up on the screen.
        const double a = Degrees * std::numbers::pi / 180;
        return {R.X + Length * std::cos(a), R.Y - Length * std::sin(a)};
    }
    // Has to run before ImageOf, which dereferences the sheet held by the mediator.
    TCaBluePrint& UseSheet()
    {
        TCaBluePrint* sheet = FScene.SheetOf("1");
        FMediator.SetBluePrint(sheet);
        return *sheet;
    }
    // Converts model coordinates for AdjustDrawingPoint and AdjustVertexPoint, which work in image
    // coordinates; SnapPoint takes model coordinates directly.
    GPointF ImageOf(double X, double Y)
    {
        TCaBluePrint& sheet = *FMediator.GetBluePrint();
        return {sheet.ModelToImageX(X), sheet.ModelToImageY(Y)};
    }

    // Must stay the first member: it then saves the settings before the scene and the mediator are
    // built, and restores them after both are destroyed.
    DrawSettingGuard FGuard;
    kvld::test::TDrawnProject FScene;
    TCaImageMediator FMediator;
};

TEST_F(ImageMediatorInput, DirectionAnglesCountCounterClockwiseOnTheScreen)
{
    const GPointF o{10, 10};
    struct Case {
        GPointF P;
        double Angle;
    };
    // (10, 0) lies above the origin point on the screen and so counts as 90 degrees, not 270. The
    // last case repeats the origin itself: a zero-length direction yields 0.
    for (const Case& c : {Case{{20, 10}, 0}, Case{{10, 0}, 90}, Case{{0, 10}, 180}, Case{{10, 20}, 270},
                          Case{{20, 0}, 45}, Case{{20, 20}, 315}, Case{{10, 10}, 0}}) {
        SCOPED_TRACE(c.Angle);
        EXPECT_NEAR(TCaImageMediator::GetDirectionAngle(o, c.P), c.Angle, 1e-9);
    }
}

TEST_F(ImageMediatorInput, AngleSnapTakesTheDirectionOnlyWithinItsTolerance)
{
    const GPointF r{100, 100};
    GPointF out;
    // At 4 degrees the point is about (199.76, 93.02); the snap keeps its X and takes Y from the
    // reference point, giving (199.76, 100).
    const GPointF four = AtAngle(r, 4);
    FMediator.SnapAngle(out, r, four);
    EXPECT_EQ(out, (GPointF{four.X, r.Y}));
    // One degree past the tolerance, so the point must come back exactly as it went in.
    const GPointF six = AtAngle(r, 6);
    FMediator.SnapAngle(out, r, six);
    EXPECT_EQ(out, six);
    // Three degrees past vertical: here Y is kept and X is taken from the reference point.
    const GPointF nearVertical = AtAngle(r, 93);
    FMediator.SnapAngle(out, r, nearVertical);
    EXPECT_EQ(out, (GPointF{r.X, nearVertical.Y}));
}

TEST_F(ImageMediatorInput, AltTurnsTheDiagonalOnForOnePointOnly)
{
    const GPointF r{0, 0};
    // About (71.93, -69.47): 1 degree from the diagonal but far from horizontal and vertical, so
    // without Alt nothing catches it.
    const GPointF p = AtAngle(r, 44);
    GPointF out;
    FMediator.AdjustInputPoint(0, out, r.X, r.Y, p.X, p.Y);
    EXPECT_EQ(out, p);

    FMediator.AdjustInputPoint(kAlt, out, r.X, r.Y, p.X, p.Y);
    // The diagonal snap shortens the longer component to the shorter one, so the point becomes
    // about (69.47, -69.47).
    const double d = std::min(std::fabs(p.X), std::fabs(p.Y));
    EXPECT_EQ(out, (GPointF{d, -d}));
    // Alt must act for the one call and leave the stored settings as they were, or the next point
    // would snap to the diagonal without it.
    EXPECT_FALSE(Setting().SnapAngle45);
    EXPECT_TRUE(Setting().SnapAngleHorz);

    // With the angle snap off, Alt turns every direction on; horizontal wins.
    Setting().OrthoLine = false;
    // Three degrees is inside the tolerance, so the unchanged result of the first call shows that
    // OrthoLine switches the whole angle snap off.
    const GPointF nearHorizontal = AtAngle(r, 3);
    FMediator.AdjustInputPoint(0, out, r.X, r.Y, nearHorizontal.X, nearHorizontal.Y);
    EXPECT_EQ(out, nearHorizontal);
    FMediator.AdjustInputPoint(kAlt, out, r.X, r.Y, nearHorizontal.X, nearHorizontal.Y);
    EXPECT_EQ(out, (GPointF{nearHorizontal.X, 0}));
}

TEST_F(ImageMediatorInput, SnappingBetweenTwoNeighbours)
{
    bool fixed = false;
    GPointF out;
    // Equally near horizontal from both: the tie goes to B.
    const GPointF a{0, 0};
    const GPointF b{200, 10};
    // Five units over a run of 100 is about 2.9 degrees from either neighbour. One direction alone
    // is applied, so X stays free and fixed stays false.
    const GPointF p{100, 5};
    FMediator.SnapAngleBetween(nullptr, fixed, out, p, a, b);
    EXPECT_EQ(out, (GPointF{100, 10}));
    EXPECT_FALSE(fixed);

    // Horizontal from A and vertical from B meet at (B.X, A.Y).
    FMediator.SnapAngleBetween(nullptr, fixed, out, {103, 2}, {0, 0}, {100, 100});
    // The cursor is about 1.1 degrees off horizontal from A and 1.8 degrees off vertical from B.
    // Two directions leave no freedom, which fixed reports so that a caller can skip the grid.
    EXPECT_EQ(out, (GPointF{100, 0}));
    EXPECT_TRUE(fixed);

    // Near no direction from either: unchanged.
    fixed = false;
    FMediator.SnapAngleBetween(nullptr, fixed, out, {30, 60}, {0, 0}, {100, 0});
    EXPECT_EQ(out, (GPointF{30, 60}));
    EXPECT_FALSE(fixed);
}

TEST_F(ImageMediatorInput, GridRoundsTheModelOffsetHalvesToEven)
{
    UseSheet();
    Setting().GridLine = true;
    Setting().SetGridLineLength(100);
    struct Case {
        double X;
        double Expected;
    };
    GPointF out;
    // The offset is divided by 100 and rounded: 1.499 gives 1, 1.5 gives 2, 2.5 also gives 2
    // because halves go to the even neighbour, and -1.499 gives -1.
    for (const Case& c : {Case{149.9, 100}, Case{150, 200}, Case{250, 200}, Case{-149.9, -100}}) {
        SCOPED_TRACE(c.X);
        FMediator.SnapOffsetToGrid(nullptr, 0, out, {c.X, 0}, {0, 0});
        EXPECT_DOUBLE_EQ(out.X, c.Expected);
    }
    // Shift turns the grid off while it is on, and on while it is off.
    FMediator.SnapOffsetToGrid(nullptr, kShift, out, {149.9, 0}, {0, 0});
    EXPECT_DOUBLE_EQ(out.X, 149.9);
    Setting().GridLine = false;
    FMediator.SnapOffsetToGrid(nullptr, 0, out, {149.9, 0}, {0, 0});
    EXPECT_DOUBLE_EQ(out.X, 149.9);
    FMediator.SnapOffsetToGrid(nullptr, kShift, out, {149.9, 0}, {0, 0});
    EXPECT_DOUBLE_EQ(out.X, 100);
}

TEST_F(ImageMediatorInput, ObjectSnapToleranceIsFifteenScreenPixels)
{
    TCaBluePrint& sheet = UseSheet();
    kvld::test::TDrawnProject::AddLineShape(sheet, 1000, 0, 2000, 0);
    struct Case {
        double Scale;
        double Offset;
        bool Snaps;
    };
    // The radius in model units is 15 divided by the scale: at scale 2 it is 7.5, so 7 snaps and 8
    // does not. Scale 0 still snaps at 14, just as scale 1 does.
    for (const Case& c : {Case{1, 14, true}, Case{1, 16, false}, Case{2, 7, true}, Case{2, 8, false},
                          Case{0, 14, true}}) {
        SCOPED_TRACE(testing::Message() << c.Scale << " " << c.Offset);
        FMediator.SetScale(c.Scale);
        double x = 0;
        double y = 0;
        EXPECT_EQ(FMediator.SnapPoint(x, y, 1000 + c.Offset, 0), c.Snaps);
        if (c.Snaps) {
            EXPECT_DOUBLE_EQ(x, 1000);
            double sx = 0;
            double sy = 0;
            // A successful snap is remembered, so the point can be asked for again after the call.
            EXPECT_TRUE(FMediator.GetSnapPoint(sx, sy));
            EXPECT_DOUBLE_EQ(sx, 1000);
        }
    }
    // The last loop case snapped, so the second check below also shows that no earlier snap is
    // reported once the setting is off.
    Setting().SnapPoint = false;
    double x = 0;
    double y = 0;
    EXPECT_FALSE(FMediator.SnapPoint(x, y, 1001, 0));
    EXPECT_FALSE(FMediator.GetSnapPoint(x, y));
}

TEST_F(ImageMediatorInput, ASnappedDrawingPointGetsNeitherAngleNorGrid)
{
    TCaBluePrint& sheet = UseSheet();
    kvld::test::TDrawnProject::AddLineShape(sheet, 1000, 0, 2000, 0);
    Setting().GridLine = true;
    Setting().SetGridLineLength(300);
    const GPointF previous = ImageOf(0, 3);
    // The cursor is level with the previous point and 5 units from the line's end. Angle and grid
    // would give (900, 3), since 1004 / 300 rounds to 3; the result (1000, 0) shows that neither
    // was applied.
    const GPointF cursor = ImageOf(1004, 3);
    GPointF out;
    FMediator.AdjustDrawingPoint(nullptr, 0, out, previous.X, previous.Y, cursor.X, cursor.Y);
    EXPECT_EQ(out, ImageOf(1000, 0));

    // Away from the line the angle snap and then the grid apply.
    const GPointF free = ImageOf(500, 8);
    FMediator.AdjustDrawingPoint(nullptr, 0, out, previous.X, previous.Y, free.X, free.Y);
    EXPECT_NEAR(out.X, ImageOf(600, 0).X, 1e-9);
    EXPECT_NEAR(out.Y, previous.Y, 1e-9);
}

TEST_F(ImageMediatorInput, AVertexFixedByBothNeighboursIsNotRoundedToTheGrid)
{
    TCaBluePrint& sheet = UseSheet();
    TCaDigitizerShape* shape = kvld::test::TDrawnProject::AddLineShape(sheet, 0, 0, 105, -95);
    shape->GetPointList()->AddXY(nullptr, 50, -50);
    // The vertices are A (0, 0), B (105, -95) and the dragged V (50, -50):
    // V's previous neighbour is B, its next (cyclic) A. Horizontal from A
    // and vertical from B fix it at (105, 0); the grid from B would have
    // moved it to (105, 5).
    TCaPoint* dragged = shape->GetPointList()->GetPoint(2);
    Setting().GridLine = true;
    Setting().SetGridLineLength(10);
    // Seen from A the cursor is about 1.1 degrees off horizontal, and from B about 1.2 degrees off
    // vertical, so both snaps apply.
    const GPointF cursor = ImageOf(103, -2);
    GPointF out;
    FMediator.AdjustVertexPoint(shape, dragged, out, 0, cursor.X, cursor.Y);
    EXPECT_EQ(out, ImageOf(105, 0));

    // A first vertex drags from the last one with the grid.
    Setting().OrthoLine = false;
    // Measured from V at (50, -50), the offset (-17, 97) rounds to (-20, 100) and gives (30, 50).
    // That V still counts at its old place shows that the earlier call computed a point without
    // moving the vertex.
    const GPointF loose = ImageOf(33, 47);
    FMediator.AdjustVertexPoint(shape, shape->GetPointList()->GetPoint(0), out, 0, loose.X, loose.Y);
    EXPECT_EQ(out, ImageOf(30, 50));
}

TEST_F(ImageMediatorInput, ACadPointOverridesAShapeSnap)
{
    TCaBluePrint& sheet = UseSheet();
    // The drawing's line runs from its image point (0, 50) to (100, 0).
    kvld::cad::test::TDxfWriter dxf;
    dxf(0, "SECTION")(2, "ENTITIES");
    dxf.Line("0", 0, 0, 100, 50);
    dxf(0, "ENDSEC")(0, "EOF");
    kvld::test::TTempFolder folder;
    const auto file = folder.Path() / "snap.dxf";
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before LoadFromFile opens it.
    std::ofstream(file, std::ios::binary) << dxf.Text();
    auto image = std::make_unique<TCaCadImage>();
    image->LoadFromFile(file);
    TCaImageProxy proxy;
    proxy.SetImage(std::move(image));
    FMediator.SetImageProxy(&proxy);

    // A shape's vertex lies nearer the cursor than the drawing's point.
    const double cursorX = sheet.ImageToModelX(1);
    const double cursorY = sheet.ImageToModelY(49);
    kvld::test::TDrawnProject::AddLineShape(sheet, cursorX + 0.5, cursorY, cursorX + 500, cursorY);
    double x = 0;
    double y = 0;
    // SnapCADObj is still off from the fixture, so the shape's vertex answers.
    EXPECT_TRUE(FMediator.SnapPoint(x, y, cursorX, cursorY));
    EXPECT_DOUBLE_EQ(x, cursorX + 0.5);

    Setting().AutoSnap.SnapCADObj = true;
    EXPECT_TRUE(FMediator.SnapPoint(x, y, cursorX, cursorY));
    // The CAD point wins although it is farther away than the vertex at 0.5: a CAD hit replaces a
    // shape hit instead of competing on distance.
    EXPECT_DOUBLE_EQ(x, sheet.ImageToModelX(0));
    EXPECT_DOUBLE_EQ(y, sheet.ImageToModelY(50));
    EXPECT_EQ(FMediator.GetSnapKind(), "TCaSnapDrawingCad");
}

TEST_F(ImageMediatorInput, OnTheFoundationPillarsReachingDownAreSnappedTo)
{
    FScene.DrawLines = true;
    // Three shapes for three outcomes: a pillar reaching far down, a pillar starting far up, and a
    // beam as low as the first pillar, which is refused because of its class.
    FScene.Draw("柱", "砼柱", "1", 3000, 3000, 3000, 3400, {{"底标高", "-100000"}});
    FScene.Draw("柱", "砼柱", "1", 5000, 5000, 5000, 5400, {{"底标高", "100000"}});
    FScene.Draw("梁", "框架梁", "1", 7000, 7000, 7400, 7000, {{"底标高", "-100000"}});
    TCaBluePrint* foundation = FScene.SheetOf("0");
    foundation->GetMapToFloor()->AddFloor(*FScene.FloorOf("0"));
    foundation->SetFloorIDPath(FScene.FloorOf("0")->GetIDPath());
    // The first storey's sheet maps the storey.
    FScene.SheetOf("1")->GetMapToFloor()->AddFloor(*FScene.FloorOf("1"));
    FMediator.SetBluePrint(foundation);
    struct Case {
        double X;
        bool Snaps;
    };
    // Only the pillar whose bottom lies below the foundation floor's top.
    for (const Case& c : {Case{3003, true}, Case{5003, false}, Case{7003, false}}) {
        SCOPED_TRACE(c.X);
        double x = 0;
        double y = 0;
        EXPECT_EQ(FMediator.SnapPoint(x, y, c.X, c.X), c.Snaps);
    }
    // A sheet above the foundation does not look at other floors.
    FMediator.SetBluePrint(FScene.SheetOf("2"));
    double x = 0;
    double y = 0;
    EXPECT_FALSE(FMediator.SnapPoint(x, y, 3003, 3003));
}

} // namespace
