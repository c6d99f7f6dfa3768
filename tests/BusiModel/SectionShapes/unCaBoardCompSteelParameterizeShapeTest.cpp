/*
 * Checks that a board reinforcement shape has its six bar parameters as soon as it is created,
 * each with its code, default, group and editor type. InitNewShape is then called on the same
 * object and must leave those rows as they are while the other parameter lists stay empty.
 */
#include "BusiModel/SectionShapes/unCaBoardCompSteelParameterizeShape.h"

#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

TEST(BoardCompSteelParameterizeShape, HasItsBarParametersFromConstruction)
{
    kvld::test::TProgramSeparator separator;
    auto shape = kvld::test::NewShape("TCaBoardCompSteelParameterizeShape", false);
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->GetName(), "空板受力筋");
    EXPECT_EQ(shape->GetTypeName(), "系统");
    const struct {
        const char* Code;
        const char* Default;
    } expected[] = {{"钢筋信息", "B12@200"}, {"类别", "面筋"},  {"左弯折", "0"},
                    {"右弯折", "0"},         {"钢筋锚固", "0"}, {"钢筋搭接", "0"}};
    TCaCompSteelParamList& steel = *shape->GetSteelParamList();
    // The count is asserted first because the loop indexes six rows.
    ASSERT_EQ(steel.Count(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(steel.Items(i)->GetCode(), expected[i].Code);
        EXPECT_EQ(steel.Items(i)->GetParamExpr(), expected[i].Default);
        EXPECT_EQ(steel.Items(i)->GetGroup(), "钢筋属性");
        EXPECT_EQ(steel.Items(i)->GetParamEditType(), etEditBox);
    }
    shape->InitNewShape();
    EXPECT_EQ(shape->GetShapeParamList()->Count(), 0);
    EXPECT_EQ(shape->GetDigShapeParamList()->Count(), 0);
    EXPECT_EQ(shape->GetShapeResultList()->Count(), 0);
    // Still six: initialising must not add the bar rows a second time.
    EXPECT_EQ(steel.Count(), 6);
    // The storage name is not the shape's name with an extension; the name has an extra leading
    // character.
    EXPECT_EQ(shape->GetStorageFileName(), "板受力筋.xml");
    EXPECT_TRUE(shape->MatchesCategory("板", "板受力筋"));
    // The first part of the category agrees here, so the second must count as well.
    EXPECT_FALSE(shape->MatchesCategory("板", "现浇板"));
}
