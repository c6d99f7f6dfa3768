#include "BusiModel/Params/unCaDigitizerParam.h"

#include "BusiModel/Params/SectionShapeTestSupport.h"
#include "BusiModel/Params/ShapeParamTestSupport.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaProject.h"
#include "support/ElementHolder.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <string>

using kvld::test::AddDrawn;
using kvld::test::TDrawnComponent;
using kvld::test::TRecordingShapeList;

namespace {

class DigitizerParam : public testing::Test {
protected:
    void SetUp() override
    {
        kvld::RegisterCompParamClasses();
        kvld::RegisterDigitizerParamClasses();
        FComponent.Floor.SetFloorNo("1");
        FComponent.Shapes = &FShapes;
        FShapes.SetOwner(&FComponent);
        FList.SetOwner(&FComponent);
        FList.AddDefaultParams();
    }
    void TearDown() override
    {
        FList.Clear();
        while (FShapes.Count() > 0)
            FShapes.Delete(0);
        kvld::UnregisterDigitizerParamClasses();
    }

    TCaCompParam* Row(std::string_view Code) { return FList.FindParamByCode(Code); }

    kvld::test::TProgramSeparator FSeparator;
    TDrawnComponent FComponent;
    TRecordingShapeList FShapes;
    TCaCompParamList FList;
};

} // namespace

TEST_F(DigitizerParam, ShapeBoundRowsAreDigitizerParams)
{
    for (const char* code : {"数字化类型", "图形颜色", "面积", "总线长", "顶点数", "线段数", "线宽"}) {
        TCaCompParam* row = Row(code);
        ASSERT_NE(row, nullptr) << code;
        EXPECT_EQ(std::string_view(row->ClassName()), "TCaDigitizerParam") << code;
        EXPECT_TRUE(row->GetISLock()) << code;
        EXPECT_EQ(row->GetChangeKind(), 45) << code;
        const bool editable = std::string_view(code) == "图形颜色" || std::string_view(code) == "线宽";
        EXPECT_EQ(row->GetIsReadOnly(), !editable) << code;
        EXPECT_FALSE(row->GetIfAdjTagValueCanEdit()) << code;
    }
    EXPECT_FALSE(Row("构件名称")->ClassInfo().InheritsFrom("TCaDigitizerParam"));
}

TEST_F(DigitizerParam, RowsShowWhatTheDrawnShapesMeasure)
{
    TCaCompParam* area = Row("面积");
    EXPECT_EQ(area->GetParamExpr(), "0") << "no placed shapes";
    EXPECT_EQ(area->GetParamResult(), "0");
    kvld::test::TDrawnSectionShape& shape = AddDrawn(FShapes, 12.5, 0);
    shape.FSegments = 4;
    shape.FPoints = 4;
    EXPECT_EQ(area->GetParamExpr(), "12.5");
    EXPECT_DOUBLE_EQ(area->GetParamValue().AsDouble(), 12.5);
    EXPECT_EQ(Row("线段数")->GetParamResult(), "4");
    EXPECT_EQ(Row("顶点数")->GetParamResult(), "4");

    Row("顶点数")->SetParamExpr("99");
    EXPECT_EQ(Row("顶点数")->GetParamExpr(), "4") << "a measured row takes no expression";
    Row("线宽")->SetParamExpr("240");
    EXPECT_EQ(Row("线宽")->GetParamExpr(), "240");
}

TEST_F(DigitizerParam, WithoutSectionShapesRowsShowZero)
{
    FComponent.Shapes = nullptr;
    EXPECT_EQ(Row("面积")->GetParamExpr(), "0");
    EXPECT_EQ(Row("总线长")->GetParamExpr(), "0");
}

TEST_F(DigitizerParam, TheDigitizerTypeSetsTheGraphicClass)
{
    TCaCompParam* kind = Row("数字化类型");
    kind->SetParamExpr("面");
    kind->SetParamExpr("便签");
    kind->SetParamExpr("圆");
    EXPECT_EQ(FShapes.FGraphicClasses, (std::vector<std::string>{"TCaShapeArea", "", "TCaShapeNone"}));
    EXPECT_EQ(kind->GetParamResult(), "圆");
    EXPECT_EQ(kvld::DigitizerTypeClassName("线式面"), "TCaShapeLineArea");
}

TEST_F(DigitizerParam, Units)
{
    EXPECT_EQ(Row("线段数")->GetUnits(), "个");
    EXPECT_EQ(Row("图形颜色")->GetUnits(), "");
    EXPECT_EQ(Row("面积")->GetUnits(), "mm2") << "outside a project";
    EXPECT_EQ(Row("总线长")->GetUnits(), "");

    TCaProject project;
    project.SetUnit("m");
    FComponent.SetOwner(&project);
    EXPECT_EQ(Row("面积")->GetUnits(), "m2");
    EXPECT_EQ(Row("总线长")->GetUnits(), "m");
    FComponent.SetOwner(nullptr);
}

TEST_F(DigitizerParam, ListElementAndMementoKeepTheClass)
{
    const std::string written = kvld::test::Written(FList);
    EXPECT_NE(written.find(R"(ParamType="TCaDigitizerParam")"), std::string::npos) << written;
    TCaCompParamList read;
    kvld::test::TElementHolder holder(read, "CPLIST");
    std::string error;
    ASSERT_TRUE(holder.Read(written, &error)) << error;
    ASSERT_EQ(read.Count(), FList.Count());
    EXPECT_EQ(std::string_view(read.FindParamByCode("面积")->ClassName()), "TCaDigitizerParam");
    EXPECT_EQ(std::string_view(read.FindParamByCode("构件名称")->ClassName()), "TCaCompParam");
    EXPECT_EQ(kvld::test::Written(read), written);

    TCaCompParamListMemenTo memento;
    memento.SaveState(&FList);
    ASSERT_EQ(memento.GetCount(), FList.Count());
    for (int i = 0; i < FList.Count(); ++i) {
        const bool digitizer = FList.Items(i)->ClassInfo().InheritsFrom("TCaDigitizerParam");
        EXPECT_EQ(std::string_view(memento.GetItem(i)->ClassName()), digitizer ? "TCaDigitizerParamMemenTo" : "TCaCompParamMemenTo");
    }
}
