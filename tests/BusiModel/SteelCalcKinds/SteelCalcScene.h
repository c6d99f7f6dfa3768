/*
 * Stands in for the rule mediator and the calculation settings while a steel calculator is under
 * test. The fixture points two process-wide state slots at its own fakes in SetUp and puts the
 * earlier pointers back in TearDown, so code that reads those globals gets the test's answers.
 * Tests change an answer by writing to the fakes' fields or through Set and SetTyped before they
 * run the calculator.
 */
#pragma once
// The steel settings a calculator asks through the rule mediator, answered as
// a test sets them: calculation settings by code (and type), stock lengths by
// grade and diameter, unit weights, hoop hooks, hoop formulas and node
// settings.
#include "BusiModel/Steel/GirderScene.h"
#include "BusiModel/Steel/kvldSteelRulesState.h"
#include "BusiModel/Steel/kvldSteelState.h"
#include "BusiModel/Steel/unCaNodeSettingList.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "BusiModel/Steel/unCaSteelRuleSettingsIntf.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Expression/unCaCalcObj.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <memory>
#include <string>
#include <utility>

namespace kvld::test {

// The two list pointers are borrowed and start null. The scene fills in the unit weights, while
// the node settings stay null unless a test sets them.
class TFakeRuleSettings : public ICaSteelRuleSettings {
public:
    TCaNodeSettingList* GetNodeSettingList() const override { return FNodes; }
    TCaSteelProportionList* GetUnitWeightList() const override { return FWeights; }
    // The stock length of every grade and diameter.
    std::string GetConnectSetting(std::string_view, std::string_view, std::string_view Column) const override
    {
        // Keeps the column of the latest request, so a test can check which one was asked for; the
        // field is mutable because this method is const.
        FAskedColumn = Column;
        return FStockLength;
    }
    // "11.9*[gd]" seismic, "5*[gd]" otherwise, whatever the angle.
    std::string GetHoopHookLength(std::string_view, bool Seismic) const override
    {
        return Seismic ? "11.9*[gd]" : "5*[gd]";
    }
    bool FindHoopFormula(std::string_view Limbs, std::string_view TN, std::string_view Code, std::string_view LSN,
                         std::string& BF, std::string& HF) const override
    {
        // Both formulas spell out the lookup keys behind a B or H, so a result shows which
        // arguments reached the mediator: limbs "4" gives a text beginning with "B4|".
        BF = "B" + std::string(Limbs) + "|" + std::string(TN) + "|" + std::string(Code) + "|" + std::string(LSN);
        HF = "H" + std::string(Limbs) + "|" + std::string(TN) + "|" + std::string(Code) + "|" + std::string(LSN);
        return true;
    }
    std::string GetHoopLengthSetting(bool DoubleBar) const override { return DoubleBar ? "dsl" : "ssl"; }
    bool FindPillarMaterial(ICaProject&, std::string_view, TPillarMaterialTexts&) const override { return false; }

    TCaNodeSettingList* FNodes = nullptr;
    TCaSteelProportionList* FWeights = nullptr;
    std::string FStockLength = "9000";
    mutable std::string FAskedColumn;
};

class TSteelCalcScene : public ::testing::Test {
protected:
    void SetUp() override
    {
        // std::exchange installs the fake and hands back the previous pointer in one step;
        // TearDown needs that pointer.
        FOldRules = std::exchange(kvld::SteelRulesState().FSettings, &FRules);
        FOldSettings = std::exchange(kvld::SteelState().FCalcSettings, &FSettings);
        FRules.FWeights = FWeights.get();
        FWeights->AddProportion("10", "0.617", "0.617", "普通钢筋");
        FSeparator.emplace();
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse order, and restores the globals before the fakes they point to
        // are destroyed with the fixture.
        FSeparator.reset();
        kvld::SteelState().FCalcSettings = FOldSettings;
        kvld::SteelRulesState().FSettings = FOldRules;
    }
    void Set(const char* Code, const char* Value) { FSettings.FByCode[Code] = Value; }
    void SetTyped(const char* Code, const char* Type, const char* Value) { FSettings.FTyped[{Code, Type}] = Value; }

    TFakeRuleSettings FRules;
    TFakeSettings FSettings;
    // Owns the weight list that FRules only points to.
    std::unique_ptr<TCaSteelProportionList> FWeights = kvld::MakeObject<TCaSteelProportionList>();

private:
    std::optional<TProgramSeparator> FSeparator;
    const ICaSteelRuleSettings* FOldRules = nullptr;
    const ICaSteelCalcSettingQuery* FOldSettings = nullptr;
};

} // namespace kvld::test
