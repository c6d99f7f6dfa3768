#include "FuzzScope.h"

#include "Platform/Core/kvldAsciiCase.h"

namespace kvld::fuzz {

bool FuzzVariable(std::string_view Name, double& Value)
{
    static constexpr struct {
        std::string_view FName;
        double FValue;
    } kVariables[] = {{"A", 2}, {"B", 3}, {"H", 0}, {"X", -1.5}, {"L", 1e300}};
    for (const auto& v : kVariables)
        if (SameText(Name, v.FName)) {
            Value = v.FValue;
            return true;
        }
    return false;
}

TFuzzScope::TFuzzScope(int Depth)
{
    if (Depth > 0)
        FInner = std::make_unique<TFuzzScope>(Depth - 1);
}

TFuzzScope::~TFuzzScope() = default;

bool TFuzzScope::GetVarValue(std::string_view Name, double& Value, std::string& Unit)
{
    Unit = SameText(Name, "B") ? "m" : "";
    return FuzzVariable(Name, Value);
}

bool TFuzzScope::GetRuleText(std::string_view Name, std::string& Text)
{
    if (SameText(Name, "S"))
        Text = "C30";
    else if (SameText(Name, "Y"))
        Text = "是";
    else if (SameText(Name, "N"))
        Text = "否";
    else
        return false;
    return true;
}

ICaScript* TFuzzScope::GetNamespaceObject(std::string_view Name)
{
    return SameText(Name, "PM") ? FInner.get() : nullptr;
}

void TFuzzScope::TranslateVar(std::string_view Name, std::uint8_t, std::string& Text, std::string& ValueText,
                              bool WithValue, std::string_view, bool)
{
    if (SameText(Name, "A"))
        Text = "宽";
    else if (SameText(Name, "B"))
        Text = "(a+b)";
    else
        Text = "[" + std::string(Name) + "]";
    double value = 0;
    if (WithValue && FuzzVariable(Name, value))
        ValueText = std::to_string(value);
}

TFuzzNumberScope::TFuzzNumberScope(int Depth)
{
    if (Depth > 0)
        FInner = std::make_unique<TFuzzNumberScope>(Depth - 1);
}

TFuzzNumberScope::~TFuzzNumberScope() = default;

IScript* TFuzzNumberScope::GetNamespaceObject(std::string_view Name)
{
    return SameText(Name, "PM") ? FInner.get() : nullptr;
}

} // namespace kvld::fuzz
