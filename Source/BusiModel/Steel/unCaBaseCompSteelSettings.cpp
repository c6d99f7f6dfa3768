// What a bar asks of the project's steel calculation settings: a setting by
// code, and the lap factor of the joint stagger percentage of its component.
#include "BusiModel/Steel/unCaBaseCompSteel.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Steel/kvldLapFactor.h"
#include "BusiModel/Steel/unCaRuleMediator.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>

namespace {

constexpr TRuleQueryKind kCalcSettingQuery{3, 0};

// The setting of the code, of one calculation type when CalcType is given.
std::string CalcSettingText(std::string_view Code, std::optional<std::string_view> CalcType)
{
    std::array<kvld::TVariant, 2> arguments{kvld::TVariant(std::string(Code)), kvld::TVariant()};
    std::size_t count = 1;
    if (CalcType)
        arguments[count++] = kvld::TVariant(std::string(*CalcType));
    kvld::TVariant answer;
    GetRuleMediator().Query(kCalcSettingQuery, std::span(arguments.data(), count), answer);
    return answer.AsString();
}

bool OneOf(std::string_view Value, std::initializer_list<std::string_view> Words)
{
    return std::find(Words.begin(), Words.end(), Value) != Words.end();
}

struct TStaggerLookup {
    std::string_view FCode;
    std::optional<std::string_view> FCalcType; // none: any calculation type
};

constexpr std::string_view kBeamStagger = "纵筋搭接接头错开百分率(不考虑架立筋)";
constexpr std::string_view kStagger = "纵筋搭接接头错开百分率";

// The first pass: ring beams, then the foundation beam kinds.
std::optional<TStaggerLookup> FirstPassLookup(std::string_view SubClass, std::string_view BeamKind)
{
    if (OneOf(SubClass, {"圈梁", "过梁", "压顶"}))
        return TStaggerLookup{"圈梁纵筋搭接接头错开百分率", "QTJG"};
    if (OneOf(BeamKind, {"基础主梁", "承台梁"}))
        return TStaggerLookup{kBeamStagger, "JCZL"};
    if (BeamKind == "基础次梁")
        return TStaggerLookup{kBeamStagger, "JCCL"};
    return std::nullopt;
}

// The second pass by sub-class; a match replaces the first pass's answer.
std::optional<TStaggerLookup> SecondPassLookup(std::string_view SubClass, bool ForJointLap)
{
    if (OneOf(SubClass, {"桩承台", "独立基础", "砼条基", "筏板主筋", "筏板负筋", "跨筏板主筋", "筏板"}))
        return TStaggerLookup{kStagger, "JC"};
    if (SubClass == "构造柱")
        return ForJointLap ? TStaggerLookup{"构造柱纵筋搭接接头错开百分率", std::nullopt}
                           : TStaggerLookup{"构造柱纵筋搭接接头错开百分率", "QTJG"};
    if (OneOf(SubClass, {"砼柱", "端柱", "暗柱"}))
        return TStaggerLookup{"柱/墙柱纵筋搭接接头错开百分率", std::nullopt};
    if (OneOf(SubClass, {"框架梁", "屋面框架梁"}))
        return TStaggerLookup{kBeamStagger, "KJL"};
    if (SubClass == "非框架梁")
        return TStaggerLookup{kBeamStagger, "FKJL"};
    if (OneOf(SubClass, {"板受力筋", "板负筋", "跨板受力筋"}))
        return TStaggerLookup{kStagger, "BAN"};
    if (OneOf(SubClass, {"砼墙", "暗梁", "连梁"}) || (ForJointLap && SubClass == "洞"))
        return TStaggerLookup{kStagger, "JLQ"};
    return std::nullopt;
}

} // namespace

std::string TCaBaseCompSteel::GetCalcSetting(std::string_view Code) { return CalcSettingText(Code, std::nullopt); }

double TCaBaseCompSteel::GetStaggerFactor(bool ForJointLap)
{
    TCaBaseComponent* component = GetComponent();
    if (!component)
        return 0;
    const std::string subClass = component->GetCompSubClass();
    TCaCompParamList* params = component->GetParamList();
    TCaCompParam* beamKindParam = params ? params->FindParamByCode("类别") : nullptr;
    const std::string beamKind = beamKindParam ? beamKindParam->GetParamExpr() : std::string("基础主梁");

    std::optional<TStaggerLookup> lookup = SecondPassLookup(subClass, ForJointLap);
    if (!lookup)
        lookup = FirstPassLookup(subClass, beamKind);
    return lookup ? kvld::LapFactor(CalcSettingText(lookup->FCode, lookup->FCalcType)) : 0;
}
