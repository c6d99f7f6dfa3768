#pragma once
// A drawn beam of a few spans with girder labels typed by the test, in an open
// project whose unit-weight table knows the usual diameters, with connection
// and calculation settings of the test's own, and the beam notation analysers
// registered; bars come out as short texts to compare.
#include "BusiModel/Steel/GirderScene.h"

#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Steel/kvldSteelRulesState.h"
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "BusiModel/Steel/unCaSteelRuleSettingsIntf.h"
#include "BusiModel/SteelCalc/unCaGirderSteelAnalysisClasses.h"
#include "support/SuiteContext.h"

#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kvld::test {

// Joints "绑扎" and the stock length of other bars the test sets.
class TFakeConnectSettings : public ICaSteelRuleSettings {
public:
    TCaNodeSettingList* GetNodeSettingList() const override { return FNodes; }
    TCaSteelProportionList* GetUnitWeightList() const override { return nullptr; }
    std::string GetConnectSetting(std::string_view, std::string_view, std::string_view Column) const override
    {
        if (Column == "其余钢筋定尺长度")
            return FStockLength;
        FColumn = Column;
        return "绑扎";
    }
    std::string GetHoopHookLength(std::string_view, bool) const override { return {}; }
    bool FindHoopFormula(std::string_view, std::string_view, std::string_view, std::string_view, std::string&,
                         std::string&) const override
    {
        return false;
    }
    std::string GetHoopLengthSetting(bool) const override { return {}; }
    bool FindPillarMaterial(ICaProject&, std::string_view, TPillarMaterialTexts&) const override { return false; }

    std::string FStockLength;
    mutable std::string FColumn;
    // The project's node settings the test sets; none by default.
    TCaNodeSettingList* FNodes = nullptr;
};

// A beam whose supports after the listed spans step too much for bars to pass.
class TNotationGirder : public TFakeGirder {
public:
    bool CheckSpanContinuity(std::string_view SpanA, std::string_view, double& Offset, bool& FirstIsBig,
                             bool Bottom) override
    {
        Offset = 100;
        FirstIsBig = FFirstIsBig;
        std::int32_t span = 0;
        TryStrToInt(SpanA, span);
        return !(Bottom ? FSteppedBottoms : FSteppedTops).count(span);
    }

    std::set<int> FSteppedTops;
    std::set<int> FSteppedBottoms;
    bool FFirstIsBig = true;
};

class GirderNotationScene : public GirderScene {
protected:
    void SetUp() override
    {
        // The scene's settings go into the test's own context.
        TCaSteelProportionList* weights =
            FContext.emplace().NewDocument().GetProject()->GetProjectSettingsMngrs()->GetSteelProportionList();
        for (const char* diameter : {"6", "8", "10", "12", "14", "16", "20", "22", "25", "28"})
            weights->AddProportion(diameter, "1", "1", "普通钢筋");
        GirderScene::SetUp();
        FGirder = MakeObject<TNotationGirder>();
        FGirder->SetCompCategory("梁");
        FGirder->SetCompSubClass("框架梁");
        FOldRules = std::exchange(SteelRulesState().FSettings, &FConnect);
        RegisterGirderSteelAnalysisClasses();
    }
    void TearDown() override
    {
        UnregisterGirderSteelAnalysisClasses();
        SteelRulesState().FSettings = FOldRules;
        GirderScene::TearDown();
        if (FContext)
            FContext->CloseDocument();
        FContext.reset();
    }

    TNotationGirder& Girder() { return static_cast<TNotationGirder&>(*FGirder); }

    // The collective label, then one in-situ label per span; span texts are
    // set on the labels afterwards.
    TCaGirderLable& Collective(int Spans)
    {
        TCaGirderLableList& list = *FGirder->GetGirderLableList();
        for (int i = 0; i <= Spans; ++i) {
            auto lable = MakeObject<TCaGirderLable>();
            lable->SetIsIn_SituLabel(i > 0);
            lable->SetSpanNo(i > 0 ? std::to_string(i) : std::string());
            lable->SetOwner(&list);
            list.Add(lable.release());
        }
        return *list.GetLable(0);
    }
    TCaGirderLable& Span(int Number) { return *FGirder->GetGirderLableList()->GetLable(Number); }

    // The bars the analysers make of the kind with the bar class, as texts.
    std::vector<std::string> Build(std::string_view Kind, const kvld::TClassInfo& BarClass)
    {
        FBuilt = CreateCompSteelsFromNotation(SteelAnalysisList(), FGirder.get(), "梁", BarClass, List(), {}, Kind,
                                              FGirder->GetCompSubClass());
        return Bars();
    }
    TCaCompSingleSteelList* List()
    {
        return dynamic_cast<TCaSteel&>(*FGirder->GetCaSteel()->GetSteelItem()).GetCompSteelList();
    }
    // "code grade diameter first-last" of every girder bar, in list order.
    std::vector<std::string> Bars()
    {
        std::vector<std::string> texts;
        TCaCompSingleSteelList& list = *List();
        for (int i = 0; i < list.GetCount(); ++i)
            if (auto* bar = dynamic_cast<TCaBaseGirderCompSteel*>(list.Items(i)))
                texts.push_back(bar->GetCode() + " " + bar->GetSteelLevel() + bar->GetSteelDiameter() + " "
                                + bar->GetStartSpanID() + "-" + bar->GetEndSpanID());
        return texts;
    }
    template <class T> T& BarAt(int Index) { return dynamic_cast<T&>(*List()->Items(Index)); }

    struct TCheckCase {
        const char* FText;
        bool FAccepted;
        const char* FMessage;
    };
    // The analysers of the kind for the beam type check (or only validate)
    // each text with the answer and message of its case.
    void ExpectChecks(std::string_view Kind, std::initializer_list<TCheckCase> Cases,
                      std::string_view SubClass = "框架梁", bool ValidateOnly = false,
                      std::string_view Category = "梁")
    {
        for (const TCheckCase& c : Cases) {
            std::string message;
            std::string text = c.FText;
            const bool accepted =
                ValidateOnly ? ValidateSteelNotation(SteelAnalysisList(), Category, SubClass, message, text, Kind)
                             : CheckSteelNotation(SteelAnalysisList(), Category, SubClass, message, text, Kind);
            EXPECT_EQ(accepted, c.FAccepted) << c.FText;
            EXPECT_EQ(message, c.FMessage) << c.FText;
        }
    }

    std::optional<TFreshAppContext> FContext;
    TFakeConnectSettings FConnect;
    const ICaSteelRuleSettings* FOldRules = nullptr;
    bool FBuilt = false;
};

} // namespace kvld::test
