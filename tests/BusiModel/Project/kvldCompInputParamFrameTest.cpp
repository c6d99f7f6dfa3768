#include "BusiModel/Project/kvldCompInputParamFrame.h"

#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "Platform/Core/kvldVariant.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct CompInputParamFrame : ::testing::Test {
    CompInputParamFrame()
    {
        pillar->SetName("KZ1");
        Add("截面形式", "矩形", pitInput);
        Add("标高", "0", pitInput);
        Add("右偏心距", "200", pitDispose, "mm", ptNumber);
        Add("左偏心距", "200", pitDispose, "mm", ptNumber);
        Add("转角", "0", pitDispose, "", ptNumber);
        auto shape = kvld::MakeObject<TCaListParameterizeShape>();
        shape->GetShapeParamList()->AddParam("a", "a", "400", "", ptNumber, etEditBox, "mm");
        shape->GetShapeParamList()->AddParam("b", "b", "600", "", ptNumber, etEditBox, "mm");
        pillar->SetParameterizeShape(std::move(shape));
    }

    TCaCompParam* Add(const char* Code, const char* Expr, TCaParamInputType Input, const char* Units = "",
                      TCaParamType Type = ptText)
    {
        kvld::TUndoSuspendScope suspended;
        TCaCompParamList* list = pillar->GetParamList();
        TCaCompParam* param = list->Items(list->AddParam(Code, Code, etEditBox, Input, Type, "", false, Expr));
        param->SetUnits(Units);
        return param;
    }

    std::vector<std::string> Column(const char* Field)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < frame.Provider().GetRowCount(); ++i) {
            std::string text;
            frame.ProviderText(i, Field, text);
            texts.push_back(text);
        }
        return texts;
    }

    std::unique_ptr<TCaComponent> pillar = kvld::MakeObject<TCaComponent>();
    kvld::TCompInputParamFrame frame;
};

TEST_F(CompInputParamFrame, ListsThePlacementParametersWithTheirUnits)
{
    ASSERT_TRUE(frame.SetComponent(pillar.get()));
    EXPECT_TRUE(frame.GetHasDisposeParams());
    EXPECT_EQ(Column("Index"), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Column("Code"), (std::vector<std::string>{"右偏心距(mm)", "左偏心距(mm)", "转角"}));
    EXPECT_EQ(Column("ParamExpr"), (std::vector<std::string>{"200", "200", "0"}));
    std::string text;
    frame.IsGridEditing = [] { return true; };
    EXPECT_FALSE(frame.ProviderText(0, "ParamExpr", text)) << "the editor shows the expression";
    EXPECT_TRUE(kvld::TCompInputParamFrame::CanEditCell("ParamExpr"));
    EXPECT_FALSE(kvld::TCompInputParamFrame::CanEditCell("Code"));

    EXPECT_TRUE(frame.IsCellReadOnly(0, "Code"));
    EXPECT_FALSE(frame.IsCellReadOnly(0, "ParamExpr"));

    // Not rectangular: the eccentricities are no rows.
    {
        kvld::TUndoSuspendScope suspended;
        pillar->GetParamList()->FindParamByCode("截面形式")->SetParamExpr("圆形");
    }
    frame.Refresh();
    EXPECT_EQ(Column("Code"), std::vector<std::string>{"转角"});
}

TEST_F(CompInputParamFrame, AComponentWithoutPlacementParametersKeepsTheRows)
{
    ASSERT_TRUE(frame.SetComponent(pillar.get()));
    auto plain = kvld::MakeObject<TCaComponent>();
    EXPECT_FALSE(frame.SetComponent(plain.get()));
    EXPECT_EQ(frame.Provider().GetRowCount(), 3);
    TObject other;
    EXPECT_FALSE(frame.SetComponent(&other));
    EXPECT_EQ(frame.Provider().GetRowCount(), 0) << "anything but a component unbinds";
}

TEST_F(CompInputParamFrame, AnEccentricitySetsItsPartnerToTheRestOfTheSection)
{
    ASSERT_TRUE(frame.SetComponent(pillar.get()));
    TCaCompParam* right = frame.ParamAt(0);
    TCaCompParam* left = frame.ParamAt(1);
    {
        kvld::TUndoSuspendScope suspended;
        right->SetParamExpr("100");
        frame.AfterEdit(0, "ParamExpr", "100");
    }
    EXPECT_EQ(left->GetParamExpr(), "400-(100)");
    EXPECT_EQ(left->GetParamResult(), "300");
    {
        kvld::TUndoSuspendScope suspended;
        frame.AfterEdit(2, "ParamExpr", "45");
        frame.AfterEdit(1, "Code", "1");
    }
    EXPECT_EQ(right->GetParamExpr(), "100") << "other codes and fields change nothing";
}

TEST_F(CompInputParamFrame, AValueTypedThroughTheProviderIsStoredAndPaired)
{
    ASSERT_TRUE(frame.SetComponent(pillar.get()));
    EXPECT_EQ(frame.Provider().SetEditText(0, "ParamExpr", "120"), 0);
    EXPECT_EQ(frame.ParamAt(0)->GetParamExpr(), "120");
    EXPECT_EQ(frame.ParamAt(1)->GetParamExpr(), "400-(120)");
    EXPECT_FALSE(TCaUndoRedoManager::GetInstance().NonUndoable()) << "the change is closed";
}

TEST_F(CompInputParamFrame, ADefinitionsTemplateIsListedByItsSectionForm)
{
    auto made = kvld::MakeObject<TCaTemplateComponent>();
    {
        kvld::TUndoSuspendScope suspended;
        TCaCompParamList* list = made->GetParamList();
        list->AddParam("截面形式", "截面形式", etEditBox, pitInput, ptText, "", false, "矩形");
        list->AddParam("左偏心距", "左偏心距", etEditBox, pitDispose, ptNumber, "", false, "0");
    }
    ASSERT_TRUE(frame.SetComponent(made.get()));
    EXPECT_EQ(Column("Code"), std::vector<std::string>{"左偏心距"});
}

} // namespace
