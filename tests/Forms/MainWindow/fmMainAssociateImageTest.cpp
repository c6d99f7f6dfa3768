// The associated sheet thumbnail "缩略图" through the real main window: docked
// in the pane "关联图纸", it lists the current sheet's associated sheets when
// the board opens that sheet, shows the chosen one's picture, follows the
// board's moves only while "同步移动" is ticked, unselects the sheet's shapes
// on a click on empty space, and is emptied when the board resets and when the
// project closes.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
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
#include <QComboBox>
#include <QDockWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct TAssociateImageInMainWindow : kvld::test::TMainWindowScene {
    TGraphicSetting& FSetting = GetDrawSetting().GraphicsSetting;
    const bool FLoadBluePrint = FSetting.LoadBluePrint;

    ~TAssociateImageInMainWindow() override { FSetting.LoadBluePrint = FLoadBluePrint; }
    TfrmAssociateImage& Thumb() { return *FForm.GetAssociateImageForm(); }
    kvld::TImageBoard& Board() { return FForm.GetImageForm()->Board(); }
};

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
