#include "BusiModel/Statistics/unCaCompSummary.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/Project/unCaPrecisionList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Statistics/unCaCompSummaryList.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"
#include "BusiModel/Statistics/unCaFartherCompSummaryList.h"

#include "../../support/TestModel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

struct TSummaryScene {
    TSummaryScene()
    {
        // The shipped precision rules: quantities in m3 to two decimals.
        FProject->GetPrecisionList()->LoadFromFile(std::filesystem::path(KVLD_RESOURCES) / "系统数据" / "Precision.prs");
        FComponents = static_cast<kvld::test::TPlainList*>(FProject->AdoptList(kvld::NewObject<kvld::test::TPlainList>()));
        FSummary = kvld::NewObject<TCaCompSummary>();
        FSummary->SetOwner(FProject->GetCompSummaryList());
        FProject->GetCompSummaryList()->Add(FSummary);
    }

    // A component whose quantity Code has the value of Expr in Units.
    TCaComponent* Component(const char* Code, const char* Expr, const char* Units = "m3")
    {
        auto* component = FComponents->AddNew<TCaComponent>();
        component->SetName("矩形柱");
        kvld::TUndoSuspendScope suspended;
        TCaCompParamList* params = component->GetParamList();
        TCaCompParam* param =
            params->Items(params->AddParam(Code, Code, etEditBox, pitCommon, ptNumber, kvld::kGroupBillQty, true, Expr));
        param->SetUnits(Units);
        param->SetIsChecked(true);
        param->SetIsDisplay(true);
        params->CalculateParamList();
        return component;
    }

    std::unique_ptr<TCaProject> FProject = kvld::MakeObject<TCaProject>();
    kvld::test::TPlainList* FComponents;
    TCaCompSummary* FSummary;
};

TEST(CompSummary, TotalQtySumsTheComponentsToTheirPrecision)
{
    TSummaryScene scene;
    scene.FSummary->SetName("框架柱");
    EXPECT_EQ(scene.FSummary->GetTotalQty(), "");
    EXPECT_EQ(scene.FSummary->GetSteelQty(), "");
    EXPECT_EQ(scene.FSummary->GetDisplayName(), "框架柱") << "its own name without components";

    scene.FSummary->AddSumCond("体积", "m3");
    scene.FSummary->AddRelatedComp(scene.Component("体积", "1.5"));
    scene.FSummary->AddRelatedComp(scene.Component("体积", "2.25"));
    EXPECT_EQ(scene.FSummary->GetTotalQty(), "体积:3.75m3 ");
    EXPECT_EQ(scene.FSummary->GetCondQtyValue("体积"), 3.75);
    EXPECT_EQ(scene.FSummary->GetCondUnits("体积"), "m3");
    EXPECT_TRUE(scene.FSummary->IsCondValid("体积"));
    EXPECT_EQ(scene.FSummary->GetCondQtyExpr("体积"), "3.75");
    kvld::TVariant value;
    scene.FSummary->GetProp("TotalQty", value);
    EXPECT_EQ(value.AsString(), "体积:3.75m3 ");
    EXPECT_EQ(scene.FSummary->GetSteelQty(), "纵筋长度:0m / 纵筋根数:0根 / 箍筋长度:0m / 箍筋根数:0根 ");

    // A scaffolding bill entity counts once.
    scene.FSummary->AddSumCond("清单实体脚手架", "m2");
    EXPECT_EQ(scene.FSummary->GetCondQtyValue("清单实体脚手架"), 1);
    EXPECT_NE(scene.FSummary->GetTotalQty().find("清单实体脚手架:1"), std::string::npos);
}

TEST(CompSummary, ARelatedComponentKeepsOnePathAndNamesItsSummary)
{
    TSummaryScene scene;
    TCaComponent* component = scene.Component("体积", "1");
    scene.FSummary->AddRelatedComp(component);
    scene.FSummary->AddRelatedComp(component);
    EXPECT_EQ(scene.FSummary->CountRelatedComps(), 1);
    EXPECT_EQ(scene.FSummary->GetName(), "矩形柱") << "an unnamed summary takes the component's name";
    EXPECT_EQ(component->GetCompSummaryIDPath(), scene.FSummary->GetIDPath());
}

TEST(CompSummary, JoiningASecondarySummaryNamesItAndItsStatisticList)
{
    TSummaryScene scene;
    auto* far = kvld::NewObject<TCaFartherCompSummary>();
    far->SetOwner(scene.FProject->GetFarCompSummaryList());
    scene.FProject->GetFarCompSummaryList()->Add(far);
    scene.FSummary->AddSumCond("体积", "m3");
    far->AddCompSummary(scene.FSummary);
    EXPECT_EQ(scene.FSummary->GetFarCompSummary(), far);
    EXPECT_EQ(scene.FSummary->GetCompQtyStatList(), &far->GetQtyStatList());
    EXPECT_FALSE(scene.FSummary->GetCheckListing());
    EXPECT_EQ(far->GetCondUnits("体积"), "m3") << "the summary conditions merge";

    scene.FSummary->DetachFromFarCompSummary();
    EXPECT_EQ(far->CountCompSummaries(), 0);
    EXPECT_EQ(scene.FSummary->GetFarCompSummary(), nullptr);
}

} // namespace
