#pragma once
// A project of two floors, "1层" and "2层", whose component summaries are made
// in the test from components whose quantity texts, floors and floor counts
// the test sets.
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaCompSummaryList.h"
#include "Platform/Core/kvldNumText.h"

#include "support/TestComponent.h"
#include "support/TestModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kvld::test {

// Its quantity text is its value, "错误" where the test wrote no number.
class TSubTotalComponent : public TTestComponent {
    KVLD_CLASS(TSubTotalComponent, TTestComponent)

public:
    std::map<std::string, std::string, std::less<>> Texts;
    std::map<std::string, std::string, std::less<>> Units;
    int FloorCount = 1;
    // The quantity texts read so far.
    int QtyReads = 0;

    void GetQtyText(std::string_view QuantityName, std::int32_t& Precision, std::string& Text) override
    {
        ++QtyReads;
        Precision = -2;
        Text = TextOf(QuantityName);
    }
    std::int32_t GetFloorNum() override { return FloorCount; }
    // The quantity as its expression, so that the expression of a row shows it.
    std::string GetQtyExprWithAdjust(std::string_view QuantityName) override { return TextOf(QuantityName); }

protected:
    std::string TextOf(std::string_view QuantityName) const
    {
        const auto text = Texts.find(QuantityName);
        const auto value = Quantities.find(QuantityName);
        return text != Texts.end() ? text->second : value != Quantities.end() ? FloatToStr(value->second) : "错误";
    }
    TParamState ParamStateOf(std::string_view Code) override
    {
        TParamState state;
        if (const auto units = Units.find(Code); units != Units.end()) {
            state.FExists = true;
            state.FUnits = units->second;
        }
        return state;
    }
};
KVLD_DEFINE_CLASS_INLINE(TSubTotalComponent, TTestComponent, nullptr, {})

struct TSubTotalScene : ::testing::Test {
    std::unique_ptr<TCaProject> FProject = MakeObject<TCaProject>();
    TPlainList* FComponents = nullptr;

    TSubTotalScene()
    {
        TCaFloorList& floors = *FProject->GetFloorList();
        floors.SetFloorCount(2);
        floors.Floors()[0]->SetName("1层");
        floors.Floors()[1]->SetName("2层");
        FComponents = static_cast<TPlainList*>(FProject->AdoptList(NewObject<TPlainList>()));
    }

    TCaCompSummary* Summary(const char* Name, const std::vector<std::string>& Conds = {"清单实体"})
    {
        auto* summary = NewObject<TCaCompSummary>();
        summary->SetOwner(FProject->GetCompSummaryList());
        FProject->GetCompSummaryList()->Add(summary);
        summary->SetName(Name);
        for (const std::string& cond : Conds)
            summary->AddSumCond(cond, "m3");
        return summary;
    }

    TSubTotalComponent* Component(TCaCompSummary* Summary, const std::string& Floor, double Value)
    {
        auto* component = FComponents->AddNew<TSubTotalComponent>();
        component->SetName(Summary->GetName());
        component->FloorName = Floor;
        component->Quantities["清单实体"] = Value;
        component->Units["清单实体"] = "m3";
        Summary->AddRelatedComp(component);
        return component;
    }
};

} // namespace kvld::test
