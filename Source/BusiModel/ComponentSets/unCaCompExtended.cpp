/*
 * Derives a component's label, length text, thickness and length parameter from its category and
 * sub-class texts, and resets deduction parameters. The class's methods take a plain TObject and
 * cast it first, so null or another type ends the call early. Values are then reached by parameter
 * code, and a missing parameter is passed over or reported by the result. Labels are built in
 * steps that share one text and one font: the font starts green and any step that finds a change
 * turns it red. A parameter is written as an expression, then calculated, and in some cases
 * propagated to its dependents.
 */
#include "BusiModel/ComponentSets/unCaCompExtended.h"

#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaUnits.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <initializer_list>

namespace {

using kvld::SameText;

// Casting null gives null, so one test in the caller covers both an absent object and one of
// another type.
TCaComponent* AsComponent(TObject* Object) { return dynamic_cast<TCaComponent*>(Object); }

TCaCompParam* FindParam(TCaComponent& Component, std::string_view Code)
{
    TCaCompParamList* params = Component.GetParamList();
    return params ? params->FindParamByCode(Code) : nullptr;
}

bool IsOneOf(std::string_view Text, std::initializer_list<std::string_view> Texts)
{
    for (std::string_view text : Texts)
        if (SameText(Text, text))
            return true;
    return false;
}

// A shape that is not a list shape has no short size and gives an empty text. Two such shapes
// therefore compare as equal in GetChangedSectionText.
std::string ShortSizeText(const TCaBaseParameterizeShape* Shape)
{
    const auto* list = dynamic_cast<const TCaListParameterizeShape*>(Shape);
    return list ? list->GetSectionKeyText() : std::string();
}

// A component without the parameter is left alone, so the resets can be called on kinds that carry
// only some of the codes.
void SetParam(TCaComponent& Component, std::string_view Code, std::string_view Value, bool Propagate = false)
{
    TCaCompParam* param = FindParam(Component, Code);
    if (!param)
        return;
    param->SetParamExpr(Value);
    // The result must be fresh before the change is propagated, or dependents would be worked out
    // from the old value.
    param->Calculate();
    if (Propagate)
        Component.GetParamList()->PropagateChange(param->GetCode());
}


// Labels and length texts start green, in size 12.
void StartFont(kvld::TLabelFont* Font, const char* Name)
{
    // Font may be null, which lets a caller ask for the text alone. MakeRed allows the same.
    if (Font) {
        Font->FColor = kvld::kLabelGreen;
        Font->FSize = 12;
        Font->FName = Name;
    }
}

void MakeRed(kvld::TLabelFont* Font)
{
    if (Font)
        Font->FColor = kvld::kLabelRed;
}

// With the value 3000 and the unit mm, a space as Between gives "3000 mm" and an empty one
// "3000mm". Without the parameter only Between is left.
std::string ValueAndUnits(TCaComponent& Component, std::string_view Code, std::string_view Between)
{
    std::string value;
    std::string units;
    TCaCompExtended::GetParamResultAndUnits(&Component, Code, value, units);
    return value + std::string(Between) + units;
}

// The kinds that have a label, in the order they are tried.
enum class TLabelKind { None, Pillar, Wall, Beam, Board, Opening, Foundation, Coping, Minor };

// The order of the tests matters, since one component can match several. The special sub-classes
// of a category are tried before the category itself.
TLabelKind LabelKind(TCaComponent& Component)
{
    const std::string category = Component.GetCompCategory();
    const std::string subClass = Component.GetCompSubClass();
    const bool wall = SameText(category, "墙");
    if (SameText(category, "柱") || (wall && IsOneOf(subClass, {"端柱", "暗柱"})))
        return TLabelKind::Pillar;
    // A hidden beam (暗梁) in a wall is let through here so that it reaches the beam test below.
    if (wall && !SameText(subClass, "暗梁"))
        return TLabelKind::Wall;
    // Must stay ahead of the 基础工程 test: a foundation beam would otherwise get the foundation
    // label, without its spans.
    if (SameText(category, "梁") || (SameText(category, "基础工程") && SameText(subClass, "基础梁")) ||
        SameText(subClass, "暗梁"))
        return TLabelKind::Beam;
    if (SameText(category, "板"))
        return TLabelKind::Board;
    if (SameText(category, "门窗洞口"))
        return TLabelKind::Opening;
    if (SameText(category, "基础工程"))
        return TLabelKind::Foundation;
    // Tried before 零星构件, so a 压顶 in that category is labelled as a coping and not with the minor
    // components' 净长.
    if (SameText(subClass, "压顶"))
        return TLabelKind::Coping;
    return SameText(category, "零星构件") ? TLabelKind::Minor : TLabelKind::None;
}

// The name, the changed grade and, when the section changed, the section on a
// line of its own in red.
void NameGradeAndChangedSection(TCaComponent& Component, std::string& Text, kvld::TLabelFont* Font)
{
    Text = Component.GetName();
    TCaCompExtended::AppendChangedGradeText(&Component, Text, Font);
    bool changed = false;
    std::string section;
    TCaCompExtended::GetChangedSectionText(&Component, changed, section);
    // The section text is filled in for an unchanged section too, so the flag decides here and not
    // the text.
    if (changed) {
        Text += "\r\n" + section;
        MakeRed(Font);
    }
}

// The name, the changed grade and any section after a space, red when changed.
void NameGradeAndSection(TCaComponent& Component, std::string& Text, kvld::TLabelFont* Font)
{
    Text = Component.GetName();
    TCaCompExtended::AppendChangedGradeText(&Component, Text, Font);
    bool changed = false;
    std::string section;
    TCaCompExtended::GetChangedSectionText(&Component, changed, section);
    // Here the section is shown whether or not it changed. The change affects only the colour.
    if (!section.empty())
        Text += " " + section;
    if (changed)
        MakeRed(Font);
}

} // namespace

namespace kvld {

std::string BeamLabelSpanText(int Spans, int Supports)
{
    const std::string less = std::to_string(Supports - 1);
    // Two spans on three supports give "2". One span on two supports gives an empty text, and no
    // span on one support gives "A".
    if (Spans == Supports - 1)
        return Spans > 1 ? less : Supports == 1 ? "A" : "";
    // Three spans on two supports give "1B", and two spans on one support give "B" without a
    // number.
    if (Spans == Supports + 1)
        return Supports == 1 ? "B" : less + "B";
    // Two spans on two supports give "1A" and one on one gives "0A". The test for more than zero
    // keeps a beam with neither spans nor supports empty.
    return Spans == Supports && Spans > 0 ? less + "A" : "";
}

std::string SpanNotationText(int Spans, int Supports)
{
    // A beam without spans is settled here, so the rules below can count on at least one span.
    if (Spans == 0)
        return Supports == 0 || Supports == 2 ? "1" : Supports == 1 ? "0A" : "";
    std::string text;
    const std::string less = std::to_string(Supports - 1);
    // At most one of the three conditions can hold for a given pair, so their order is free. Three
    // spans on four supports give "3", four on three "2B" and three on three "2A".
    if (Spans == Supports - 1 && Spans > 1)
        text = less;
    if (Spans == Supports + 1)
        text = Supports == 1 ? "0B" : less + "B";
    if (Spans == Supports)
        text = less + "A";
    return text;
}

} // namespace kvld

void TCaCompExtended::GetParamResultAndUnits(TObject* Component, std::string_view Code, std::string& Value,
                                             std::string& Units)
{
    // Cleared before the look-up, so strings reused by a caller cannot carry over an earlier
    // parameter's value.
    Value.clear();
    Units.clear();
    TCaComponent* component = AsComponent(Component);
    if (TCaCompParam* param = component ? FindParam(*component, Code) : nullptr) {
        Value = param->GetParamResult();
        Units = param->GetUnits();
    }
}

void TCaCompExtended::GetChangedSectionText(TObject* Component, bool& Changed, std::string& Text)
{
    Changed = false;
    Text.clear();
    TCaComponent* component = AsComponent(Component);
    const TCaBaseParameterizeShape* shape = component ? component->GetParameterizeShape() : nullptr;
    if (!shape)
        return;
    // Text is set before the definition is looked up. A component without a definition still
    // reports its size, with Changed left false.
    Text = ShortSizeText(shape);
    const auto* definition = dynamic_cast<TCaComponentSet*>(component->GetComponentSetObj());
    // The short texts are compared, not the shapes, so a difference that does not show in the size
    // text does not count as a change.
    if (const TCaBaseParameterizeShape* own = definition ? definition->GetParameterizeShape() : nullptr)
        Changed = ShortSizeText(own) != Text;
}

void TCaCompExtended::AppendChangedGradeText(TObject* Component, std::string& Text, kvld::TLabelFont* Font)
{
    TCaComponent* component = AsComponent(Component);
    if (!component)
        return;
    for (std::string_view code : {"砼强度等级", "砖强度等级", "砂浆强度等级"}) {
        TCaCompParam* param = FindParam(*component, code);
        if (param && param->GetIsCompParamChanged()) {
            Text += " " + param->GetParamResult();
            MakeRed(Font);
            // The search ends at the first hit: with both the concrete and the mortar grade
            // changed, only the concrete grade enters the label.
            return;
        }
    }
}

// For an object that is no component Text, Font and Flag stay as passed in. For a kind without a
// label the font and Flag have been reset, but Text is untouched.
int TCaCompExtended::GetCompLabel(TObject* Component, std::string& Text, kvld::TLabelFont* Font, int& Flag)
{
    TCaComponent* component = AsComponent(Component);
    if (!component)
        return 0;
    // The font is reset first because the steps below only ever turn it red. A font left red by
    // the previous label would otherwise stay red.
    StartFont(Font, "宋体");
    Flag = 0;
    switch (LabelKind(*component)) {
    case TLabelKind::Pillar:
    case TLabelKind::Foundation:
        NameGradeAndChangedSection(*component, Text, Font);
        Flag = 1;
        return 1;
    case TLabelKind::Wall:
        Text = component->GetName() + "(墙净长: " + ValueAndUnits(*component, "墙净长", " ") + ")";
        return 1;
    case TLabelKind::Beam: {
        NameGradeAndSection(*component, Text, Font);
        TCaComponent* beam = kvld::SpanCountingBeam(*component);
        const std::string span =
            beam ? kvld::BeamLabelSpanText(beam->GetChildCount(), beam->GetSupportCount()) : std::string();
        // The text begins with the name, so its length is the place right behind it. "L1 C30" with
        // two spans on three supports becomes "L1(2) C30". Spans are shown only while the section
        // is uniform.
        if (!span.empty() && IsSectionUniform(component))
            Text.insert(component->GetName().size(), "(" + span + ")");
        return 1;
    }
    case TLabelKind::Board: {
        Text = component->GetName();
        AppendChangedGradeText(component, Text, Font);
        // A board's thickness appears only when it differs, and turns the label red. The top level
        // that follows is always shown, on the last line.
        if (TCaCompParam* thickness = FindParam(*component, "板厚度"); thickness && thickness->GetIsCompParamChanged()) {
            Text += "\r\n(H = " + thickness->GetParamExpr() + " " + thickness->GetUnits() + ")";
            MakeRed(Font);
        }
        Text += "\r\n(顶标高 = " + ValueAndUnits(*component, "顶标高", " ") + ")";
        return 1;
    }
    case TLabelKind::Opening: {
        Text = component->GetName();
        bool changed = false;
        std::string section;
        GetChangedSectionText(component, changed, section);
        if (changed)
            Text += "\r\n" + section;
        // The grade is added after the section, so for an opening it follows the size and not the
        // name as in the pillar and beam labels.
        AppendChangedGradeText(component, Text, Font);
        if (changed)
            MakeRed(Font);
        return 1;
    }
    case TLabelKind::Coping:
        NameGradeAndSection(*component, Text, Font);
        // Coping is the one kind that reports no label when its text comes out empty.
        return Text.empty() ? 0 : 1;
    case TLabelKind::Minor: {
        Flag = component->GetCompSubClass() == "雨篷" ? 1 : 0;
        Text = component->GetName();
        std::string value;
        std::string units;
        GetParamResultAndUnits(component, "净长", value, units);
        // Without a net length the label is the name alone, with no empty brackets behind it.
        if (!value.empty())
            Text += "(净长: " + value + " " + units + ")";
        return 1;
    }
    case TLabelKind::None:
        break;
    }
    return 0;
}

int TCaCompExtended::GetSegmentLengthText(TObject* Component, std::string& Text, int, kvld::TLabelFont* Font,
                                          int& Flag)
{
    TCaComponent* component = AsComponent(Component);
    if (!component)
        return 0;
    StartFont(Font, "tohama");
    Flag = 0;
    const std::string category = component->GetCompCategory();
    const std::string subClass = component->GetCompSubClass();
    const bool foundation = SameText(category, "基础工程");
    const char* code = nullptr;
    // A wall's hidden beam has to be caught here. The next branch takes the rest of the wall
    // category and would give it the wall's net length.
    if (SameText(category, "梁") || (foundation && SameText(subClass, "基础梁")) ||
        (SameText(category, "墙") && SameText(subClass, "暗梁")))
        code = "梁长";
    else if (SameText(category, "墙"))
        code = "墙净长";
    else if (SameText(subClass, "止水素砼带"))
        code = "长";
    else if (foundation && IsOneOf(subClass, {"砼条基", "砖石条基"}))
        code = "净长";
    else if (SameText(subClass, "压顶"))
        code = "压顶长";
    else if (IsOneOf(subClass, {"明沟", "地沟"}))
        code = "沟全长";
    else if (SameText(subClass, "栏板"))
        code = "栏板长";
    else if (SameText(subClass, "散水"))
        code = "散水长度";
    else if (SameText(subClass, "后浇带"))
        code = "净长";
    if (!code)
        return 0;
    // A result of 1 says that the kind has a length parameter, not that this component carries it.
    // Without the parameter Text comes out empty.
    Text = ValueAndUnits(*component, code, "");
    return 1;
}

// Not interchangeable with the codes in GetSegmentLengthText: a strip foundation (砼条基, 砖石条基) is
// written to 基础底长 here, while its 净长 is shown there.
void TCaCompExtended::GetLengthParamCode(TObject* Component, std::string& Code)
{
    Code.clear();
    TCaComponent* component = AsComponent(Component);
    if (!component)
        return;
    const std::string category = component->GetCompCategory();
    const std::string subClass = component->GetCompSubClass();
    if (category == "梁" || subClass == "基础梁")
        Code = "梁长";
    else if (category == "墙")
        Code = subClass == "暗梁" ? "梁长" : "墙净长";
    else if (subClass == "砼条基" || subClass == "砖石条基")
        Code = "基础底长";
    else if (SameText(subClass, "压顶"))
        Code = "压顶长";
    else if (SameText(category, "零星构件")) {
        // Other sub-classes of 零星构件 leave Code empty, and SetNetLengthFromArea then writes
        // nothing.
        if (SameText(subClass, "栏板"))
            Code = "栏板长";
        else if (SameText(subClass, "止水素砼带"))
            Code = "长";
        if (SameText(subClass, "后浇带"))
            Code = "净长";
    } else if (IsOneOf(subClass, {"隔断", "幕墙"}))
        Code = "墙长";
}

void TCaCompExtended::SetNetLengthFromArea(TObject* Component, double Width, double Area)
{
    TCaComponent* component = AsComponent(Component);
    if (!component)
        return;
    // The quotient is taken as millimetres: an area of 6000000 and a width of 200 give 30000. A
    // width of zero gives a length of 0 instead of a division by zero.
    double length = Width == 0 ? 0.0 : Area / Width;
    std::string code;
    GetLengthParamCode(component, code);
    TCaCompParam* param = code.empty() ? nullptr : FindParam(*component, code);
    if (!param)
        return;
    const int digits = param->GetPrecision("ParamValue", param->GetUnits());
    // Converted before rounding, because the precision was asked for in the parameter's own unit.
    // With metres, 30000 becomes 30 and is rounded as metres.
    length *= UnitConversionFactor("mm", param->GetUnits());
    param->SetParamExpr(kvld::FloatToStr(RoundToDigit(length, static_cast<std::int8_t>(digits))));
    param->Calculate();
    component->GetParamList()->PropagateChange(param->GetCode());
}

// Value is set to 0 before anything is tested, so it holds 0 whenever the result is false.
bool TCaCompExtended::GetThicknessValue(TObject* Component, double& Value)
{
    Value = 0;
    TCaComponent* component = AsComponent(Component);
    if (!component)
        return false;
    const std::string category = component->GetCompCategory();
    const std::string subClass = component->GetCompSubClass();
    const char* code = nullptr;
    // Brings the result to millimetres. Codes with a scale of 1000 are read as metres, so a 梁高 of
    // 0.6 gives 600, while a 板厚度 of 120 stays 120.
    double scale = 1;
    if (SameText(category, "基础工程")) {
        if (SameText(subClass, "垫层"))
            code = "垫层厚度";
        else if (SameText(subClass, "基础梁"))
            code = "梁高", scale = 1000;
        else if (SameText(subClass, "筏板"))
            code = "板厚度";
        else if (IsOneOf(subClass, {"满堂基础", "砖内基础", "砖外基础"}))
            code = "基础厚度";
        else if (IsOneOf(subClass, {"桩承台", "独立基础", "砼条基", "砖石条基"}))
            code = "基础高度", scale = 1000;
    } else if (SameText(category, "梁")) {
        code = "梁高", scale = 1000;
    } else if (SameText(subClass, "现浇板")) {
        // Chosen by sub-class alone, whatever the category, as long as the category is neither
        // 基础工程 nor 梁.
        code = "板厚度";
    }
    TCaCompParam* param = code ? FindParam(*component, code) : nullptr;
    if (!param)
        return false;
    Value = kvld::StrToFloat(param->GetParamResult()) * scale;
    return true;
}

void TCaCompExtended::ResetBoardThickness(TObject* Component)
{
    TCaComponent* component = AsComponent(Component);
    // A note component ends the walk: it keeps its values, and its children are not visited
    // either.
    if (!component || component->GetIsNoteComp())
        return;
    SetParam(*component, "板厚1", "0");
    SetParam(*component, "板厚2", "0");
    SetParam(*component, "梁板关系", "单梁");
    // Runs after the parameters above are written, so the shape is updated from the reset values.
    if (TCaCompParamList* params = component->GetParamList())
        params->UpdateShapeParams("板厚");
    for (int i = 0; i < component->GetChildCount(); ++i)
        ResetBoardThickness(component->GetChild(i));
}

void TCaCompExtended::ResetBoardBeamOverlap(TObject* Component)
{
    if (TCaComponent* component = AsComponent(Component)) {
        SetParam(*component, "与框架梁重合部分面积", "0");
        SetParam(*component, "与非框架梁重合部分面积", "0");
        // ResetBoardThickness writes 单梁 to the same parameter, so when both resets are used the
        // later call decides the relation.
        SetParam(*component, "梁板关系", "无梁板");
    }
}

void TCaCompExtended::ResetPillarHeightDeduction(TObject* Component)
{
    // Propagated, so that parameters depending on the pillar's height follow the reset at once.
    // ResetLengthDeduction changes its own parameter only.
    if (TCaComponent* component = AsComponent(Component))
        SetParam(*component, "柱高扣减值", "0", true);
}

void TCaCompExtended::ResetLengthDeduction(TObject* Component)
{
    if (TCaComponent* component = AsComponent(Component))
        SetParam(*component, "长度扣减值", "0");
}

// One of the two types is written on every call, so calling again after the shape has changed
// replaces the earlier choice.
void TCaCompExtended::SetWallFormworkType(TObject* Component)
{
    TCaComponent* component = AsComponent(Component);
    if (!component)
        return;
    // A component without a plan shape meets no end pillar: wall formwork.
    auto* shape = dynamic_cast<TCaDigitizerShape*>(kvld::FirstSectionPlanShape(*component));
    SetParam(*component, "模板类型", shape && shape->HasEndPillar() ? "墙柱模板" : "砼墙模板");
}

void TCaCompExtended::ResetWallHeightDeduction(TObject* Component)
{
    TCaComponent* component = AsComponent(Component);
    if (!component)
        return;
    // The deduction is cleared and propagated for this wall before its children are visited, so
    // each level is finished from the top down.
    SetParam(*component, "墙高扣减值", "0", true);
    SetWallFormworkType(component);
    // A child that is no component falls out at the cast in the nested call, so the loop needs no
    // test of its own.
    for (int i = 0; i < component->GetChildCount(); ++i)
        ResetWallHeightDeduction(component->GetChild(i));
}
