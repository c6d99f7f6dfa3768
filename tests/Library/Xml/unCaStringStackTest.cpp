#include "Library/Xml/unCaStringStack.h"

#include "Platform/Core/kvldErrors.h"

#include <gtest/gtest.h>

TEST(TCaStringStack, LastInFirstOut)
{
    TCaStringStack stack;
    EXPECT_STREQ(stack.ClassName(), "TCaStringStack");
    EXPECT_EQ(stack.Push("A"), "A");
    stack.Push("B");
    EXPECT_EQ(stack.Peek(), "B");
    EXPECT_EQ(stack.Pop(), "B");
    EXPECT_EQ(stack.Pop(), "A");
    EXPECT_EQ(stack.Pop(), "");
    EXPECT_THROW(stack.Peek(), kvld::EAbort);

    stack.Push("C");
    stack.Clear();
    EXPECT_TRUE(stack.Empty());
}
