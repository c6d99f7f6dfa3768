// The drawing board's view: zoom steps about the cursor keep the point under
// it, fitting, panning, zooming to a rectangle, the magnifier, the zoom bar
// and label, and each sheet's view saved on leaving and restored on return.
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/DrawingBoard/unCaMouseMoveController.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaCadBufferList.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeGraphicFactory.h"
#include "BusiModel/Shapes/unCaShapePoint.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldProgress.h"
#include "support/QuietBoardHost.h"
#include "support/SheetFiles.h"
#include "support/SuiteContext.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The window as a record of what the view operations showed on it.
class TViewHost : public kvld::test::TQuietBoardHost {
public:
    TViewHost() : TQuietBoardHost(400, 200) {}

    void SetViewCursor(int Cursor) override { ViewCursor = Cursor; }
    void ShowScaleText(const std::string& Text) override { ScaleText = Text; }
    void SetZoomBarPosition(int Position) override { ZoomBar = Position; }
    void SetGoogleControlsVisible(bool Visible) override { GoogleControls = Visible; }
    void PostMagnifierClicks() override { ++MagnifierClicks; }
    void EnableInput(bool Enabled) override { InputEnabled = Enabled; }
    void ShowLinkError(const std::string& Text) override
    {
        LinkErrors.push_back(Text);
        // A box raised while the board takes no input is disabled with it.
        LinkErrorsWithInput.push_back(InputEnabled);
    }
    void FlashCrosses(const std::vector<TFlashCross>& Crosses) override { Flashed = Crosses; }

    int ViewCursor = 0;
    std::string ScaleText;
    int ZoomBar = -1;
    bool GoogleControls = true;
    int MagnifierClicks = 0;
    bool InputEnabled = true;
    std::vector<std::string> LinkErrors;
    std::vector<bool> LinkErrorsWithInput;
    std::vector<TFlashCross> Flashed;
};

// A controller whose cursor placements are recorded instead of made.
class TRecordingController : public TCaMouseMoveController {
public:
    TRecordingController() : TCaMouseMoveController(nullptr) {}
    std::vector<std::pair<int, int>> Placed;

protected:
    void PlaceCursor(int X, int Y) override { Placed.emplace_back(X, Y); }
};

class ImageBoardView : public kvld::test::TFreshAppContext, public ::testing::Test {
protected:
    ImageBoardView()
    {
        kvld::SetNotifier(&Messages);
        Board->ViewResized();
    }
    ~ImageBoardView() override { kvld::SetNotifier(nullptr); }

    TCaBluePrint& Sheet(const fs::path& File) { return kvld::test::AddSheet(*Project.GetBluePrintList(), File); }
    // A 1000 by 600 picture: fitted into the 400 by 200 view at zoom 1/3.
    TCaBluePrint& PictureSheet(const std::string& Name)
    {
        return Sheet(kvld::test::WritePicture(Folder.Path(), Name, 1000, 600));
    }
    // Leaves the current sheet for Next as the main window does.
    void Switch(TCaBluePrint& Next)
    {
        Board->SaveViewBeforeSheetChange(kvld::TImageBoard::CurrentSheet());
        ASSERT_TRUE(Board->ShowBluePrint(&Next));
    }
    TCaImageProxy& Proxy() const { return Board->GetProxy(); }
    // The image point under a view pixel.
    kvld::TImagePoint Under(double X, double Y) const { return Board->ScreenToImage(X, Y); }

    kvld::test::TTempFolder Folder;
    TCaProject& Project = *kvld::AppContext()->NewDocument().GetProject();
    kvld::TRecordingNotifier Messages;
    TViewHost Host;
    std::shared_ptr<kvld::TImageBoard> Board = kvld::TImageBoard::Create(Host);
};

// Pixel rounding of the offsets leaves at most half a pixel.
constexpr double kPixel = 0.5;

TEST_F(ImageBoardView, WheelStepsKeepTheImagePointUnderTheCursorWithinTheZoomLimits)
{
    ASSERT_TRUE(Board->ShowBluePrint(&PictureSheet("a.png")));
    const double start = Proxy().GetZoom();
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{{123, 77}, {0, 0}, {399, 199}, {200, 100}}) {
        const kvld::TImagePoint before = Under(x, y);
        const double zoom = Proxy().GetZoom();
        Board->ZoomAtPoint(true, 3, x, y);
        EXPECT_NEAR(Proxy().GetZoom(), zoom * 1.1 * 1.1 * 1.1, 1e-5);
        const kvld::TImagePoint after = Under(x, y);
        EXPECT_NEAR(after.X, before.X, kPixel / Proxy().GetZoom()) << x;
        EXPECT_NEAR(after.Y, before.Y, kPixel / Proxy().GetZoom()) << y;
        Board->ZoomAtPoint(false, 3, x, y);
    }
    EXPECT_NEAR(Proxy().GetZoom(), start, 1e-5);
    // The step is the setting's, read at every step.
    Board->GetMediator().GetDrawSetting().GraphicsSetting.ImageZoomSpeedPercent = 200;
    EXPECT_NEAR(Board->ZoomInStep(), 2 * start, 1e-5);
    Board->GetMediator().GetDrawSetting().GraphicsSetting.ImageZoomSpeedPercent = 110;

    Board->ZoomAtPoint(false, 100, 10, 10);
    EXPECT_DOUBLE_EQ(Proxy().GetZoom(), Proxy().GetMinScale());
    Board->ZoomAtPoint(true, 100, 10, 10);
    EXPECT_DOUBLE_EQ(Proxy().GetZoom(), Proxy().GetMaxScale());
    // The mediator and the zoom label follow.
    EXPECT_DOUBLE_EQ(Board->GetMediator().GetScale(), Proxy().GetMaxScale());
    EXPECT_EQ(Host.ScaleText, "1600%");
}

TEST_F(ImageBoardView, WithoutABackdropTheViewOperationsDoNothing)
{
    const double zoom = Proxy().GetZoom();
    Board->ZoomAtPoint(true, 3, 10, 10);
    Board->ZoomToFit();
    Board->StartPan();
    Board->StartZoomWindow();
    Board->MagnifierSwitchOn();
    EXPECT_DOUBLE_EQ(Proxy().GetZoom(), zoom);
    EXPECT_EQ(Board->GetMediator().GetDrawMode(), 0);
    EXPECT_FALSE(Board->MagnifierOn);
}

TEST_F(ImageBoardView, FitCentresThePictureAndAValueZoomKeepsTheViewsCentre)
{
    ASSERT_TRUE(Board->ShowBluePrint(&PictureSheet("a.png")));
    Board->ZoomAtPoint(true, 5, 30, 40);
    Board->ZoomToFit();
    EXPECT_NEAR(Proxy().GetZoom(), 1.0 / 3, 1e-9);
    EXPECT_NEAR(Board->ImageToScreenX(0), (400 - 1000.0 / 3) / 2, 1);
    EXPECT_NEAR(Board->ImageToScreenX(1000), 400 - (400 - 1000.0 / 3) / 2, 1);
    EXPECT_NEAR(Board->ImageToScreenY(0), 0, 1);
    EXPECT_NEAR(Board->ImageToScreenY(600), 200, 1);

    const kvld::TImagePoint centre = Under(200, 100);
    Board->ZoomToValue(1.5);
    EXPECT_DOUBLE_EQ(Proxy().GetZoom(), 1.5);
    EXPECT_NEAR(Under(200, 100).X, centre.X, kPixel);
    EXPECT_NEAR(Under(200, 100).Y, centre.Y, kPixel);
}

TEST_F(ImageBoardView, ARectangleFillsTheViewAlongItsTighterAxisAndAFlatOneChangesNothing)
{
    ASSERT_TRUE(Board->ShowBluePrint(&PictureSheet("a.png")));
    Board->StartZoomWindow();
    EXPECT_EQ(Board->GetMediator().GetDrawMode(), 5);
    EXPECT_EQ(Host.ViewCursor, kvld::kCrossHairCursor);
    EXPECT_EQ(Board->MouseDownImage.X, -1);

    const kvld::TImagePoint down = Under(100, 50);
    Board->MouseDownImage = {down.X, down.Y};
    const double zoom = Proxy().GetZoom();
    Board->ZoomToRectangle(250, 50);
    Board->ZoomToRectangle(100, 120);
    EXPECT_DOUBLE_EQ(Proxy().GetZoom(), zoom);

    const kvld::TImagePoint up = Under(200, 150);
    Board->ZoomToRectangle(200, 150);
    // 100 by 100 pixels in a 400 by 200 view: twice the zoom, the height fills.
    EXPECT_NEAR(Proxy().GetZoom(), 2 * zoom, 1e-9);
    EXPECT_NEAR(Board->ImageToScreenX(down.X), 100, 1);
    EXPECT_NEAR(Board->ImageToScreenY(down.Y), 0, 1);
    EXPECT_NEAR(Board->ImageToScreenX(up.X), 300, 1);
    EXPECT_NEAR(Board->ImageToScreenY(up.Y), 200, 1);
}

TEST_F(ImageBoardView, PanningTogglesTheMoveModeAndItsCursor)
{
    ASSERT_TRUE(Board->ShowBluePrint(&PictureSheet("a.png")));
    Board->StartPan();
    EXPECT_EQ(Board->GetMediator().GetDrawMode(), 2);
    EXPECT_EQ(Board->GetMediator().GetDrawState(), 1);
    EXPECT_EQ(Host.ViewCursor, kvld::kHandCursor);
    Board->StartPan();
    EXPECT_EQ(Board->GetMediator().GetDrawMode(), 0);
    EXPECT_EQ(Host.ViewCursor, kvld::kCrossHairCursor);
}

TEST_F(ImageBoardView, TheMagnifierStepsItsFactorAndSlowsTheCursorDown)
{
    auto controller = std::make_unique<TRecordingController>();
    TRecordingController& slow = *controller;
    Board->SetMouseMoveController(std::move(controller));
    ASSERT_TRUE(Board->ShowBluePrint(&PictureSheet("a.png")));

    Board->MagnifierSwitchOn();
    EXPECT_TRUE(Board->MagnifierOn);
    EXPECT_DOUBLE_EQ(Board->MagnifierFactor, 3.0);
    EXPECT_EQ(Host.ViewCursor, kvld::kNoCursor);
    EXPECT_EQ(Host.MagnifierClicks, 1);
    Board->MagnifierFactorStep(true);
    EXPECT_DOUBLE_EQ(Board->MagnifierFactor, 3.3);
    EXPECT_DOUBLE_EQ(slow.GetFactor(), 3 / 3.3);
    // On again while on changes nothing; off resets the cursor's speed.
    Board->MagnifierSwitchOn();
    EXPECT_DOUBLE_EQ(Board->MagnifierFactor, 3.3);
    Board->MagnifierSwitchOff();
    EXPECT_FALSE(Board->MagnifierOn);
    EXPECT_DOUBLE_EQ(slow.GetFactor(), 1.0);
    EXPECT_EQ(Host.ViewCursor, kvld::kCrossHairCursor);
    EXPECT_EQ(Host.MagnifierClicks, 2);

    Board->MagnifierSwitchOn();
    Board->MagnifierFactorStep(false);
    EXPECT_DOUBLE_EQ(Board->MagnifierFactor, 2.7);
    // Rounded to one decimal, the downward steps settle at 0.5.
    for (int i = 0; i < 40; ++i)
        Board->MagnifierFactorStep(false);
    EXPECT_DOUBLE_EQ(Board->MagnifierFactor, 0.5);
    for (int i = 0; i < 60; ++i)
        Board->MagnifierFactorStep(true);
    EXPECT_DOUBLE_EQ(Board->MagnifierFactor, 10);
    EXPECT_DOUBLE_EQ(slow.GetFactor(), 0.3);
    // No zoom to actual size while magnifying.
    const double zoom = Proxy().GetZoom();
    Board->ZoomToActualSizeAtCursor(100, 100);
    EXPECT_DOUBLE_EQ(Proxy().GetZoom(), zoom);
}

TEST_F(ImageBoardView, TheZoomBarAndTheLabelFollowTheZoom)
{
    ASSERT_TRUE(Board->ShowBluePrint(&PictureSheet("a.png")));
    EXPECT_EQ(Host.ScaleText, "33.3%");
    Board->ZoomToValue(1.0);
    EXPECT_EQ(Host.ScaleText, "100%");
    EXPECT_GE(Board->ZoomBarPosition(20), 10);
    EXPECT_EQ(Host.ZoomBar, Board->ZoomBarPosition(20));
    Board->ZoomToValue(Proxy().GetMinScale());
    EXPECT_EQ(Board->ZoomBarPosition(20), 0);
    EXPECT_EQ(kvld::TImageBoard::ScaleLabelText(0.12345), "12.3%");

    // Over a raster picture the zoom bar and the pictures stay hidden.
    Board->ShowGoogleControls(true);
    EXPECT_FALSE(Host.GoogleControls);
    ASSERT_TRUE(Board->ShowBluePrint(&Sheet(kvld::test::WriteDrawing(Folder.Path(), "b.dxf", 100, 50))));
    Board->ShowGoogleControls(true);
    EXPECT_TRUE(Host.GoogleControls);
    Board->ShowGoogleControls(false);
    EXPECT_FALSE(Host.GoogleControls);
}

TEST_F(ImageBoardView, EachSheetComesBackWithTheViewItWasLeftWith)
{
    TCaBluePrint& first = PictureSheet("a.png");
    TCaBluePrint& second = PictureSheet("b.png");
    ASSERT_TRUE(Board->ShowBluePrint(&first));
    EXPECT_FALSE(first.ViewStored);
    Board->ZoomAtPoint(true, 4, 150, 60);
    const double zoom = Proxy().GetZoom();
    const double offsetX = Proxy().GetViewOffsetX();
    const double offsetY = Proxy().GetViewOffsetY();

    Switch(second);
    EXPECT_TRUE(first.ViewStored);
    EXPECT_DOUBLE_EQ(first.StoredZoom, zoom);
    EXPECT_DOUBLE_EQ(first.StoredOffsetX, offsetX);
    // A sheet never shown is fitted.
    EXPECT_NEAR(Proxy().GetZoom(), 1.0 / 3, 1e-9);
    Board->ZoomAtPoint(false, 1, 0, 0);
    const double secondZoom = Proxy().GetZoom();

    Switch(first);
    EXPECT_DOUBLE_EQ(Proxy().GetZoom(), zoom);
    EXPECT_NEAR(Proxy().GetViewOffsetX(), offsetX, kPixel);
    EXPECT_NEAR(Proxy().GetViewOffsetY(), offsetY, kPixel);
    Switch(second);
    EXPECT_DOUBLE_EQ(Proxy().GetZoom(), secondZoom);
    EXPECT_TRUE(Host.InputEnabled);
}

TEST_F(ImageBoardView, APictureChangedInPlaceKeepsItsView)
{
    ASSERT_TRUE(Board->ShowBluePrint(&PictureSheet("a.png")));
    Board->ZoomAtPoint(true, 6, 300, 150);
    const double zoom = Proxy().GetZoom();
    const double offsetX = Proxy().GetViewOffsetX();
    const double offsetY = Proxy().GetViewOffsetY();
    Proxy().InvertSheet();
    EXPECT_DOUBLE_EQ(Proxy().GetZoom(), zoom);
    EXPECT_NEAR(Proxy().GetViewOffsetX(), offsetX, kPixel);
    EXPECT_NEAR(Proxy().GetViewOffsetY(), offsetY, kPixel);
}

TEST_F(ImageBoardView, ASheetWithAWorkAreaIsFirstCentredOnIt)
{
    TCaBluePrint& sheet = PictureSheet("a.png");
    TCaWorkspaceData& area = sheet.GetWorkspaceData();
    area.HasWorkspace = true;
    area.BeginPoint().X = 100;
    area.BeginPoint().Y = 100;
    area.EndPoint().X = 300;
    area.EndPoint().Y = 200;
    ASSERT_TRUE(Board->ShowBluePrint(&sheet));
    EXPECT_NEAR(Proxy().GetZoom(), 1.0 / 3, 1e-9);
    EXPECT_NEAR(Board->ImageToScreenX(200), 200, 1);
    EXPECT_NEAR(Board->ImageToScreenY(150), 100, 1);
}

TEST_F(ImageBoardView, ACadSheetFirstShowsFittedToTheBoardAndLeavesItsViewInTheRenderBuffer)
{
    kvld::TRecordingProgress progress;
    kvld::SetProgress(&progress);
    TCaBluePrint& cad = Sheet(kvld::test::WriteDrawing(Folder.Path(), "b.dxf", 100, 50));
    ASSERT_TRUE(Board->ShowBluePrint(&cad));
    kvld::SetProgress(nullptr);
    ASSERT_TRUE(Board->IsCadImage());
    // The shared progress form shows while the drawing loads.
    ASSERT_EQ(progress.FCalls.size(), 2u);
    EXPECT_EQ(progress.FCalls[0].FText, "正在加载图纸，请稍候....");
    EXPECT_EQ(progress.FCalls[0].FValue, 1);
    EXPECT_EQ(progress.FCalls[0].FMaximum, 5);
    EXPECT_EQ(progress.FCalls[1].FCall, kvld::TRecordingProgress::TCall::HideProgressMessage);
    EXPECT_FALSE(Board->LoadInProgress);
    EXPECT_NEAR(Proxy().GetZoom(), Board->GetFitScale(), 1e-9);
    EXPECT_EQ(Project.GetCadBufferList().FindByFileName(cad.GetImageFileName()), nullptr);
    Switch(PictureSheet("a.png"));
    EXPECT_NE(Project.GetCadBufferList().FindByFileName(cad.GetImageFileName()), nullptr);
}

TEST_F(ImageBoardView, ACadSheetZoomsToActualSizeAboutTheCursorAndComesBackFromThePictureCache)
{
    // Large enough to cover the view at actual size.
    const fs::path file = kvld::test::WriteDrawing(Folder.Path(), "b.dxf", 10000, 5000);
    TCaBluePrint& cad = Sheet(file);
    ASSERT_TRUE(Board->ShowBluePrint(&cad));
    const kvld::TImagePoint point = Under(150, 80);
    Board->ZoomToActualSizeAtCursor(150, 80);
    EXPECT_NEAR(Proxy().GetDisplayScale(), 1, 1e-9);
    // The point under the cursor comes to the middle of the view.
    EXPECT_NEAR(Board->ImageToScreenX(point.X), 200, 1);
    EXPECT_NEAR(Board->ImageToScreenY(point.Y), 100, 1);
    // Outside the view nothing happens.
    const double zoom = Proxy().GetZoom();
    Board->ZoomToActualSizeAtCursor(0, 80);
    Board->ZoomToActualSizeAtCursor(150, 201);
    EXPECT_DOUBLE_EQ(Proxy().GetZoom(), zoom);
    const double offsetX = Proxy().GetViewOffsetX();

    Switch(PictureSheet("a.png"));
    // The drawing is not read again: its file now holds nothing readable.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "no drawing";
    Switch(cad);
    EXPECT_TRUE(Board->IsCadImage());
    EXPECT_DOUBLE_EQ(Proxy().GetZoom(), zoom);
    EXPECT_NEAR(Proxy().GetViewOffsetX(), offsetX, kPixel);
    EXPECT_EQ(Host.ScaleText, "100%");
}

TEST_F(ImageBoardView, EveryShownSheetShowsItsBackdropAgainAfterAReset)
{
    TCaBluePrint& picture = PictureSheet("a.png");
    TCaBluePrint& drawing = Sheet(kvld::test::WriteDrawing(Folder.Path(), "b.dxf", 10000, 5000));
    for (TCaBluePrint* sheet : {&picture, &drawing, &picture}) {
        Board->ResetView(false, true, true);
        ASSERT_FALSE(Proxy().GetShown());
        ASSERT_TRUE(Board->ShowBluePrint(sheet));
        EXPECT_TRUE(Proxy().GetShown()) << sheet->GetName();
    }
}

TEST_F(ImageBoardView, ABookmarkOpensItsSheetAtItsViewAndAResetClearsTheBoard)
{
    TCaBluePrint& first = PictureSheet("a.png");
    TCaBluePrint& second = PictureSheet("b.png");
    ASSERT_TRUE(Board->ShowBluePrint(&first));
    ASSERT_TRUE(Board->GotoBookmark(second.GetID(), 0.5, -120, -80));
    EXPECT_EQ(kvld::TImageBoard::CurrentSheet(), &second);
    EXPECT_DOUBLE_EQ(Proxy().GetZoom(), 0.5);
    EXPECT_NEAR(Proxy().GetViewOffsetX(), -120, kPixel);
    EXPECT_NEAR(Proxy().GetViewOffsetY(), -80, kPixel);

    Board->FoundObjects.push_back(&first);
    Board->ResetView(true, true, true);
    EXPECT_TRUE(Board->FoundObjects.empty());
    EXPECT_FALSE(Board->IsImageLoaded());
    EXPECT_FALSE(Proxy().GetShown());
    EXPECT_FALSE(Host.GoogleControls);
}

TEST_F(ImageBoardView, AMissingFileIsReportedAndAFailedDrawingFallsBackToTheSheetBefore)
{
    const fs::path broken = Folder.Path() / "broken.png";
    std::ofstream(broken, std::ios::binary) << "no picture";
    TCaBluePrint& bad = Sheet(broken);
    bad.SetName("坏图");
    const std::string linkError = "无法加载图纸《坏图》！请重启软件再次尝试此操作。如问题仍存在请点击查看";
    // No sheet before it: only the link error is shown, and the answer is
    // true all the same.
    EXPECT_TRUE(Board->ShowBluePrint(&bad));
    EXPECT_TRUE(bad.LoadFailed);
    EXPECT_FALSE(Board->IsImageLoaded());
    EXPECT_EQ(kvld::TImageBoard::CurrentSheet(), &bad);
    EXPECT_EQ(Host.LinkErrors, std::vector<std::string>{linkError});

    const fs::path gone = Folder.Path() / "gone.png";
    // A missing file: the sheet is shown on a blank backdrop all the same.
    EXPECT_TRUE(Board->ShowBluePrint(&Sheet(gone)));
    EXPECT_TRUE(Proxy().ShowsStandIn());
    // Its picture cannot be turned: nothing is written under its name.
    EXPECT_THROW(Proxy().RotateSheetClockwise(), kvld::Exception);
    EXPECT_FALSE(fs::exists(gone));
    ASSERT_EQ(Messages.FMessages.size(), 1u);
    EXPECT_EQ(Messages.FMessages[0].FText, "图纸文件已经不存在！不能打开！\r\n" + gone.string());
    EXPECT_TRUE(Host.InputEnabled);

    // With a sound sheet before it, that sheet is shown again.
    TCaBluePrint& good = PictureSheet("a.png");
    ASSERT_TRUE(Board->ShowBluePrint(&good));
    EXPECT_TRUE(Board->ShowBluePrint(&bad));
    EXPECT_EQ(kvld::TImageBoard::CurrentSheet(), &good);
    EXPECT_TRUE(good.GetSelected());
    EXPECT_FALSE(bad.GetSelected());
    EXPECT_TRUE(Board->IsImageLoaded());
    EXPECT_EQ(Host.LinkErrors, (std::vector<std::string>{linkError, linkError}));
    EXPECT_EQ(Host.LinkErrorsWithInput, (std::vector<bool>{true, true}));
    EXPECT_TRUE(Host.InputEnabled);
}

// A drawing that holds entities the reader leaves out names them after it
// opened, once for each reading; one of such entities only is refused saying
// so (no restart would open it), and the sheet before it is shown again.
TEST_F(ImageBoardView, LeftOutEntitiesAreToldOnceAndADrawingOfThemOnlyIsRefusedSayingSo)
{
    const auto write = [&](const std::string& Name, bool WithLine) {
        kvld::cad::test::TDxfWriter w;
        w(0, "SECTION")(2, "ENTITIES");
        if (WithLine)
            w.Line("0", 0, 0, 1000, 500);
        w(0, "WIPEOUT")(8, "0")(10, 0.0)(20, 0.0)(30, 0.0);
        w(0, "ENDSEC")(0, "EOF");
        const fs::path path = Folder.Path() / Name;
        std::ofstream(path, std::ios::binary) << w.Text();
        return path;
    };
    TCaBluePrint& mixed = Sheet(write("mixed.dxf", true));
    TCaBluePrint& picture = PictureSheet("a.png");
    ASSERT_TRUE(Board->ShowBluePrint(&mixed));
    ASSERT_TRUE(Board->IsImageLoaded());
    const std::vector<std::string> told{"图纸中有未读入的图元：WIPEOUT 1个"};
    const auto texts = [&] {
        std::vector<std::string> out;
        for (const auto& message : Messages.FMessages)
            out.push_back(message.FText);
        return out;
    };
    EXPECT_EQ(texts(), told);
    Switch(picture);
    Switch(mixed);
    EXPECT_EQ(texts(), told);

    const fs::path onlyFile = write("only.dxf", false);
    TCaBluePrint& only = Sheet(onlyFile);
    EXPECT_TRUE(Board->ShowBluePrint(&only));
    EXPECT_TRUE(only.LoadFailed);
    EXPECT_TRUE(Host.LinkErrors.empty());
    ASSERT_EQ(Messages.FMessages.size(), 2u);
    EXPECT_EQ(Messages.FMessages[1].FText,
              "图纸中没有能读入的图元，不能打开！未读入的图元：WIPEOUT 1个\r\n" + onlyFile.string());
    EXPECT_NE(kvld::TImageBoard::CurrentSheet(), &only);
    EXPECT_TRUE(Board->IsImageLoaded());
}

TEST_F(ImageBoardView, ALocatedShapeComesToTheMiddleOfTheViewAndFlashesItsPoints)
{
    kvld::RegisterShapeGraphicClasses();
    TCaBluePrint& sheet = PictureSheet("a.png");
    sheet.SetHorzScale(10);
    sheet.SetVertScale(10);
    ASSERT_TRUE(Board->ShowBluePrint(&sheet));
    Board->ZoomToValue(1.0);
    auto* shape = kvld::NewObject<TCaDigitizerShape>();
    shape->SetOwner(sheet.GetShapeList());
    shape->SetGraphicClass(kvld::GraphicClassOf<TCaShapePoint>());
    double mx = 0;
    double my = 0;
    ASSERT_TRUE(Board->ImageToModel(700, 400, mx, my));
    shape->GetPointList()->AddXY(nullptr, mx, my);
    sheet.GetShapeList()->Add(shape);

    EXPECT_TRUE(Board->LocateObject(shape));
    EXPECT_EQ(Board->ImageToScreenX(700), 200);
    EXPECT_EQ(Board->ImageToScreenY(400), 100);
    ASSERT_EQ(Host.Flashed.size(), 1u);
    const auto& cross = Host.Flashed[0];
    EXPECT_EQ(cross.X, 200);
    EXPECT_EQ(cross.Top, 90);
    EXPECT_EQ(cross.Bottom, 110);
    EXPECT_EQ(cross.Y, 100);
    EXPECT_EQ(cross.Left, 189);
    EXPECT_EQ(cross.Right, 209);
    // Anything else is not located.
    Host.Flashed.clear();
    EXPECT_TRUE(Board->LocateObject(&sheet));
    EXPECT_TRUE(Host.Flashed.empty());
}

TEST(MouseMoveController, MovesPassOrAreScaledFromTheLastAcceptedPoint)
{
    struct TMove {
        int X, Y;
        bool Passed;
        int OutX, OutY;
    };
    struct TCase {
        double Factor;
        int Threshold;
        std::vector<TMove> Moves;
    };
    const std::vector<TCase> cases = {
        // No change: every move passes as it came.
        {1.0, 1, {{5, 5, true, 5, 5}, {90, 7, true, 90, 7}}},
        // Magnifier 10: jitters up to 3 pixels are swallowed, a larger move
        // goes 0.3 of the way; the placed cursor's own move is accepted.
        {0.3, 3, {{100, 100, true, 100, 100}, {103, 97, false, 103, 97}, {113, 97, false, 106, 96},
                  {106, 96, true, 106, 96}}},
        // Magnifier 1: the cursor travels three times the hand's motion.
        {3.0, 1, {{10, 10, true, 10, 10}, {11, 11, false, 11, 11}, {12, 10, false, 17, 11}}},
    };
    for (const TCase& c : cases) {
        TRecordingController controller;
        controller.SetFactor(c.Factor);
        EXPECT_EQ(controller.GetThreshold(), c.Threshold);
        for (const TMove& move : c.Moves) {
            int x = move.X;
            int y = move.Y;
            EXPECT_EQ(controller.FilterMove(0, x, y), move.Passed) << c.Factor << " " << move.X;
            EXPECT_EQ(x, move.OutX) << c.Factor << " " << move.X;
            EXPECT_EQ(y, move.OutY) << c.Factor << " " << move.Y;
        }
        // Only the scaled moves placed the cursor, where they said.
        const auto scaled = std::count_if(c.Moves.begin(), c.Moves.end(), [](const TMove& Move) {
            return !Move.Passed && (Move.X != Move.OutX || Move.Y != Move.OutY);
        });
        EXPECT_EQ(static_cast<long>(controller.Placed.size()), static_cast<long>(scaled)) << c.Factor;
    }
}

} // namespace
