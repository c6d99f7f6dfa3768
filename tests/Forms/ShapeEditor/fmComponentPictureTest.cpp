/*
 * Checks the picture frame of a component by binding it to a picture set or to a definition's
 * image and reading back what its labels show. Images are painted in memory and saved as PNG files
 * in a temporary folder, which serves as the picture folder given to Init.
 */
#include "Forms/ShapeEditor/fmComponentPicture.h"

#include "BusiModel/ComponentSets/unCaComponentImage.h"

#include "Platform/Graphics/unCaGdipImage.h"
#include "support/TempFolder.h"

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <gtest/gtest.h>

using TPictures = kvld::TComponentPictures;

TEST(ComponentPictureFrame, ItsCaptionsFilterAndCentredImages)
{
    TfrmComponentPicture frame;
    EXPECT_EQ(frame.lblPicture->text().toStdString(), "图片:");
    EXPECT_EQ(frame.lblThumbnail->text().toStdString(), "缩略图:");
    EXPECT_EQ(frame.lblIcon->text().toStdString(), "图标:");
    EXPECT_EQ(frame.actThumbDelete->text().toStdString(), "删除缩略图");
    EXPECT_TRUE(frame.dlgOpenPic->nameFilters().join(";").contains("*.png"));
    EXPECT_FALSE(frame.dlgOpenPic->nameFilters().join(";").contains("*.dwg"));

    // The cast names the pointer type, since Init also takes a TCaComponentImage and a bare
    // nullptr would not say which is meant.
    frame.Init(static_cast<TPictures*>(nullptr), {}, "构件", "a");
    EXPECT_EQ(frame.imgPicture->pos(), QPoint(0, 0)) << "nothing bound, nothing moved";

    kvld::test::TTempFolder folder;
    kvld::TBitmap32 bitmap(30, 20);
    bitmap.Clear(0xFF00FF00u);
    TCaGdipImage picture;
    picture.LoadFromBitmap(bitmap);
    picture.SaveToFile(folder.Path() / "green.png");
    TPictures pictures;
    // Qt never resizes a widget below its minimum size, so the minimum is lifted before the panel
    // is made 20 high. The icon of 24 then sits at (40 - 24) / 2 = 8 across, while (20 - 24) / 2 =
    // -2 down is held at 0.
    frame.pnlIcon->setMinimumSize(0, 0);
    frame.pnlIcon->resize(40, 20);
    frame.Init(&pictures, folder.Path(), "构件", "a");
    EXPECT_EQ(frame.imgIcon->size(), QSize(24, 24));
    EXPECT_EQ(frame.imgIcon->pos(), QPoint(8, 0)) << "half the free space, never below 0";
    frame.AddPicture(TPictures::ckPicture, folder.Path() / "green.png");
    // Adding the main picture fills the thumbnail too, at 100 by 100 although the source is 30 by
    // 20.
    EXPECT_EQ(frame.imgThumbnail->pixmap().size(), QSize(100, 100));

    frame.EnableButtons(false);
    EXPECT_FALSE(frame.actIconAdd->isEnabled());
}

TEST(ComponentPictureFrame, ShowsTheStoredPicturesOfADefinitionsImage)
{
    kvld::test::TTempFolder folder;
    std::filesystem::create_directories(folder.Path() / "缩略图");
    kvld::TBitmap32 bitmap(30, 20);
    bitmap.Clear(0xFF00FF00u);
    TCaGdipImage picture;
    picture.LoadFromBitmap(bitmap);
    // The thumbnail is found by the folder's name and the name KL1 that Init receives below.
    picture.SaveToFile(folder.Path() / "缩略图" / "KL1.png");

    TCaComponentImage image;
    TfrmComponentPicture frame;
    frame.Init(&image, folder.Path(), "构件", "KL1");
    EXPECT_EQ(frame.imgThumbnail->pixmap().size(), QSize(100, 100));
    EXPECT_TRUE(frame.imgPicture->pixmap().isNull()) << "no picture stored";
    frame.Release();
}
