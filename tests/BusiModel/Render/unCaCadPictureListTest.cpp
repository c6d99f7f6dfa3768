/*
 * Checks the small cache of CAD pictures, which keeps the two touched last and drops the older
 * one. Touch either takes over a new picture or moves one already held to the front. The callback
 * hears of a picture before it is freed.
 */
#include "BusiModel/Render/unCaCadPictureList.h"

#include "BusiModel/BluePrint/unCaCadImage.h"

#include <gtest/gtest.h>

namespace {
std::unique_ptr<TCaCadPicture> Picture(const char* FileName)
{
    auto image = std::make_unique<TCaCadImage>();
    image->SetFileName(FileName);
    // AddPicture only wraps the image in a picture; it enters a list when Touch is called with it.
    return TCaCadPictureList::AddPicture(std::move(image));
}

std::vector<std::string> Names(const TCaCadPictureList& List)
{
    std::vector<std::string> names;
    for (int i = 0; i < List.GetCount(); ++i)
        names.push_back(List.GetItem(i)->GetFileName().string());
    return names;
}
} // namespace

TEST(CadPictureList, KeepsTheTwoTouchedLast)
{
    TCaCadPictureList list;
    std::vector<std::string> left;
    // The callback reads the picture's name, so it has to run while the picture still exists.
    list.OnPictureLeaving = [&](TCaCadPicture& P) { left.push_back(P.GetFileName().string()); };
    list.Touch(Picture("A"));
    // The list owns the picture from here on; b is good only until that picture is evicted or
    // removed.
    TCaCadPicture* b = list.Touch(Picture("B"));
    list.Touch(Picture("C"));
    EXPECT_EQ(Names(list), (std::vector<std::string>{"C", "B"}));
    EXPECT_EQ(left, (std::vector<std::string>{"A"}));
    list.Touch(b);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"B", "C"}));
    list.Touch(b);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(list.FindByImage(b->GetCadImage()), b);
    EXPECT_EQ(list.IndexOfFileName("C"), 1);
    EXPECT_FALSE(list.FindByFileName("c"));  // names are compared exactly
    // B and C are held, with C the older, so the new "c" pushes out C and goes before B.
    list.Touch(Picture("c"));
    EXPECT_EQ(Names(list), (std::vector<std::string>{"c", "B"}));
    list.RemoveByFileName("B");
    EXPECT_EQ(Names(list), (std::vector<std::string>{"c"}));
    // No image gives no picture, and the null pointer passes through.
    EXPECT_FALSE(TCaCadPictureList::AddPicture(nullptr));
}
