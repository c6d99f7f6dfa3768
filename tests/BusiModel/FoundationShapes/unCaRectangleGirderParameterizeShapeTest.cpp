// The rectangular girder section: its results with one and two heights, its rows per beam kind,
// its steel rows and its sketch.
#include "BusiModel/FoundationShapes/unCaRectangleGirderParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Platform/Core/kvldErrors.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <string>

using kvld::test::NewShape;
using kvld::test::OutlineExpr;
using kvld::test::ResultOf;

namespace {

constexpr const char* kClass = "TCaRectangleGirderParameterizeShape";

std::unique_ptr<TCaRectangleGirderParameterizeShape> NewGirder()
{
    return NewShape<TCaRectangleGirderParameterizeShape>(kClass);
}

std::string ResultExpr(TCaListParameterizeShape& Shape, const char* Code)
{
    TCaParameterizeShapeParam* row = Shape.GetShapeResultList()->FindParamByCode(Code);
    return row ? row->GetParamExpr() : "<missing>";
}

} // namespace

TEST(RectangleGirderParameterizeShape, ANewSectionIsFourHundredSquare)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewGirder();
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->GetName(), "矩形");
    EXPECT_EQ(shape->GetStorageFileName(), "矩形梁.xml");
    shape->GetShapeParamList()->SetParamExprByCode("板厚", "120");
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "断面面积"), 160000);
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "断面面积(扣板)"), 112000);
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "断面周长"), 1600);
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "宽"), 400);
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "高"), 400);
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "侧边"), 280);
    EXPECT_EQ(shape->GetSizeText(), "400mm X 400mm");
    EXPECT_EQ(shape->GetSectionSpec(), "400*400");
    EXPECT_DOUBLE_EQ(shape->GetA(), 400);
    shape->SetB(250);
    EXPECT_EQ(shape->GetShapeParamList()->FindParamByCode("b")->GetParamExpr(), "250");
    EXPECT_DOUBLE_EQ(shape->GetB(), 250);

    const char* results[] = {"断面面积", "断面面积(扣板)", "断面周长", "宽", "高", "起点高", "终点高", "侧边"};
    ASSERT_EQ(shape->GetShapeResultList()->Count(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(shape->GetShapeResultList()->Items(i)->GetCode(), results[i]);
    EXPECT_EQ(ResultExpr(*shape, "断面面积(扣板)"), "[pm!b]*([pm!h]-[pm!板厚])");
    TCaParameterizeShapeParam* board = shape->GetShapeParamList()->FindParamByCode("板厚");
    ASSERT_TRUE(board);
    EXPECT_EQ(board->GetDispExprType(), deNotDisp);
    EXPECT_EQ(shape->GetShapeParamList()->FindParamByCode("h")->GetParamType(), ptText);
}

TEST(RectangleGirderParameterizeShape, StartAndEndHeightsComeFromH)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewGirder();
    ASSERT_TRUE(shape);
    shape->GetShapeParamList()->SetParamExprByCode("h", "600/400");
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "起点高"), 600);
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "终点高"), 400);
    EXPECT_EQ(shape->GetSizeText(), "400mm X 600/400mm");
    shape->GetShapeParamList()->SetParamExprByCode("h", "500");
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "起点高"), 500);
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "终点高"), 500);
}

TEST(RectangleGirderParameterizeShape, KeepsTheRowsOfEachBeamKind)
{
    kvld::test::TProgramSeparator separator;
    const struct {
        const char* Category;
        const char* SubClass;
        bool Board;      // "板厚" and "断面面积(扣板)"
        const char* Side; // the expression of "侧边"
        bool Cushion;    // "垫层外扩值"
    } cases[] = {
        {"梁", "框架梁", true, "[pm!h]-[pm!板厚]", false},
        {"梁", "非框架梁", true, "[pm!h]-[pm!板厚]", false},
        {"梁", "屋面框架梁", true, "[pm!h]-[pm!板厚]", false},
        {"梁", "独立梁", false, "[pm!h]", false},
        {"梁", "过梁", false, "<missing>", false},
        {"基础工程", "基础梁", true, "[pm!h]-[pm!板厚]", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.SubClass);
        auto shape = NewGirder();
        ASSERT_TRUE(shape);
        shape->AdaptToCategory(c.Category, c.SubClass, "");
        EXPECT_EQ(shape->GetShapeParamList()->FindParamByCode("板厚") != nullptr, c.Board);
        EXPECT_EQ(shape->GetShapeResultList()->FindParamByCode("断面面积(扣板)") != nullptr, c.Board);
        EXPECT_EQ(ResultExpr(*shape, "侧边"), c.Side);
        EXPECT_EQ(shape->GetDigShapeParamList()->FindParamByCode("垫层外扩值") != nullptr, c.Cushion);
        // A second adaptation finds the rows already gone.
        shape->AdaptToCategory(c.Category, c.SubClass, "");
        EXPECT_EQ(ResultExpr(*shape, "侧边"), c.Side);
    }
}

TEST(RectangleGirderParameterizeShape, DeclaresItselfOnceAndIgnoresOffsets)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewGirder();
    ASSERT_TRUE(shape);
    EXPECT_EQ(OutlineExpr(*shape, 0, "X"), "[JD!X] - [pm!b]/2");
    EXPECT_EQ(OutlineExpr(*shape, 1, "Y"), "[JD!Y] + [pm!h]/2");
    EXPECT_EQ(OutlineExpr(*shape, 3, "X"), "[JD!X] + [pm!b]/2");
    EXPECT_EQ(OutlineExpr(*shape, 3, "Y"), "[JD!Y] - [pm!h]/2");
    shape->ApplyOffset(50, -20);
    EXPECT_EQ(OutlineExpr(*shape, 0, "X"), "[JD!X] - [pm!b]/2");
    for (auto init : {&TCaRectangleGirderParameterizeShape::InitParams,
                      &TCaRectangleGirderParameterizeShape::InitSteelParams}) {
        try {
            ((*shape).*init)();
            ADD_FAILURE() << "a second declaration must fail";
        } catch (const kvld::Exception& Error) {
            EXPECT_STREQ(Error.what(), "参数代号重复,无法新增!");
        }
    }
}

TEST(RectangleGirderParameterizeShape, SteelRowsEndWithTheReadOnlyB)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewGirder();
    ASSERT_TRUE(shape);
    const char* codes[] = {"箍筋", "肢数", "上部通长筋", "下部通长筋", "侧面纵筋", "拉筋", "其它箍筋", "B"};
    TCaCompSteelParamList& steel = *shape->GetSteelParamList();
    ASSERT_EQ(steel.Count(), 8);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(codes[i]);
        TCaCompSteelParam* row = steel.Items(i);
        EXPECT_EQ(row->GetCode(), codes[i]);
        EXPECT_EQ(row->GetGroup(), "钢筋属性");
        EXPECT_EQ(row->GetParamType(), ptText);
        EXPECT_EQ(row->GetParamEditType(), i < 7 ? etEditBox : etReadOnlyItem);
        EXPECT_EQ(row->GetIsChecked(), i < 7);
        EXPECT_EQ(row->GetParamExpr(), i < 7 ? "" : "1");
    }
}

TEST(RectangleGirderParameterizeShape, ServesBeamsAndFoundationBeams)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewGirder();
    ASSERT_TRUE(shape);
    for (const char* subClass : {"框架梁", "独立梁", "非框架梁", "过梁", "屋面框架梁"})
        EXPECT_TRUE(shape->MatchesCategory("梁", subClass)) << subClass;
    EXPECT_FALSE(shape->MatchesCategory("梁", "圈梁"));
    EXPECT_TRUE(shape->MatchesCategory("基础工程", "基础梁"));

    const TCaParamDrawingList& sketch = *shape->GetDrawingList();
    EXPECT_EQ(kvld::test::SketchKinds(sketch), "RLLLLAAAADDPNNN");
    EXPECT_EQ(kvld::test::SketchNotes(sketch), "b h 矩形 ");
    const auto corner = kvld::test::SketchPoint(sketch, 0, 0);
    const auto opposite = kvld::test::SketchPoint(sketch, 0, 2);
    EXPECT_EQ(opposite.first - corner.first, 160);
    EXPECT_EQ(opposite.second - corner.second, 160);
    // The "b" note lies below the square, the "h" note on its right, the name below "b".
    EXPECT_GT(kvld::test::SketchPoint(sketch, 12, 0).second, opposite.second);
    EXPECT_GT(kvld::test::SketchPoint(sketch, 13, 0).first, opposite.first);
    EXPECT_GT(kvld::test::SketchPoint(sketch, 14, 0).second, kvld::test::SketchPoint(sketch, 12, 1).second);
}
