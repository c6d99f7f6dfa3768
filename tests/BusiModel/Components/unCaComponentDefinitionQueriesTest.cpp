// What a project component answers of its definition, its section shape and
// its parameters.
#include "BusiModel/Components/unCaComponent.h"

#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/Components/DrawnProjectScene.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaPrjSurvey.h"
#include "BusiModel/Shapes/kvldShapeDrawSettings.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

// A root that resolves the one blueprint path the test uses.
class TOneBluePrintRoot : public TCaBaseItem {
    // Acts as owner at the top of the tree, so that a component's blueprint path can be resolved
    // without a project.
    KVLD_CLASS(TOneBluePrintRoot, TCaBaseItem)

public:
    TObject* FBluePrint = nullptr;
    // Any path other than "BP" answers null, and so does "BP" itself until FBluePrint is set.
    TObject* FindByIDPath(std::string_view Path) override { return Path == "BP" ? FBluePrint : nullptr; }
};
KVLD_DEFINE_CLASS_INLINE(TOneBluePrintRoot, TCaBaseItem, nullptr, {})

} // namespace

TEST(ComponentDefinitionQueries, TheCurrentDefinitionOfItsList)
{
    auto list = kvld::MakeObject<TCaComponentSetList>();
    auto* definition = kvld::NewObject<TCaComponentSet>();
    definition->SetOwner(list.get());
    list->Add(definition);
    // A second definition in the same list, needed so that the current one can be something other
    // than the component's.
    auto* other = kvld::NewObject<TCaComponentSet>();
    other->SetOwner(list.get());
    list->Add(other);
    auto* made = kvld::NewObject<TCaTemplateComponent>();
    definition->AddTemplate(made);
    auto blueprint = kvld::MakeObject<TCaBluePrintComponent>();
    blueprint->InitFromTemplate(made);
    // Completes the chain the query follows: component, path, blueprint component, definition, and
    // from there the list that knows which definition is current.
    blueprint->SetComponentSet(definition);
    TOneBluePrintRoot root;
    root.FBluePrint = blueprint.get();

    auto component = kvld::test::NewComponent("KZ1");
    component->SetOwner(&root);
    component->SetBluePrintComponentIDPath("BP");
    // The wrong definition is made current first, so the switch below turns the answer from false
    // to true with nothing else changed.
    list->SetCurrentComponentSet(other);
    EXPECT_FALSE(component->IsCurrentComponentSet());
    list->SetCurrentComponentSet(definition);
    EXPECT_TRUE(component->IsCurrentComponentSet());
    EXPECT_FALSE(kvld::test::NewComponent("undrawn")->IsCurrentComponentSet());
    // The root is a local held by plain pointer, so the component lets go of it before both are
    // destroyed.
    component->SetOwner(nullptr);
}

TEST(ComponentDefinitionQueries, KindTextsAndParametersWithTheirDefaults)
{
    auto component = kvld::test::NewComponent("KZ1");
    // With neither section shape nor parameters, the kind texts fall back to fixed defaults while
    // the parameter lookup answers null.
    EXPECT_EQ(component->GetPillarKindText(), "边柱");
    EXPECT_EQ(component->GetFoundationBeamKindText(), "基础主梁");
    EXPECT_EQ(component->FindFormworkSupportHeightParam(), nullptr);
    EXPECT_DOUBLE_EQ(component->GetDistanceFromSysParam(), 0) << "no project";

    // The new section brings a steel parameter list with a pillar kind of its own, which takes the
    // place of the default.
    component->SetParameterizeShape(kvld::CreateParameterizeShape("TCaRectangleParameterizeShape"));
    EXPECT_EQ(component->GetPillarKindText(), "中柱") << "the section's steel parameter";
    // Once the component has this parameter, its text wins over the default 基础主梁.
    kvld::test::AddParam(*component, "类别", "基础次梁");
    TCaCompParam* height = kvld::test::AddParam(*component, "模板支撑高度", "3.6");
    EXPECT_EQ(component->GetFoundationBeamKindText(), "基础次梁");
    EXPECT_EQ(component->FindFormworkSupportHeightParam(), height);
}

TEST(ComponentDefinitionQueries, ChangedFollowsTheParametersChangedByHand)
{
    auto component = kvld::test::NewComponent("KZ1");
    TCaCompParam* param = kvld::test::AddParam(*component, "长度", "300");
    // Raised by hand to show that the refresh recomputes the flag from the parameters and can
    // lower it as well as raise it.
    component->SetIsChanged(true);
    component->RefreshIsChanged();
    EXPECT_FALSE(component->GetIsChanged()) << "nothing was changed by hand";
    param->SetIsCompParamChanged(true);
    component->RefreshIsChanged();
    EXPECT_TRUE(component->GetIsChanged());
}

TEST(ComponentDefinitionQueries, FeatureParametersAreHandedOutInOrder)
{
    auto component = kvld::test::NewComponent("KZ1");
    // The group in the last argument decides what is collected. The length in group 其它 stands
    // between the two feature parameters and must be skipped without upsetting their order.
    kvld::test::AddParam(*component, "截面", "400*400", ptText, "特征参数");
    kvld::test::AddParam(*component, "长度", "300", ptNumber, "其它");
    kvld::test::AddParam(*component, "砼强度等级", "C30", ptText, "特征参数");
    std::vector<TCaSimpleParam> list;
    component->CollectParams(list);
    // Guards the indexing below against a shorter list.
    ASSERT_EQ(list.size(), 2U);
    EXPECT_EQ(list[0].Code, "截面");
    EXPECT_EQ(list[0].Expr, "400*400");
    EXPECT_EQ(list[1].Code, "砼强度等级");
}

TEST(ComponentDefinitionQueries, ProjectAnswersComeFromTheSurveyAndTheDrawingSettings)
{
    kvld::test::TDrawnProject drawn;
    TCaComponent* component = drawn.Draw("柱", "框架柱", "1", 0, 0, 500, 500);
    EXPECT_EQ(component->GetProjectSeismicGrade(), "") << "a survey that names no grade";
    drawn.Project->GetPrjSurvey()->SetKzGrade("一级抗震");
    EXPECT_EQ(component->GetProjectSeismicGrade(), "一级抗震");

    kvld::TShapeDrawSettings& settings = kvld::ShapeDrawSettings();
    // The settings are shared by the whole process, so the value found here is put back at the end
    // of the test.
    const bool before = settings.ShowPxHint;
    // Both values are tried, because a fixed answer would pass with one of them.
    for (const bool shown : {true, false}) {
        settings.ShowPxHint = shown;
        EXPECT_EQ(component->GetShowPxHint(), shown);
    }

    // Without a project at its root: empty and false whatever the settings.
    settings.ShowPxHint = true;
    // Made while the hint setting is on, so a false answer can come from the absent project and
    // not from the setting.
    auto loose = kvld::MakeObject<TCaComponent>();
    EXPECT_EQ(loose->GetProjectSeismicGrade(), "");
    EXPECT_FALSE(loose->GetShowPxHint());
    settings.ShowPxHint = before;
}
