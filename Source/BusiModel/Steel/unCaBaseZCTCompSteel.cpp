#include "BusiModel/Steel/unCaBaseZCTCompSteel.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentIntf.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Steel/kvldFormulaText.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cmath>

KVLD_DEFINE_CLASS(TCaBaseZCTCompSteel, TCaBaseCompSteel, kvld::NewModelObject<TCaBaseZCTCompSteel>, {})

namespace {

void ReplaceAll(std::string& Text, std::string_view From, std::string_view To)
{
    for (std::size_t at = Text.find(From); at != std::string::npos; at = Text.find(From, at + To.size()))
        Text.replace(at, From.size(), To);
}

constexpr double kStartLength = 50;

} // namespace

TCaBaseZCTCompSteel::TCaBaseZCTCompSteel()
{
    SetCompCategory("基础工程");
    SetCompSubClass("桩承台");
    SetSteelBelong("直筋");
}

double TCaBaseZCTCompSteel::GetNetLength() const
{
    return std::round(std::hypot(FEndX - FStartX, FEndY - FStartY));
}

void TCaBaseZCTCompSteel::SetRun(double X1, double Y1, double X2, double Y2)
{
    const bool firstStarts = std::abs(X1 - X2) <= 1e-6 ? Y1 <= Y2 : X1 < X2;
    if (!firstStarts) {
        std::swap(X1, X2);
        std::swap(Y1, Y2);
    }
    FStartX = X1;
    FStartY = Y1;
    FEndX = X2;
    FEndY = Y2;
}

double TCaBaseZCTCompSteel::GetRingHookLength() const { return std::max(10 * DiameterValue({}), 75.0); }

double TCaBaseZCTCompSteel::EvaluateCapFormula(std::string_view Text)
{
    auto* component = dynamic_cast<TCaComponent*>(GetComponent());
    if (!component)
        return 0;
    TCaCompParamList* params = component->GetParamList();
    const double cover =
        params && params->FindParamByCode("保护层厚度") ? params->GetParamFloatByCode("保护层厚度") : 0;
    ICaComponentParameterizeShape* section = component->GetParameterizeShapeIntf();
    const double height = section ? section->GetSectionHeight() : 0;

    std::string text = kvld::UpperCase(Text);
    // A factor may stand before a name ("10d"): it multiplies.
    kvld::ReplaceFormulaName(text, "D", GetSteelDiameter());
    kvld::ReplaceFormulaName(text, "BHC", kvld::FloatToStr(cover));
    kvld::ReplaceFormulaName(text, "H", kvld::FloatToStr(height));
    if (text.find("_M") == std::string::npos) {
        ReplaceAll(text, "MAX", "_MAX");
        ReplaceAll(text, "MIN", "_MIN");
    }
    kvld::TVariant value;
    return Evaluate(text, value) == 0 ? value.AsDouble() : 0;
}

// ---- Variables -------------------------------------------------------------------------------

double TCaBaseZCTCompSteel::BendValue(std::string_view Code)
{
    const std::string setting = GetCalcSetting(Code);
    double number = 0;
    return kvld::TryStrToFloat(setting, number) ? std::round(number) : EvaluateCapFormula(setting);
}

bool TCaBaseZCTCompSteel::AnswerCapVariable(std::string_view Name, double& Value, bool& Known)
{
    Known = true;
    std::string unit;
    if (kvld::SameText(Name, "净长")) {
        Value = GetNetLength();
    } else if (kvld::SameText(Name, "锚固长度")) {
        if (!GetComponent())
            return Known = false;
        return TCaBaseCompSteel::GetVariableValue(ComponentIsSeismic() ? "laE" : "la", Value, unit);
    } else if (kvld::SameText(Name, "起步长度")) {
        Value = kStartLength;
    } else if (kvld::SameText(Name, "顶部弯折")) {
        Value = BendValue("承台上部钢筋弯折长度");
    } else if (kvld::SameText(Name, "底部弯折")) {
        Value = BendValue("承台下部钢筋弯折长度");
    } else if (kvld::SameText(Name, "环式弯钩")) {
        Value = GetRingHookLength();
    } else {
        Known = false;
    }
    return Known;
}

bool TCaBaseZCTCompSteel::GetVariableValue(std::string_view Name, double& Value, std::string& Unit)
{
    bool known = false;
    return AnswerCapVariable(Name, Value, known) || TCaBaseCompSteel::GetVariableValue(Name, Value, Unit);
}

bool TCaBaseZCTCompSteel::GetVariableValueText(std::string_view Name, std::string& Text)
{
    const bool top = kvld::SameText(Name, "顶部弯折");
    if (top || kvld::SameText(Name, "底部弯折")) {
        // The text form reads a number, or a leading number times D.
        const std::string setting = GetCalcSetting(top ? "承台上部钢筋弯折长度" : "承台下部钢筋弯折长度");
        double number = 0;
        if (kvld::TryStrToFloat(setting, number)) {
            Text = setting;
            return true;
        }
        const std::string upper = kvld::UpperCase(setting);
        if (upper.find('D') != std::string::npos &&
            kvld::TryStrToFloat(setting.substr(0, setting.find('*')), number)) {
            Text = kvld::FloatToStr(std::round(number * DiameterValue({})));
            return true;
        }
        return TCaBaseCompSteel::GetVariableValueText(Name, Text);
    }
    double value = 0;
    bool known = false;
    if (AnswerCapVariable(Name, value, known)) {
        Text = kvld::SameText(Name, "起步长度") ? std::string("50") : kvld::FloatToStr(value);
        return true;
    }
    return TCaBaseCompSteel::GetVariableValueText(Name, Text);
}

std::string TCaBaseZCTCompSteel::GetVariableText(std::string_view Name, std::uint8_t Kind)
{
    double value = 0;
    bool known = false;
    if (AnswerCapVariable(Name, value, known))
        return kvld::FloatToStr(value);
    return TCaBaseCompSteel::GetVariableText(Name, Kind);
}
