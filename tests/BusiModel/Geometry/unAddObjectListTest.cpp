#include "BusiModel/Geometry/unAddObjectList.h"

#include "Platform/Core/TObject.h"

#include <gtest/gtest.h>

TEST(AddObjectList, PairsMapBothWaysAndAnObjectIsPairedOnce)
{
    TObject a, b, copyA, copyB, other;
    TAddObjectList list;
    EXPECT_EQ(list.AddPair(&a, &copyA), 0);
    EXPECT_EQ(list.AddPair(&b, &copyB), 1);
    EXPECT_EQ(list.AddPair(&a, &other), 0); // already paired: unchanged
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.FindItem(&a), &copyA);
    EXPECT_EQ(list.FindObject(&copyB), &b);
    EXPECT_EQ(list.FindItem(&other), nullptr);
    EXPECT_EQ(list.FindObject(&other), nullptr);
    list.Clear();
    EXPECT_EQ(list.FindItem(&a), nullptr);
}
