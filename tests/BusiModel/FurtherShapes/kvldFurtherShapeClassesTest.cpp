#include "BusiModel/FurtherShapes/kvldFurtherShapeClasses.h"

#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/ParamShapes/unCaParameterizeShapeFactory.h"

#include <gtest/gtest.h>

TEST(FurtherShapeClasses, EachNameIsServedByTheClassOfTheList)
{
    kvld::RegisterFurtherShapeClasses(); // a second time: nothing changes
    for (const kvld::TClassInfo* info : kvld::FurtherShapeClasses()) {
        auto shape = GetParameterizeShapeFactory().CreateShape(info->FName);
        ASSERT_TRUE(shape) << info->FName;
        EXPECT_EQ(&shape->ClassInfo(), info);
    }
}
