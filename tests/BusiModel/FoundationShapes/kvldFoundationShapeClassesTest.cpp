/*
 * Registers the foundation shape classes once more, then has the factory make each listed class by
 * its name and checks that the shape reports the very same class info object.
 */
#include "BusiModel/FoundationShapes/kvldFoundationShapeClasses.h"

#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/ParamShapes/unCaParameterizeShapeFactory.h"

#include <gtest/gtest.h>

TEST(FoundationShapeClasses, EachNameIsServedByTheClassOfTheList)
{
    kvld::RegisterFoundationShapeClasses(); // a second time: nothing changes
    for (const kvld::TClassInfo* info : kvld::FoundationShapeClasses()) {
        auto shape = GetParameterizeShapeFactory().CreateShape(info->FName);
        ASSERT_TRUE(shape) << info->FName;
        EXPECT_EQ(&shape->ClassInfo(), info);
    }
}
