// The section editor's proxy: its canvas, the conversions between view, canvas
// and shape, snapping to the grid, zoom limits and the hosted command.
#include "BusiModel/Commands/ShapeEditor/unCaParamShapeImageProxy.h"

#include "BusiModel/BluePrint/unCaCustomBackgroundImage.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/ParamShapes/unCaBaseParamDrawing.h"
#include "BusiModel/ParamShapes/unCaCustomShapeCoordinate.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/SectionShapes/unCaCustomParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "support/SuiteContext.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct ParamShapeProxy : ::testing::Test {
    // Declared before the proxy, so the context is built first and destroyed last, and the proxy
    // lives wholly inside it.
    kvld::test::TFreshAppContext Context;
    TCaParamShapeImageProxy Proxy;
    std::vector<bool> Loaded;

    // The polygon editor's bounds.
    void SetUp() override
    {
        // The handler has to be in place before SetBounds, because SetBounds makes the canvas and
        // raises the event itself. It samples IsCanvasLoaded at the moment of the call, since that
        // state is false again once the event is over.
        Proxy.OnImageLoaded = [this](bool, std::uint8_t) { Loaded.push_back(Proxy.IsCanvasLoaded()); };
        Proxy.SetBounds(1000, 100, 100, 1000);
    }
};

// Records when it finished and which command the proxy held then.
class TFinishRecorder : public TCaBaseCommand {
public:
    explicit TFinishRecorder(TCaParamShapeImageProxy* Proxy = nullptr) : FProxy(Proxy) {}
    bool Finish() override
    {
        ++Finished;
        // Read before the base class finishes, so it shows what the proxy held as the call came
        // in. That is how a test tells whether the new command was stored before or after the old
        // one ended.
        HeldAtFinish = FProxy ? FProxy->GetCommand() : nullptr;
        return TCaBaseCommand::Finish();
    }
    int Finished = 0;
    TCaBaseCommand* HeldAtFinish = nullptr;

private:
    TCaParamShapeImageProxy* FProxy;
};

} // namespace

TEST_F(ParamShapeProxy, TheEditorsBoundsMakeACanvas400PixelsLargerWithTheGridCentred)
{
    // The bounds give a grid of 1000, so the canvas is 1000 + 400 = 1400 each way. The extra 400
    // is split evenly, which puts the grid's origin at 200, and the margin of 700 is half the
    // canvas.
    EXPECT_EQ(Proxy.GetImageWidth(), 1400);
    EXPECT_EQ(Proxy.GetImageHeight(), 1400);
    EXPECT_EQ(Proxy.GetMarginX(), 700);
    EXPECT_EQ(Proxy.GetMarginY(), 700);
    EXPECT_EQ(Proxy.GetCoordinate().GetOriginX(), 200);
    EXPECT_EQ(Proxy.GetCoordinate().GetOriginY(), 200);
    EXPECT_EQ(Proxy.GetShape().GetGridWidth(), 1000);
    EXPECT_EQ(Proxy.GetShape().GetHorzInterval(), 100);
    EXPECT_EQ(Proxy.ShapeToImage(0, 0), (GPointF{200, 200}));
    EXPECT_TRUE(Proxy.GetShown());
    ASSERT_EQ(Loaded, std::vector<bool>{true}) << "reported once, loaded while reported";
    EXPECT_FALSE(Proxy.IsCanvasLoaded()) << "only while the event runs";
    EXPECT_EQ(Proxy.GetCanvasStream().substr(0, 2), "\xFF\xD8") << "the canvas is kept as a JPEG";
}

TEST_F(ParamShapeProxy, ScreenToShapeMeasuresYUpwardsFromTheGridsBottomEdge)
{
    // At zoom 1 without offsets a canvas pixel lies at its value plus the margin.
    int sx = 0;
    int sy = 0;
    // Canvas y 1200 is the origin 200 plus the grid height 1000, and the margin 700 makes it 1900
    // on the screen. ScreenToShape flips y within the grid height: 1000 - (1200 - 200) = 0 here,
    // and 1000 - (200 - 200) = 1000 for the upper corner. The unflipped form leaves that upper
    // corner at 0.
    Proxy.ImageToScreenPoint(sx, sy, 200, 1200);
    ASSERT_EQ(sx, 900);
    ASSERT_EQ(sy, 1900);
    EXPECT_EQ(Proxy.ScreenToShape(sx, sy), (GPointF{0, 0})) << "the grid's bottom left corner";
    Proxy.ImageToScreenPoint(sx, sy, 200, 200);
    EXPECT_EQ(Proxy.ScreenToShape(sx, sy), (GPointF{0, 1000})) << "its top left corner";
    EXPECT_EQ(Proxy.ScreenToShapeUnflipped(sx, sy), (GPointF{0, 0}));

    Proxy.GetShape().SetHorzScale(2);
    Proxy.GetShape().SetVertScale(2);
    Proxy.SetZoom(0.5);
    // With a scale of 2, two shape units make one canvas pixel, so shape 100 is canvas 100 / 2 +
    // 200 = 250. The screen value is (250 + 700) * 0.5 = 475, and the way back is 475 / 0.5 - 700
    // = 250.
    Proxy.ShapeToScreen(sx, sy, 100, 100);
    // Image (250, 250): half of it plus half the margin.
    EXPECT_EQ(sx, 475);
    EXPECT_EQ(sy, 475);
    const GPointF image = Proxy.ScreenToImagePoint(sx, sy);
    EXPECT_EQ(image, (GPointF{250, 250}));
}

TEST_F(ParamShapeProxy, SnapPointTakesGridPointsWithin15ViewPixelsOnlyWhileTheOutlineIsDrawn)
{
    Proxy.SetZoom(2); // 7.5 shape units
    double x = 0;
    double y = 0;
    struct Case {
        double X, Y;
        bool Snapped;
    };
    // The reach is 15 / 2 = 7.5, inclusive and tested on each axis by itself: (107.5, 92.5) snaps
    // to (100, 100) although the straight distance is about 10.6. An excess on one axis is enough
    // to refuse, as 107.6 shows for x and then for y.
    for (const Case& c : {Case{107.5, 92.5, true}, Case{107.6, 100, false}, Case{100, 107.6, false},
                          Case{-7, 3, true}}) {
        EXPECT_EQ(Proxy.SnapPoint(x, y, c.X, c.Y), c.Snapped) << c.X << "," << c.Y;
        EXPECT_EQ(Proxy.GetSnapValid(), c.Snapped);
        if (c.Snapped) {
            // For -7 the rounding yields a negative zero, which still compares equal to the
            // snapped 0.
            EXPECT_EQ(x, std::round(c.X / 100) * 100);
            EXPECT_EQ(Proxy.GetSnapX(), x);
        } else {
            // A refused snap still writes both outputs, passing the given point through, so a
            // caller can use x and y whatever the result.
            EXPECT_EQ(x, c.X);
            EXPECT_EQ(y, c.Y);
        }
    }

    // Until here the shape had no outline points and still counted as being drawn, which is why
    // the cases above could snap. The last of them left the snap valid, so the closing check also
    // shows that a refusal resets that flag.
    TCaCustomParameterizeShape& shape = Proxy.GetShape();
    shape.AddOutlinePoint(0, 0);
    shape.AddOutlinePoint(100, 0);
    shape.AddOutlinePoint(100, 100);
    shape.FinishOutline();
    ASSERT_FALSE(shape.IsDrawing());
    EXPECT_FALSE(Proxy.SnapPoint(x, y, 100, 100)) << "a closed outline takes no snapping";
    EXPECT_FALSE(Proxy.GetSnapValid());
}

TEST_F(ParamShapeProxy, TheSnapFrameIsAGreenDoubleSquareAroundTheSnappedPoint)
{
    double x = 0;
    double y = 0;
    // DrawSnapFrame takes no position: it draws round the point kept by the last successful snap,
    // so this call has to come first.
    ASSERT_TRUE(Proxy.SnapPoint(x, y, 0, 0));
    kvld::TBitmap32 view(1000, 1000);
    view.Clear(0xFF000000);
    Proxy.DrawSnapFrame(view);
    // Shape (0, 0) is image (200, 200), view (900, 900) at zoom 1.
    constexpr kvld::TColor32 green = 0xFF007F00;
    // The outer square runs from -6 and the inner one from -5. Their right edges are exclusive, so
    // the last pixels drawn lie at 5 and 4, and the pixel at +6 keeps the background although the
    // one at -6 is green.
    for (int d : {-6, -5, 4, 5})
        EXPECT_EQ(view.PixelS(900 + d, 900), green) << d;
    EXPECT_EQ(view.PixelS(900 - 7, 900), 0xFF000000u);
    EXPECT_EQ(view.PixelS(900 + 6, 900), 0xFF000000u) << "right side outside";
    EXPECT_EQ(view.PixelS(900, 900), 0xFF000000u);

    kvld::TBitmap32 other(20, 20);
    // The colour is passed with an alpha of 0 and must come out with full alpha. The pixel at 5 is
    // the inner square's left side, 10 - 5.
    TCaParamShapeImageProxy::DrawSquareFrame(other, 10, 10, 0x00FF0000);
    EXPECT_EQ(other.PixelS(5, 10), 0xFFFF0000u) << "drawn opaque";
}

TEST_F(ParamShapeProxy, ZoomLimitsLetTheWholeCanvasFitTheView)
{
    struct Case {
        int View;
        double MinScale, FitZoom;
    };
    // The fitting zoom is the view over the canvas without its margins: 700 / 1400 = 0.5, 140 /
    // 1400 = 0.1, and 28000 / 1400 = 20, which is capped at the maximum of 16. The minimum stays
    // at 0.15 unless the fit is smaller, as in the second case, where it drops to 0.1.
    for (const Case& c : {Case{700, 0.15, 0.5}, Case{140, 0.1, 0.1}, Case{28000, 0.15, 16}}) {
        Proxy.SetViewWidth(c.View);
        Proxy.SetViewHeight(c.View);
        Proxy.UpdateZoomLimits();
        EXPECT_DOUBLE_EQ(Proxy.GetMinScale(), c.MinScale) << c.View;
        EXPECT_DOUBLE_EQ(Proxy.GetFitScale(), c.FitZoom) << c.View;
        EXPECT_EQ(Proxy.GetMaxScale(), 16);
    }
    Proxy.SetShown(false);
    Proxy.UpdateZoomLimits();
    EXPECT_EQ(Proxy.GetMinScale(), 0.15);
}

TEST_F(ParamShapeProxy, SetOffsetAtZoomZeroChangesAndReportsNothing)
{
    Proxy.SetViewWidth(700);
    Proxy.SetViewHeight(700);
    int reports = 0;
    Proxy.OnOffsetChanged = [&](TCaBaseImageProxy&) { ++reports; };
    Proxy.SetZoom(0);
    Proxy.SetOffset(-100, -100);
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(Proxy.GetOffsetX(), 0);
    Proxy.SetZoom(1);
    // The canvas with a margin on both sides measures 1400 + 2 * 700 = 2800 at zoom 1. The lowest
    // offset is therefore 700 - 2800 = -2100, and -5000 is held there while -100 is within range
    // and is kept.
    Proxy.SetOffset(-100, -5000);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(Proxy.GetOffsetX(), -100);
    EXPECT_EQ(Proxy.GetOffsetY(), -2100) << "canvas 2800 over a view of 700";
}

TEST_F(ParamShapeProxy, AlignOriginToBottomPutsTheGridsBottomOnTheCanvasBottom)
{
    // At a vertical scale of 2 the grid of 1000 units takes 500 canvas pixels, so its top has to
    // lie at 1400 - 500 = 900 for its bottom to meet the canvas edge. The scale must be set first,
    // since the origin is worked out from it.
    Proxy.GetShape().SetVertScale(2);
    Proxy.AlignOriginToBottom();
    EXPECT_EQ(Proxy.GetCoordinate().GetOriginX(), 0);
    EXPECT_EQ(Proxy.GetCoordinate().GetOriginY(), 1400 - 500);
    // Copying the origin into the shape is a separate step, needed before the shape itself reports
    // the aligned value.
    Proxy.StoreOriginInShape();
    EXPECT_EQ(Proxy.GetShape().GetOriginY(), 900);
}

TEST_F(ParamShapeProxy, ACommandIsStoredBeforeTheFormerOneFinishes)
{
    // Both recorders are locals and go before the fixture's proxy does. The test therefore ends
    // with EndCommand, which leaves the proxy holding no command.
    TFinishRecorder first(&Proxy);
    TFinishRecorder second(&Proxy);
    EXPECT_TRUE(Proxy.EndCommand()) << "nothing to end";
    EXPECT_FALSE(Proxy.CanStartCommand());

    Proxy.SetCommand(&first);
    Proxy.SetCommand(&first);
    EXPECT_EQ(first.Finished, 0) << "the same command again changes nothing";
    // The replacement finishes the former command exactly once, and while that runs GetCommand
    // already returns the new one. Code in a Finish override must not expect to find itself as the
    // proxy's command.
    Proxy.SetCommand(&second);
    EXPECT_EQ(first.Finished, 1);
    EXPECT_EQ(first.HeldAtFinish, &second);

    EXPECT_TRUE(Proxy.StartCommand());
    EXPECT_EQ(second.GetState(), 1) << "started";
    EXPECT_TRUE(Proxy.IsCommandIdle());
    // One point is enough to take a started command out of the idle state.
    second.AddPoint(0, 1, 1, {1, 1});
    EXPECT_FALSE(Proxy.IsCommandIdle()) << "collecting points";
    EXPECT_FALSE(Proxy.CanRunCommand()) << "the base command does not run";
    // RunCommand returns true here even though CanRunCommand has just refused, so its result does
    // not tell whether the command was able to run.
    EXPECT_TRUE(Proxy.RunCommand());
    EXPECT_TRUE(Proxy.EndCommand());
    EXPECT_EQ(second.Finished, 1);
    EXPECT_EQ(Proxy.GetCommand(), nullptr);
}

TEST_F(ParamShapeProxy, ABackgroundWithoutAFileKeepsOnlyItsIdentifierAtTheCorner)
{
    // An empty file name still creates the background object and hands it to the background proxy.
    // Callers must ask HasPicture and not rely on a null pointer to learn that there is nothing to
    // show.
    Proxy.LoadBackground("", "G1", 1000, 1000, 1, 1);
    const TCaCustomBackgroundImage* background = Proxy.GetShape().GetBackgroundImage();
    ASSERT_EQ(Proxy.GetBackgroundProxy().GetBackground(), background);
    EXPECT_FALSE(background->HasPicture());
    EXPECT_EQ(background->GetGuid(), "G1");
    EXPECT_EQ(background->Y, 1000);
    kvld::TBitmap32 view(50, 50);
    view.Clear(0xFFFFFFFF);
    Proxy.DrawBackground(view);
    EXPECT_EQ(view.PixelS(1, 1), 0xFFFFFFFFu) << "no picture, nothing drawn";
}

TEST_F(ParamShapeProxy, ACanvasThatCannotBeReadLeavesNoSizeButIsStillReported)
{
    std::uint8_t capabilities = 0;
    try {
        // The stream form throws on unreadable data, while LoadCanvas below takes the same data
        // without letting an exception out and reports the failure through the event.
        Proxy.LoadCanvasFromStream("not a picture", capabilities);
        FAIL() << "no exception";
    } catch (const EFOpenError& e) {
        EXPECT_STREQ(e.what(), "图纸文件流不能打开！\r\n");
    }
    // SetUp has already recorded one successful load, so the list is emptied to leave just the
    // report of the call that follows.
    Loaded.clear();
    Proxy.LoadCanvas("not a picture");
    EXPECT_EQ(Loaded, std::vector<bool>{false});
    EXPECT_EQ(Proxy.GetImageWidth(), 0);
    EXPECT_EQ(Proxy.GetMarginX(), 0);
    kvld::TBitmap32 view(10, 10);
    Proxy.Paint(view); // no picture: nothing, and no failure
}

TEST_F(ParamShapeProxy, TheSelectedVertexMovesToAPointAndIsDeleted)
{
    TCaCustomParameterizeShape& shape = Proxy.GetShape();
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {100.0, 0.0}, {100.0, 100.0}, {0.0, 100.0}})
        shape.AddOutlinePoint(x, y);
    shape.FinishOutline();
    EXPECT_EQ(Proxy.GetCurrentPoint(), nullptr);
    // Two selections are needed for a current point: the shape's own and that of a vertex. Index 1
    // is the corner at (100, 0).
    shape.SetSelected(true);
    TCaPoint* vertex = shape.GetOutlineLine()->GetPointList()->GetPoint(1);
    vertex->SetSelected(true);
    ASSERT_EQ(Proxy.GetCurrentPoint(), vertex);

    Proxy.MoveSelectedPoint(150, 20);
    EXPECT_EQ(vertex->GetX(), 150);
    EXPECT_EQ(vertex->GetY(), 20);
    Proxy.DeleteSelectedPoints();
    EXPECT_EQ(shape.GetVertexCount(), 3);
}

TEST_F(ParamShapeProxy, APickedVertexMovesToItsTargetOnlyOnASelectedClosedOutline)
{
    TCaCustomParameterizeShape& shape = Proxy.GetShape();
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {100.0, 0.0}, {100.0, 100.0}})
        shape.AddOutlinePoint(x, y);
    // The pick reaches the point size (4) over the zoom each way.
    struct TPick {
        double Zoom;
        float X, Y;
        int Vertex;
    };
    // The reach is 4 at zoom 1 and 2 at zoom 2, again by axis: (103.9, 3.9) finds the corner (100,
    // 0), and so does (101.9, -1.9) at the higher zoom. The last point lies close to (0, 100),
    // where this triangle has no vertex. A miss also resets the selected vertex to -1.
    for (const TPick p : {TPick{1, 103.9f, 3.9f, 1}, TPick{1, 104.5f, 0, -1}, TPick{2, 101.9f, -1.9f, 1},
                          TPick{2, 102.5f, 0, -1}, TPick{1, 2, 98, -1}}) {
        Proxy.SetZoom(p.Zoom);
        EXPECT_EQ(Proxy.PickVertex(p.X, p.Y), p.Vertex) << p.Zoom << " " << p.X;
        EXPECT_EQ(Proxy.GetSelectedVertex(), p.Vertex);
    }
    Proxy.SetZoom(1);
    ASSERT_EQ(Proxy.PickVertex(100, 100), 2);
    // The target is kept by the proxy and outlasts the refused attempt, the closing of the outline
    // and the changes of selection below, so it is set just once.
    Proxy.SetVertexTarget({150, 120});
    shape.SetSelected(true);
    EXPECT_FALSE(Proxy.CanMoveVertex()) << "the outline is still drawn";
    // Calling the move while CanMoveVertex is false is harmless to the outline: vertex 2 stays at
    // 100.
    Proxy.MoveVertexToTarget();
    EXPECT_EQ(shape.GetOutlineLine()->GetPointList()->GetPoint(2)->GetX(), 100);
    // The conditions are met one after another so that each refusal has a single cause. First the
    // outline was open, now it is closed but the shape is unselected, and at the end a missed pick
    // takes the vertex away.
    shape.FinishOutline();
    shape.SetSelected(false);
    EXPECT_FALSE(Proxy.CanMoveVertex()) << "the shape is not selected";
    shape.SetSelected(true);
    EXPECT_TRUE(Proxy.CanMoveVertex());
    Proxy.MoveVertexToTarget();
    const TCaPoint* moved = shape.GetOutlineLine()->GetPointList()->GetPoint(2);
    EXPECT_EQ(moved->GetX(), 150);
    EXPECT_EQ(moved->GetY(), 120);
    EXPECT_EQ(Proxy.PickVertex(0, 50), -1);
    EXPECT_FALSE(Proxy.CanMoveVertex()) << "no vertex picked";
}

TEST_F(ParamShapeProxy, TheDimensionDrawingsMoveOnlyWithTheShapeSelected)
{
    TCaCustomParameterizeShape& shape = Proxy.GetShape();
    auto dimension = kvld::MakeUnrecorded<TCaParamDrawingLine>();
    dimension->GetPointList()->AddXY(nullptr, 0, 500);
    // The raw pointer is taken before the move, after which the local owner is empty and the shape
    // holds the drawing.
    TCaParamDrawingLine* held = dimension.get();
    shape.AddBackDrawing(std::move(dimension));
    Proxy.MoveSelectedDrawings(5, -10);
    EXPECT_EQ(held->GetPointList()->GetPoint(0)->GetX(), 0);
    shape.SetSelected(true);
    Proxy.MoveSelectedDrawings(5, -10);
    EXPECT_EQ(held->GetPointList()->GetPoint(0)->GetX(), 5);
    EXPECT_EQ(held->GetPointList()->GetPoint(0)->GetY(), 490);
}

TEST_F(ParamShapeProxy, AReferenceShapeIsOutlinedInWhiteTwoPixelsWide)
{
    auto reference = kvld::MakeUnrecorded<TCaCustomParameterizeShape>();
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {400.0, 0.0}, {400.0, 400.0}, {0.0, 400.0}})
        reference->AddOutlinePoint(x, y);
    reference->FinishOutline();
    kvld::TBitmap32 view(1400, 1400);
    view.Clear(0xFF000000);
    Proxy.SetZoom(1);
    Proxy.DrawReferenceShape(view);
    EXPECT_EQ(view.PixelS(400, 200), 0xFF000000u) << "no reference, nothing drawn";
    // The proxy is given a plain pointer and the test keeps ownership, so the reference must live
    // through the drawing calls.
    Proxy.SetReferenceShape(reference.get());
    Proxy.DrawReferenceShape(view);
    // The middle of the edge from (0, 0) to (400, 0): screen (1100, 900) with
    // the grid's origin 200 and the margin 700 on each axis.
    int sx = 0;
    int sy = 0;
    Proxy.ShapeToScreen(sx, sy, 200, 0);
    EXPECT_EQ(view.PixelS(sx, sy), 0xFFFFFFFFu);
    int white = 0;
    // Counts the fully white pixels in a column of seven across the edge. Two or three are
    // accepted, so the check does not depend on how the line falls on the pixel rows.
    for (int y = sy - 3; y <= sy + 3; ++y)
        white += view.PixelS(sx, y) == 0xFFFFFFFFu;
    EXPECT_GE(white, 2);
    EXPECT_LE(white, 3);
    EXPECT_EQ(view.PixelS(sx, sy + 200), 0xFF000000u) << "the inside is not filled";
}

TEST_F(ParamShapeProxy, AUserShapeShownForReferenceIsDrawnAsInTheEditor)
{
    auto reference = kvld::MakeUnrecorded<TCaCustomParameterizeShape>();
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {500.0, 0.0}, {500.0, 500.0}})
        reference->AddOutlinePoint(x, y);
    reference->FinishOutline();
    kvld::TBitmap32 view(700, 700);
    view.Clear(0xFF000000);
    // The view is captured by reference, so each call scans the bitmap as it stands then, before
    // and after the reference is set.
    const auto drawn = [&view] {
        for (int y = 0; y < view.Height(); ++y)
            for (int x = 0; x < view.Width(); ++x)
                if (view.PixelS(x, y) != 0xFF000000)
                    return true;
        return false;
    };
    Proxy.SetZoom(0.5);
    Proxy.DrawReferenceOutline(view);
    EXPECT_FALSE(drawn()) << "no reference, nothing drawn";
    Proxy.SetReferenceShape(reference.get());
    Proxy.DrawReferenceOutline(view);
    EXPECT_TRUE(drawn());
}

namespace {

// A store over a data folder of its own with an empty folder of user shapes.
struct UserShapes : ParamShapeProxy {
    // The folder comes before the store because the store's initializer reads its path.
    // Destruction runs the other way, so the folder outlasts the store.
    kvld::test::TTempFolder Data;
    TCaParameterizeShapeStore Store{Data.Path()};

    void SetUp() override
    {
        // This override replaces the base set-up, so the bounds have to be requested explicitly.
        // Without them the shape saved later would not carry the grid origin of 200.
        ParamShapeProxy::SetUp();
        std::filesystem::create_directories(Store.GetCustomFolder());
        Proxy.SetShapeStore(&Store);
        TCaCustomParameterizeShape& shape = Proxy.GetShape();
        for (const auto& [x, y] : {std::pair{0.0, 0.0}, {300.0, 0.0}, {300.0, 400.0}})
            shape.AddOutlinePoint(x, y);
        shape.FinishOutline();
    }
};

} // namespace

TEST_F(UserShapes, ANewUserShapeIsWrittenAndJoinsTheStoreOnce)
{
    // One save has several effects: it writes the shape's file, writes the list's file, adds a
    // shape to the custom list and puts the grid origin into the edited shape. The file name is
    // asked for afterwards, once the shape has its name and category.
    ASSERT_TRUE(Proxy.SaveNewTemplate("三角", "柱", "ignored", "矩形柱"));
    const std::filesystem::path file = Store.GetCustomFolder() / Proxy.GetShape().GetStorageFileName();
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_TRUE(std::filesystem::exists(Store.GetCustomFolder() / Store.GetCustomList().GetFileName()));
    auto* stored = dynamic_cast<TCaCustomParameterizeShape*>(Store.GetCustomList().FindByName("三角"));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetVertexCount(), 3);
    EXPECT_EQ(Proxy.GetShape().GetOriginX(), 200) << "the grid's origin kept with the shape";
    EXPECT_EQ(Store.GetCustomList().Count(), 1);

    // The two refusals have different grounds, the name in the store and the file on disk, and
    // neither may add a second entry to the list.
    EXPECT_FALSE(Proxy.SaveNewTemplate("三角", "柱", "", "矩形柱")) << "the store holds the name";
    EXPECT_FALSE(Proxy.SaveAsTemplate("三角", nullptr)) << "its file exists";
    EXPECT_EQ(Store.GetCustomList().Count(), 1);
}

TEST_F(UserShapes, AUserShapeIsReadBackIntoTheEditor)
{
    ASSERT_TRUE(Proxy.SaveNewTemplate("三角", "柱", "", "矩形柱"));
    // A fresh proxy has no category, and the file name depends on one, so loading fails until a
    // category is added. With it in place an unknown name still fails, and the saved one brings
    // back its three vertices.
    TCaParamShapeImageProxy other;
    other.SetShapeStore(&Store);
    EXPECT_FALSE(other.LoadTemplate("三角", nullptr)) << "no category, no file name";
    other.GetShape().GetCategoryList()->FindOrAddCategory("柱");
    EXPECT_FALSE(other.LoadTemplate("方", nullptr));
    ASSERT_TRUE(other.LoadTemplate("三角", nullptr));
    EXPECT_EQ(other.GetShape().GetVertexCount(), 3);
}

TEST_F(UserShapes, ANameThatWouldLeaveTheFolderIsNotWritten)
{
    // The refusal comes before anything is written: neither a shape file nor the list's file
    // appears in the custom folder.
    EXPECT_FALSE(Proxy.SaveNewTemplate("../逃", "柱", "", "矩形柱"));
    EXPECT_TRUE(std::filesystem::is_empty(Store.GetCustomFolder()));
    TCaParamShapeImageProxy unbound;
    EXPECT_FALSE(unbound.SaveNewTemplate("三角", "柱", "", "矩形柱")) << "no store to join";
}
