/*
 * Builds the picture frame and checks its captions and file filter, then how it lays out and fills
 * its images once a picture list is bound. The one test runs in stages: Init with null must leave
 * the layout alone, then Init with a real list and a temporary folder allows a generated PNG to be
 * added.
 */
#include "Forms/fmComponentPicture.h"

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

    frame.Init(nullptr, {}, "构件", "a");
    EXPECT_EQ(frame.imgPicture->pos(), QPoint(0, 0)) << "nothing bound, nothing moved";

    kvld::test::TTempFolder folder;
    kvld::TBitmap32 bitmap(30, 20);
    bitmap.Clear(0xFF00FF00u);
    TCaGdipImage picture;
    picture.LoadFromBitmap(bitmap);
    picture.SaveToFile(folder.Path() / "green.png");
    TPictures pictures;
    // The minimum size is dropped first, since Qt would otherwise hold resize to it and the
    // centring figures below would not apply.
    frame.pnlIcon->setMinimumSize(0, 0);
    frame.pnlIcon->resize(40, 20);
    frame.Init(&pictures, folder.Path(), "构件", "a");
    EXPECT_EQ(frame.imgIcon->size(), QSize(24, 24));
    // Across, (40 - 24) / 2 = 8; down, (20 - 24) / 2 = -2, which is held at 0.
    EXPECT_EQ(frame.imgIcon->pos(), QPoint(8, 0)) << "half the free space, never below 0";
    frame.AddPicture(TPictures::ckPicture, folder.Path() / "green.png");
    EXPECT_EQ(frame.imgThumbnail->pixmap().size(), QSize(100, 100));

    frame.EnableButtons(false);
    EXPECT_FALSE(frame.actIconAdd->isEnabled());
}
