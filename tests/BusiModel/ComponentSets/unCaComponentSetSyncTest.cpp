// The parameters of a definition's template and of the floor components placed
// from it stay in step while the project is idle.
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "support/SuiteContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TParamSpec {
    const char* FCode;
    const char* FExpr;
    TSynType FSyn;
};
constexpr TParamSpec kParams[] = {{"截面宽", "300", stSetted}, {"标高", "层顶标高", stGlobal}, {"类别", "框架梁", stGlobal}};

void AddParams(TCaCompParamList& List)
{
    kvld::TUndoSuspendScope suspended;
    for (const TParamSpec& spec : kParams) {
        TCaCompParam* param =
            List.Items(List.AddParam(spec.FCode, spec.FCode, etEditBox, pitInput, ptText, "", false, spec.FExpr));
        param->SetSynType(spec.FSyn);
        param->SetIsDisplay(true);
    }
}

// A beam definition placed once, standing on two floors.
struct ComponentSetSync : ::testing::Test {
    kvld::test::TFreshAppContext Context;
    TCaProject* Project = Context.NewDocument().GetProject();
    TCaComponentSet* Beam = nullptr;
    std::vector<TCaComponent*> Floors;

    ComponentSetSync()
    {
        kvld::TUndoSuspendScope suspended;
        TCaComponentSetList& list = *Project->GetComponentSetList();
        Beam = kvld::NewObject<TCaComponentSet>();
        Beam->SetOwner(&list);
        list.Add(Beam);
        Beam->SetCompCategory("梁");
        Beam->SetCompSubClass("框架梁");
        Beam->SetName("KL1");
        auto* made = kvld::NewObject<TCaTemplateComponent>();
        Beam->AddTemplate(made);
        Beam->SetTemplateIndex(0);
        AddParams(*made->GetParamList());
        TCaBluePrintComponent* placed = Beam->AddNewInstance();
        if (!placed->GetOwner()) {
            placed->SetOwner(Project->GetBluePrintComponentList());
            Project->GetBluePrintComponentList()->Add(placed);
        }
        for (int i = 0; i < 2; ++i) {
            auto* floor = kvld::NewObject<TCaComponent>();
            floor->SetOwner(Project->GetComponentList());
            Project->GetComponentList()->Add(floor);
            placed->AddFloorComponent(floor);
            floor->SetBluePrintComponentIDPath(placed->GetIDPath());
            floor->GetParamList()->Clear();
            AddParams(*floor->GetParamList());
            Floors.push_back(floor);
        }
    }
    TCaCompParam* TemplateParam(const char* Code) { return Beam->GetCurrentTemplate()->GetParamList()->FindParamByCode(Code); }
    static TCaCompParam* ParamOf(TCaComponent* Floor, const char* Code) { return Floor->GetParamList()->FindParamByCode(Code); }
};

TEST_F(ComponentSetSync, ASynchronisedParameterReadsTheTemplatesWhileTheProjectIsIdle)
{
    ASSERT_EQ(Floors[0]->GetComponentSetObj(), Beam);
    {
        kvld::TUndoSuspendScope suspended;
        ParamOf(Floors[0], "标高")->ParamExprObject().SetExpr("3.000");
        TemplateParam("标高")->ParamExprObject().SetExpr("层底标高");
    }
    Project->SetOperState(posLoadingOrCalculating);
    EXPECT_EQ(ParamOf(Floors[0], "标高")->GetParamExpr(), "3.000") << "while loading, its own";
    Project->SetOperState(posIdle);
    EXPECT_EQ(ParamOf(Floors[0], "标高")->GetParamExpr(), "层底标高");

    // A write to it goes to the template, which every floor then shows.
    kvld::TUndoSuspendScope suspended;
    ParamOf(Floors[1], "标高")->SetParamExpr("4.500");
    EXPECT_EQ(TemplateParam("标高")->GetParamExpr(), "4.500");
    EXPECT_EQ(ParamOf(Floors[0], "标高")->GetParamExpr(), "4.500");
}

TEST_F(ComponentSetSync, ATemplateValueReachesOnlyTheFloorsThatKeptTheirs)
{
    kvld::TUndoSuspendScope suspended;
    ParamOf(Floors[1], "截面宽")->SetParamExpr("250");
    ASSERT_TRUE(ParamOf(Floors[1], "截面宽")->GetIsCompParamChanged());
    TemplateParam("截面宽")->SetParamExpr("400");
    EXPECT_EQ(ParamOf(Floors[0], "截面宽")->GetParamExpr(), "400");
    EXPECT_FALSE(ParamOf(Floors[0], "截面宽")->GetIsCompParamChanged()) << "a pushed value is no change by hand";
    EXPECT_EQ(ParamOf(Floors[1], "截面宽")->GetParamExpr(), "250");
}

TEST_F(ComponentSetSync, TheKindOfABeamTemplateIsItsSubClass)
{
    kvld::TUndoSuspendScope suspended;
    TemplateParam("类别")->SetParamExpr("非框架梁");
    EXPECT_EQ(Beam->GetCurrentTemplate()->GetCompSubClass(), "非框架梁");
}

} // namespace
