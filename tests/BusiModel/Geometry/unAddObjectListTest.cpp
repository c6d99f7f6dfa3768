#include "BusiModel/Geometry/unAddObjectList.h"

#include "Platform/Core/TObject.h"

#include <gtest/gtest.h>

TEST(AddObjectList, PairsMapBothWaysAndAnObjectIsPairedOnce)
{
    TObject a, b, copyA, copyB, other;
    TAddObjectList list;
    EXPECT_EQ(list.AddPair(&a, &copyA), &copyA);
    EXPECT_EQ(list.AddPair(&b, &copyB), &copyB);
    EXPECT_EQ(list.AddPair(&a, &other), &copyA); // already paired: unchanged
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.FindItem(&a), &copyA);
    EXPECT_EQ(list.FindObject(&copyB), &b);
    EXPECT_EQ(list.FindItem(&other), nullptr);
    EXPECT_EQ(list.FindObject(&other), nullptr);
    list.Clear();
    EXPECT_EQ(list.FindItem(&a), nullptr);
}

// A copy that is no more leaves every pair it was in; the others keep their
// lookups, the first pair of a shared copy answering for it.
TEST(AddObjectList, ARemovedItemIsFoundNoMore)
{
    TObject a, b, c, copyA, shared;
    TAddObjectList list;
    list.AddPair(&a, &copyA);
    list.AddPair(&b, &shared);
    list.AddPair(&c, &shared);
    EXPECT_EQ(list.FindObject(&shared), &b);
    list.RemoveItem(&copyA);
    EXPECT_EQ(list.FindItem(&a), nullptr);
    EXPECT_EQ(list.FindObject(&copyA), nullptr);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.FindObject(&shared), &b);
    EXPECT_EQ(list.AddPair(&c, &copyA), &shared) << "still paired";
    EXPECT_EQ(list.AddPair(&a, &copyA), &copyA) << "paired anew";
    EXPECT_EQ(list.FindObject(&copyA), &a);
    list.RemoveItem(&shared);
    EXPECT_EQ(list.FindItem(&b), nullptr);
    EXPECT_EQ(list.FindItem(&c), nullptr);
    EXPECT_EQ(list.FindItem(&a), &copyA);
    EXPECT_EQ(list.Count(), 1);
}
