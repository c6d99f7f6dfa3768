// The associated sheet thumbnail "缩略图" through the real main window: docked
// in the pane "关联图纸", it lists the current sheet's associated sheets when
// the board opens that sheet, shows the chosen one's picture, follows the
// board's moves only while "同步移动" is ticked, unselects the sheet's shapes
// on a click on empty space, and is emptied when the board resets and when the
// project closes.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Render/unCaGeneralImageProxy.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Statistics/DrawnKinds.h"
#include "Forms/AssociateImage/fmAssociateImage.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldAssociateImageHooks.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "support/SheetFiles.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct TAssociateImageInMainWindow : kvld::test::TMainWindowScene {
    TGraphicSetting& FSetting = GetDrawSetting().GraphicsSetting;
    const bool FLoadBluePrint = FSetting.LoadBluePrint;

    ~TAssociateImageInMainWindow() override { FSetting.LoadBluePrint = FLoadBluePrint; }
    TfrmAssociateImage& Thumb() { return *FForm.GetAssociateImageForm(); }
    kvld::TImageBoard& Board() { return FForm.GetImageForm()->Board(); }

    // A project whose sheet 一层 (a picture, current) has 二层 associated,
    // drawn in the DXF file returned; the thumbnail's pane shown.
    std::filesystem::path OpenWithAssociatedDrawing(int Lines)
    {
        FSetting.LoadBluePrint = true;
        const std::string folder = SavedProject("关联工程", {"一层", "二层"});
        FForm.show();
        FForm.OpenProjectFolder(folder, "关联工程");
        TCaBluePrintList& sheets = *FForm.GetProject()->GetBluePrintList();
        FFirst = sheets.FindByName("一层");
        FSecond = sheets.FindByName("二层");
        EXPECT_TRUE(FFirst && FSecond);
        const std::filesystem::path drawing = FDir.Path() / "二层.dxf";
        WriteLines(drawing, Lines);
        FFirst->SetImageFileName(kvld::test::WritePicture(FDir.Path(), "一层.png", 800, 600).string());
        FSecond->SetImageFileName(drawing.string());
        FFirst->AddAssociatedName("二层");
        FSecond->AddAssociatedName("一层");
        sheets.SetCurrentBluePrintID(FFirst->GetID());
        FForm.GetPane("AssociateImageDock")->hide();
        FForm.FindAction("actRelativeBluePrint")->trigger();
        EXPECT_TRUE(Thumb().IsShowing());
        return drawing;
    }
    static void WriteLines(const std::filesystem::path& File, int Lines)
    {
        kvld::cad::test::TDxfWriter w;
        w(0, "SECTION")(2, "ENTITIES");
        for (int i = 0; i < Lines; ++i)
            w.Line("0", i, 0, i, 100);
        w(0, "ENDSEC")(0, "EOF");
        std::ofstream(File, std::ios::binary) << w.Text();
    }
    std::size_t ShownEntities()
    {
        auto* cad = dynamic_cast<TCaCadImage*>(Thumb().Logic().Proxy().GetImage());
        return cad ? cad->GetCadGraphic().GetDocument().Entities.size() : 0;
    }
    // The values the main window's progress bar took while it showed.
    std::vector<int> FSteps;
    void WatchTheBar()
    {
        QObject::connect(FForm.ProgressBar1, &QProgressBar::valueChanged, &FForm, [this](int Value) {
            if (FForm.ProgressBar1->isVisibleTo(&FForm))
                FSteps.push_back(Value);
        });
    }
    void ExpectTheBarGoneAndTheFormsBack()
    {
        EXPECT_FALSE(FForm.ProgressBar1->isVisibleTo(&FForm));
        EXPECT_TRUE(FForm.isEnabled());
        EXPECT_TRUE(Thumb().isEnabled());
    }
    TCaBluePrint* FFirst = nullptr;
    TCaBluePrint* FSecond = nullptr;
};

TEST_F(TAssociateImageInMainWindow, ALargeDrawingStepsTheProgressBarWhileItLoadsAndAFailedLoadHidesItToo)
{
    const std::filesystem::path drawing = OpenWithAssociatedDrawing(4000);
    WatchTheBar();
    ASSERT_TRUE(Board().ShowBluePrint(FFirst));
    EXPECT_EQ(ShownEntities(), 4000u);
    // 0 at the start, the reader's seven reports, the full bar at the end.
    ASSERT_GE(FSteps.size(), 9u);
    EXPECT_EQ(FSteps.back(), FForm.ProgressBar1->maximum());
    EXPECT_TRUE(std::is_sorted(FSteps.end() - 8, FSteps.end()));
    ExpectTheBarGoneAndTheFormsBack();

    // The file no longer reads: the load fails, the bar goes all the same.
    std::ofstream(drawing, std::ios::binary) << "not a drawing";
    FSteps.clear();
    Thumb().Logic().ChooseSheet(0);
    EXPECT_FALSE(FSteps.empty());
    EXPECT_TRUE(FSecond->LoadFailed);
    ExpectTheBarGoneAndTheFormsBack();
}

TEST_F(TAssociateImageInMainWindow, APictureThatNeedsReloadingIsReadAgainLater)
{
    const std::filesystem::path drawing = OpenWithAssociatedDrawing(3);
    ASSERT_TRUE(Board().ShowBluePrint(FFirst));
    ASSERT_EQ(ShownEntities(), 3u);
    TCaGeneralImageProxy& proxy = Thumb().Logic().Proxy();

    // Asked for, the reload waits for the event loop.
    WriteLines(drawing, 5);
    proxy.OnReloadNeeded(proxy);
    EXPECT_EQ(ShownEntities(), 3u);
    QCoreApplication::processEvents();
    EXPECT_EQ(ShownEntities(), 5u);
    EXPECT_FALSE(FSecond->LoadFailed);
    ExpectTheBarGoneAndTheFormsBack();

    // A file that no longer reads flags the sheet instead of escaping the event loop.
    std::ofstream(drawing, std::ios::binary) << "not a drawing";
    proxy.OnReloadNeeded(proxy);
    QCoreApplication::processEvents();
    EXPECT_TRUE(FSecond->LoadFailed);
    ExpectTheBarGoneAndTheFormsBack();
}

TEST_F(TAssociateImageInMainWindow, TheBoardsSheetBringsItsAssociatedSheetWhichFollowsTheBoardWhileTicked)
{
    FSetting.LoadBluePrint = true;
    const std::string folder = SavedProject("关联工程", {"一层", "二层"});
    FForm.show();
    FForm.OpenProjectFolder(folder, "关联工程");
    TCaProject& project = *FForm.GetProject();
    TCaBluePrintList& sheets = *project.GetBluePrintList();
    TCaBluePrint* first = sheets.FindByName("一层");
    TCaBluePrint* second = sheets.FindByName("二层");
    ASSERT_TRUE(first && second);
    for (TCaBluePrint* sheet : {first, second})
        sheet->SetImageFileName(kvld::test::WritePicture(FDir.Path(), sheet->GetName() + ".png", 800, 600).string());
    first->AddAssociatedName("二层");
    second->AddAssociatedName("一层");

    QDockWidget* pane = FForm.GetPane("AssociateImageDock");
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(Thumb().parentWidget(), pane);
    EXPECT_EQ(Thumb().windowTitle().toStdString(), "缩略图");
    pane->hide();
    FForm.FindAction("actRelativeBluePrint")->trigger();
    ASSERT_TRUE(Thumb().IsShowing());
    EXPECT_TRUE(Thumb().CheckBox->isChecked());
    EXPECT_EQ(Thumb().CheckBox->text().toStdString(), "同步移动");

    // The board opens 一层: the thumbnail lists and shows 二层, the forms
    // switched off while it loads and on again afterwards.
    sheets.SetCurrentBluePrintID(first->GetID());
    bool loading = false;
    kvld::TAssociateImage& logic = Thumb().Logic();
    const auto enable = logic.EnableForms;
    logic.EnableForms = [&](bool Enabled) {
        enable(Enabled);
        loading = loading || (!Enabled && FForm.ProgressBar1->isVisibleTo(&FForm));
    };
    ASSERT_TRUE(Board().ShowBluePrint(first));
    EXPECT_TRUE(loading);
    EXPECT_FALSE(FForm.ProgressBar1->isVisibleTo(&FForm));
    EXPECT_TRUE(FForm.isEnabled());
    ASSERT_EQ(Thumb().ComboBox->count(), 1);
    EXPECT_EQ(Thumb().ComboBox->currentText().toStdString(), "二层");
    EXPECT_TRUE(Thumb().ComboBox->isEnabled());
    EXPECT_TRUE(logic.HasPicture());
    EXPECT_EQ(logic.ChosenSheet(), second);

    // The board's moves: followed while ticked, not while cleared.
    TCaGeneralImageProxy& proxy = logic.Proxy();
    proxy.SetOffset(0, 0);
    Thumb().CheckBox->setChecked(false);
    const double still = proxy.GetViewOffsetX();
    Board().ExecuteAction(kvld::kAssociateFollowBoard);
    EXPECT_EQ(proxy.GetViewOffsetX(), still);
    Thumb().CheckBox->setChecked(true);
    Board().ExecuteAction(kvld::kAssociateFollowBoard);
    double x = 0, y = 0;
    ASSERT_TRUE(FForm.GetImageForm()->ImageForm()->GetViewCentre(x, y));
    const int centreX = proxy.GetViewWidth() / 2;
    EXPECT_NEAR(proxy.ImageToScreenX(second->ModelToImageX(x)), centreX, 1);

    // A click on empty space unselects the shapes of 二层.
    const kvld::test::TDrawnKind slab{"B1", "板", "现浇板", "C30", "面", "面积", "Area", {}, {}};
    TCaBluePrintComponent* placed = kvld::test::AddDrawnKind(project, slab);
    TCaDigitizerShape* shape = kvld::test::DrawOnSheet(*second, *placed, kvld::GraphicClassOf<TCaShapeArea>(),
                                                       {{0, -100}, {100, -100}, {100, 0}, {0, 0}});
    shape->SetSelected(true);
    proxy.SetScale(proxy.GetMinScale());
    QWidget* view = Thumb().AssociateImage->viewport();
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(view->width() - 2, view->height() - 2));
    EXPECT_FALSE(shape->GetSelected());

    // A reset of the board (its sheet deleted) empties the panel; the sheet
    // shown again brings it back.
    Board().ResetView(false, true, true);
    EXPECT_EQ(Thumb().ComboBox->count(), 0);
    EXPECT_FALSE(logic.HasPicture());
    ASSERT_TRUE(Board().ShowBluePrint(first));
    EXPECT_EQ(Thumb().ComboBox->count(), 1);

    // Closing the project empties the panel.
    FForm.actProjectCloseExecute();
    EXPECT_EQ(Thumb().ComboBox->count(), 0);
    EXPECT_FALSE(logic.HasPicture());
}

} // namespace
