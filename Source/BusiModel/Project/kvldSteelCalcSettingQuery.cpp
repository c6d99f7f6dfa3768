#include "BusiModel/Project/kvldSteelCalcSettingQuery.h"

#include "BusiModel/Project/unCaSteelCalcSettingParamList.h"
#include "BusiModel/Steel/unCaSteelCalcSettingQueryIntf.h"

namespace kvld {

namespace {

class TCurrentSettings final : public ICaSteelCalcSettingQuery {
public:
    std::string GetValueByCodeAndCalcType(std::string_view Code, std::string_view CalcType) const override
    {
        const TCaSteelCalcSettingParamList* list = GetCurSteelCalcSettingParamList();
        return list ? list->GetValueByCodeAndCalcType(Code, CalcType) : std::string();
    }
    // The steel rules' tie-bar question: the list's configuration for the
    // beam kind and width.
    std::string GetTieSteelSetting(std::string_view Kind, double Width) const override
    {
        const TCaSteelCalcSettingParamList* list = GetCurSteelCalcSettingParamList();
        return list ? list->GetTieBarSetting(Kind, Width) : std::string();
    }
    std::string GetValueByCode(std::string_view Code) const override
    {
        const TCaSteelCalcSettingParamList* list = GetCurSteelCalcSettingParamList();
        return list ? list->GetValueByCode(Code) : std::string();
    }
    std::string GetHoopDenseLength(std::string_view BeamKindCode, std::string_view SeismicGrade) const override
    {
        const TCaSteelCalcSettingParamList* list = GetCurSteelCalcSettingParamList();
        return list ? list->GetHoopDenseLength(BeamKindCode, SeismicGrade) : std::string();
    }
    double GetHangingBarBendAngle(std::string_view BeamKindCode, double BeamHeight) const override
    {
        const TCaSteelCalcSettingParamList* list = GetCurSteelCalcSettingParamList();
        return list ? list->GetHangingBarBendAngle(BeamKindCode, BeamHeight) : 0.0;
    }
    const TCaSteelCalcSettingParam* FindSettingByCode(std::string_view Code) const override
    {
        const TCaSteelCalcSettingParamList* list = GetCurSteelCalcSettingParamList();
        return list ? list->FindByCode(Code) : nullptr;
    }
    std::string GetNonFrameBeamBottomAnchor(std::string_view CalcType, std::string_view GradeLetter) const override
    {
        const TCaSteelCalcSettingParamList* list = GetCurSteelCalcSettingParamList();
        return list ? list->GetNonFrameBeamBottomAnchor(CalcType, GradeLetter) : std::string();
    }
};

} // namespace

const ICaSteelCalcSettingQuery& CurrentSteelCalcSettingQuery()
{
    static const TCurrentSettings kSettings;
    return kSettings;
}

} // namespace kvld
