/*
 * Checks that example pictures are shared by shape name and redrawn from whichever shape is passed
 * in. The test takes one picture through a filled, an empty and again the filled shape of a name,
 * then counts the pictures around the first request for another name, and ends with names whose
 * picture stays blank. The order of calls matters, since a returned reference shows what was last
 * drawn under that name.
 */
#include "BusiModel/SectionShapes/kvldExampleImages.h"

#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

namespace {

constexpr kvld::TColor32 kBack = 0xFFFFFFFF;

bool Blank(const kvld::TBitmap32& Picture)
{
    for (int y = 0; y < Picture.Height(); ++y)
        for (int x = 0; x < Picture.Width(); ++x)
            if (Picture.PixelS(x, y) != kBack)
                return false;
    return true;
}

} // namespace

TEST(ExampleImages, ShapesOfOneNameShareOnePicture)
{
    kvld::test::TProgramSeparator separator;
    auto first = kvld::test::NewShape("TCaZShapedPillarParameterizeShape");
    auto second = kvld::test::NewShape("TCaZShapedPillarParameterizeShape");
    kvld::TBitmap32& picture = kvld::GetExampleImage(*first);
    EXPECT_EQ(picture.Width(), 300);
    EXPECT_EQ(picture.Height(), 300);
    EXPECT_NE(picture.PixelS(70, 60), kBack) << "inside the figure";
    EXPECT_EQ(picture.PixelS(5, 5), kBack);
    EXPECT_EQ(&kvld::GetExampleImage(*second), &picture);
    // Drawing another shape of the name redraws the shared picture.
    auto bare = kvld::test::NewShape("TCaZShapedPillarParameterizeShape", false);
    EXPECT_EQ(&kvld::GetExampleImage(*bare), &picture);
    // `picture` was taken before `bare` was drawn; it shows the empty sketch because the call
    // above painted into the same bitmap.
    EXPECT_TRUE(Blank(picture)) << "its sketch is empty";
    EXPECT_NE(kvld::GetExampleImage(*first).PixelS(70, 60), kBack);
    // Compared as a difference of one, so pictures already held do not matter.
    const int count = kvld::ExampleImageCount();
    auto wall = kvld::test::NewShape("TCaWallCompParameterizeShape");
    EXPECT_TRUE(Blank(kvld::GetExampleImage(*wall)));
    EXPECT_EQ(kvld::ExampleImageCount(), count + 1);
    for (const char* name : {"TCaBoardCompSteelParameterizeShape", "TCaEmptyParameterizeShape"}) {
        auto shape = kvld::test::NewShape(name);
        EXPECT_TRUE(Blank(kvld::GetExampleImage(*shape))) << name;
    }
}
