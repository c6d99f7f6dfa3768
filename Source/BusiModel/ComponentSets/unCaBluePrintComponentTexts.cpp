// What a sheet component answers of its kind, results and texts.
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldGroupedNumber.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace {

bool OneOf(std::string_view Text, std::initializer_list<std::string_view> Texts)
{
    return std::find(Texts.begin(), Texts.end(), Text) != Texts.end();
}

} // namespace

std::string kvld::FormatHintNumber(double Value) { return kvld::FormatGrouped(Value, true); }

// Matches the whole text exactly. A unit not in the table comes back unchanged, so "米" gives "m"
// while an unknown or empty text passes through as it is.
std::string kvld::UnitSymbol(std::string_view Units)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kSymbols{{
        {"毫米", "mm"},
        {"厘米", "cm"},
        {"米", "m"},
        {"平方豪米", "mm2"},
        {"平方厘米", "cm2"},
        {"平方米", "m2"},
        {"立方豪米", "mm3"},
        {"立方厘米", "cm3"},
        {"立方米", "m3"},
    }};
    for (const auto& [text, symbol] : kSymbols)
        if (text == Units)
            return std::string(symbol);
    return std::string(Units);
}

TCaCompParam* TCaBluePrintComponent::OwnParam(std::string_view Code) const { return Params()->FindParamByCode(Code); }

// The type is read from the template's parameter, then passed with the sub class to
// DigitizerTypeOfSubClass, which has the last word. Without a template the answer is DtNone and
// the sub class is not consulted.
TDigitizerType TCaBluePrintComponent::GetDigitizerType()
{
    TCaTemplateComponent* source = GetTemplate();
    if (!source)
        return DtNone;
    TCaCompParamList* params = source->GetParamList();
    const std::string text = params ? params->GetParamExprByCode("数字化类型") : std::string();
    // Stays DtNone when the text matches no entry. The table has no text for DtSegment, so that
    // type can only come from the sub class step below.
    TDigitizerType type = DtNone;
    static constexpr std::array<std::pair<std::string_view, TDigitizerType>, 6> kTypes{{
        {"无", DtNone},
        {"点", DtPoint},
        {"线", DtLines},
        {"面", DtArea},
        {"线式面", DtLineArea},
        {"便签", DtNote},
    }};
    for (const auto& [name, value] : kTypes)
        if (kvld::SameText(name, text))
            type = value;
    return kvld::DigitizerTypeOfSubClass(GetCompSubClass(), type);
}

// Points are left out although GetDigitalResult counts them: this asks for a measured length or
// area, and GetHintText adds a second line only then.
bool TCaBluePrintComponent::HasDigitalResult()
{
    const TDigitizerType type = GetDigitizerType();
    return type != DtNone && type != DtPoint && type != DtNote;
}

std::string TCaBluePrintComponent::GetDigitalResult()
{
    switch (GetDigitizerType()) {
    case DtPoint:
        return std::to_string(Sections()->GetPointCount());
    case DtLines:
    case DtSegment:
    case DtLineArea:
        return kvld::FloatToStr(Sections()->GetLinearTotal());
    case DtArea:
        return kvld::FloatToStr(Sections()->GetArea());
    default:
        // Types without a measure, such as DtNone and DtNote, still give a number as text, so the
        // result can always be parsed.
        return "0";
    }
}

// The unit belongs to the parameter that holds the quantity, so the cases here must pair with
// those of GetDigitalResult: count, total length, area.
std::string TCaBluePrintComponent::GetDigitalParamUnits()
{
    std::string code;
    switch (GetDigitizerType()) {
    case DtPoint:
        code = "顶点数";
        break;
    case DtLines:
    case DtSegment:
    case DtLineArea:
        code = "总线长";
        break;
    case DtArea:
        code = "面积";
        break;
    default:
        return {};
    }
    TCaCompParam* param = OwnParam(code);
    // The component's own parameter wins; the effective list is asked only when it has none.
    if (!param)
        if (TCaCompParamList* effective = GetEffectiveParamList())
            param = effective->FindParamByCode(code);
    return param ? param->GetUnits() : std::string();
}

std::string TCaBluePrintComponent::GetHintText()
{
    std::string text = GetName();
    if (!HasDigitalResult())
        return text;
    text += "\r\n";
    // A result that does not parse leaves out the number, but the unit is still added.
    if (double value = 0; kvld::TryStrToFloat(GetDigitalResult(), value))
        text += kvld::FormatHintNumber(value);
    return text + kvld::UnitSymbol(GetDigitalParamUnits());
}

// Joins the material grade and the size in brackets. A rectangular beam with grade "C30" and size
// "300*500" gives "(C30 , 300*500)"; with nothing to show the text stays empty, without brackets.
std::string TCaBluePrintComponent::GetSpecText()
{
    const std::string subClass = GetCompSubClass();
    const std::string category = GetCompCategory();
    std::string text;
    const auto append = [&](const std::string& Piece) { text = text.empty() ? Piece : text + " , " + Piece; };
    // The grade's parameter depends on the sub class: mortar for stone pillars, brick for brick
    // pillars and walls, concrete for everything else.
    const char* gradeCode = subClass == "石柱"                          ? "砂浆强度等级"
                            : (subClass == "砖柱" || subClass == "砖墙") ? "砖强度等级"
                                                                         : "砼强度等级";
    if (TCaCompParam* grade = OwnParam(gradeCode))
        text = grade->GetParamExpr();
    if (Params()->GetParamExprByCode("截面形式") == "矩形"
        && (category == "柱" || category == "梁" || subClass == "基础梁"))
        append(Params()->GetParamExprByCode("截面尺寸"));
    // Slabs and walls show the calculated result of their thickness, unlike the grade and the
    // section size, which show the expression as entered.
    if (category == "板")
        append(Params()->GetParamResultByCode("板厚度") + "mm");
    else if (category == "墙")
        append(Params()->GetParamResultByCode("墙体厚度") + "mm");
    return text.empty() ? text : "(" + text + ")";
}

std::string TCaBluePrintComponent::GetLocation()
{
    // A nested component passes the question up until one without an owning sheet component
    // answers, so the whole nest shares one location.
    if (TCaBluePrintComponent* owner = OwnerSheetComponent())
        return owner->GetLocation();
    if (FLocationModified)
        return TCaBaseComponent::GetLocation();
    // The location computed from the drawing belongs to the plan shapes.
    return "-";
}

bool TCaBluePrintComponent::GetIsNoteComp()
{
    TCaComponentSet* definition = GetComponentSetObj();
    return definition && definition->GetIsNoteComp();
}

bool TCaBluePrintComponent::IsDrawnOnHost()
{
    return GetIsParasitic() || OneOf(GetCompSubClass(), {"圈梁", "跨板受力筋", "板受力筋", "筏板主筋", "跨筏板主筋"});
}

bool TCaBluePrintComponent::IsDoorWindowKind()
{
    return GetCompCategory() == "门窗洞口" && OneOf(GetCompSubClass(), {"门", "窗", "连窗门", "洞"});
}

// Never true together with IsBeamLikeKind: in the wall category "端柱" and "暗柱" belong here and all
// other sub classes there, and the foundation sub classes named by the two do not overlap. Keep
// both lists in step when adding a kind.
bool TCaBluePrintComponent::IsPillarLikeKind()
{
    const std::string category = GetCompCategory();
    const std::string subClass = GetCompSubClass();
    return category == "柱" || (category == "基础工程" && OneOf(subClass, {"独立基础", "设备基础", "桩承台"}))
           || (category == "墙" && OneOf(subClass, {"端柱", "暗柱"}));
}

bool TCaBluePrintComponent::IsBeamLikeKind()
{
    const std::string category = GetCompCategory();
    const std::string subClass = GetCompSubClass();
    return category == "梁" || (category == "墙" && !OneOf(subClass, {"端柱", "暗柱"}))
           || (category == "基础工程" && subClass == "基础梁");
}

double TCaBluePrintComponent::GetLineWidth()
{
    TCaComponent* first = GetFirstFloorComponent();
    TCaCompParamList* floorParams = first ? first->GetParamList() : nullptr;
    const double width = floorParams ? floorParams->GetParamFloatByCode("线宽") : 0;
    // A width under 0.01 in size counts as not set: 0.005 on the floor component falls back to the
    // template's value, 0.5 is used as it is.
    if (std::fabs(width) >= 0.01)
        return width;
    TCaTemplateComponent* source = GetTemplate();
    TCaCompParamList* params = source ? source->GetParamList() : nullptr;
    return params ? params->GetParamFloatByCode("线宽") : 0;
}

TObject* TCaBluePrintComponent::GetAddedDigitizerShape()
{
    // Asked after undo and while painting, between the steps: a component
    // without sections has none and gets no list made for the asking.
    if (!FSectionShapes)
        return nullptr;
    for (int i = 0; i < FSectionShapes->GetCount(); ++i)
        if (TObject* shape = FSectionShapes->Items(i)->GetDigitizerShape())
            return shape;
    return nullptr;
}

bool TCaBluePrintComponent::GetVariableValue(std::string_view Name, double& Value, std::string& Unit)
{
    if (Name == "层高" || Name == "楼地面标高") {
        // The heights are multiplied by 1000 to match the unit given: a storey height of 3.6 is
        // returned as 3600 mm.
        Value = (Name == "层高" ? GetFloorHeight() : GetFloorBottomElevation()) * 1000;
        Unit = "mm";
        return true;
    }
    // With a span list the thickness is that of the current span; -1 asks for the component as a
    // whole.
    if (Name == "板厚")
        return GetBoardThickness(Value, FSpanShapes ? FSpanShapes->GetCurrentSpanIndex() : -1);
    return TCaBasePrjComp::GetVariableValue(Name, Value, Unit);
}

ICaScript* TCaBluePrintComponent::ResolveObjectPath(std::string_view Path)
{
    if (kvld::SameText(Path, "xm") || Path == "项目") {
        auto* project = dynamic_cast<ICaScript*>(GetRoot());
        // A component that is itself the root must not be asked, as it would be handed its own
        // path again.
        return project && project != static_cast<ICaScript*>(this) ? project->GetNamespaceObject(Path) : nullptr;
    }
    if (Path.starts_with("构件列表\\")) {
        TObject* owner = GetOwner();
        // Climbs the owners to the enclosing component list. An owner that is no TCaBaseItem ends
        // the climb with null, and the path then resolves to nothing. The list receives the full
        // path, prefix included.
        while (owner && !owner->Is<TCaBluePrintComponentList>())
            owner = dynamic_cast<TCaBaseItem*>(owner) ? static_cast<TCaBaseItem*>(owner)->GetOwner() : nullptr;
        auto* list = dynamic_cast<ICaScript*>(owner);
        return list ? list->GetNamespaceObject(Path) : nullptr;
    }
    if (kvld::SameText(Path, "gj") || Path == "构件")
        return this;
    if (kvld::SameText(Path, "sz") || Path == "宿主")
        return dynamic_cast<ICaScript*>(GetHostComponent());
    return TCaBasePrjComp::ResolveObjectPath(Path);
}

bool TCaBluePrintComponent::GetBoardThickness(double& Value, int Index)
{
    Value = 0;
    // The floor named in FThicknessFloor is preferred; if none is named or it has no component,
    // the first floor component stands in.
    TCaComponent* floor = FThicknessFloor.empty() ? nullptr : FindFloorComponentByNo(FThicknessFloor.view());
    TCaBaseComponent* component = floor ? floor : GetFirstFloorComponent();
    // Index picks a child only if there are children; otherwise the component itself is read, as
    // with -1.
    if (component && Index != -1 && component->GetChildCount() > 0)
        component = component->GetChild(Index);
    TCaCompParamList* params = component ? component->GetParamList() : nullptr;
    if (!params)
        return false;
    // A single "板厚" parameter settles the matter: if its result is no number the method fails and
    // does not try the pair below.
    if (params->FindParamByCode("板厚")) {
        double thickness = 0;
        if (!kvld::TryStrToFloat(params->GetParamResultByCode("板厚"), thickness))
            return false;
        Value = thickness;
        return true;
    }
    const bool first = params->FindParamByCode("板厚1") != nullptr;
    const bool second = params->FindParamByCode("板厚2") != nullptr;
    const auto valueOf = [&](std::string_view Code) {
        double thickness = 0;
        return kvld::TryStrToFloat(params->GetParamResultByCode(Code), thickness) ? thickness : 0.0;
    };
    const double a = first ? valueOf("板厚1") : 0;
    const double b = second ? valueOf("板厚2") : 0;
    // Two thicknesses are averaged, so 100 and 140 give 120. If one is absent, unreadable or 0 the
    // larger counts, so 100 and 0 give 100, not 50.
    Value = a != 0 && b != 0 ? (a + b) / 2 : std::max(a, b);
    // Success means that one of the two parameters exists; Value may still be 0 when its text is
    // not a number.
    return first || second;
}
