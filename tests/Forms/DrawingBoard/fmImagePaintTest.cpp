// The board's view paints through the board's stages: the board colour under
// everything, and a picture of the view for the saved views.
#include "Forms/DrawingBoard/fmImage.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "support/SheetFiles.h"
#include "support/TempFolder.h"

#include <QAction>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(ImageFormPaint, TheViewShowsTheBoardColourAndHidesTheActionsWithoutASheet)
{
    TfrmImage form;
    auto* action = new QAction("x", form.ActionList);
    form.resize(300, 200);
    form.show();
    const QImage shown = form.Image->grab().toImage();
    EXPECT_EQ(shown.pixel(shown.width() / 2, shown.height() / 2), kvld::kDrawingBackgroundColor);
    EXPECT_FALSE(action->isVisible());
    EXPECT_FALSE(form.Painter().IsPainting());
}

TEST(ImageFormPaint, APictureOfTheViewIsTwentyPixelsSmallerAndShowsTheBackdrop)
{
    kvld::test::TTempFolder folder;
    // The document with its sheet and the setting last only as long as the
    // test: a board made later in the context would show the sheet.
    struct TShownSheet {
        bool FLoadBluePrint = std::exchange(GetDrawSetting().GraphicsSetting.LoadBluePrint, true);
        ~TShownSheet()
        {
            GetDrawSetting().GraphicsSetting.LoadBluePrint = FLoadBluePrint;
            const TCaNonUndoableScope closing;
            kvld::AppContext()->CloseDocument();
        }
    } shownSheet;
    TCaProject& project = *kvld::AppContext()->NewDocument().GetProject();
    auto sheet = kvld::MakeObject<TCaBluePrint>();
    sheet->SetOwner(project.GetBluePrintList());
    sheet->SetImageFileName(kvld::test::WritePicture(folder.Path(), "a.png", 400, 300).string());
    project.GetBluePrintList()->Add(sheet.get());

    TfrmImage form;
    form.resize(300, 260);
    form.show();
    ASSERT_TRUE(form.ShowBluePrint(sheet.release()));
    TCaImageProxy& proxy = form.Board().GetProxy();
    proxy.SetShown(true);
    proxy.SetOffsets(-proxy.GetMarginX(), -proxy.GetMarginY());
    kvld::TBitmap32 picture;
    form.RenderViewTo(picture);
    EXPECT_EQ(picture.Width(), form.Image->width() - 20);
    EXPECT_EQ(picture.Height(), form.Image->height() - 20);
    EXPECT_EQ(picture.PixelS(5, 5), 0xFF336699u);
}

} // namespace
