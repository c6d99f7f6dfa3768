/*
 * Pins down the shape that stands for no section: it has a name and a type text, but its
 * parameter, steel and outline lists are empty. A shape store hands out this class as its empty
 * shape.
 */
#include "BusiModel/SectionShapes/unCaEmptyParameterizeShape.h"

#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

TEST(EmptyParameterizeShape, IsOfNoKindAndMatchesEveryCategory)
{
    kvld::test::TProgramSeparator separator;
    auto shape = kvld::test::NewShape("TCaEmptyParameterizeShape");
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->GetName(), "自绘");
    EXPECT_EQ(shape->GetTypeName(), "无");
    EXPECT_EQ(shape->GetShapeParamList()->Count(), 0);
    EXPECT_EQ(shape->GetSteelParamList()->Count(), 0);
    EXPECT_EQ(shape->GetOutlinePointList()->Count(), 0);
    // The first element spells out std::pair so that the list has an element type to deduce; the
    // bare braces after it convert to that type.
    for (const auto& [category, subClass] : {std::pair{"梁", "框架梁"}, {"墙", "砖墙"}, {"基础工程", "砖石条基"}})
        EXPECT_TRUE(shape->MatchesCategory(category, subClass)) << category;
    // The base's file name rule: its ID and the shape-file extension.
    EXPECT_EQ(shape->GetStorageFileName(), shape->GetID() + ".xml");
}

TEST(EmptyParameterizeShape, IsTheShapeStoresDefault)
{
    TCaParameterizeShapeStore store(std::filesystem::temp_directory_path());
    ASSERT_NE(store.EmptyShape(), nullptr);
    EXPECT_EQ(std::string(store.EmptyShape()->ClassInfo().FName), "TCaEmptyParameterizeShape");
}
