/*
 * Checks the parameter tree that Build derives from a template and that a definition can apply
 * back to its templates. The tests cover which parameters are collected, how sub-templates are
 * grouped, and which edited values are written back. Build comes first in each of them, since
 * edits are made on the collected entries.
 */
#include "BusiModel/ComponentSets/unCaTemplateParamList.h"

#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "ComponentSetsTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using kvld::test::AddParam;
using kvld::test::NewTemplate;

// "计算长度" is left out as pitCommon, while the two atlas fields are collected in spite of their
// kinds. The name becomes the list's own code and text instead of an entry.
TEST(TemplateParamList, CollectsInputParametersAndTheAtlasFieldsButNeverTheName)
{
    auto definition = kvld::MakeObject<TCaComponentSet>();
    TCaTemplateComponent* made = NewTemplate("KL-1");
    definition->AddTemplate(made);
    AddParam(*made, "构件名称", "KL-1");
    AddParam(*made, "截面宽度", "300");
    AddParam(*made, "图集名称", "11G101", pitCommon);
    AddParam(*made, "图集编号", "1", pitDispose);
    AddParam(*made, "计算长度", "[梁长]", pitCommon);

    auto list = kvld::MakeObject<TCaTemplateParamList>();
    list->Build(made);
    EXPECT_EQ(list->GetParamExpr(), "KL-1");
    EXPECT_EQ(list->GetParamCode(), "构件名称");
    EXPECT_FALSE(list->HasParam("构件名称"));
    EXPECT_FALSE(list->HasParam("计算长度"));
    for (const char* code : {"截面宽度", "图集名称", "图集编号"})
        EXPECT_TRUE(list->HasParam(code)) << code;
    EXPECT_EQ(list->FindParam("截面宽度")->GetParamExpr(), "300");
    EXPECT_TRUE(list->HasTemplateGUID(made->GetGUID()));
}

// Two sub-templates called "阶" give one sub-list that knows both GUIDs, and the root list answers
// for a nested GUID as well.
TEST(TemplateParamList, SubTemplatesOfOneNameShareASubList)
{
    auto definition = kvld::MakeObject<TCaComponentSet>();
    TCaTemplateComponent* made = NewTemplate("JC-1");
    definition->AddTemplate(made);
    TCaTemplateComponent* first = NewTemplate("阶");
    TCaTemplateComponent* second = NewTemplate("阶");
    made->AddSubTemplate(first);
    made->AddSubTemplate(second);
    made->NewTemplateGUID();
    auto list = kvld::MakeObject<TCaTemplateParamList>();
    list->Build(made);
    ASSERT_EQ(list->GetCount(), 1);
    EXPECT_TRUE(list->GetSubList(0)->HasTemplateGUID(first->GetGUID()));
    EXPECT_TRUE(list->GetSubList(0)->HasTemplateGUID(second->GetGUID()));
    EXPECT_TRUE(list->HasTemplateGUID(second->GetGUID()));
}

// The width goes from 300 to 350. The section size keeps "300*600" although the tree says "1*1",
// and the text "工程默认" leaves "C30" untouched.
TEST(TemplateParamList, ApplyingTheTreeRenamesAndSetsValuesExceptSectionSizeAndProjectDefaults)
{
    auto definition = kvld::MakeObject<TCaComponentSet>();
    TCaTemplateComponent* made = NewTemplate("KL-1");
    definition->AddTemplate(made);
    AddParam(*made, "截面宽度", "300");
    AddParam(*made, "截面尺寸", "300*600");
    AddParam(*made, "砼强度等级", "C30");
    // Declared after the definition, so the instance is destroyed first.
    std::unique_ptr<TCaBluePrintComponent> instance(definition->AddNewInstance());

    auto list = kvld::MakeObject<TCaTemplateParamList>();
    list->Build(made);
    list->SetParamExpr("KL-9");
    list->FindParam("截面宽度")->SetParamExpr("350");
    list->FindParam("截面尺寸")->SetParamExpr("1*1");
    list->FindParam("砼强度等级")->SetParamExpr("工程默认");
    definition->ApplyTemplateParamList(list.get());
    EXPECT_EQ(definition->GetName(), "KL-9");
    EXPECT_EQ(made->GetName(), "KL-9");
    EXPECT_EQ(instance->GetName(), "KL-9");
    TCaCompParamList* params = made->GetParamList();
    EXPECT_EQ(params->GetParamExprByCode("截面宽度"), "350");
    EXPECT_EQ(params->GetParamExprByCode("截面尺寸"), "300*600");
    EXPECT_EQ(params->GetParamExprByCode("砼强度等级"), "C30");
}
