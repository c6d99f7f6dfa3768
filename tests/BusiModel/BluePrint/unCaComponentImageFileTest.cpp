/*
 * Exercises the square thumbnail that TCaComponentImageFile makes of a picture file, and how it is
 * stored. LoadPicture takes a picture from anywhere, Save writes it under the load/save path and
 * file name, and GetBitmap gives the scaled square, reading the stored file when no picture was
 * loaded. The path and the name have to be set before Save.
 */
#include "BusiModel/BluePrint/unCaComponentImageFile.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// A picture file of the given size in one colour.
std::filesystem::path WritePicture(const kvld::test::TTempFolder& Folder, const char* Name, int Width, int Height,
                                   kvld::TColor32 Color)
{
    kvld::TBitmap32 bitmap(Width, Height);
    bitmap.Clear(Color);
    TCaGdipImage picture;
    picture.LoadFromBitmap(bitmap);
    const auto path = Folder.Path() / Name;
    picture.SaveToFile(path);
    return path;
}

TEST(ComponentImageFile, APictureBecomesASquareOfItsSize)
{
    kvld::test::TTempFolder folder;
    TCaComponentImageFile thumbnail(100);
    ASSERT_TRUE(thumbnail.LoadPicture(WritePicture(folder, "photo.png", 640, 480, 0xFF0000FFu)));
    const kvld::TBitmap32* bitmap = thumbnail.GetBitmap();
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->Width(), 100);
    EXPECT_EQ(bitmap->Height(), 100);
    EXPECT_EQ(bitmap->PixelS(0, 0), 0xFF0000FFu) << "stretched over the whole square";
    // Both far corners carry the colour. A picture fitted with its proportions kept would be 100
    // by 75 and leave part of the square uncovered.
    EXPECT_EQ(bitmap->PixelS(99, 99), 0xFF0000FFu);
    // A missing file gives false, whereas an unsupported extension or unreadable content raises
    // EInvalidGraphic.
    EXPECT_FALSE(thumbnail.LoadPicture(folder.Path() / "missing.png"));
}

TEST(ComponentImageFile, BadFilesAreRefusedWithTheirMessages)
{
    kvld::test::TTempFolder folder;
    TCaComponentImageFile file(24);
    try {
        file.LoadPicture(folder.Write("a.gif", "x"));
        FAIL();
    } catch (const EInvalidGraphic& error) {
        EXPECT_STREQ(error.what(), "不支持的文件扩展名！(.gif)");
    }
    try {
        file.LoadPicture(folder.Write("b.jpg", "not a picture"));
        FAIL();
    } catch (const EInvalidGraphic& error) {
        // A search backwards from position 0 can match at the very start alone, so this tests the
        // prefix and leaves the detail in brackets open.
        EXPECT_EQ(std::string(error.what()).rfind("无效的图像文件，请检查文件！\r\n(", 0), 0u) << error.what();
    }
    TCaComponentImageFile unnamed(24);
    unnamed.Clear();
    try {
        unnamed.Save();
        FAIL();
    } catch (const kvld::Exception& error) {
        EXPECT_STREQ(error.what(), "FileName不能为空！");
    }
}

TEST(ComponentImageFile, SavingWritesNewPicturesAndRemovesClearedOnes)
{
    kvld::test::TTempFolder folder;
    TCaComponentImageFile icon(24);
    icon.SetLoadSavePath(folder.Path() / "lib" / "图标");
    icon.SetFileName("KZ1");
    icon.LoadPicture(WritePicture(folder, "i.jpg", 32, 32, 0xFFFF0000u));
    ASSERT_TRUE(icon.Save());
    // The name was set without an extension; the stored file takes .jpg from the picture that was
    // loaded.
    const auto stored = folder.Path() / "lib" / "图标" / "KZ1.jpg";
    ASSERT_TRUE(std::filesystem::exists(stored));
    EXPECT_EQ(icon.GetFullFileName(), stored);
    // Saving empties the load name, which leaves a further Save with nothing to write.
    EXPECT_TRUE(icon.GetLoadFileName().empty());

    // Read back lazily into its square; a second save writes nothing.
    TCaComponentImageFile again(24);
    again.SetLoadSavePath(folder.Path() / "lib" / "图标");
    again.SetFileName("KZ1");
    ASSERT_NE(again.GetBitmap(), nullptr);
    EXPECT_EQ(again.GetBitmap()->Width(), 24);
    // With the stored file gone, a Save that wrote again would bring it back, so its absence
    // afterwards shows that nothing was written.
    std::filesystem::remove(stored);
    EXPECT_TRUE(icon.Save());
    EXPECT_FALSE(std::filesystem::exists(stored));

    // This file has another extension than the .jpg saved before, so clearing must remove files by
    // their base name and not by the last extension used.
    folder.Write("lib/图标/KZ1.png", "old");
    icon.Clear();
    ASSERT_TRUE(icon.Save());
    EXPECT_TRUE(icon.GetFullFileName().empty()) << "a cleared picture's files are gone";
}

} // namespace
