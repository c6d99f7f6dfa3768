#pragma once
// A project for the quantity report views: floors named by the test, project
// components whose floor, location and quantities the test sets, and bill
// and quota items tied to component summaries through a secondary summary.
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Components/unCaManualInputCompList.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaManualInputComp.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Statistics/unCaCompQtyStat.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaCompSummaryList.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"
#include "BusiModel/Statistics/unCaFartherCompSummaryList.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "BusiModel/Statistics/unCaQDDEItemList.h"
#include "BusiModel/Statistics/unCaQuota.h"
#include "Platform/Core/kvldNumText.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kvld::test {

// Its floor and location are the test's; a quantity the test set is a
// checked number parameter of that value in "m3" with the expression "L*2".
// Without quantities set it reads its own parameters (`OwnQuantity`).
class TReportViewComponent : public TCaComponent {
    KVLD_CLASS(TReportViewComponent, TCaComponent)

public:
    std::string Floor;
    std::string Location;
    TCaCompSummary* Summary = nullptr;
    std::map<std::string, double, std::less<>> Quantities;
    // The text of its parameter "数字化类型".
    std::string DigitizerText;
    std::string Spec;

    std::string GetFloorName() override { return Floor; }
    std::string GetLocation() override { return Location; }
    TObject* GetCompSummaryObj() override { return Summary; }
    std::string GetCompSpec() const override { return Spec; }
    std::string GetQtyExprText(std::string_view Name) override
    {
        if (Quantities.empty())
            return TCaComponent::GetQtyExprText(Name);
        return Quantities.count(Name) ? "L*2" : "";
    }

protected:
    std::string ParamExprOf(std::string_view Code) override
    {
        return Code == "数字化类型" ? DigitizerText : TCaComponent::ParamExprOf(Code);
    }
    TParamState ParamStateOf(std::string_view Code) override
    {
        if (Quantities.empty())
            return TCaComponent::ParamStateOf(Code);
        TParamState state;
        const auto found = Quantities.find(Code);
        if (found == Quantities.end())
            return state;
        state.FExists = state.FIsQuantity = state.FIsNumber = true;
        state.FUnits = "m3";
        state.FValue = found->second;
        state.FResult = FloatToStr(found->second);
        state.FExpr = "L*2";
        return state;
    }
};
KVLD_DEFINE_CLASS_INLINE(TReportViewComponent, TCaComponent, nullptr, {})

struct TReportViewScene : ::testing::Test {
    std::unique_ptr<TCaProject> FProject = MakeObject<TCaProject>();

    void Floors(std::initializer_list<const char*> Names)
    {
        TCaFloorList& floors = *FProject->GetFloorList();
        floors.SetFloorCount(static_cast<int>(Names.size()));
        int i = 0;
        for (const char* name : Names)
            floors.Floors()[static_cast<std::size_t>(i++)]->SetName(name);
    }

    // A component of the project's list (or of Owner, as its sub-component).
    TReportViewComponent& Component(const char* Name, const char* Floor = "1层", const char* Location = "A轴",
                                    TCaBaseComponent* Owner = nullptr)
    {
        auto* component = NewObject<TReportViewComponent>();
        component->SetName(Name);
        component->Floor = Floor;
        component->Location = Location;
        if (Owner) {
            Owner->AddChild(component);
        } else {
            component->SetOwner(FProject->GetComponentList());
            FProject->GetComponentList()->Add(component);
        }
        return *component;
    }

    // A component of the project's hand-entered list.
    TCaManualInputComp& Manual(const char* Name)
    {
        auto* manual = NewObject<TCaManualInputComp>();
        manual->SetName(Name);
        manual->SetOwner(FProject->GetManualInputCompList());
        FProject->GetManualInputCompList()->Add(manual);
        return *manual;
    }

    TCaListing& Bill(const char* Code, const char* Name, const char* Units = "m3")
    {
        TCaQDDEItemList& items = *FProject->GetQDDEItemList();
        auto* bill = NewObject<TCaListing>();
        bill->SetOwner(&items);
        bill->SetCode(Code);
        bill->SetName(Name);
        bill->SetUnits(Units);
        items.Add(bill);
        return *bill;
    }

    static TCaQuota& Quota(TCaListing& Bill, const char* Code, const char* Name, const char* Units = "10m3")
    {
        auto* quota = NewObject<TCaQuota>();
        quota->SetOwner(&Bill);
        quota->SetCode(Code);
        quota->SetName(Name);
        quota->SetUnits(Units);
        Bill.Add(quota);
        return *quota;
    }

    // A component summary whose statistics are the bills (with their quotas)
    // summing "清单实体" and, for the quotas, "定额实体".
    TCaCompSummary& Summary(const char* Name, std::initializer_list<TCaListing*> Bills)
    {
        auto* far = NewObject<TCaFartherCompSummary>();
        far->SetOwner(FProject->GetFarCompSummaryList());
        FProject->GetFarCompSummaryList()->Add(far);
        for (TCaListing* bill : Bills) {
            TCaCompQtyStat* stat = far->GetQtyStatList().AddListing(bill);
            EXPECT_NE(stat, nullptr);
            stat->SetSumCode("清单实体");
            for (int i = 0; i < stat->GetCount(); ++i)
                stat->EntryAt(i)->SetSumCode("定额实体");
        }
        auto* summary = NewObject<TCaCompSummary>();
        summary->SetOwner(FProject->GetCompSummaryList());
        FProject->GetCompSummaryList()->Add(summary);
        summary->SetName(Name);
        far->AddCompSummary(summary);
        return *summary;
    }

    // A checked quantity parameter of the component's own, in "m3", of the
    // group "清单工程量" or Group.
    static void OwnQuantity(TCaBaseComponent& Component, const char* Code, const char* Expr,
                            const char* Group = "清单工程量")
    {
        TUndoSuspendScope suspended;
        TCaCompParamList* params = Component.GetParamList();
        TCaCompParam* param = params->Items(params->AddParam(Code, Code, etEditBox, pitInput, ptNumber, Group, false, Expr));
        param->SetUnits("m3");
        param->SetIsChecked(true);
    }

    // The component filed in the summary, which sums it.
    static void FileIn(TReportViewComponent& Component, TCaCompSummary& Summary)
    {
        Component.Summary = &Summary;
        Summary.AddRelatedComp(&Component);
    }

    // The component summed by the summary with its bill and quota amounts.
    static TReportViewComponent& Sums(TReportViewComponent& Component, TCaCompSummary& Summary, double Bill,
                                      double Quota = 0)
    {
        FileIn(Component, Summary);
        Component.Quantities["清单实体"] = Bill;
        Component.Quantities["定额实体"] = Quota;
        return Component;
    }
};

} // namespace kvld::test
