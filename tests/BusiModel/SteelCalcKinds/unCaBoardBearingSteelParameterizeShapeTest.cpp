/*
 * Checks the parameter shapes of the negative bar and the span-slab bar as the shape factory makes
 * them from a class name. Each test has NewShape register the classes and create the shape, then
 * compares its steel parameters, one by one and in order, with a table of expected ones.
 * WithPlacement builds that table from the parameters the two shapes share and the placement
 * parameters in which they differ. The tests also check the storage file name and that each shape
 * answers to its own slab sub-class and not to the other's.
 */
#include "BusiModel/SteelCalcKinds/unCaBoardBearingSteelParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaParameterizeShapeFactory.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "BusiModel/SteelCalcKinds/kvldBoardSteelClasses.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct TExpected {
    const char* Code;
    TCaParamType Type;
    const char* Default;
};

// Gives null when the factory makes nothing or a shape of another kind, so callers assert the
// result before they use it.
std::unique_ptr<TCaListParameterizeShape> NewShape(std::string_view ClassName)
{
    RegisterBoardSteelDataClasses();
    std::unique_ptr<TCaBaseParameterizeShape> made = GetParameterizeShapeFactory().CreateShape(ClassName);
    auto* shape = dynamic_cast<TCaListParameterizeShape*>(made.get());
    if (!shape)
        return nullptr;
    // Ownership is given up only after the cast has succeeded. On the early return above, the
    // first pointer still owns the object and destroys it.
    made.release();
    return std::unique_ptr<TCaListParameterizeShape>(shape);
}

// The parameters both shapes declare, with the ones that place the labelled
// lengths between the bend and the distribution parameters.
std::vector<TExpected> WithPlacement(const std::vector<TExpected>& Placement)
{
    std::vector<TExpected> all = {{"钢筋信息", ptText, "B12@250"}, {"左标注", ptNumber, "900"},
                                  {"右标注", ptNumber, "1200"},    {"左弯折", ptText, "0"},
                                  {"右弯折", ptText, "0"},         {"马凳筋排数", ptText, "1/1"}};
    // Order matters, as the comparison goes by position: six shared parameters, then the placement
    // ones, then three more. That makes 11 for the negative bar and 10 for the span slab.
    all.insert(all.end(), Placement.begin(), Placement.end());
    all.insert(all.end(), {{"分布钢筋", ptText, "A6@250"}, {"钢筋锚固", ptText, "0"}, {"钢筋搭接", ptText, "0"}});
    return all;
}

void ExpectParams(TCaListParameterizeShape& Shape, const std::vector<TExpected>& Expected)
{
    TCaCompSteelParamList& steel = *Shape.GetSteelParamList();
    // A wrong count ends this helper at once, which keeps the index into the expected table in
    // range. The calling test goes on with its own checks.
    ASSERT_EQ(steel.Count(), static_cast<int>(Expected.size()));
    for (int i = 0; i < steel.Count(); ++i) {
        SCOPED_TRACE(Expected[i].Code);
        EXPECT_EQ(steel.Items(i)->GetCode(), Expected[i].Code);
        EXPECT_EQ(steel.Items(i)->GetParamExpr(), Expected[i].Default);
        EXPECT_EQ(steel.Items(i)->GetParamType(), Expected[i].Type);
        EXPECT_EQ(steel.Items(i)->GetGroup(), "钢筋属性");
        EXPECT_EQ(steel.Items(i)->GetParamEditType(), etEditBox);
    }
}

TEST(BoardBearingSteelShapes, NegativeBarShapeDeclaresItsParametersInOrder)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaBoardCompBearingSteelParameterizeShape");
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->GetName(), "板负筋");
    ExpectParams(*shape, WithPlacement({{"非单边标注含支座", ptText, "是"}, {"单边标注位置", ptText, "支座内边线"}}));
    EXPECT_EQ(shape->GetStorageFileName(), "板负筋.xml");
    shape->InitNewShape();
    EXPECT_TRUE(shape->MatchesCategory("板", "板负筋"));
    EXPECT_FALSE(shape->MatchesCategory("板", "跨板受力筋"));
}

TEST(BoardBearingSteelShapes, SpanSlabShapePlacesItsLabelByOneParameter)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaSpanBoardCompSteelParameterizeShape");
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->GetName(), "跨板受力筋");
    ExpectParams(*shape, WithPlacement({{"标注长度位置", ptText, "支座内边线"}}));
    EXPECT_EQ(shape->GetStorageFileName(), "跨板受力筋.xml");
    shape->InitNewShape();
    // Still 6 + 1 + 3 = 10 after InitNewShape, so it does not add the declared parameters a second
    // time.
    EXPECT_EQ(shape->GetSteelParamList()->Count(), 10);
    EXPECT_TRUE(shape->MatchesCategory("板", "跨板受力筋"));
    EXPECT_FALSE(shape->MatchesCategory("板", "板负筋"));
}

} // namespace
