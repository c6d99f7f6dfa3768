// An input steel row as the scope "单筋" of its own length and count formulas.
#include "BusiModel/Params/unCaInputCompSteelInfo.h"

#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

namespace {

// The value, rule text and display lookups below each test these three names, so a new variable
// has to be added to all of them.
constexpr std::string_view kDiameter = "直径";
constexpr std::string_view kSpacing = "间距";
constexpr std::string_view kAnchorage = "锚固";

} // namespace

// The search starts at the owner, not at the row. The row is a scope itself, and finding itself
// would send GetNamespaceObject into endless recursion. An owner that is no TCaBaseItem ends the
// climb.
ICaScript* TCaInputCompSteelInfo::OwnerScope() const
{
    // The list holds no scope; the atlas above it does.
    for (TObject* owner = GetOwner(); owner;) {
        if (auto* scope = dynamic_cast<ICaScript*>(owner))
            return scope;
        auto* item = dynamic_cast<TCaBaseItem*>(owner);
        owner = item ? item->GetOwner() : nullptr;
    }
    return nullptr;
}

std::string TCaInputCompSteelInfo::AnchorVariable() const
{
    if (FSteelLevel.view() == "A")
        return "一级钢锚固";
    // Every grade other than A and B, an empty one included, takes the third name.
    return FSteelLevel.view() == "B" ? "二级钢锚固" : "三级钢锚固";
}

double TCaInputCompSteelInfo::DiameterOrZero() const { return kvld::StrToFloatDef(FSteelDiameter.view(), 0); }

bool TCaInputCompSteelInfo::GetVarValue(std::string_view Name, double& Value, std::string& Unit)
{
    if (kvld::SameText(Name, kDiameter))
        return kvld::TryStrToFloat(FSteelDiameter.view(), Value);
    if (kvld::SameText(Name, kSpacing))
        return kvld::TryStrToFloat(FSteelSpacing.view(), Value);
    if (!kvld::SameText(Name, kAnchorage))
        return false;
    ICaScript* scope = OwnerScope();
    double factor = 0;
    if (!scope || !scope->GetVarValue(AnchorVariable(), factor, Unit))
        return false;
    // For grade B with diameter "20" and a factor of 35 from the owner's scope, the result is 700.
    Value = factor * DiameterOrZero();
    return true;
}

bool TCaInputCompSteelInfo::GetRuleText(std::string_view Name, std::string& Text)
{
    // Unlike GetVarValue, this succeeds even when the stored text is empty or no number.
    if (kvld::SameText(Name, kDiameter)) {
        Text = FSteelDiameter.str();
        return true;
    }
    if (kvld::SameText(Name, kSpacing)) {
        Text = FSteelSpacing.str();
        return true;
    }
    if (!kvld::SameText(Name, kAnchorage))
        return false;
    ICaScript* scope = OwnerScope();
    std::string factor;
    if (!scope || !scope->GetRuleText(AnchorVariable(), factor))
        return false;
    // A factor text that is no number counts as 0 here.
    Text = kvld::FloatToStr(kvld::StrToFloatDef(factor, 0) * DiameterOrZero());
    return true;
}

std::string TCaInputCompSteelInfo::GetVarDisplayText(std::string_view Name)
{
    if (kvld::SameText(Name, kDiameter))
        return FSteelDiameter.str();
    if (kvld::SameText(Name, kSpacing))
        return FSteelSpacing.str();
    if (!kvld::SameText(Name, kAnchorage))
        return "错误";
    std::string factor;
    if (ICaScript* scope = OwnerScope())
        scope->GetRuleText(AnchorVariable(), factor);
    double number = 0;
    // A factor that is no number is shown as it stands, instead of turning into 0 as in
    // GetRuleText.
    return kvld::TryStrToFloat(factor, number) ? kvld::FloatToStr(number * DiameterOrZero()) : factor;
}

ICaScript* TCaInputCompSteelInfo::GetNamespaceObject(std::string_view Name)
{
    // Answered before the owner is asked, so the row's own name takes precedence over any outer
    // scope.
    if (Name == "单筋")
        return this;
    ICaScript* scope = OwnerScope();
    return scope ? scope->GetNamespaceObject(Name) : nullptr;
}
