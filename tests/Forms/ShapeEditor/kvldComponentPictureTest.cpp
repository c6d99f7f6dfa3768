#include "Forms/ShapeEditor/kvldComponentPicture.h"

#include "BusiModel/ComponentSets/unCaComponentImage.h"

#include "Platform/Core/kvldNotifier.h"
#include "Platform/Graphics/unCaGdipImage.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using TPictures = kvld::TComponentPictures;
namespace fs = std::filesystem;

fs::path WritePicture(const fs::path& Folder, const char* Name, kvld::TColor32 Color)
{
    kvld::TBitmap32 bitmap(64, 48);
    bitmap.Clear(Color);
    TCaGdipImage picture;
    picture.LoadFromBitmap(bitmap);
    picture.SaveToFile(Folder / Name);
    return Folder / Name;
}

// The frame's logic over pictures kept in a temporary library folder, with
// the messages recorded.
struct TPictureScene {
    kvld::test::TTempFolder FFolder;
    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FPrevious = kvld::SetNotifier(&FNotifier);
    TPictures FPictures;
    kvld::TComponentPicture FFrame;
    fs::path FBlue = WritePicture(FFolder.Path(), "blue.png", 0xFF0000FFu);
    fs::path FRed = WritePicture(FFolder.Path(), "red.png", 0xFFFF0000u);

    TPictureScene() { FFrame.Init(&FPictures, FFolder.Path() / "库", "构件", "矩形梁"); }
    ~TPictureScene() { kvld::SetNotifier(FPrevious); }
    kvld::TColor32 ShownColour(TPictures::TKind Kind) const { return FFrame.Shown(Kind).PixelS(0, 0); }
    bool IsShown(TPictures::TKind Kind) const { return FFrame.Shown(Kind).Width() > 0; }
};

} // namespace

// A picture added to a definition without thumbnail and icon fills all three
// at their sizes; added again once a thumbnail exists it keeps that thumbnail.
TEST(ComponentPicture, AddingThePictureFillsOnlyTheEmptyThumbnailAndIcon)
{
    TPictureScene scene;
    scene.FFrame.Add(TPictures::ckPicture, scene.FBlue);
    const int sides[] = {300, 100, 24};
    for (auto kind : {TPictures::ckPicture, TPictures::ckThumbnail, TPictures::ckIcon}) {
        EXPECT_EQ(scene.FFrame.Shown(kind).Width(), sides[kind]);
        EXPECT_EQ(scene.ShownColour(kind), 0xFF0000FFu);
    }
    scene.FFrame.Add(TPictures::ckThumbnail, scene.FRed);
    scene.FFrame.Add(TPictures::ckPicture, scene.FRed);
    EXPECT_EQ(scene.ShownColour(TPictures::ckPicture), 0xFFFF0000u);
    EXPECT_EQ(scene.ShownColour(TPictures::ckThumbnail), 0xFFFF0000u);
    EXPECT_EQ(scene.ShownColour(TPictures::ckIcon), 0xFF0000FFu) << "the icon was not empty";
    EXPECT_TRUE(scene.FNotifier.FMessages.empty());
}

// A file that cannot be loaded shows its error and changes nothing; a missing
// one changes nothing either.
TEST(ComponentPicture, AFailedLoadShowsItsErrorOnly)
{
    TPictureScene scene;
    const fs::path text = scene.FFolder.Path() / "notes.txt";
    std::ofstream(text) << "x";
    const fs::path broken = scene.FFolder.Path() / "broken.png";
    std::ofstream(broken) << "not a picture";
    scene.FFrame.Add(TPictures::ckPicture, text);
    scene.FFrame.Add(TPictures::ckIcon, broken);
    scene.FFrame.Add(TPictures::ckPicture, scene.FFolder.Path() / "missing.png");
    ASSERT_EQ(scene.FNotifier.FMessages.size(), 2u);
    EXPECT_EQ(scene.FNotifier.FMessages[0].FKind, kvld::TMessageKind::Error);
    EXPECT_EQ(scene.FNotifier.FMessages[0].FText, "不支持的文件扩展名！(.txt)");
    EXPECT_EQ(scene.FNotifier.FMessages[1].FText, "无效的图像文件，请检查文件！\r\n(" + broken.string() + ")");
    for (auto kind : {TPictures::ckPicture, TPictures::ckThumbnail, TPictures::ckIcon})
        EXPECT_FALSE(scene.IsShown(kind));
}

// Deleting an empty picture only informs; otherwise the user is asked, and on
// yes the picture goes: after saving its files are gone and the others stay.
TEST(ComponentPicture, DeletingAsksFirstAndTheSavedFilesFollow)
{
    TPictureScene scene;
    scene.FFrame.Delete(TPictures::ckIcon);
    ASSERT_EQ(scene.FNotifier.FMessages.size(), 1u);
    EXPECT_EQ(scene.FNotifier.FMessages[0].FKind, kvld::TMessageKind::Information);
    EXPECT_EQ(scene.FNotifier.FMessages[0].FText, "该构件没有图标:！");

    scene.FFrame.Add(TPictures::ckPicture, scene.FBlue);
    scene.FFrame.Save({});
    const fs::path library = scene.FFolder.Path() / "库";
    ASSERT_FALSE(scene.FPictures.File(TPictures::ckIcon).GetFullFileName().empty());

    scene.FNotifier.FMessages.clear();
    scene.FNotifier.FAnswer = false;
    scene.FFrame.Delete(TPictures::ckIcon);
    ASSERT_EQ(scene.FNotifier.FMessages.size(), 1u);
    EXPECT_EQ(scene.FNotifier.FMessages[0].FKind, kvld::TMessageKind::Confirmation);
    EXPECT_EQ(scene.FNotifier.FMessages[0].FText, "是否确定删除当前构件图标:？");
    EXPECT_TRUE(scene.IsShown(TPictures::ckIcon));

    scene.FNotifier.FAnswer = true;
    scene.FFrame.Delete(TPictures::ckIcon);
    EXPECT_FALSE(scene.IsShown(TPictures::ckIcon));
    scene.FFrame.Save({});
    EXPECT_TRUE(scene.FPictures.File(TPictures::ckIcon).GetFullFileName().empty());
    EXPECT_TRUE(fs::is_empty(library / "图标"));
    EXPECT_EQ(scene.FPictures.File(TPictures::ckThumbnail).GetFullFileName(), library / "缩略图" / "矩形梁.png");

    // Bound again, the frame shows what the files hold.
    scene.FFrame.Release();
    kvld::TComponentPicture again;
    again.Init(&scene.FPictures, {}, "构件", "矩形梁");
    EXPECT_EQ(again.Shown(TPictures::ckPicture).PixelS(0, 0), 0xFF0000FFu);
    EXPECT_EQ(again.Shown(TPictures::ckIcon).Width(), 0);
}

// Without pictures Init binds nothing and the buttons' work does nothing.
TEST(ComponentPicture, InitWithoutPicturesLeavesTheFrameAlone)
{
    kvld::TComponentPicture frame;
    frame.Init(static_cast<TPictures*>(nullptr), "/nowhere", "构件", "a");
    EXPECT_EQ(frame.GetImage(), nullptr);
    frame.Delete(TPictures::ckIcon);
    frame.Add(TPictures::ckPicture, "/nowhere/a.png");
    EXPECT_EQ(frame.Shown(TPictures::ckPicture).Width(), 0);
}

// A definition's image hands the frame the pictures it took over from another
// definition; saving the frame places them in the definition's folder under
// its name with the user's change, which the definition's own save later keeps.
TEST(ComponentPicture, ADefinitionsImageShowsTheTakenOverPicturesAndKeepsTheUsersChange)
{
    TPictureScene scene;
    const fs::path from = scene.FFolder.Path() / "from";
    for (const char* sub : {"图片", "缩略图", "图标"}) {
        fs::create_directories(from / sub);
        WritePicture(from / sub, "src.png", 0xFF0000FFu);
    }
    TCaComponentImage source;
    source.SetFolder(from.string());
    source.SetFileName("src");
    TCaComponentImage image;
    image.AssignImage(source);

    kvld::TComponentPicture frame;
    const fs::path library = scene.FFolder.Path() / "库";
    frame.Init(&image, library, "构件", "KL1");
    EXPECT_EQ(image.GetFolder(), library.string());
    EXPECT_EQ(image.GetFileName(), "KL1");
    for (auto kind : {TPictures::ckPicture, TPictures::ckThumbnail, TPictures::ckIcon})
        EXPECT_EQ(frame.Shown(kind).PixelS(0, 0), 0xFF0000FFu) << kind;

    frame.Add(TPictures::ckThumbnail, scene.FRed);
    frame.Save({});
    frame.Release();
    EXPECT_EQ(frame.GetImage(), nullptr);
    ASSERT_TRUE(image.SavePictures());
    TPictures stored;
    stored.SetLoadSavePath(library);
    stored.SetFileName("KL1");
    EXPECT_EQ(stored.Get(TPictures::ckPicture)->PixelS(0, 0), 0xFF0000FFu);
    EXPECT_EQ(stored.Get(TPictures::ckThumbnail)->PixelS(0, 0), 0xFFFF0000u) << "the user's thumbnail stays";
    EXPECT_EQ(stored.Get(TPictures::ckIcon)->PixelS(0, 0), 0xFF0000FFu);

    // Bound again, the image shows its own files; no image binds nothing.
    frame.Init(&image, {}, "构件", "KL1");
    EXPECT_EQ(frame.Shown(TPictures::ckThumbnail).PixelS(0, 0), 0xFFFF0000u);
    frame.Init(static_cast<TCaComponentImage*>(nullptr), {}, "构件", "KL1");
    EXPECT_EQ(frame.GetImage(), nullptr);
}
