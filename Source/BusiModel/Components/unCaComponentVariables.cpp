// What a project component answers the formulas that walk a bracketed path
// through it: its built-in variables, its rule texts, the objects its scope
// names lead to, the display values of the translator and the per-polygon
// measures the steel engine asks for.
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentIntf.h"
#include "BusiModel/Components/unCaComponentSteelIntf.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Foundation/unCaUnits.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Rules/unCaResvLenQDRuleList.h"
#include "BusiModel/Rules/unCaResvLenRuleList.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cmath>

namespace {

// A height written as two values ("600/500") counts its smaller one.
double SmallerOfSlashed(std::string_view Text)
{
    const std::size_t slash = Text.find('/');
    if (slash == std::string_view::npos)
        return kvld::StrToFloatDef(Text, 0);
    return std::min(kvld::StrToFloatDef(Text.substr(0, slash), 0), kvld::StrToFloatDef(Text.substr(slash + 1), 0));
}

bool IsAny(std::string_view Name, std::initializer_list<std::string_view> Names)
{
    return std::ranges::any_of(Names, [&](std::string_view N) { return kvld::SameText(Name, N); });
}

// The built-in names whose display value is their number, in the order the
// translator compares them.
constexpr std::string_view kDisplayedAsNumber[] = {
    "层高",     "柱高",     "墙实际高度", "墙高", "梁保护层",   "墙厚",         "基础梁高",   "基础底长", "基础底宽",
    "洞口宽度", "梁宽",     "柱宽",       "楼地面标高", "板厚", "基础顶标高", "基础梁顶标高", "基础厚度"};

double ShapeValue(ICaScript* Shape, std::string_view Name)
{
    double value = 0;
    std::string unit;
    return Shape && Shape->GetVarValue(Name, value, unit) ? value : 0;
}

// A section's parameters and results are numbers, which it answers as
// values, not as rule texts: a number is written as its text.
std::string ShapeText(ICaScript* Shape, std::string_view Name)
{
    std::string text;
    if (!Shape || Shape->GetRuleText(Name, text))
        return text;
    double value = 0;
    std::string unit;
    return Shape->GetVarValue(Name, value, unit) ? kvld::FloatToStr(value) : std::string();
}

// Hn, hc and the divisor of a non-joint zone.
struct TNonJoinZone {
    double FHn = 0;
    double FHc = 0;
    int FDivisor = 6;
    double Value() const { return std::ceil(std::max({FHn / FDivisor, FHc, 500.0})); }
    std::string Text() const
    {
        return "Max(" + kvld::FloatToStr(FHn) + "/" + std::to_string(FDivisor) + "," + kvld::FloatToStr(FHc) + ",500)";
    }
};

TNonJoinZone MakeZone(TCaComponent& Component, double TopBeamHeight, ICaScript* Shape, int Divisor)
{
    double pillarHeight = 0;
    std::string unit = "mm";
    Component.GetVariableValue("柱高", pillarHeight, unit);
    return {pillarHeight - TopBeamHeight, std::max(ShapeValue(Shape, "a"), ShapeValue(Shape, "b")), Divisor};
}

} // namespace

ICaScript* TCaComponent::ShapeScript() const { return dynamic_cast<ICaScript*>(GetParameterizeShape()); }

double TCaComponent::ParamResultNumber(std::string_view Code) { return kvld::StrToFloatDef(ParamStateOf(Code).FResult, 0); }

// ---- Built-in variables ------------------------------------------------------------

bool TCaComponent::GetSlabThickness(double& Value)
{
    Value = 0;
    if (const TParamState own = ParamStateOf("板厚"); own.FExists) {
        if (own.FInCalc)
            return false;
        Value = own.FValue;
        return true;
    }
    // The state reads the value, which brings a stale parameter up to date.
    const TParamState first = ParamStateOf("板厚1");
    const TParamState second = ParamStateOf("板厚2");
    if (!first.FExists && !second.FExists)
        return false;
    const double a = first.FExists ? first.FValue : 0;
    const double b = second.FExists ? second.FValue : 0;
    Value = a != 0 && b != 0 ? (a + b) / 2 : std::max(a, b);
    return true;
}

double TCaComponent::GetFoundationBeamHeight()
{
    // A height written as two values ("500/600") is text, not a quotient.
    ICaComponentParameterizeShape* shape = GetParameterizeShapeIntf();
    const std::string written = shape ? shape->GetShapeParamExpr("h") : std::string();
    return SmallerOfSlashed(written.find('/') != std::string::npos ? written : ShapeText(ShapeScript(), "h"));
}

double TCaComponent::GetShapeLength() { return ShapeValue(ShapeScript(), "长"); }

double TCaComponent::GetShapeWidth() { return ShapeValue(ShapeScript(), "宽"); }

// The section's parameter "h" as a number: a section answers no rule text, so
// reading one gave 0 and a loop bar lost the cap's height twice.
double TCaComponent::GetPileCapHeight() { return ShapeValue(ShapeScript(), "h"); }

double TCaComponent::GetBottomNonJoinZone()
{
    TCaBaseFloor* floor = GetFloor();
    if (!floor)
        return 0;
    return MakeZone(*this, FTopBeamHeight, ShapeScript(), floor->GetReinforce() ? 3 : 6).Value();
}

std::string TCaComponent::GetBottomNonJoinZoneText()
{
    TCaBaseFloor* floor = GetFloor();
    if (!floor)
        return {};
    return MakeZone(*this, FTopBeamHeight, ShapeScript(), floor->GetReinforce() ? 3 : 6).Text();
}

double TCaComponent::GetNonJoinZone() { return MakeZone(*this, FTopBeamHeight, ShapeScript(), 6).Value(); }

std::string TCaComponent::GetNonJoinZoneText() { return MakeZone(*this, FTopBeamHeight, ShapeScript(), 6).Text(); }

bool TCaComponent::GetVariableValue(std::string_view Name, double& Value, std::string& Unit)
{
    ICaScript* shape = ShapeScript();
    const auto answer = [&](double V) {
        Value = V;
        return true;
    };
    const auto actualHeight = [&] { return ParamResultNumber("顶标高") - ParamResultNumber("底标高"); };
    if (kvld::SameText(Name, "层高")) {
        TCaBaseFloor* floor = GetFloor();
        return answer(floor ? floor->GetHeight() : 0);
    }
    if (kvld::SameText(Name, "柱高")) {
        // What a beam or slab over a construct, hidden or end pillar takes off
        // its height is concrete only ("柱高扣减值"): its bars run through the
        // beam to the storey's top, and its clear height loses the beam once.
        const std::string subClass = GetCompSubClass();
        if (subClass == "构造柱" || subClass == "暗柱" || subClass == "端柱")
            return answer(actualHeight());
        return answer(GetPillarHeightByElevations());
    }
    if (kvld::SameText(Name, "墙实际高度"))
        return answer(actualHeight());
    if (kvld::SameText(Name, "墙高")) {
        TCaComponent* below = GetSupportBelow();
        return answer(below && below->GetCategory() == "墙" ? kvld::StrToFloatDef(below->GetParamText("墙净高"), 0) * 1000 : 0);
    }
    if (kvld::SameText(Name, "梁保护层")) {
        TCaComponent* below = GetSupportBelow();
        const std::string category = below ? below->GetCategory() : std::string();
        return answer(category == "梁" || category == "板" ? kvld::StrToFloatDef(below->GetParamText("保护层厚度"), 0) : 0);
    }
    if (kvld::SameText(Name, "洞口宽度")) {
        TCaBaseParameterizeShape* own = GetParameterizeShape();
        if (GetCompSubClass() != "洞" || !own)
            return answer(0);
        if (own->ClassInfo().InheritsFrom(std::string_view("TCaRectangleWindowParameterizeShape")))
            return answer(ShapeValue(shape, "b"));
        if (own->ClassInfo().InheritsFrom(std::string_view("TCaRoundHoleParameterizeShape")))
            return answer(ShapeValue(shape, "a"));
        return answer(own->GetShapeType() == pstCustom ? kvld::StrToFloatDef(ShapeText(shape, "宽"), 0) : 0);
    }
    if (kvld::SameText(Name, "墙厚"))
        return answer(ParamResultNumber("墙体厚度"));
    if (kvld::SameText(Name, "基础梁高"))
        return answer(GetFoundationBeamHeight());
    if (kvld::SameText(Name, "基础底长"))
        return answer(GetShapeLength());
    if (kvld::SameText(Name, "基础底宽"))
        return answer(GetShapeWidth());
    if (kvld::SameText(Name, "梁宽"))
        return answer(kvld::StrToFloatDef(ShapeText(shape, "宽"), 0));
    if (kvld::SameText(Name, "柱宽")) {
        TCaBaseParameterizeShape* own = GetParameterizeShape();
        if (own && own->GetShapeType() == pstCustom) {
            auto* section = dynamic_cast<ICaComponentParameterizeShape*>(own);
            return answer((kvld::StrToFloatDef(ShapeText(shape, "宽"), 0) + (section ? section->GetSectionHeight() : 0)) / 2);
        }
        return answer(ShapeValue(shape, "a"));
    }
    if (kvld::SameText(Name, "楼地面标高")) {
        TCaBaseFloor* floor = GetFloor();
        return answer(floor ? floor->GetBotElevation() : 0);
    }
    if (kvld::SameText(Name, "楼层号")) {
        std::int32_t number = 0;
        return answer(kvld::TryStrToInt(GetFloorNo(), number) ? number : 0);
    }
    if (Name != GetNamePart()) {
        if (kvld::SameText(Name, "板厚") && GetSlabThickness(Value))
            return true;
        if (kvld::SameText(Name, "基础顶标高") && GetFoundationTopElevation(Value))
            return true;
        if (kvld::SameText(Name, "基础梁顶标高"))
            return GetFoundationBeamTopElevation(Value);
        if (IsAny(Name, {"B", "H", "A"})) {
            Value = 0;
            return !shape || shape->GetVarValue(Name, Value, Unit);
        }
        if (kvld::SameText(Name, "底部非连接区"))
            return answer(GetBottomNonJoinZone());
        if (kvld::SameText(Name, "柱净高")) {
            Unit = "mm";
            return answer(FPillarClearHeight);
        }
        if (kvld::SameText(Name, "基础厚度"))
            return GetFoundationThickness(Value);
        // "BHC" is the cover as the pillar outer-hoop formula names it
        // ("2*([构件!B]+[构件!H]-4*[构件!BHC])").
        if (IsAny(Name, {"保护层", "BHC"})) {
            Unit = "mm";
            return GetVariableValue("保护层厚度", Value, Unit);
        }
        if (kvld::SameText(Name, "角筋直径")) {
            ICaComponentSteel* steel = GetCaSteel();
            auto* script = steel ? dynamic_cast<ICaScript*>(steel->GetSteelItem()) : nullptr;
            return script && script->GetVarValue("角筋直径", Value, Unit);
        }
        if (kvld::SameText(Name, "桩承台高")) {
            Unit = "mm";
            return answer(GetPileCapHeight());
        }
        if (kvld::SameText(Name, "墙净面积") && GetCompSubClass() == "砼墙") {
            bool found = false;
            double area = 0;
            if (FIsMultiPolygonMaster) {
                for (int i = 0; i < GetChildCount(); ++i) {
                    double childArea = 0;
                    std::string childUnit = "mm2";
                    if (auto* child = dynamic_cast<TCaComponent*>(GetChild(i));
                        child && child->GetVariableValue("墙净面积", childArea, childUnit)) {
                        found = true;
                        area += childArea;
                    }
                }
            } else {
                const TParamState length = ParamStateOf("墙净长");
                const TParamState height = ParamStateOf("墙净高");
                found = length.FExists && height.FExists;
                if (found)
                    area = ConvertUnitValue(length.FUnits, "mm", length.FValue)
                           * ConvertUnitValue(height.FUnits, "mm", height.FValue);
            }
            if (found) {
                Unit = "mm2";
                return answer(area);
            }
        }
    }
    return TCaBasePrjComp::GetVariableValue(Name, Value, Unit);
}

bool TCaComponent::GetVariableText(std::string_view Name, std::string& Text)
{
    const auto ruleText = [&](bool Quota, bool Pillar) {
        std::string rule;
        if (Quota) {
            if (TCaResvLenRuleList* list = GetCaCompDERule())
                rule = Pillar ? list->GetConstructPillarDERule() : list->GetWallWidthDERule();
        } else if (auto* list = dynamic_cast<TCaResvLenRuleList*>(GetCompRuleList(false))) {
            rule = Pillar ? list->GetConstructPillarDERule() : list->GetWallWidthDERule();
        }
        if (Pillar)
            Text = rule == "柱截面高" ? "柱截面高" : "折算柱截面高";
        else
            Text = rule == "墙厚" ? "墙厚" : "折算厚度";
        return true;
    };
    if (kvld::SameText(Name, "清单墙厚规则"))
        return ruleText(false, false);
    if (kvld::SameText(Name, "定额墙厚规则"))
        return ruleText(true, false);
    if (kvld::SameText(Name, "清单构造柱截面高规则"))
        return ruleText(false, true);
    if (kvld::SameText(Name, "定额构造柱截面高规则"))
        return ruleText(true, true);
    return TCaBasePrjComp::GetVariableText(Name, Text);
}

// ---- Object paths ------------------------------------------------------------------

ICaScript* TCaComponent::ResolveObjectPath(std::string_view Path)
{
    if (kvld::SameText(Path, "xm") || Path == "项目") {
        auto* project = dynamic_cast<ICaScript*>(GetRoot());
        return project && project != static_cast<ICaScript*>(this) ? project->GetNamespaceObject(Path) : nullptr;
    }
    if (Path.starts_with("构件列表\\")) {
        auto* list = dynamic_cast<ICaScript*>(static_cast<TObject*>(GetOwnerCompList()));
        return list ? list->GetNamespaceObject(Path) : nullptr;
    }
    if (kvld::SameText(Path, "gj") || Path == "构件")
        return this;
    if (Path == "jc")
        return FindBelowCompByCategory("基础工程");
    if (Path == "基础构件")
        return FindFoundationBelow();
    if (kvld::SameText(Path, "sz") || Path == "宿主")
        return dynamic_cast<ICaScript*>(GetHostComponent());
    return TCaBasePrjComp::ResolveObjectPath(Path);
}

// ---- Display values ----------------------------------------------------------------

void TCaComponent::GetBuiltInVarText(std::string_view Name, std::uint8_t Mode, std::string& Text,
                                     std::string& ValueText, bool Flag, std::string_view Units, bool Flag2)
{
    const auto asNumber = [&](std::string_view Variable) {
        double value = 0;
        std::string unit;
        GetVariableValue(Variable, value, unit);
        Text = kvld::FloatToStr(value);
    };
    if (std::ranges::any_of(kDisplayedAsNumber, [&](std::string_view N) { return kvld::SameText(Name, N); })) {
        asNumber(Name);
        return;
    }
    if (IsAny(Name, {"B", "H", "A"})) {
        Text.clear();
        if (auto* shape = dynamic_cast<ICaExprTransHandler*>(GetParameterizeShape()))
            shape->TranslateVar(Name, Mode, Text, ValueText, Flag, Units, Flag2);
        return;
    }
    if (kvld::SameText(Name, "桩承台高")) {
        Text = kvld::FloatToStr(GetPileCapHeight());
        return;
    }
    if (IsAny(Name, {"保护层", "BHC"})) {
        double value = 0;
        std::string unit = "mm";
        Text = GetVariableValue("保护层厚度", value, unit) ? kvld::FloatToStr(value) : "0";
        return;
    }
    if (kvld::SameText(Name, "柱净高")) {
        Text = kvld::FloatToStr(FPillarClearHeight);
        return;
    }
    if (auto* params = dynamic_cast<ICaExprTransHandler*>(ParamListObject()))
        params->TranslateVar(Name, Mode, Text, ValueText, Flag, Units, Flag2);
}

// ---- Named parameters --------------------------------------------------------------

std::string TCaComponent::GetParamText(std::string_view Code) { return ParamStateOf(Code).FResult; }

double TCaComponent::GetParamValue(std::string_view Code) { return ParamStateOf(Code).FValue; }

std::string TCaComponent::GetSteelParamText(std::string_view Code)
{
    ICaComponentParameterizeShape* shape = GetParameterizeShapeIntf();
    return shape ? shape->GetSteelParamText(Code) : std::string();
}

double TCaComponent::GetSteelParamValue(std::string_view Code)
{
    ICaComponentParameterizeShape* shape = GetParameterizeShapeIntf();
    return shape ? shape->GetSteelParamValue(Code) : 0;
}

bool TCaComponent::SetSteelParamText(std::string_view Code, std::string_view Expr)
{
    ICaComponentParameterizeShape* shape = GetParameterizeShapeIntf();
    return shape && shape->SetSteelParamText(Code, Expr);
}

double TCaComponent::GetSectionWidth()
{
    ICaComponentParameterizeShape* shape = GetParameterizeShapeIntf();
    return shape ? shape->GetSectionWidth() : 0;
}

double TCaComponent::GetSectionSize()
{
    TCaBaseParameterizeShape* own = GetParameterizeShape();
    ICaComponentParameterizeShape* shape = GetParameterizeShapeIntf();
    if (!own || !shape)
        return 0;
    if (own->ClassInfo().InheritsFrom("TCaCustomParameterizeShape"))
        return (shape->GetSectionWidth() + shape->GetSectionHeight()) / 2;
    return shape->GetSectionA();
}

double TCaComponent::GetShapeA()
{
    ICaComponentParameterizeShape* shape = GetParameterizeShapeIntf();
    return shape ? shape->GetSectionA() : 0;
}

double TCaComponent::GetSectionMaxExtent()
{
    TCaBaseParameterizeShape* own = GetParameterizeShape();
    ICaComponentParameterizeShape* shape = GetParameterizeShapeIntf();
    if (!own || !shape)
        return 0;
    // Exactly the rectangle: a shape derived from it has its own outline.
    if (std::string_view(own->ClassName()) == "TCaRectangleParameterizeShape")
        return std::max(shape->GetSectionA(), shape->GetSectionB());
    return shape->GetOutlineMaxExtent();
}

double TCaComponent::GetHoleWidth()
{
    TCaBaseParameterizeShape* own = GetParameterizeShape();
    ICaComponentParameterizeShape* shape = GetParameterizeShapeIntf();
    if (!own || !shape || GetCompSubClass() != "洞")
        return 0;
    const kvld::TClassInfo& kind = own->ClassInfo();
    if (kind.InheritsFrom("TCaRectangleWindowParameterizeShape"))
        return shape->GetSectionB();
    if (kind.InheritsFrom("TCaRoundHoleParameterizeShape"))
        return shape->GetSectionA();
    if (kind.InheritsFrom("TCaCustomParameterizeShape"))
        return shape->GetSectionWidth();
    return 0;
}

TCaCompParam* TCaComponent::FindParam(std::string_view Code)
{
    return FParamAccess ? FParamAccess->FindCompParam(Code) : nullptr;
}

bool TCaComponent::SetParamValueDeep(std::string_view Code, bool Deep, double Value)
{
    const bool found = ParamStateOf(Code).FExists;
    if (found)
        SetParamExprOf(Code, kvld::FloatToStr(Value));
    if (Deep)
        for (int i = GetChildCount() - 1; i >= 0; --i)
            if (auto* child = dynamic_cast<TCaComponent*>(GetChild(i)))
                child->SetParamValueDeep(Code, true, Value);
    return found;
}

// ---- Per-polygon measures ----------------------------------------------------------

TCaComponent* TCaComponent::GetPolygonComponent(std::string_view Number)
{
    std::int32_t number = 0;
    if (!kvld::TryStrToInt(Number, number) || number - 1 < 0)
        return nullptr;
    const std::int32_t id = number - 1;
    if (FIsMultiPolygonMaster)
        return FindPolygonChild(id);
    return FPolygonID == id ? this : nullptr;
}

std::string TCaComponent::GetPolygonComponentID(std::string_view Number)
{
    TCaComponent* component = GetPolygonComponent(Number);
    return component ? component->GetID() : std::string();
}

double TCaComponent::GetPolygonMinEndHeight(std::string_view Number)
{
    TCaComponent* component = GetPolygonComponent(Number);
    ICaScript* shape = component ? component->ShapeScript() : nullptr;
    return shape ? std::min(ShapeValue(shape, "起点高"), ShapeValue(shape, "终点高")) : 0;
}

double TCaComponent::GetPolygonShapeB(std::string_view Number)
{
    TCaComponent* component = GetPolygonComponent(Number);
    return component ? ShapeValue(component->ShapeScript(), "b") : 0;
}

double TCaComponent::GetPolygonShapeH(std::string_view Number)
{
    TCaComponent* component = GetPolygonComponent(Number);
    return component ? component->GetFoundationBeamHeight() : 0;
}
