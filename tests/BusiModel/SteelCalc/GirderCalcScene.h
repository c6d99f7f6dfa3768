#pragma once
// A beam of the girder scene with the engine's classes registered, the steel
// rules of a test (stock lengths, unit weights) and a beam calculator whose
// formula and picture rules answer what a test sets.
#include "BusiModel/Steel/GirderScene.h"
#include "BusiModel/Steel/kvldSteelRulesState.h"
#include "BusiModel/SteelCalc/kvldSteelCalcClasses.h"
#include "BusiModel/SteelCalc/unCaBaseGirderSteelCalc.h"

#include "SteelCalcScene.h"
#include "BusiModel/Expression/unCaCalcObj.h"
#include "support/ProgramSeparator.h"

#include <cmath>

#include <map>
#include <string>
#include <utility>

namespace kvld::test {

// The count functions the program's start-up gives the shared evaluator
// ("_CEIL", "_TRUNC"), for the scope's life.
class TCountFunctions {
public:
    TCountFunctions() : FArity(SharedCalcObj().OnFunctionArity()), FCall(SharedCalcObj().OnFunctionCall)
    {
        SharedCalcObj().SetOnFunctionArity([](TObject*, const std::string& Name, bool& Handled, int& Count) {
            if (Name == "_CEIL" || Name == "_TRUNC") {
                Handled = true;
                Count = 1;
            }
        });
        SharedCalcObj().OnFunctionCall = [](TObject*, const std::string& Name, int&, bool& Handled, double& Value,
                                            const std::array<double, 8>& Arguments) {
            if (Name == "CEIL" || Name == "TRUNC") {
                Handled = true;
                Value = Name == "CEIL" ? std::ceil(Arguments[0]) : std::trunc(Arguments[0]);
            }
        };
    }
    ~TCountFunctions()
    {
        SharedCalcObj().SetOnFunctionArity(FArity);
        SharedCalcObj().OnFunctionCall = FCall;
    }
    TCountFunctions(const TCountFunctions&) = delete;
    TCountFunctions& operator=(const TCountFunctions&) = delete;

private:
    TFunctionArityEvent FArity;
    TFunctionCallEvent FCall;
};

// The rule texts of a bar kind and part word, and one picture answer.
struct TRuleTexts {
    std::map<std::pair<std::string, std::string>, std::string> FParts;
    std::string FPicture = "undefine";
};

template <class TCalc> class TRuleCalc : public TCalc {
public:
    explicit TRuleCalc(const TRuleTexts& Rules) : FRules(Rules) {}

    using TCalc::SetCurSteel;

protected:
    std::string GetRuleFormula(TCaBaseCompSteel* Bar, std::string_view PartWord) override
    {
        const auto found = FRules.FParts.find({Bar->GetCompSteelType(), std::string(PartWord)});
        return found == FRules.FParts.end() ? std::string("undefine") : found->second;
    }
    std::string GetRulePicNo(TCaBaseCompSteel*) override { return FRules.FPicture; }

private:
    const TRuleTexts& FRules;
};

class TGirderCalcSettings : public TFakeSettings {
public:
    std::string GetNonFrameBeamBottomAnchor(std::string_view CalcType, std::string_view Grade) const override
    {
        FAskedAnchor = std::string(CalcType) + "|" + std::string(Grade);
        return Grade == "A" ? FPlainAnchor : FRibbedAnchor;
    }
    std::string FPlainAnchor = "15*d";
    std::string FRibbedAnchor = "12*d";
    mutable std::string FAskedAnchor;
};

class GirderCalcScene : public GirderScene {
protected:
    void SetUp() override
    {
        GirderScene::SetUp();
        RegisterSteelCalcClasses();
        SteelState().FCalcSettings = &FCalcSettings;
        FOldRules = std::exchange(SteelRulesState().FSettings, &FSteelRules);
        FSteelRules.FColumns = {{"其余钢筋定尺长度", "9000"}};
        FSteelRules.FWeights->AddProportion("25", "3.85", "3.85", "普通钢筋");
        SetSpans({6000, 5000});
    }
    void TearDown() override
    {
        SteelRulesState().FSettings = FOldRules;
        GirderScene::TearDown();
    }

    TCaCompSingleSteelList& BeamList()
    {
        return *dynamic_cast<TCaSteel&>(*FGirder->GetCaSteel()->GetSteelItem()).GetCompSteelList();
    }

    // The evaluator reads scoped references as the program does.
    TProgramSeparator FSeparator;
    TCountFunctions FCountFunctions;
    TRuleTexts FRules;
    TGirderCalcSettings FCalcSettings;
    TCalcRuleSettings FSteelRules;
    const ICaSteelRuleSettings* FOldRules = nullptr;
};

} // namespace kvld::test
