/*
 * Supplies the pillar's own variables to bar length formulas and works out the lengths behind
 * them. GetVariableValue and GetVariableValueText try AnswerPillarVariable first and hand a name
 * it does not know to the base class. A zone length takes three steps: GetExposureFormula picks a
 * settings text, PillarExposureExpression rewrites it for the evaluator, and GetExposedLength
 * evaluates and rounds it. The other heights and widths are read from the component, its section
 * and what lies above or below it. The slab flags are side effects of asking for those heights, so
 * they mean something only after the height has been requested.
 */
#include "BusiModel/Steel/unCaBasePillarCompSteel.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Steel/kvldFormulaText.h"
#include "BusiModel/Steel/kvldSteelSettingCase.h"
#include "BusiModel/Steel/unCaSteelCalcSettingParam.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

KVLD_DEFINE_CLASS(TCaBasePillarCompSteel, TCaBaseCompSteel, kvld::NewModelObject<TCaBasePillarCompSteel>, {})

namespace {

// The settings' exposure texts write a maximum of three arguments; the
// evaluator's maximum takes two, so the last two are nested.
std::string NestThirdArgument(const std::string& Text)
{
    // "MAX(HN/6,HC(D),500)" splits into "MAX(HN/6", "HC(D)" and "500)", and comes back as
    // "MAX(HN/6,_MAX(HC(D),500))". The third piece brings the outer closing bracket with it, so
    // only one more is added.
    std::vector<std::string> pieces;
    std::string piece;
    // The extra comma flushes the last piece, which would otherwise stay in the buffer. Spaces
    // separate too, and empty pieces are skipped, so ", " counts as one separator.
    for (char c : Text + ",") {
        if (c == ',' || c == ' ') {
            if (!piece.empty())
                pieces.push_back(std::move(piece));
            // The string has just been moved from, so it is cleared to give it a known empty state
            // before it is filled again.
            piece.clear();
        } else {
            piece += c;
        }
    }
    // With one or two arguments nothing needs nesting, and the text goes back untouched, spaces
    // included.
    if (pieces.size() < 3)
        return Text;
    return pieces[0] + ",_MAX(" + pieces[1] + "," + pieces[2] + ")";
}

// The order matters: ShownForAnyKind picks its names by position in this array. Add a name at the
// end, or adjust that range as well.
constexpr std::array<std::string_view, 11> kPillarNames = {
    "本层底部非连接区", "本层顶部非连接区", "下层顶部非连接区", "上层底部非连接区", "本层露出长度", "锚固深度",
    "锚固计算起点",     "节点高",           "梁高/板厚",        "柱宽",             "弯折长",
};

bool IsPillarName(std::string_view Name)
{
    return std::any_of(kPillarNames.begin(), kPillarNames.end(),
                       [Name](std::string_view Known) { return kvld::SameText(Known, Name); });
}

// The names shown with their values whatever the request kind.
bool ShownForAnyKind(std::string_view Name)
{
    // Covers positions 1 to 5, from "本层顶部非连接区" to "锚固深度". "本层底部非连接区" at position 0 and the names
    // from "锚固计算起点" on stay out.
    return std::any_of(kPillarNames.begin() + 1, kPillarNames.begin() + 6,
                       [Name](std::string_view Known) { return kvld::SameText(Known, Name); });
}

} // namespace

// Null when there is no component or it is of another class, so callers test the result before
// using it.
TCaComponent* TCaBasePillarCompSteel::PillarComponent() const { return dynamic_cast<TCaComponent*>(GetComponent()); }

bool TCaBasePillarCompSteel::IsEdgePillar() const
{
    TCaBaseComponent* component = GetComponent();
    if (!component)
        return false;
    const std::string subClass = component->GetCompSubClass();
    return subClass == "端柱" || subClass == "暗柱";
}

// ---- Variables -------------------------------------------------------------------------------

bool TCaBasePillarCompSteel::AnswerPillarVariable(std::string_view Name, double& Value)
{
    // A matched name returns true even when its value comes out as 0, so the base class is not
    // asked for a second opinion. Value stays untouched when no name matches.
    const auto is = [Name](std::string_view Known) { return kvld::SameText(Name, Known); };
    // Both zones use the bar's own diameter. Name travels along because GetExposureFormula tells
    // the top zone from the bottom one by it.
    if (is("本层底部非连接区") || is("本层顶部非连接区"))
        Value = GetExposedLength(1, Name, IsEdgePillar());
    else if (is("下层顶部非连接区"))
        Value = GetExposedLength(2, Name, IsEdgePillar());
    else if (is("上层底部非连接区"))
        Value = GetExposedLength(0, Name, IsEdgePillar());
    else if (is("本层露出长度"))
        Value = GetExposedLength(1, Name, false);
    else if (is("锚固深度"))
        Value = GetPlantAnchorDepth();
    else if (is("锚固计算起点"))
        Value = GetAnchorStartPoint();
    else if (is("节点高"))
        Value = GetNodeHeight();
    else if (is("梁高/板厚"))
        Value = GetSupportHeight();
    else if (is("柱宽"))
        Value = GetPillarWidth();
    else if (is("弯折长"))
        Value = GetDowelBendLength();
    else
        return false;
    return true;
}

bool TCaBasePillarCompSteel::GetVariableValue(std::string_view Name, double& Value, std::string& Unit)
{
    // The pillar's names take precedence over equal names of the base class. Unit is left as the
    // caller passed it when the pillar answers.
    return AnswerPillarVariable(Name, Value) || TCaBaseCompSteel::GetVariableValue(Name, Value, Unit);
}

bool TCaBasePillarCompSteel::GetVariableValueText(std::string_view Name, std::string& Text)
{
    double value = 0;
    if (!AnswerPillarVariable(Name, value))
        return TCaBaseCompSteel::GetVariableValueText(Name, Text);
    Text = kvld::FloatToStr(value);
    return true;
}

std::string TCaBasePillarCompSteel::GetVariableText(std::string_view Name, std::uint8_t Kind)
{
    std::string text;
    // Kind 3 gives values for all the pillar names, other kinds only for the short range. A name
    // outside the chosen set goes to the base class without being evaluated.
    if ((Kind == 3 ? IsPillarName(Name) : ShownForAnyKind(Name)) && GetVariableValueText(Name, text))
        return text;
    return TCaBaseCompSteel::GetVariableText(Name, Kind);
}

// ---- Non-connection zones --------------------------------------------------------------------

std::string TCaBasePillarCompSteel::GetExposureFormula(int Selector, std::string_view ZoneName, bool EdgePillar)
{
    TCaComponent* component = PillarComponent();
    if (!component)
        return {};
    // Everything but "绑扎" shares one key, so an empty or unfamiliar join type is treated like
    // welding or mechanical joining.
    const std::string joinKey = GetSteelJoinType() == "绑扎" ? "绑扎" : "焊接或机械连接";
    std::string_view code;
    std::string key;
    // Without seismic design the zone plays no part: only the pillar kind and the join type choose
    // the formula.
    if (!ComponentIsSeismic()) {
        code = EdgePillar ? "非抗震暗柱/端柱纵筋露出长度" : "非抗震柱纵筋露出长度";
        key = joinKey;
    } else if (EdgePillar) {
        code = "抗震暗柱/端柱纵筋露出长度";
        key = component->GetCompFloorPosition() == "底层" ? "底层柱" : "非底层柱";
    } else {
        code = "抗震柱纵筋露出长度";
        const TCaBaseFloor* floor = component->GetFloor();
        const bool embedded = floor && floor->GetReinforce();
        // "嵌固部位" needs three things at once: a floor with its reinforce mark set, a Selector other
        // than 2, and a zone other than the own top. On such a floor "本层底部非连接区" gets it, while
        // "本层顶部非连接区" gets "非嵌固部位". A missing floor counts as not embedded.
        key = embedded && Selector != 2 && ZoneName != "本层顶部非连接区" ? "嵌固部位" : "非嵌固部位";
    }
    // Comes last because it overrides whatever code and key the seismic branches chose. It asks
    // the bar's own subclass, not the component's.
    if (GetCompSubClass() == "构造柱") {
        code = "构造柱纵筋露出长度";
        key = joinKey;
    }
    return kvld::ResolvedSettingValue(code, key);
}

double TCaBasePillarCompSteel::GetExposedLength(int Selector, std::string_view ZoneName, bool EdgePillar)
{
    const std::string formula = GetExposureFormula(Selector, ZoneName, EdgePillar);
    // The section is measured only if the formula mentions it. The search runs on upper-cased
    // text, so "Hc(d)" is found as well.
    const bool sectionSize = kvld::UpperCase(formula).find("HC(D)") != std::string::npos;
    kvld::TVariant value;
    const std::string text = kvld::PillarExposureExpression(formula, Selector, sectionSize ? GetMaxSectionSize() : 0);
    // Evaluate returns 0 for success, so any other result means value must not be read.
    return Evaluate(text, value) == 0 ? std::round(value.AsDouble()) : 0;
}

// ---- Heights and widths ----------------------------------------------------------------------

bool TCaBasePillarCompSteel::GetSectionSize(double& Width, double& Height, bool& Rectangle)
{
    return kvld::PillarSectionSize(PillarComponent(), Width, Height, Rectangle);
}

bool kvld::PillarSectionSize(TCaComponent* Component, double& Width, double& Height, bool& Rectangle)
{
    // A null component ends up as a null script through the cast, so one test covers a missing
    // component, a missing shape and a shape without variables. The outputs are not written in
    // that case.
    TCaBaseParameterizeShape* shape = Component ? Component->GetParameterizeShape() : nullptr;
    auto* script = dynamic_cast<ICaScript*>(shape);
    if (!script)
        return false;
    // Tested by class name through inheritance, so shapes derived from the rectangle count as
    // rectangles too.
    Rectangle = shape->ClassInfo().InheritsFrom("TCaRectangleParameterizeShape");
    // A rectangle by its sides, another section by its outline's extent.
    const auto value = [script](std::string_view Name) {
        double number = 0;
        std::string unit;
        // A variable the shape does not know becomes 0. The function still returns true then, so
        // true promises a shape, not two positive sizes.
        return script->GetVarValue(Name, number, unit) ? number : 0.0;
    };
    Width = value(Rectangle ? "b" : "宽");
    Height = value(Rectangle ? "h" : "高");
    return true;
}

double TCaBasePillarCompSteel::GetMaxSectionSize()
{
    double width = 0;
    double height = 0;
    bool rectangle = false;
    return GetSectionSize(width, height, rectangle) ? std::max(width, height) : 0;
}

// The width depends on where the bar sits. For a 400 by 600 rectangle a corner bar gets 400, a
// middle bar on the B side 600 and one on the H side 400; other kinds get 0.
double TCaBasePillarCompSteel::GetPillarWidth()
{
    double b = 0;
    double h = 0;
    bool rectangle = false;
    if (!GetSectionSize(b, h, rectangle))
        return 0;
    if (!rectangle)
        return std::nearbyint(b + h) / 2;
    const std::string kind = GetCompSteelType();
    if (kind == "角筋")
        return std::min(b, h);
    if (kind == "B边一侧中部筋")
        return h;
    if (kind == "H边一侧中部筋")
        return b;
    return 0;
}

double TCaBasePillarCompSteel::GetMaxTopSlabThickness()
{
    TCaComponent* component = PillarComponent();
    if (!component)
        return 0;
    // Stays -1 unless the component writes a thickness, which lets callers tell "no slab" from a
    // component that is absent.
    double thickness = -1;
    component->GetMaxSlabThickness(thickness);
    return thickness;
}

double TCaBasePillarCompSteel::GetPlantAnchorDepth()
{
    const TCaSteelCalcSettingParam* setting = kvld::FindSteelCalcSetting("植筋锚固深度");
    if (!setting)
        return 0;
    // Upper-casing comes before the replacement, so "10*d" and "10*D" both become "10*[单筋!d]".
    // Done the other way round, it would alter the inserted name. The result is not rounded.
    std::string text = kvld::UpperCase(setting->GetValue());
    kvld::ReplaceFormulaName(text, "D", "[单筋!d]");
    kvld::TVariant value;
    return Evaluate(text, value) == 0 ? value.AsDouble() : 0;
}

double TCaBasePillarCompSteel::GetAnchorStartPoint()
{
    TCaComponent* component = PillarComponent();
    if (!component)
        return 0;
    const TCaSteelCalcSettingParam* setting = kvld::FindSteelCalcSetting("暗柱/端柱顶部锚固计算起点");
    const std::string start = setting ? setting->GetValue() : std::string();
    // The clamp turns the -1 for "no slab" into 0.
    if (start == "从板底开始计算")
        return std::max(GetMaxTopSlabThickness(), 0.0);
    if (start != "从梁底开始计算")
        return 0;
    // Measured from the beam, with the slab as a stand-by when no beam height above 0 is found.
    // The flag is raised only once that slab thickness has proved positive.
    double node = 0;
    component->GetTopBeamHeight(node);
    if (node > 0)
        return node;
    const double slab = GetMaxTopSlabThickness();
    if (slab <= 0)
        return 0;
    FAnchorStartIsSlab = true;
    return slab;
}

double TCaBasePillarCompSteel::GetNodeHeight()
{
    TCaComponent* component = PillarComponent();
    TCaComponent* top = component ? component->GetTopBeam() : nullptr;
    if (!top)
        return 0;
    // A "圈梁" is excluded here and is no "板" either, so it ends in the return of 0 below.
    if (top->GetCompCategory() == "梁" && top->GetCompSubClass() != "圈梁") {
        double node = 0;
        component->GetTopBeamHeight(node);
        return node;
    }
    if (top->GetCompCategory() != "板")
        return 0;
    FNodeHeightIsSlab = true;
    return GetMaxTopSlabThickness();
}

double TCaBasePillarCompSteel::GetSupportHeight()
{
    TCaComponent* component = PillarComponent();
    TCaComponent* below = component ? component->GetSupportBelow() : nullptr;
    if (!below)
        return 0;
    if (below->GetCompCategory() == "梁")
        return component->GetMaxBelowBeamHeight();
    if (below->GetCompCategory() != "板")
        return 0;
    double thickness = 0;
    below->GetSlabThickness(thickness);
    FSupportIsSlab = true;
    // The slab thickness is scaled by 1000, so 0.12 becomes 120, while the beam height above is
    // returned as it comes.
    return thickness * 1000;
}

double TCaBasePillarCompSteel::GetDowelBendLength()
{
    TCaComponent* component = PillarComponent();
    TCaComponent* below = component ? component->GetSupportBelow() : nullptr;
    if (!below || (below->GetCompCategory() != "梁" && below->GetCompCategory() != "板"))
        return 0;
    // GetSupportHeight may raise the support slab flag, so asking for the bend length has that
    // side effect too.
    const double height = GetSupportHeight();
    const double anchor =
        ComponentIsSeismic() ? GetAnchorLengthE(GetFloorNumStr(), false) : GetAnchorLength(GetFloorNumStr(), false);
    // Equality belongs to the second case: with an anchorage of 700, a height of 800 selects
    // "hj>LaE" and a height of 700 selects "hj≤LaE". The same two keys serve the non-seismic
    // anchorage length.
    return EvaluateBendFormula(kvld::SettingCaseValue("柱基础插筋弯折长度", height > anchor ? "hj>LaE" : "hj≤LaE"));
}

// ---- Lap and display -------------------------------------------------------------------------

std::string TCaBasePillarCompSteel::GetLapMethod()
{
    if (!IsEdgePillar())
        return "按搭接错开百分率计算";
    const TCaSteelCalcSettingParam* setting = kvld::FindSteelCalcSetting("暗柱/端柱垂直钢筋搭接长度");
    return setting ? setting->GetValue() : std::string();
}

std::string TCaBasePillarCompSteel::GetDispCode() const
{
    return GetSteelOwner() == soUser ? GetCode() : GetCode() + "." + std::to_string(GetSteelIndex());
}

bool TCaBasePillarCompSteel::GetSteelPositionText(std::string& Text)
{
    Text = "外侧钢筋";
    return true;
}

namespace kvld {

std::string PillarExposureExpression(std::string_view Formula, int Selector, double SectionSize)
{
    // With a section size of 600, "max(Hn/6,Hc(d),500)" becomes "MAX([构件!柱净高]/6,_MAX(600,500))".
    // Upper-casing has to come first, since the later searches look for capitals only.
    std::string text = NestThirdArgument(UpperCase(Formula));
    const bool sectionSize = text.find("HC(D)") != std::string::npos;
    if (!sectionSize && text.find('D') != std::string::npos) {
        static constexpr std::array<std::string_view, 3> kScopes = {"[下层单筋!d]", "[本层单筋!d]", "[上层单筋!d]"};
        // The clamp sends a Selector outside 0 to 2 to the nearest end, so the lookup cannot
        // throw.
        ReplaceFormulaName(text, "D", kScopes.at(static_cast<std::size_t>(std::clamp(Selector, 0, 2))));
    }
    ReplaceFormulaName(text, "HN", "[构件!柱净高]");
    if (sectionSize)
        ReplaceFormulaName(text, "HC(D)", FloatToStr(SectionSize));
    return text;
}

} // namespace kvld
