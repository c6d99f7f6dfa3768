/*
 * Checks an image that takes over another's pictures without copying them until it has a folder
 * and file name of its own. Until they are placed, the picture folder and name point to the
 * source; placing copies the file under the new name and ends the tie. The steps share one
 * temporary folder and build on each other.
 */
#include "BusiModel/ComponentSets/unCaComponentImage.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {
// Read in binary, so line ends are not converted and the content compares byte for byte.
std::string ReadText(const fs::path& File)
{
    std::ifstream in(File, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
} // namespace

TEST(ComponentImage, TakenOverFilesArePlacedOnlyWhereTheImageHasAPlace)
{
    kvld::test::TTempFolder folder;
    folder.Write("from/图片/src.png", "picture");
    TCaComponentImage source;
    source.SetFolder((folder.Path() / "from").string());
    source.SetFileName("src");
    TCaComponentImage image;
    image.AssignImage(source);
    EXPECT_EQ(image.GetPictureFolder(), source.GetFolder()) << "the pictures still lie at the source";
    EXPECT_EQ(image.GetPictureName(), "src");

    EXPECT_FALSE(image.PlaceTakenFiles()) << "no place of its own";
    image.SetFolder((folder.Path() / "to").string());
    // A folder and name of its own do not redirect the image yet; only placing the files does.
    image.SetFileName("KL1");
    EXPECT_EQ(image.GetPictureName(), "src") << "still taken over";
    ASSERT_TRUE(image.PlaceTakenFiles());
    EXPECT_TRUE(fs::exists(folder.Path() / "to" / "图片" / "KL1.png"));
    EXPECT_EQ(image.GetPictureFolder(), image.GetFolder());
    EXPECT_EQ(image.GetPictureName(), "KL1");

    // Let go: a picture written at its place afterwards is not copied over.
    folder.Write("to/图片/KL1.png", "changed");
    // Both files now differ, so a second copy from the source would show as "picture again" at the
    // target.
    folder.Write("from/图片/src.png", "picture again");
    ASSERT_TRUE(image.SavePictures());
    EXPECT_EQ(ReadText(folder.Path() / "to" / "图片" / "KL1.png"), "changed");
    EXPECT_TRUE(image.PlaceTakenFiles()) << "nothing taken over: nothing to do";
}
