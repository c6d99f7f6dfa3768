#include "BusiModel/Project/kvldSteelRuleSettings.h"

#include "BusiModel/Project/unCaBaseMaterialList.h"
#include "BusiModel/Project/unCaBendHookSettingList.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaConnectSettingList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Steel/unCaSteelHoopFormulaList.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "BusiModel/Steel/unCaSteelRuleSettingsIntf.h"

namespace kvld {

namespace {

class TCurrentRuleSettings final : public ICaSteelRuleSettings {
public:
    TCaNodeSettingList* GetNodeSettingList() const override
    {
        const TCaProjectSettingsMngrs* settings = CurProjectSettingsMngrs();
        return settings ? settings->GetNodeSettingList() : nullptr;
    }
    TCaSteelProportionList* GetUnitWeightList() const override { return GetProjectSteelProportionList(); }
    std::string GetConnectSetting(std::string_view Grade, std::string_view Diameter,
                                  std::string_view Column) const override
    {
        std::string text;
        if (const TCaConnectSettingList* list = GetCurConnectSettingList())
            list->GetConnectKind(Grade, Diameter, Column, text);
        return text;
    }
    std::string GetHoopHookLength(std::string_view Angle, bool Seismic) const override
    {
        const TCaBendHookSettingList* list = GetCurBendHookSettingList();
        return list ? list->GetHookLength(Angle, Seismic, "箍筋") : std::string();
    }
    TCaSteelHoopFormulaList* GetHoopFormulaList() const override
    {
        const TCaProjectSettingsMngrs* settings = CurProjectSettingsMngrs();
        TCaBaseItem* list = settings ? settings->GetSettingsList(TSettingsListKind::SteelHoopFormula) : nullptr;
        return dynamic_cast<TCaSteelHoopFormulaList*>(list);
    }
    bool FindHoopFormula(std::string_view Limbs, std::string_view TN, std::string_view Code, std::string_view LSN,
                         std::string& BF, std::string& HF) const override
    {
        const TCaSteelHoopFormulaList* list = GetHoopFormulaList();
        return list && list->FormulaTexts(Limbs, TN, Code, LSN, BF, HF);
    }
    std::string GetHoopLengthSetting(bool DoubleBar) const override
    {
        const TCaSteelHoopFormulaList* list = GetHoopFormulaList();
        if (!list)
            return {};
        return DoubleBar ? list->GetDoubleSteelLength() : list->GetSingleSteelLength();
    }
    bool FindPillarMaterial(ICaProject& Project, std::string_view FloorRange,
                            TPillarMaterialTexts& Texts) const override
    {
        auto* project = dynamic_cast<TCaProject*>(&Project);
        const TCaBaseMaterial* row = project ? project->GetCompTypeList().GetPillarMaterialList().FindByFloor(FloorRange)
                                             : nullptr;
        if (!row)
            return false;
        Texts = {row->GetConcreteLevel(), row->GetBrickLevel(), row->GetMortarLevel(), row->GetProtectiveThick()};
        return true;
    }
};

} // namespace

const ICaSteelRuleSettings& CurrentSteelRuleSettings()
{
    static const TCurrentRuleSettings kSettings;
    return kSettings;
}

} // namespace kvld
