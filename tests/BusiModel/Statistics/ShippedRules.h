#pragma once
// The shipped deduction rule tables (break, dig-hole, fill-up) as the program
// reads them for a project without rules of its own (or read from the given
// system data folder, for a context whose program folder is elsewhere),
// emptied again when the holder goes. The option "AutoCalc" stays off, as it ships: the full
// recalculation runs the rules by itself.
#include "BusiModel/Rules/unCaBreakRuleList.h"
#include "BusiModel/Rules/unCaDeductionRule.h"
#include "BusiModel/Rules/unCaDigHoleRuleList.h"
#include "BusiModel/Rules/unCaFillUpRuleList.h"
#include "BusiModel/Foundation/kvldSettingsFile.h"
#include "BusiModel/Project/unCaAntiEarthquakeGradeList.h"
#include "BusiModel/Project/unCaBaseAnchoringList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Steel/unCaProtectiveThickList.h"
#include "BusiModel/Steel/unCaSteelFormulaRule.h"
#include "BusiModel/Steel/unCaSteelNodeFormulaRuleList.h"
#include "BusiModel/Steel/unCaSteelPicNoRule.h"

#include <filesystem>

namespace kvld::test {

struct TShippedRules {
    TShippedRules() { GetDeductionRule().Load(std::filesystem::temp_directory_path() / "kvld-no-such-project"); }
    explicit TShippedRules(const std::filesystem::path& SystemFolder)
    {
        TCaDeductionRule& rules = GetDeductionRule();
        for (TCaRuleTableList* list : {static_cast<TCaRuleTableList*>(&rules.GetBreakRuleList()),
                                       static_cast<TCaRuleTableList*>(&rules.GetDigHoleRuleList()),
                                       static_cast<TCaRuleTableList*>(&rules.GetFillUpRuleList())})
            list->LoadFromFile(SystemFolder / list->GetListFileName());
    }
    ~TShippedRules()
    {
        GetDeductionRule().GetBreakRuleList().Clear();
        GetDeductionRule().GetDigHoleRuleList().Clear();
        GetDeductionRule().GetFillUpRuleList().Clear();
    }
    TShippedRules(const TShippedRules&) = delete;
    TShippedRules& operator=(const TShippedRules&) = delete;
};

// The shipped steel rule files (length formulas, node formulas, picture
// numbers) as the program reads them at its start from its own system data,
// read from the given system data folder; emptied again when the holder goes.
struct TShippedSteelRules {
    explicit TShippedSteelRules(const std::filesystem::path& SystemFolder)
    {
        const std::filesystem::path steel = SystemFolder / "钢筋数据";
        GetSteelFormulaRuleList().LoadFromFile(steel / "钢筋公式规则.rul");
        GetSteelPicNoRuleList().LoadFromFile(steel / "钢筋图号规则.rul");
        GetSteelNodeFormulaRuleList().LoadFromFile(steel / "钢筋节点公式规则.rul");
    }
    ~TShippedSteelRules()
    {
        GetSteelFormulaRuleList().Clear();
        GetSteelPicNoRuleList().Clear();
        GetSteelNodeFormulaRuleList().Clear();
    }
    TShippedSteelRules(const TShippedSteelRules&) = delete;
    TShippedSteelRules& operator=(const TShippedSteelRules&) = delete;
};

// The shipped steel settings (unit weights, calculation and node settings,
// hoops, joints, hook lengths, seismic grades, foundation anchorage, covers)
// read into the project and the program as the new-project wizard reads the
// copies it makes; the program's tables are empty again when the holder goes.
struct TShippedSteelSettings {
    TShippedSteelSettings(TCaProject& Project, const std::filesystem::path& SystemFolder)
    {
        using K = TSettingsListKind;
        const std::filesystem::path steel = SystemFolder / "钢筋数据";
        TCaProjectSettingsMngrs& managers = *Project.GetProjectSettingsMngrs();
        for (K kind : {K::SteelProportion, K::SteelCalcSettingParam, K::NodeSetting, K::HoopSetting, K::ConnectSetting,
                       K::SteelHoopFormula, K::BendHookSetting})
            if (auto* list = dynamic_cast<ISettingsFile*>(managers.GetSettingsList(kind)))
                list->LoadSettings(steel / SettingsListPlace(kind).FFileName);
        GlobalAntiEarthquakeGradeList()->LoadFromFile(steel / GlobalAntiEarthquakeGradeList()->GetFileName());
        GlobalBaseAnchoringList()->LoadFromFile(steel / GlobalBaseAnchoringList()->GetFileName());
        GlobalProtectiveThickList()->LoadFromFile(steel / "混凝土保护层.xml");
    }
    ~TShippedSteelSettings()
    {
        SetGlobalAntiEarthquakeGradeList(MakeObject<TCaAntiEarthquakeGradeList>());
        SetGlobalBaseAnchoringList(MakeObject<TCaBaseAnchoringList>());
        SetGlobalProtectiveThickList(MakeObject<TCaProtectiveThickList>());
    }
    TShippedSteelSettings(const TShippedSteelSettings&) = delete;
    TShippedSteelSettings& operator=(const TShippedSteelSettings&) = delete;
};

} // namespace kvld::test
