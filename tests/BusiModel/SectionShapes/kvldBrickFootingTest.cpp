// The four stepped brick strip footings: their areas by hand and against their
// outlines for other step counts and heights, the outline texts, the step
// count's bounds and the sketch.
#include "BusiModel/SectionShapes/kvldBrickFooting.h"

#include "BusiModel/ParamShapes/unCaBaseParamDrawing.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/Steel/unCaCompDigShapeParam.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"
#include "Platform/Core/kvldErrors.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kvld::test::NewShape;
using kvld::test::OutlineExpr;
using kvld::test::OutlineOf;
using kvld::test::PolygonArea;
using kvld::test::ResultOf;
using kvld::test::TXY;

namespace {

// One row per class. BothSides decides whether the steps stand on both faces of the wall or on
// one, and Unequal whether the step heights come from H1, H2 and H3 or from H1 alone.
struct TFooting {
    const char* Class;
    const char* Name;
    bool BothSides;
    bool Unequal;
    // With steps on both sides 408000 + 2 * 78750 = 565500, with one side 408000 + 78750 = 486750.
    double Area; // with the defaults
    // The wall plus four overhangs per stepped side: 240 + 2 * 4 * 62.5 = 740, or 240 + 250 = 490.
    double Width;
};

// B 240, B1 62.5, H 1700, H1 = H2 = H3 = 126, N 4: the wall 240 x 1700 and per
// side the overhangs (4 + 3 + 2 + 1) x 62.5 x 126 = 78750.
const TFooting kFootings[] = {
    {"TCaBasedgzdfjParameterizeShape", "等宽等高砖大放脚", true, false, 565500, 740},
    {"TCaBasedgzdfjbbParameterizeShape", "等宽等高砖大放脚半边", false, false, 486750, 490},
    {"TCaBasebdgzdfjParameterizeShape", "等宽不等高砖大放脚", true, true, 565500, 740},
    {"TCaBasebdgzdfjbbParameterizeShape", "等宽不等高砖大放脚半边", false, true, 486750, 490},
};

// Sets a parameter by its code. For N this also rebuilds the outline at once, and it throws
// EConvertError when the count is refused.
void Set(TCaListParameterizeShape& Shape, const char* Code, const std::string& Expr)
{
    Shape.GetShapeParamList()->SetParamExprByCode(Code, Expr);
}

} // namespace

TEST(BrickFooting, DefaultsGiveTheAreasByHand)
{
    kvld::test::TProgramSeparator separator;
    for (const TFooting& f : kFootings) {
        SCOPED_TRACE(f.Class);
        auto shape = NewShape(f.Class);
        ASSERT_TRUE(shape);
        EXPECT_EQ(shape->GetName(), f.Name);
        EXPECT_EQ(shape->GetStorageFileName(), std::string(f.Name) + ".xml");
        EXPECT_DOUBLE_EQ(ResultOf(*shape, "断面面积"), f.Area);
        EXPECT_DOUBLE_EQ(ResultOf(*shape, "宽"), f.Width);
        EXPECT_DOUBLE_EQ(ResultOf(*shape, "高"), 1700);
        EXPECT_DOUBLE_EQ(ResultOf(*shape, "侧边"), 1700);
        EXPECT_DOUBLE_EQ(ResultOf(*shape, "阶高"), 126);
        EXPECT_DOUBLE_EQ(ResultOf(*shape, "阶宽"), 62.5);
        // B, B1, H, H1 and N make five; the unequal footings add H2 and H3.
        EXPECT_EQ(shape->GetShapeParamList()->Count(), f.Unequal ? 7 : 5);
        // Asserted first because the next line dereferences the parameter.
        ASSERT_TRUE(shape->GetDigShapeParamList()->FindParamByCode("垫层外扩值"));
        EXPECT_EQ(shape->GetDigShapeParamList()->FindParamByCode("垫层外扩值")->GetParamExpr(), "100");
        // Each step adds two points per stepped side, and four belong to the wall: 4 * 4 + 4 = 20
        // or 2 * 4 + 4 = 12.
        EXPECT_EQ(shape->GetOutlinePointList()->Count(), f.BothSides ? 20 : 12);
        EXPECT_DOUBLE_EQ(PolygonArea(OutlineOf(*shape)), f.Area);
        EXPECT_TRUE(shape->MatchesCategory("基础工程", "砖石条基"));
        EXPECT_FALSE(shape->MatchesCategory("基础工程", "砼条基"));
    }
}

TEST(BrickFooting, TheOneSidedUnequalOutlineByHand)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaBasebdgzdfjbbParameterizeShape");
    // With the base point at the origin the coordinates below are plain offsets from it.
    shape->SetBasePoint(0, 0);
    // The base point lies on the stepped face, so the wall spans x -240 to 0, and half of H1 above
    // the lowest edge at y 63. The wall's other end is 63 - 1700 = -1637. From the widest step at
    // x 250, each corner moves 62.5 inwards and 126 on in y, until the face is reached at -441.
    EXPECT_EQ(OutlineOf(*shape), (std::vector<TXY>{{-240, -1637},
                                                   {-240, 63},
                                                   {250, 63},
                                                   {250, -63},
                                                   {187.5, -63},
                                                   {187.5, -189},
                                                   {125, -189},
                                                   {125, -315},
                                                   {62.5, -315},
                                                   {62.5, -441},
                                                   {0, -441},
                                                   {0, -1637}}));
    // The formula texts are compared letter by letter, blanks and brackets included. The two
    // blanks after [JD!X] in the equal footing's text are part of what is expected.
    EXPECT_EQ(OutlineExpr(*shape, 2, "X"), "[JD!X] + 4*[pm!B1]");
    EXPECT_EQ(OutlineExpr(*shape, 7, "Y"), "[JD!Y] - [pm!H1]/2 - [pm!H2] - [pm!H3]");
    auto equal = NewShape("TCaBasedgzdfjbbParameterizeShape");
    EXPECT_EQ(OutlineExpr(*equal, 2, "X"), "[JD!X]  + 4*[pm!B1]");
    EXPECT_EQ(OutlineExpr(*equal, 5, "Y"), "[JD!Y] - 1*[pm!H1] - [pm!H1]/2");
    auto both = NewShape("TCaBasedgzdfjParameterizeShape");
    // A two-sided footing measures x from the wall's axis, hence the [pm!B]/2 that the one-sided
    // texts lack.
    EXPECT_EQ(OutlineExpr(*both, 0, "X"), "[JD!X] - [pm!B]/2");
    EXPECT_EQ(OutlineExpr(*both, 9, "X"), "[JD!X] - [pm!B]/2 - 4*[pm!B1]");
    EXPECT_EQ(OutlineExpr(*both, 9, "Y"), "[JD!Y] + ([pm!H1]/2)");
    EXPECT_EQ(OutlineExpr(*both, 11, "Y"), "[JD!Y] - ([pm!H1]/2)");
    EXPECT_EQ(OutlineExpr(*both, 13, "Y"), "[JD!Y] - (1*[pm!H1] + [pm!H1]/2)");
}

TEST(BrickFooting, AreaFollowsTheOutlineForEveryStepCountAndHeight)
{
    kvld::test::TProgramSeparator separator;
    for (const TFooting& f : kFootings) {
        SCOPED_TRACE(f.Class);
        auto shape = NewShape(f.Class);
        // Three different heights, so that a result formula that mixed them up would no longer
        // agree with the outline.
        if (f.Unequal) {
            Set(*shape, "H1", "120");
            Set(*shape, "H2", "130");
            Set(*shape, "H3", "110");
        }
        // The same shape runs through all eight counts, so each rebuild has to replace the
        // previous outline, not add to it.
        for (int n = 1; n <= 8; ++n) {
            SCOPED_TRACE(n);
            Set(*shape, "N", std::to_string(n));
            const auto outline = OutlineOf(*shape);
            EXPECT_EQ(outline.size(), static_cast<std::size_t>(f.BothSides ? 4 * n + 4 : 2 * n + 4));
            const double area = ResultOf(*shape, "断面面积");
            EXPECT_DOUBLE_EQ(area, PolygonArea(outline));
            if (!f.Unequal) { // B·H + N(N+1)·B1·H1 on both sides, half of the steps on one
                // For N = 4 the steps add 20 * 62.5 * 126 = 157500 on both sides, or 78750 on one.
                // This ties the area to a closed formula as well, in case result and outline were
                // wrong together.
                EXPECT_DOUBLE_EQ(area, 240 * 1700 + n * (n + 1) * 62.5 * 126 / (f.BothSides ? 1 : 2));
            }
        }
    }
}

TEST(BrickFooting, StepCountRebuildsTheOutlineWithinItsBounds)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaBasedgzdfjParameterizeShape");
    // No Calculate follows: setting N alone must bring the outline to 4 * 6 + 4 = 28 points, and
    // setting it back must shrink it again.
    Set(*shape, "N", "6");
    EXPECT_EQ(shape->GetOutlinePointList()->Count(), 28);
    Set(*shape, "N", "4");
    EXPECT_EQ(shape->GetOutlinePointList()->Count(), 20);
    // Zero, a negative, one above the limit, a fraction and a text that is no number. A refused
    // count must leave both the old N and the old outline in place.
    for (const char* bad : {"0", "-3", "101", "2.5", "四"}) {
        EXPECT_THROW(Set(*shape, "N", bad), kvld::EConvertError) << bad;
        EXPECT_EQ(shape->GetShapeParamList()->GetParamFloatByCode("N"), 4) << bad;
        EXPECT_EQ(shape->GetOutlinePointList()->Count(), 20) << bad;
    }
    // Called directly, past the parameter, the builder keeps the same bounds. The try block is
    // there so that the message can be compared too.
    try {
        shape->BuildStepOutline(0);
        ADD_FAILURE() << "no outline for no steps";
    } catch (const kvld::EConvertError& Error) {
        EXPECT_STREQ(Error.what(), "台阶数N必须是1到100之间的整数!");
    }
    EXPECT_EQ(shape->GetOutlinePointList()->Count(), 20);
    // The upper bound is included: 4 * 100 + 4 = 404 points.
    shape->BuildStepOutline(100);
    EXPECT_EQ(shape->GetOutlinePointList()->Count(), 404);
}

TEST(BrickFooting, SketchesFourStepsWithTheirLabels)
{
    kvld::test::TProgramSeparator separator;
    for (const TFooting& f : kFootings) {
        SCOPED_TRACE(f.Class);
        auto shape = NewShape(f.Class);
        const TCaParamDrawingList& sketch = *shape->GetDrawingList();
        // area, break line, lines, arrows, point, notes, "级数N", title
        const int dims = f.Unequal ? 6 : 4;
        const int lines = f.Unequal ? 8 : 6;
        // Each dimension has two arrows and one note, so the equal footings come to 2 + 6 + 8 + 1
        // + 4 + 2 = 23 elements and the unequal ones to 31. Asserted, since the fixed indices
        // below depend on this order.
        ASSERT_EQ(sketch.Count(), 2 + lines + 2 * dims + 1 + dims + 2);
        EXPECT_EQ(sketch.GetDrawing(0)->GetPointList()->GetCount(), f.BothSides ? 20 : 12);
        EXPECT_EQ(sketch.GetDrawing(1)->GetPointList()->GetCount(), 6);
        std::string labels;
        // Starts just behind the point, at 17 or 23, and so gathers the dimension notes, 级数N and
        // the title.
        for (int i = 2 + lines + 2 * dims + 1; i < sketch.Count(); ++i)
            labels += sketch.GetDrawing(i)->GetText() + " ";
        EXPECT_EQ(labels, std::string(f.Unequal ? "B B1 H H1 H2 H3 " : "B B1 H H1 ") + "级数N " + f.Name + " ");
        EXPECT_EQ(std::string(sketch.GetDrawing(2 + lines + 2 * dims)->ClassInfo().FName), "TCaParamDrawingPoint");
        // The label of H1 opens H1.
        TCaParameterizeShapeParam* param = nullptr;
        // The label sits at a different x in the one-sided sketch. The hit has to return an
        // element and also fill param, which starts as null.
        EXPECT_NE(shape->FindParamAtDrawing(0, 0, f.BothSides ? 248 : 202, 182, param), nullptr);
        ASSERT_NE(param, nullptr);
        EXPECT_EQ(param->GetCode(), "H1");
    }
}
