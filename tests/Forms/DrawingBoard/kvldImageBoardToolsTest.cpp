// The zoom bar, the navigation pictures and the tool panel of the drawing
// board: the bar's positions map to zooms and follow them, it applies only
// when a drag ended elsewhere, the pan pictures move a third of the view,
// the zoom limits fit the drawing, and the boxes switch their settings.
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "Library/Rules/unOption.h"
#include "support/QuietBoardHost.h"
#include "support/SheetFiles.h"
#include "support/SuiteContext.h"
#include "support/TempFolder.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QSlider>
#include <QToolButton>
#include <gtest/gtest.h>

#include <string>

namespace fs = std::filesystem;

namespace {

class TBarHost : public kvld::test::TQuietBoardHost {
public:
    TBarHost() : TQuietBoardHost(400, 200) {}
    void SetZoomBarPosition(int Position) override { ZoomBar = Position; }
    void RefreshOverview(bool) override { ++OverviewRefreshes; }
    int ZoomBar = -1;
    int OverviewRefreshes = 0;
};

// The drawing settings are the program's own: the switches the tests turn
// come back afterwards.
class TSettingsKept {
public:
    explicit TSettingsKept(TCaDrawSetting& Setting)
        : FSetting(Setting), FGoogle(Setting.IsGoogleDrawCAD), FZoom(Setting.Zoom), FPx(Setting.ShowPxHint),
          FSegments(Setting.ShowFDBZHint), FVerify(Setting.VerifyPoint), FLoad(Setting.GraphicsSetting.LoadBluePrint),
          FGrid(Setting.GetGridLineLength())
    {
    }
    ~TSettingsKept()
    {
        FSetting.IsGoogleDrawCAD = FGoogle;
        FSetting.Zoom = FZoom;
        FSetting.ShowPxHint = FPx;
        FSetting.ShowFDBZHint = FSegments;
        FSetting.VerifyPoint = FVerify;
        FSetting.GraphicsSetting.LoadBluePrint = FLoad;
        FSetting.SetGridLineLength(FGrid);
    }
    TSettingsKept(const TSettingsKept&) = delete;
    TSettingsKept& operator=(const TSettingsKept&) = delete;

private:
    TCaDrawSetting& FSetting;
    bool FGoogle, FZoom, FPx, FSegments, FVerify, FLoad;
    double FGrid;
};

class ImageBoardTools : public kvld::test::TFreshAppContext, public ::testing::Test {
protected:
    ImageBoardTools() { Board->ViewResized(); }

    TCaBluePrint& Sheet(const fs::path& File) { return kvld::test::AddSheet(*Project.GetBluePrintList(), File); }
    TCaBluePrint& CadSheet() { return Sheet(kvld::test::WriteDrawing(Folder.Path(), "b.dxf", 10000, 5000)); }
    TCaImageProxy& Proxy() const { return Board->GetProxy(); }
    TCaDrawSetting& Setting() const { return Board->GetMediator().GetDrawSetting(); }

    kvld::test::TTempFolder Folder;
    TCaProject& Project = *kvld::AppContext()->NewDocument().GetProject();
    TBarHost Host;
    std::shared_ptr<kvld::TImageBoard> Board = kvld::TImageBoard::Create(Host);
    TSettingsKept Kept{Setting()};
};

TEST_F(ImageBoardTools, TheZoomBarsMiddleIsDisplayScaleOneItsEndsTheZoomLimitsAndItFollowsTheZoom)
{
    ASSERT_TRUE(Board->ShowBluePrint(&CadSheet()));
    ASSERT_TRUE(Board->IsCadImage());
    const double unit = Proxy().GetDisplayScale() / Proxy().GetZoom();

    Board->ChangetbPosition(10, 20);
    EXPECT_NEAR(Proxy().GetDisplayScale(), 1.0, 1e-9);
    EXPECT_EQ(Host.ZoomBar, 10);
    EXPECT_GT(Host.OverviewRefreshes, 0);
    // The image point in the middle of the view stays there.
    const kvld::TImagePoint centre = Board->ScreenToImage(200, 100);
    Board->ChangetbPosition(20, 20);
    EXPECT_DOUBLE_EQ(Proxy().GetZoom(), Proxy().GetMaxScale());
    EXPECT_EQ(Host.ZoomBar, 20);
    const kvld::TImagePoint after = Board->ScreenToImage(200, 100);
    EXPECT_NEAR(after.X, centre.X, 0.5 / Proxy().GetZoom());
    EXPECT_NEAR(after.Y, centre.Y, 0.5 / Proxy().GetZoom());
    Board->ChangetbPosition(0, 20);
    EXPECT_DOUBLE_EQ(Proxy().GetZoom(), Proxy().GetMinScale());
    EXPECT_EQ(Host.ZoomBar, 0);
    // The limits were set as the drawing was shown: half of its fit.
    EXPECT_NEAR(Proxy().GetMinScale(), 400.0 / 10000 / 2, 1e-9);

    // Between, each half runs linearly.
    const double d = std::max(0.001, 1 - Proxy().GetMinScale() * unit);
    EXPECT_NEAR(*Board->ZoomForBarPosition(5, 20) * unit, 5 * d / 10 + 1 - d, 1e-9);
    EXPECT_NEAR(*Board->ZoomForBarPosition(15, 20) * unit, Proxy().GetMaxScale() * 5 * unit / 10 + 1, 1e-9);
}

TEST_F(ImageBoardTools, TheBarAppliesOnlyWhenADragEndedOnAnotherPosition)
{
    ASSERT_TRUE(Board->ShowBluePrint(&CadSheet()));
    const double zoom = Proxy().GetZoom();
    // A release without a press, and a drag back to where it started.
    Board->TrackBarReleased(15, 20);
    Board->TrackBarPressed(10);
    Board->TrackBarPressed(12);
    Board->TrackBarReleased(10, 20);
    EXPECT_DOUBLE_EQ(Proxy().GetZoom(), zoom);
    EXPECT_EQ(Board->TrackBarPosition, 10);

    Board->TrackBarReleased(20, 20);
    EXPECT_DOUBLE_EQ(Proxy().GetZoom(), Proxy().GetMaxScale());
    EXPECT_EQ(Board->TrackBarPosition, -1);
}

TEST_F(ImageBoardTools, TheBarAndThePanPicturesActOnlyOverACadDrawingWithTheSettingOn)
{
    ASSERT_TRUE(Board->ShowBluePrint(&Sheet(kvld::test::WritePicture(Folder.Path(), "a.png", 1000, 600))));
    EXPECT_FALSE(Board->ZoomForBarPosition(20, 20));

    ASSERT_TRUE(Board->ShowBluePrint(&CadSheet()));
    const double zoom = Proxy().GetZoom();
    const double x = Proxy().GetViewOffsetX();
    Board->MagnifierSwitchOn();
    EXPECT_FALSE(Board->ZoomForBarPosition(20, 20));
    Board->MagnifierSwitchOff();

    Setting().IsGoogleDrawCAD = false;
    Board->ChangetbPosition(20, 20);
    Board->PanByThird(1, 0);
    EXPECT_DOUBLE_EQ(Proxy().GetZoom(), zoom);
    EXPECT_DOUBLE_EQ(Proxy().GetViewOffsetX(), x);

    Setting().IsGoogleDrawCAD = true;
    Board->ChangetbPosition(20, 20);
    const double x1 = Proxy().GetViewOffsetX();
    const double y1 = Proxy().GetViewOffsetY();
    // A third of the 400 by 200 view.
    Board->PanByThird(1, 0);
    EXPECT_NEAR(Proxy().GetViewOffsetX() - x1, -400 / 3.0, 0.5);
    Board->PanByThird(-1, -1);
    EXPECT_NEAR(Proxy().GetViewOffsetX(), x1, 0.5);
    EXPECT_NEAR(Proxy().GetViewOffsetY() - y1, 200 / 3.0, 0.5);
}

TEST_F(ImageBoardTools, TheZoomLimitsLetTheDrawingShrinkToHalfItsFit)
{
    Proxy().SetMinScale(1);
    Proxy().SetMaxScale(3);
    Board->SetZoomLimits();
    EXPECT_DOUBLE_EQ(Proxy().GetMinScale(), 0.15);
    EXPECT_DOUBLE_EQ(Proxy().GetMaxScale(), 16);

    ASSERT_TRUE(Board->ShowBluePrint(&Sheet(kvld::test::WritePicture(Folder.Path(), "a.png", 1000, 600))));
    Board->SetZoomLimits();
    // 400 / 1000 against 200 / 600: the height decides.
    EXPECT_NEAR(Proxy().GetMinScale(), 200.0 / 600 / 2, 1e-9);
    EXPECT_DOUBLE_EQ(Proxy().GetMaxScale(), 16);
}

TEST_F(ImageBoardTools, TheBoxesSwitchTheirDrawingSettings)
{
    using TBox = kvld::TImageBoard::TSettingBox;
    struct TCase {
        TBox Box;
        bool TCaDrawSetting::*Field;
    };
    for (const TCase& c : {TCase{TBox::IconZoom, &TCaDrawSetting::Zoom}, TCase{TBox::PxHint, &TCaDrawSetting::ShowPxHint},
                           TCase{TBox::SegmentDimensions, &TCaDrawSetting::ShowFDBZHint},
                           TCase{TBox::VerifyPoint, &TCaDrawSetting::VerifyPoint}}) {
        for (const bool checked : {true, false}) {
            Board->SettingBoxClicked(c.Box, checked);
            EXPECT_EQ(Setting().*c.Field, checked) << static_cast<int>(c.Box);
        }
    }
    Board->HideBackdropClicked(true);
    EXPECT_FALSE(Setting().GraphicsSetting.LoadBluePrint);
    Board->HideBackdropClicked(false);
    EXPECT_TRUE(Setting().GraphicsSetting.LoadBluePrint);
}

TEST_F(ImageBoardTools, AGridEntryThatIsNoNumberSetsTheGridLengthToTen)
{
    for (const auto& [entry, length] : std::vector<std::pair<std::string, double>>{{"25", 25}, {"0.5", 0.5}, {"abc", 10}, {"", 10}}) {
        Setting().SetGridLineLength(77);
        Board->GridLengthChosen(entry);
        EXPECT_DOUBLE_EQ(Setting().GetGridLineLength(), length) << entry;
    }
}

// The form hands its controls to the board.
struct ImageBoardToolsForm : kvld::test::TFreshAppContext, ::testing::Test {
    kvld::test::TTempFolder Folder;
    TCaProject& Project = *kvld::AppContext()->NewDocument().GetProject();
};

TEST_F(ImageBoardToolsForm, TheGridBoxOffersTheListedPrecisionsAndSelectsTheSettingsLength)
{
    TOptionList* options = GetGlobalOptionList();
    ASSERT_NE(options, nullptr);
    TOption* option = options->FindOption("网格线精度列表");
    const bool added = option == nullptr;
    if (added)
        option = options->AddOption("网格线精度列表");
    option->Clear();
    option->AddItem("5", "1:50");
    option->AddItem("25", "1:250");
    TfrmImage form;
    TSettingsKept kept(form.Board().GetMediator().GetDrawSetting());
    TCaDrawSetting& setting = form.Board().GetMediator().GetDrawSetting();
    setting.SetGridLineLength(25);
    form.FillGridLengthCombo();
    ASSERT_EQ(form.cbbGridLineLength->count(), 3);
    EXPECT_EQ(form.cbbGridLineLength->itemText(2).toStdString(), "自定义");
    EXPECT_EQ(form.cbbGridLineLength->currentText().toStdString(), "25");
    form.SelectGridLength(7);
    EXPECT_EQ(form.cbbGridLineLength->currentIndex(), -1);
    form.cbbGridLineLengthChange(0);
    EXPECT_DOUBLE_EQ(setting.GetGridLineLength(), 5);
    if (added)
        options->DeleteOption("网格线精度列表");
}

TEST_F(ImageBoardToolsForm, TheZoomPicturesStepTheBarAndTheModeMenuShowsItsChoice)
{
    TfrmImage form;
    TSettingsKept kept(form.Board().GetMediator().GetDrawSetting());
    form.resize(600, 400);
    TCaBluePrint& sheet =
        kvld::test::AddSheet(*Project.GetBluePrintList(), kvld::test::WriteDrawing(Folder.Path(), "b.dxf", 10000, 5000));
    ASSERT_TRUE(form.ShowBluePrint(&sheet));
    form.rzTrackBar->setValue(10);
    form.ChangetbPosition();
    ASSERT_TRUE(form.Board().ExecuteAction("actGoogleZoomIn"));
    EXPECT_EQ(form.rzTrackBar->value(), 11);
    EXPECT_GT(form.Board().GetProxy().GetDisplayScale(), 1.0);
    ASSERT_TRUE(form.Board().ExecuteAction("actGoogleZoomOut"));
    ASSERT_TRUE(form.Board().ExecuteAction("actGoogleZoomOut"));
    EXPECT_EQ(form.rzTrackBar->value(), 9);
    EXPECT_LT(form.Board().GetProxy().GetDisplayScale(), 1.0);

    form.chkPXHint->click();
    EXPECT_EQ(form.Board().GetMediator().GetDrawSetting().ShowPxHint, form.chkPXHint->isChecked());

    form.pmWinMode->actions().at(1)->trigger();
    EXPECT_EQ(form.mbtnMode->text().toStdString(), "建模模式");
    form.pmWinMode->actions().at(0)->trigger();
    EXPECT_EQ(form.mbtnMode->text().toStdString(), "正常模式");
}

} // namespace
