/*
 * Checks that both ways of creating a section shape, the shape factory and the base-item factory,
 * lead from a class name to the same class record. The first test goes through the whole class
 * list, and the second follows one name whose class behaves as a different form than the name
 * suggests. Records are compared by address, so an equal name in another record would not pass.
 */
#include "BusiModel/SectionShapes/kvldSectionShapeClasses.h"

#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/SectionShapes/unCaRectangleAntiWaterParameterizeShape.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <string>

TEST(SectionShapeClasses, EachNameIsServedByTheClassOfTheList)
{
    kvld::RegisterSectionShapeClasses(); // a second time: nothing changes
    for (const kvld::TClassInfo* info : kvld::SectionShapeClasses()) {
        auto shape = GetParameterizeShapeFactory().CreateShape(info->FName);
        ASSERT_TRUE(shape) << info->FName;
        EXPECT_EQ(&shape->ClassInfo(), info);
        // A name already taken is refused with -1, and the earlier registration stays in force.
        EXPECT_EQ(GetParameterizeShapeFactory().Register(*info), -1);
        // Components read their shapes through the base-item factory.
        auto stored = kvld::CreateParameterizeShape(info->FName);
        ASSERT_TRUE(stored) << info->FName;
        EXPECT_EQ(&stored->ClassInfo(), info);
    }
    // An unknown name gives a null pointer, not an exception.
    EXPECT_EQ(GetParameterizeShapeFactory().CreateShape("TCaGirderParameterizeShape"), nullptr);
}

TEST(SectionShapeClasses, ShapeFilesNamingTheRectangleGirderGetTheWaterStopForm)
{
    kvld::test::TProgramSeparator separator;
    auto shape = kvld::test::NewShape<TCaRectangleAntiWaterParameterizeShape>("TCaRectangleBaseGirderParameterizeShape");
    ASSERT_TRUE(shape);
    EXPECT_EQ(&shape->ClassInfo(), &TCaRectangleBaseGirderParameterizeShape::StaticClassInfo());
    EXPECT_EQ(shape->GetStorageFileName(), "矩形止水素砼带.xml");
    EXPECT_TRUE(shape->MatchesCategory("零星构件", "止水素砼带"));
}
