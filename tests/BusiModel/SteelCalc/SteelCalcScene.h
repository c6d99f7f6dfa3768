#pragma once
// A project with components and bars (of the bar project scene) whose steel
// rules answer what a test sets: stock lengths by column, joint kinds, unit
// weights and node settings.
#include "BusiModel/Steel/BarProjectScene.h"
#include "BusiModel/Steel/kvldSteelRulesState.h"
#include "BusiModel/Steel/unCaNodeSettingList.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "BusiModel/Steel/unCaSteelRuleSettingsIntf.h"
#include "BusiModel/SteelCalc/kvldSteelCalcClasses.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace kvld::test {

class TCalcRuleSettings : public ICaSteelRuleSettings {
public:
    TCaNodeSettingList* GetNodeSettingList() const override { return FNodes.get(); }
    TCaSteelProportionList* GetUnitWeightList() const override { return FWeights.get(); }
    // The text set for the column; the grade and diameter asked are kept.
    std::string GetConnectSetting(std::string_view Grade, std::string_view Diameter,
                                  std::string_view Column) const override
    {
        FAsked = std::string(Grade) + "|" + std::string(Diameter) + "|" + std::string(Column);
        const auto found = FColumns.find(std::string(Column));
        return found == FColumns.end() ? std::string() : found->second;
    }
    // The hook set, with the angle and seismic flag asked.
    std::string GetHoopHookLength(std::string_view Angle, bool Seismic) const override
    {
        FAskedHook = std::string(Angle) + (Seismic ? "|抗震" : "|非抗震");
        return FHook;
    }
    // The side formulas set, with the layout asked; false while none is set.
    bool FindHoopFormula(std::string_view Limbs, std::string_view TN, std::string_view Code, std::string_view LSN,
                         std::string& BF, std::string& HF) const override
    {
        FAskedHoop = std::string(Limbs) + "|" + std::string(TN) + "|" + std::string(Code) + "|" + std::string(LSN);
        BF = FHoopB;
        HF = FHoopH;
        return !FHoopB.empty();
    }
    std::string GetHoopLengthSetting(bool DoubleBar) const override { return DoubleBar ? FDoubleExtra : FSingleExtra; }
    bool FindPillarMaterial(ICaProject&, std::string_view, TPillarMaterialTexts&) const override { return false; }

    std::map<std::string, std::string> FColumns;
    mutable std::string FAsked;
    std::string FHook;
    mutable std::string FAskedHook;
    std::string FHoopB, FHoopH;
    mutable std::string FAskedHoop;
    std::string FDoubleExtra, FSingleExtra;
    std::unique_ptr<TCaNodeSettingList> FNodes = kvld::MakeObject<TCaNodeSettingList>();
    std::unique_ptr<TCaSteelProportionList> FWeights = kvld::MakeObject<TCaSteelProportionList>();
};

class TSteelCalcScene : public TBarProjectScene {
protected:
    void SetUp() override
    {
        TBarProjectScene::SetUp();
        RegisterSteelCalcClasses();
        FOldRules = std::exchange(kvld::SteelRulesState().FSettings, &FRules);
    }
    void TearDown() override
    {
        kvld::SteelRulesState().FSettings = FOldRules;
        TBarProjectScene::TearDown();
    }

    // A node setting of the name: blended ("是") or not, with its picture number.
    void AddNode(const char* Name, const char* Blended, const char* PicNo)
    {
        TCaNodeSettingList::TTexts texts;
        texts[std::size_t(TNodeField::Node)] = Name;
        texts[std::size_t(TNodeField::DispName)] = std::string(Name) + "1";
        texts[std::size_t(TNodeField::IsBlended)] = Blended;
        texts[std::size_t(TNodeField::PicNo)] = PicNo;
        FRules.FNodes->AddNode(texts);
    }

    TCalcRuleSettings FRules;
    const ICaSteelRuleSettings* FOldRules = nullptr;
};

} // namespace kvld::test
