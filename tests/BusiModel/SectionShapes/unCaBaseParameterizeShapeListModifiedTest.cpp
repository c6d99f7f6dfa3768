/*
 * Checks that a new shape list starts out modified, that the flag then follows its setter both
 * ways, and that the element name is fixed.
 */
#include "BusiModel/SectionShapes/unCaBaseParameterizeShapeList.h"

#include <gtest/gtest.h>

TEST(BaseParameterizeShapeListModified, StartsModifiedAndKeepsWhatIsSet)
{
    TCaBaseParameterizeShapeList list;
    EXPECT_TRUE(list.GetModified()) << "a new list has not been written yet";
    list.SetModified(false);
    EXPECT_FALSE(list.GetModified());
    list.SetModified(true);
    EXPECT_TRUE(list.GetModified());
    EXPECT_EQ(list.GetElementName(), "PSPLIST");
}
