// The associated sheet thumbnail without widgets: the choice of the current
// sheet's associated sheets, the picture opened and centred, the zoom limits
// (half the fitting zoom, the largest allowed), wheel turns outside the client
// area, following the board only while "同步移动" is ticked, a click on empty
// space unselecting the sheet's shapes, and the deferred refresh.
#include "Forms/AssociateImage/kvldAssociateImage.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaCadBufferList.h"
#include "BusiModel/Render/unCaCadPictureList.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Render/unCaGeneralImageProxy.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Statistics/DrawnKinds.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "support/SheetFiles.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using Texts = std::vector<std::string>;

struct TAssociateImageTest : ::testing::Test {
    kvld::test::TTempFolder FDir;
    TCaProject& FProject = *kvld::AppContext()->NewDocument().GetProject();
    TGraphicSetting& FSetting = GetDrawSetting().GraphicsSetting;
    const bool FLoadBluePrint = FSetting.LoadBluePrint;
    const std::int32_t FZoomSpeed = FSetting.ImageZoomSpeedPercent;
    kvld::TAssociateImage FThumb;
    TCaBluePrint* FFirst = nullptr;
    TCaBluePrint* FSecond = nullptr;
    std::optional<std::pair<double, double>> FBoardCentre;

    TAssociateImageTest()
    {
        FSetting.LoadBluePrint = true;
        FSetting.ImageZoomSpeedPercent = 200;
        FFirst = AddSheet("一层");
        FSecond = AddSheet("二层");
        FSecond->SetImageFileName(kvld::test::WritePicture(FDir.Path(), "二层.png", 400, 100).string());
        AddSheet("三层");
        FProject.GetBluePrintList()->SetCurrentBluePrintID(FFirst->GetID());
        FThumb.BoardCenter = [this] { return FBoardCentre; };
        FThumb.Resize(200, 100);
    }
    ~TAssociateImageTest() override
    {
        FSetting.LoadBluePrint = FLoadBluePrint;
        FSetting.ImageZoomSpeedPercent = FZoomSpeed;
        FThumb.Proxy().Close();
        kvld::AppContext()->CloseDocument();
    }
    TCaBluePrint* AddSheet(const char* Name)
    {
        TCaBluePrintList& sheets = *FProject.GetBluePrintList();
        auto* sheet = kvld::NewObject<TCaBluePrint>();
        sheet->SetOwner(&sheets);
        sheets.Add(sheet);
        sheet->SetName(Name);
        return sheet;
    }
    TCaGeneralImageProxy& Proxy() { return FThumb.Proxy(); }
    // 二层 and 三层 associated with the current sheet, 二层 opened.
    void OpenSecond()
    {
        FFirst->AddAssociatedName("二层");
        FFirst->AddAssociatedName("三层");
        FThumb.OpenForView();
        ASSERT_TRUE(FThumb.HasPicture());
    }
};

TEST_F(TAssociateImageTest, TheChoiceListsTheCurrentSheetsAssociatedSheetsInTheirOrder)
{
    FThumb.FillSheetList();
    EXPECT_TRUE(FThumb.GetChoiceEnabled());
    EXPECT_TRUE(FThumb.SheetNames().empty());
    EXPECT_EQ(FThumb.ChosenSheet(), nullptr);
    // Without associated sheets the panel shows only the background colour.
    FThumb.OpenForView();
    EXPECT_FALSE(FThumb.HasPicture());
    kvld::TBitmap32 buffer(20, 10);
    FThumb.Paint(buffer);
    EXPECT_EQ(buffer.PixelS(10, 5), kvld::TAssociateImage::kBackgroundColor);

    FFirst->AddAssociatedName("三层");
    FFirst->AddAssociatedName("二层");
    FThumb.FillSheetList();
    EXPECT_EQ(FThumb.SheetNames(), (Texts{"三层", "二层"}));
    EXPECT_EQ(FThumb.GetItemIndex(), 0);
    EXPECT_EQ(FThumb.ChosenSheet()->GetName(), "三层");
    FThumb.ChooseSheet(1);
    EXPECT_EQ(FThumb.ChosenSheet(), FSecond);
    EXPECT_TRUE(FThumb.HasPicture());
    // The chosen index stays when the list is refilled.
    FThumb.FillSheetList();
    EXPECT_EQ(FThumb.GetItemIndex(), 1);

    FProject.GetBluePrintList()->SetCurrentBluePrintID("");
    FThumb.FillSheetList();
    EXPECT_FALSE(FThumb.GetChoiceEnabled());
    EXPECT_TRUE(FThumb.SheetNames().empty());
}

TEST_F(TAssociateImageTest, ZoomingStopsAtHalfTheFittingZoomAndAtTheLargestAllowed)
{
    FFirst->ViewStored = true;
    FFirst->StoredZoom = 2;
    OpenSecond();
    // The board sheet's zoom is taken; 400 x 100 fits 200 x 100 at 0.5.
    EXPECT_EQ(Proxy().GetZoom(), 2);
    EXPECT_DOUBLE_EQ(Proxy().GetMinScale(), 0.25);
    for (int i = 0; i < 10; ++i)
        FThumb.ZoomStep(false);
    EXPECT_DOUBLE_EQ(Proxy().GetZoom(), 0.25);
    for (int i = 0; i < 20; ++i)
        FThumb.ZoomStep(true);
    EXPECT_DOUBLE_EQ(Proxy().GetZoom(), Proxy().GetMaxScale());
    FThumb.ZoomStep(true);
    EXPECT_DOUBLE_EQ(Proxy().GetZoom(), Proxy().GetMaxScale());
}

TEST_F(TAssociateImageTest, AWheelTurnZoomsAboutTheCursorOnlyInsideTheClientArea)
{
    OpenSecond();
    const double zoom = Proxy().GetZoom();
    const double offsetX = Proxy().GetViewOffsetX();
    for (const auto& [x, y] : {std::pair{0, 50}, {201, 50}, {100, 0}, {100, 101}, {-5, -5}}) {
        EXPECT_TRUE(FThumb.Wheel(120, x, y, 200, 100));
        EXPECT_EQ(Proxy().GetZoom(), zoom) << x << "," << y;
        EXPECT_EQ(Proxy().GetViewOffsetX(), offsetX);
    }
    const double pictureX = Proxy().ScreenToImageX(100);
    EXPECT_TRUE(FThumb.Wheel(120, 100, 50, 200, 100));
    EXPECT_DOUBLE_EQ(Proxy().GetZoom(), zoom * 2);
    EXPECT_NEAR(Proxy().ScreenToImageX(100), pictureX, 1);
}

TEST_F(TAssociateImageTest, TheBoardsMovesAreFollowedOnlyWhileSyncIsTicked)
{
    OpenSecond();
    FThumb.Proxy().SetScale(1);
    FBoardCentre = std::pair{FSecond->ImageToModelX(300), FSecond->ImageToModelY(50)};
    FThumb.Follow = false;
    const double before = Proxy().GetViewOffsetX();
    FThumb.FollowBoard();
    EXPECT_EQ(Proxy().GetViewOffsetX(), before);
    FThumb.Follow = true;
    FThumb.FollowBoard();
    // Picture point 300 is now in the middle of the 200 pixels.
    EXPECT_NEAR(Proxy().ImageToScreenX(300), 100, 1);
}

TEST_F(TAssociateImageTest, AClickOnEmptySpaceUnselectsEveryShapeOfTheAssociatedSheet)
{
    OpenSecond();
    const kvld::test::TDrawnKind slab{"B1", "板", "现浇板", "C30", "面", "面积", "Area", {}, {}};
    TCaBluePrintComponent* placed = kvld::test::AddDrawnKind(FProject, slab);
    TCaDigitizerShape* shape = kvld::test::DrawOnSheet(*FSecond, *placed, kvld::GraphicClassOf<TCaShapeArea>(),
                                                       {{0, -100}, {100, -100}, {100, 0}, {0, 0}});
    shape->SetSelected(true);
    Proxy().SetScale(0.25);
    Proxy().SetOffset(0, 0);
    // Far from the shape, beyond the picture's right edge.
    FThumb.MouseDown(199, 99, 8);
    EXPECT_FALSE(shape->GetSelected());
}

TEST_F(TAssociateImageTest, AHiddenPanelOwesItsRefreshAndANonCadPictureKeepsNoBuffer)
{
    bool showing = false;
    FThumb.IsShowing = [&showing] { return showing; };
    FFirst->AddAssociatedName("二层");
    FThumb.ProjectChanged(&FProject);
    EXPECT_TRUE(FThumb.IsRefreshPending());
    EXPECT_TRUE(FThumb.SheetNames().empty());
    showing = true;
    FThumb.Refresh();
    EXPECT_FALSE(FThumb.IsRefreshPending());
    EXPECT_EQ(FThumb.SheetNames(), Texts{"二层"});
    FThumb.ChooseSheet(0);
    FThumb.SaveViewState();
    EXPECT_EQ(FProject.GetCadBufferList().GetCount(), 0);
    FThumb.ClearView();
    EXPECT_FALSE(FThumb.HasPicture());
    EXPECT_TRUE(FThumb.SheetNames().empty());
}

// The render buffer gives back a CAD view's renderings, not its drawing: the
// first paint asks for the drawing to be read again, later and once; read
// again it lies as the sheet turns it. A file that no longer reads then
// flags the sheet instead of being asked for at every paint.
TEST_F(TAssociateImageTest, ADrawingBackFromTheRenderBufferIsReadAgainAfterItsFirstPaint)
{
    const std::filesystem::path file = kvld::test::WriteDrawing(FDir.Path(), "三层.dxf", 100, 50);
    TCaBluePrint& third = *FProject.GetBluePrintList()->FindByName("三层");
    third.SetImageFileName(file.string());
    third.SetRotation(90);
    FFirst->AddAssociatedName("三层");
    int asked = 0;
    FThumb.ReloadLater = [&asked] { ++asked; };
    const auto cad = [this] { return dynamic_cast<TCaCadImage*>(Proxy().GetImage()); };
    kvld::TBitmap32 buffer(200, 100);
    const auto leaveAndComeBack = [&] {
        // The view leaves its rendering in the render buffer.
        FThumb.Paint(buffer);
        FThumb.SaveViewState();
        FThumb.ClearView();
        FProject.GetCadPictureList().RemoveByFileName(file);
        FThumb.OpenForView();
        ASSERT_NE(cad(), nullptr);
    };

    FThumb.OpenForView();
    ASSERT_NE(cad(), nullptr);
    const double width = cad()->GetWidth();
    EXPECT_LT(width, cad()->GetHeight()) << "turned";
    FThumb.Paint(buffer);
    EXPECT_EQ(asked, 0) << "a drawing read from its file is there";
    leaveAndComeBack();
    ASSERT_TRUE(cad()->IsPictureMissing()) << "restored from the render buffer";
    FThumb.Paint(buffer);
    FThumb.Paint(buffer);
    EXPECT_EQ(asked, 1);
    FThumb.ReloadChosen();
    ASSERT_FALSE(cad()->IsPictureMissing());
    EXPECT_EQ(cad()->GetRotation(), 90);
    EXPECT_EQ(cad()->GetWidth(), width);
    FThumb.Paint(buffer);
    EXPECT_EQ(asked, 1);

    leaveAndComeBack();
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "no drawing";
    FThumb.Paint(buffer);
    ASSERT_EQ(asked, 2);
    FThumb.ReloadChosen();
    EXPECT_TRUE(third.LoadFailed);
    FThumb.Paint(buffer);
    EXPECT_EQ(asked, 2);
}

} // namespace
