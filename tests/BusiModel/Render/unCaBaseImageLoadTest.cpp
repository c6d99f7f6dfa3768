/*
 * Checks how a loader class is chosen for an image and how the choosing tactics themselves are
 * registered. A tactic maps an image's class name to a loader class and can build that loader
 * around a given image. The factory keeps tactic classes in a sorted list and creates them by
 * name, with duplicates and unknown names answered by -1 or null.
 */
#include "BusiModel/Render/unCaBaseImageLoad.h"

#include "BusiModel/BluePrint/unCaBaseImage.h"
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Render/unCaCadLoad.h"

#include <gtest/gtest.h>

TEST(ImageLoadTactic, FindsTheLoaderByTheImageClassName)
{
    TCaSimpleImageLoadTactic tactic;
    EXPECT_EQ(tactic.GetCount(), 3);
    EXPECT_EQ(tactic.FindLoaderClass(&TCaCadImage::StaticClassInfo()), &TCaCadLoad::StaticClassInfo());
    EXPECT_EQ(tactic.FindLoaderClass(&TCaJpegImage::StaticClassInfo()), &TCaBitmapLoad::StaticClassInfo());
    // No class gives no loader class; the lookup has to check for null before it compares names.
    EXPECT_EQ(tactic.FindLoaderClass(nullptr), nullptr);
    // A class record of the same name matches, whatever record it is.
    const kvld::TClassInfo sameName{"TCaBmpImage", nullptr, nullptr, {}};
    EXPECT_EQ(tactic.FindLoaderClass(&sameName), &TCaBitmapLoad::StaticClassInfo());
    const kvld::TClassInfo otherName{"TCaGifImage", nullptr, nullptr, {}};
    EXPECT_EQ(tactic.FindLoaderClass(&otherName), nullptr);

    TCaJpegImage picture;
    const auto loader = tactic.CreateLoader(picture);
    ASSERT_NE(dynamic_cast<TCaBitmapLoad*>(loader.get()), nullptr);
    // The loader refers to the very picture passed in, not to a copy, so the picture has to
    // outlive it.
    EXPECT_EQ(loader->GetImage(), &picture);
}

TEST(ImageLoadTacticFactory, KeepsOneClassPerNameSortedAndFindsItInAnyCase)
{
    TCaImageLoadTacticFactory factory;
    EXPECT_EQ(factory.Count(), 2);
    // A new factory already holds both tactics, so registering one again returns -1 and leaves the
    // count at 2.
    EXPECT_EQ(factory.Register(TCaSimpleImageLoadTactic::StaticClassInfo()), -1);
    EXPECT_EQ(factory.Count(), 2);
    // "TCAADVANCED…" sorts before "TCASIMPLE…".
    EXPECT_EQ(factory.IndexOf("tcaadvancedimageloadtactic"), 0);
    EXPECT_EQ(factory.IndexOf("TCaSimpleImageLoadTactic"), 1);
    // Valid indexes are 0 and 1; an index equal to the count gives null.
    EXPECT_EQ(factory.GetClass(2), nullptr);
    EXPECT_EQ(factory.FindClass("nothing"), nullptr);
    EXPECT_NE(dynamic_cast<TCaSimpleImageLoadTactic*>(factory.CreateByName("TCASIMPLEIMAGELOADTACTIC").get()), nullptr);
    // After removal the name is gone from both the index lookup and creation, which answers with a
    // null pointer and does not throw.
    factory.Unregister(TCaAdvancedImageLoadTactic::StaticClassInfo());
    EXPECT_EQ(factory.IndexOf("TCaAdvancedImageLoadTactic"), -1);
    EXPECT_EQ(factory.CreateByName("TCaAdvancedImageLoadTactic"), nullptr);
}
