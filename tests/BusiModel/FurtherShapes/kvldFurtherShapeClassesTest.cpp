#include "BusiModel/FurtherShapes/kvldFurtherShapeClasses.h"

#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/ParamShapes/unCaParameterizeShapeFactory.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"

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

TEST(FurtherShapeClasses, EachShapeIsStoredUnderItsOwnFile)
{
    struct TRow {
        const char* ClassName;
        const char* Name;
        const char* FileName;
    };
    static constexpr TRow kRows[] = {
        {"TCaRoundPegStageParameterizeShape", "圆形", "圆形桩承台.xml"},
        {"TCaOctagonPegStageParameterizeShape", "正八边形", "正八边形桩承台.xml"},
        {"TCaOctagonPillarParameterizeShape", "正八边形", "正八边形柱.xml"},
        {"TCaPentagonPegStageParameterizeShape", "正五边形", "正五边形桩承台.xml"},
        {"TCaPentagonPillarParameterizeShape", "正五边形", "正五边形柱.xml"},
        {"TCaTrianglePegStageParameterizeShape", "三角形", "三角形桩承台.xml"},
        {"TCaHexagonPegStageParameterizeShape", "正六边形", "正六边形桩承台.xml"},
        {"TCaHexagonPillarParameterizeShape", "正六边形", "正六边形柱.xml"},
        {"TCaDyPentagonPillarParameterizeShape", "等腰五边形", "等腰五边形柱.xml"},
        {"TCaDyHexagonPegStageParameterizeShape", "等腰六边形", "等腰六边形桩承台.xml"},
        {"TCaDyHexagonPillarParameterizeShape", "等腰六边形", "等腰六边形柱.xml"},
        {"TCaDyPentagonPegStageParameterizeShape", "等腰五边形", "等腰五边形桩承台.xml"},
        {"TCaWaterPitAParameterizeShape", "集水坑(单井)", "集水坑(单井).xml"},
        {"TCaBaseWellPitParameterizeShape", "基础井坑", "基础井坑.xml"},
        {"TCaRectQuanGirderParameterizeShape", "矩形", "矩形圈梁.xml"},
        {"TCaDyzjHexagonPillarParameterizeShape", "等腰直角六边形", "等腰直角六边形柱.xml"},
        {"TCaDyzjHexagonPegStageParameterizeShape", "等腰直角六边形", "等腰直角六边形桩承台.xml"},
        {"TCaDyzjHexagonThreePegStageParameterizeShape", "等腰直角六边形(三桩)", "等腰直角六边形三桩桩承台.xml"},
        {"TCaHelixStairwayParameterizeShape", "螺旋楼梯", "螺旋楼梯.xml"},
        {"TCaRectangleAwningParameterizeShape", "矩形", "矩形雨篷.xml"},
        {"TCaLbFormParameterizeShape", "L-b形", "L-b形柱.xml"},
        {"TCaLdFormParameterizeShape", "L-d形", "L-d形柱.xml"},
        {"TCaRectangleWallCapParameterizeShape", "矩形", "矩形压顶.xml"},
        {"TCaRectHiddenBeamParameterizeShape", "矩形", "矩形暗梁.xml"},
        {"TCaRectCouplingBeamParameterizeShape", "矩形", "矩形连梁.xml"},
    };
    for (const TRow& row : kRows) {
        auto shape = kvld::test::NewShape(row.ClassName, false);
        ASSERT_TRUE(shape) << row.ClassName;
        EXPECT_EQ(shape->GetName(), row.Name) << row.ClassName;
        EXPECT_EQ(shape->GetStorageFileName(), row.FileName) << row.ClassName;
    }
}
