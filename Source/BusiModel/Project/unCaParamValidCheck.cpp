/*
 * Checks the text entered for component and steel parameters and rewrites it in place into its
 * normal form. CheckParamValue first loads the owner's category, subclass, bar kind and ring
 * layout into the members, then picks a check by the parameter's code; the notation, limb and
 * cover checks read those members. CheckSteelParam works without an owner and sets only category
 * and subclass, so bar kind and ring layout stay as last loaded. A refusal returns false, in most
 * cases with a text in Message. The formula and "jb" checks need no such context.
 */
#include "BusiModel/Project/unCaParamValidCheck.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Components/unCaBasePrjComp.h"
#include "BusiModel/Expression/unCalcObj.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/SectionShapes/unCaCustomParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Statistics/kvldRegexMatch.h"
#include "BusiModel/Statistics/unCaIndicatorConst.h"
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace {

// The position of a text is its number for AppendMessage, and the checks below use 1, 9, 14 and 15
// directly, so a new text belongs at the end.
constexpr std::array<std::string_view, 18> kMessages = {
    "请输入[1,最短边尺寸(直径)/2)之间的整数！",
    "请输入[1,10]之间的整数！",
    "箍筋信息格式输入有误，正确格式如A10@100/200(2)！",
    "请输入正确的数字！",
    "您输入的字符过长，请重新输入！",
    "应为(0,2000]之间的具体数值或(0,200]之间的数字*d！",
    "应为(0,2000]之间的整数或(0,2000]之间的整数/(0,2000]之间的整数...！",
    "各排钢筋数之和与配筋信息中的钢筋数之和不相等！",
    "请输入[0,30000]之间的整数或数量+级别+直径（肢数），肢数为空默认与箍筋肢数相同！",
    "格式：B边肢数*H边肢数，如4*4，肢数范围在[2,10]之间的整数!",
    "数量应为(0,2000]之间的数字！",
    "直径输入有误，正确的钢筋直径请查看钢筋比重设置表！",
    "请输入数量+级别+直径，数量为空时默认为1！",
    "应为(0,1]之间的数字*L或(0,10]之间的数字*H或[0,5000]之间的具体数值(整数)！",
    "请输入[0,墙厚/2)之间的整数！",
    "请输入[1,200]之间的整数！",
    "肢数范围在[1,10]之间的整数!",
    "数量应为[0,30000]之间的数字！",
};

constexpr std::string_view kWallCoverMessage = kMessages[14];
constexpr std::string_view kSectionCoverMessage = "请输入[0, 截面短边尺寸/2)之间的整数!";
constexpr std::string_view kRingFormatMessage = "信息格式有误，正确格式如B12@100或12B14。";
constexpr std::string_view kDistributionMessage = "信息格式输入有误，正确格式如A10@100";
// Takes a whole notation such as "2A10" or "A10@100/200". As it is anchored at both ends, a text
// that already ends in a limb count, such as "A10@100(4)", does not match.
constexpr std::string_view kLimbPattern
    = R"(^((\d+([A-E]|([BCE]F))\d+(\.\d+)?)|(([A-E]|([BCE]F))\d+(\.\d+)?@\d+(\/\d+)?))$)";
// Like the limb pattern but with a single spacing: "A10@100" and "12B14" match, "A10@100/200" does
// not.
constexpr std::string_view kRingPattern = R"(^((\d+([A-E]|([BCE]F))\d+(\.\d+)?)|(([A-E]|([BCE]F))\d+(\.\d+)?\@\d+))$)";

bool OneOf(std::string_view Text, std::initializer_list<std::string_view> Texts)
{
    return std::find(Texts.begin(), Texts.end(), Text) != Texts.end();
}

std::string Trimmed(std::string_view Text)
{
    std::string text(Text);
    TrimIsNotEmpty(text);
    return text;
}

// Both bounds belong to the range, and text that is not a whole number counts as outside it.
bool IntegerIn(std::string_view Text, std::int32_t Low, std::int32_t High)
{
    std::int32_t value = 0;
    return kvld::TryStrToInt(Text, value) && value >= Low && value <= High;
}

bool NumberIn(std::string_view Text, double Low, double High)
{
    double value = 0;
    return kvld::TryStrToFloat(Text, value) && value >= Low && value <= High;
}

void ReplaceAll(std::string& Text, std::string_view Find, std::string_view Replacement)
{
    // The search goes on behind the inserted text, so a replacement is never searched again and
    // the loop ends even if it contains Find.
    for (std::size_t at = Text.find(Find); at != std::string::npos; at = Text.find(Find, at + Replacement.size()))
        Text.replace(at, Find.size(), Replacement);
}

// Upper case, leading zeros of every integer part removed, "-" as "@".
std::string SteelForm(std::string_view Value)
{
    // For example, "a010-100" becomes "A10@100". The patterns know only capital grades and "@", so
    // this has to run before they are applied.
    return ReplaceChar(RemoveLeadingZeros(AsciiUpperCase(Value)), "-", "@");
}

bool MatchesPattern(std::string_view Pattern, std::string_view Text)
{
    const kvld::TRegexMatch regex(Pattern);
    return regex.Matches(Text);
}

// One item of a ring-layout notation that has passed its pattern: a count,
// a grade, a diameter and a spacing; the count and the spacing may be absent.
struct TSteelItem {
    std::string Count;
    std::string Grade;
    std::string Diameter;
    std::string Spacing;
};

// Reads from left to right with one shared position, so the parts must be taken in the order of
// the text. "12B14" gives count 12, grade B and diameter 14 with no spacing; "BF12.5@150" gives no
// count, grade BF, diameter 12.5 and spacing 150. Nothing is validated here, which is why the
// pattern has to be matched first.
TSteelItem ParseSteelItem(std::string_view Text)
{
    TSteelItem item;
    std::size_t at = 0;
    const auto digits = [&](bool Decimals) {
        const std::size_t from = at;
        while (at < Text.size() && ((Text[at] >= '0' && Text[at] <= '9') || (Decimals && Text[at] == '.')))
            ++at;
        return std::string(Text.substr(from, at - from));
    };
    item.Count = digits(false);
    const std::size_t gradeFrom = at;
    while (at < Text.size() && Text[at] >= 'A' && Text[at] <= 'Z')
        ++at;
    item.Grade = std::string(Text.substr(gradeFrom, at - gradeFrom));
    item.Diameter = digits(true);
    if (at < Text.size() && Text[at] == '@') {
        ++at;
        item.Spacing = digits(false);
    }
    return item;
}

bool CheckSteelInfo(const TSteelItem& Item, std::string& Message)
{
    if (!Item.Count.empty() && !IntegerIn(Item.Count, 1, 30000)) {
        Message = "钢筋数量输入有误，正确的钢筋数量范围为[1,30000]之间的整数！";
        return false;
    }
    // The number serves only to prove that the diameter is numeric; the lookup below uses the
    // text.
    double diameter = 0;
    if (!kvld::TryStrToFloat(Item.Diameter, diameter)) {
        Message = "钢筋信息格式输入有误，正确格式如B12@100或12B14。";
        return false;
    }
    const TCaProjectSettingsMngrs* settings = kvld::CurProjectSettingsMngrs();
    const TCaSteelProportionList* weights = settings ? settings->GetSteelProportionList() : nullptr;
    // Without project settings or a weight table there is nothing to look the diameter up in, and
    // every diameter is refused.
    if (!weights || !weights->HasOrdinaryDiameter(Item.Diameter)) {
        Message = "钢筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！";
        return false;
    }
    if (!Item.Spacing.empty() && !IntegerIn(Item.Spacing, 50, 5000)) {
        Message = "钢筋间距输入有误，正确的钢筋间距范围为[50,5000]！";
        return false;
    }
    return true;
}

// The shape must have a parameter list, as it is used without a test.
double ShapeInput(const TCaListParameterizeShape& Shape, std::string_view Code)
{
    return Shape.GetShapeParamList()->GetParamFloatByCode(Code);
}

// What a formula of the setting Name may hold.
std::string FormulaMessage(std::string_view Name)
{
    if (Name == "箍筋加密长度")
        return "支持输入函数为_max、_min及+、-、*、/运算符；支持代码：d：钢筋直径；lab/labe：基本锚固长度；"
               "la/lae：锚固长度；\rll/lle：搭接长度；hc：支座宽；ha：梁宽；h/hb：梁高；Ln：梁净跨长；L：梁跨长；"
               "bhc：保护层！";
    return "支持输入函数为_max、_min及+、-、*、/运算符；支持代码：d：直径；lle：搭接；CG:柱高度；bhc：保护层!";
}

} // namespace

void TCaParamValidCheck::AppendMessage(int Index, std::string& Message)
{
    // A known index appends to what Message already holds, while any other index replaces it.
    // CheckLimbs and CheckCover therefore clear Message before they get here.
    if (Index >= 0 && Index < static_cast<int>(kMessages.size()))
        Message += kMessages[static_cast<std::size_t>(Index)];
    else
        Message = "输入有误！";
}

// ---- Context -------------------------------------------------------------------------

void TCaParamValidCheck::LoadContext(TObject* Owner)
{
    // The object is reused from call to call, so everything is reset first. Otherwise an owner of
    // another class, or one without a list shape, would be judged by the settings of the previous
    // owner.
    FCategory.clear();
    FSubClass.clear();
    FSteelKind.clear();
    FRingLayout = false;
    TCaBaseParameterizeShape* shape = nullptr;
    if (auto* component = dynamic_cast<TCaBasePrjComp*>(Owner)) {
        FCategory = component->GetCompCategory();
        FSubClass = component->GetCompSubClass();
        shape = component->GetParameterizeShape();
    } else if (auto* definition = dynamic_cast<TCaComponentSet*>(Owner)) {
        FCategory = definition->GetCompCategory();
        FSubClass = definition->GetCompSubClass();
        shape = definition->GetParameterizeShape();
    } else {
        return;
    }
    const auto* section = dynamic_cast<TCaListParameterizeShape*>(shape);
    if (!section)
        return;
    // The ring layout and the bar kind are steel parameters of the section shape. If they are
    // absent, the layout counts as not ring and the kind stays empty.
    if (TCaCompSteelParam* layout = section->GetSteelParamList()->FindParamByCode("配筋形式"))
        FRingLayout = layout->GetParamExpr() == "环式配筋";
    if (TCaCompSteelParam* kind = section->GetSteelParamList()->FindParamByCode("类别"))
        FSteelKind = kind->GetParamExpr();
}

// ---- Entry points ----------------------------------------------------------------------

bool TCaParamValidCheck::CheckParamValue(TCaCompParam* Param, TObject* Owner, std::string& Value, std::string& Message)
{
    if (!Param || !Owner)
        return false;
    LoadContext(Owner);
    TrimIsNotEmpty(Value);
    // The trimmed and normalized text goes back to the caller even when the value is refused
    // later.
    Value = NormalizeFloatText(Value);
    const std::string& code = Param->GetCode();
    // These two codes hold steel notations even when the parameter itself is not a steel
    // parameter, so they skip the component checks.
    if (!dynamic_cast<TCaCompSteelParam*>(Param) && code != "钢筋信息" && code != "分布钢筋")
        return CheckCompParam(Param, Value, Message);
    // An empty bend, anchorage or lap length becomes "0" and is accepted. An empty limb count also
    // becomes "0" but goes on to CheckLimbs, where the beam and pillar kinds refuse it. Any other
    // empty steel value is accepted as it is.
    if (Value.empty()) {
        if (OneOf(code, {"左弯折", "右弯折", "钢筋锚固", "钢筋搭接", "钢筋锚固2", "钢筋搭接2"})) {
            Value = "0";
            return true;
        }
        if (code != "肢数")
            return true;
        Value = "0";
    }
    // If the layout is not ring, these two codes fall through to CheckSteelParamByCode, which does
    // not list them and accepts the value unchecked.
    if (OneOf(code, {"环式横向受力筋", "环式纵向受力筋"}) && FRingLayout)
        return CheckRingSteel(Param, Value, Message);
    return CheckSteelParamByCode(Param, Value, Message);
}

bool TCaParamValidCheck::CheckSteelParam(std::string_view Category, std::string_view SubClass,
                                         std::string_view SteelName, std::string& Value, std::string& Message)
{
    if (Trimmed(Value).empty())
        return true;
    FCategory = Category;
    FSubClass = SubClass;
    // The names accepted here are a fixed set: an unknown name is refused without a message,
    // whereas CheckSteelParamByCode accepts an unknown code.
    if (OneOf(SteelName, {"箍筋",       "全部纵筋",   "B边一侧中部筋", "H边一侧中部筋", "角筋",
                          "上部通长筋", "下部通长筋", "拉筋",          "侧面纵筋",      "钢筋信息",
                          "分布钢筋",   "核芯区箍筋", "水平分布钢筋",  "垂直分布钢筋",  "墙身拉筋",
                          "上部纵筋",   "下部纵筋",   "加强暗梁纵筋",  "加强暗梁箍筋",  "横向受力筋",
                          "纵向受力筋", "侧面受力筋", "上部受力筋",    "下部受力筋",    "通长筋"}))
        return CheckSteelNotationOf(SteelName, Value, Message);
    if (SteelName == "肢数")
        return CheckLimbs(SteelName, Value, Message);
    // There is no parameter to name, so a format message from the ring check starts without a
    // code.
    if (OneOf(SteelName, {"环式横向受力筋", "环式纵向受力筋"}))
        return CheckRingSteel(nullptr, Value, Message);
    return false;
}

// ---- Component and steel parameters by code ----------------------------------------------

bool TCaParamValidCheck::CheckCompParam(TCaCompParam* Param, std::string& Value, std::string& Message)
{
    const std::string& code = Param->GetCode();
    if (code == "保护层厚度")
        return CheckCover(Param, Value, Message);
    if (OneOf(code, {"左弯折", "右弯折"}))
        return CheckBendLength(Value, Message);
    if (OneOf(code, {"钢筋锚固", "钢筋搭接"}))
        return CheckAnchorLength(Value, Message);
    if (code == "马凳筋排数")
        return CheckRows(Value, Message);
    // Zero is refused and 200000 accepted. Unlike the CheckRange cases below, the text stays as
    // entered.
    if (OneOf(code, {"垫层外扩值", "左工作面宽", "散水宽度", "右工作面宽", "宽度", "栏板厚度", "沟底宽度"})) {
        double value = 0;
        if (kvld::TryStrToFloat(Value, value) && value > 0 && value <= 200000)
            return true;
        Message = "请输入(0,200000]之间的数字!";
        return false;
    }
    if (OneOf(code, {"清单脚手架", "清单模板"})) {
        // The parameter's root has to be the project. Without one the value is refused with no
        // message, and only the year "2008" limits it to 0 or 1.
        auto* project = dynamic_cast<ICaProject*>(Param->GetRoot());
        if (!project)
            return false;
        return project->GetQDYear() == "2008" ? CheckZeroOrOne(Param, Value, Message) : true;
    }
    // Here zero is allowed, and an accepted value is rewritten as the plain text of its number.
    if (OneOf(code, {"截面面积", "柱高度",       "截面周长",     "绘制长度",     "梁底宽",       "梁底高",
                     "墙厚",     "高度",         "绘制实长",     "模板长度",     "长度",         "厚度",
                     "模板宽度", "楼梯投影长度", "板厚",         "水平投影面积", "盖板截面宽度", "盖板截面高度",
                     "散水厚度", "垫层厚度",     "垫层总外扩值", "垫层底宽",     "梁高",         "覆土深度"}))
        return CheckRange(Value, false, 0, 200000, false, false, Message);
    if (OneOf(code, {"柱总根数", "根数", "个数"}))
        return CheckRange(Value, false, 0, 500, false, true, Message);
    return true;
}

bool TCaParamValidCheck::CheckSteelParamByCode(TCaCompParam* Param, std::string& Value, std::string& Message)
{
    const std::string& code = Param->GetCode();
    if (OneOf(code, {"箍筋",         "全部纵筋",     "B边一侧中部筋", "H边一侧中部筋", "角筋",         "上部通长筋",
                     "下部通长筋",   "拉筋",         "侧面纵筋",      "钢筋信息",      "分布钢筋",     "核芯区箍筋",
                     "水平分布钢筋", "垂直分布钢筋", "墙身拉筋",      "上部纵筋",      "下部纵筋",     "加强暗梁纵筋",
                     "加强暗梁箍筋", "横向受力筋",   "纵向受力筋",    "短向加强筋",    "顶部柱间钢筋", "侧面受力筋",
                     "上部受力筋",   "下部受力筋",   "分布筋",        "受力筋",        "L形斜加筋",    "L形放射箍筋"}))
        return CheckSteelNotationOf(code, Value, Message);
    if (code == "肢数")
        return CheckLimbs(code, Value, Message);
    if (code == "马凳筋排数")
        return CheckRows(Value, Message);
    if (OneOf(code, {"左弯折", "右弯折"}))
        return CheckBendLength(Value, Message);
    if (OneOf(code, {"钢筋锚固", "钢筋搭接", "钢筋锚固2", "钢筋搭接2"}))
        return CheckAnchorLength(Value, Message);
    if (code == "加强暗梁高度(mm)")
        return CheckPositiveInt2000(Value, Message);
    return true;
}

// ---- Steel notations -------------------------------------------------------------------

void TCaParamValidCheck::AppendDefaultLimbs(std::string_view Name, std::string& Value) const
{
    // A hoop entered without a limb count gets the default of its kind: "A10@100/200" on a beam
    // becomes "A10@100/200(2)", and on a "桩承台" it ends in "(6)". Other names and kinds, and text
    // that already has a count, are left alone.
    std::string_view limbs;
    if (FCategory == "梁" || FSubClass == "基础梁" || (FCategory == "墙" && FSubClass == "暗梁")
        || (FCategory == "门窗洞口" && FSubClass == "洞") || FSubClass == "压顶")
        limbs = "2";
    else if (FSubClass == "桩承台")
        limbs = "6";
    if (limbs.empty() || !(kvld::SameText(Name, "箍筋") || kvld::SameText(Name, "加强暗梁箍筋")))
        return;
    if (MatchesPattern(kLimbPattern, Value))
        Value += "(" + std::string(limbs) + ")";
}

bool TCaParamValidCheck::CheckSteelNotationOf(std::string_view Name, std::string& Value, std::string& Message)
{
    // Message is emptied first because the second analysis below depends on whether the first one
    // gave a reason. The value is put into its normal form before the default limbs are added,
    // since the limb pattern expects that form.
    Message.clear();
    Value = SteelForm(Value);
    AppendDefaultLimbs(Name, Value);
    std::string kind(Name);
    if (Name == "上部通长筋" || Name == "下部通长筋") {
        // The through bars of a "暗梁" are analysed as those of a "连梁". The members themselves are
        // changed, so this holds until the context is next set.
        if (FSubClass == "暗梁") {
            FCategory = "梁";
            FSubClass = "连梁";
        }
        kind = "通长筋";
    } else if (OneOf(Name, {"全部纵筋", "B边一侧中部筋", "H边一侧中部筋", "角筋"})) {
        kind = "纵筋";
    } else if (Name == "钢筋信息") {
        // For these two slab bars the analyser is chosen by the bar kind read from the section
        // shape; all other kinds use the long-bar analyser.
        kind = (FSubClass == "板受力筋" || FSubClass == "筏板主筋") ? FSteelKind : "纵筋";
    } else if (Name == "分布钢筋") {
        // Distribution bars have a single spacing, so "A10@100/200" is refused before it reaches
        // an analyser.
        if (Value.find('/') != std::string::npos) {
            Message = kDistributionMessage;
            return false;
        }
        kind = "纵筋";
    }
    bool accepted = CheckSteelNotation(kvld::SteelAnalysisList(), FCategory, FSubClass, Message, Value, kind);
    // The long bars of concrete pillars are analysed under their own names:
    // with no long-bar analyser of the kind, they would be refused unseen.
    if (!accepted && Message.empty() && kind == "纵筋" && OneOf(Name, {"全部纵筋", "B边一侧中部筋", "H边一侧中部筋", "角筋"}))
        accepted = CheckSteelNotation(kvld::SteelAnalysisList(), FCategory, FSubClass, Message, Value, Name);
    // A general format message from the analyser is replaced by the one whose example fits
    // distribution bars; messages on other matters stay.
    if (!accepted && Name == "分布钢筋" && Message.find("信息格式输入") != std::string::npos)
        Message = kDistributionMessage;
    return accepted;
}

bool TCaParamValidCheck::CheckRingSteel(TCaCompParam* Param, std::string& Value, std::string& Message)
{
    Value = SteelForm(Value);
    // The format is tested first, so the item can be split without further checks; count, diameter
    // and spacing are judged after that.
    if (!MatchesPattern(kRingPattern, Value)) {
        Message = (Param ? Param->GetCode() : std::string()) + std::string(kRingFormatMessage);
        return false;
    }
    // The pattern admits one item only: no group or item delimiter remains.
    if (!CheckSteelInfo(ParseSteelItem(Value), Message))
        return false;
    Message.clear();
    return true;
}

bool TCaParamValidCheck::CheckLimbs(std::string_view Name, std::string& Value, std::string& Message)
{
    Message.clear();
    Value = RemoveLeadingZeros(Value);
    if (Trimmed(Value).empty()) {
        Message = std::string(Name) + "不能为空！";
        return false;
    }
    // Beam kinds take one whole number from 1 to 10. This test comes before the pillar test, so a
    // "桩承台" or "压顶" is judged here whatever its category.
    if (FCategory == "梁" || (FCategory == "墙" && FSubClass == "暗梁")
        || OneOf(FSubClass, {"基础梁", "桩承台", "压顶"})) {
        if (IntegerIn(Trimmed(Value), 1, 10))
            return true;
        AppendMessage(1, Message);
        return false;
    }
    // Pillar kinds need both sides: "4*4" splits at the first star into 4 and 4, each from 2 to
    // 10. A plain "4" has no star, and "4*4*2" leaves "4*2" as its second part; both are refused.
    if (FCategory == "柱" || FSubClass == "暗柱" || FSubClass == "端柱") {
        const std::string text = Trimmed(Value);
        const std::size_t star = text.find('*');
        if (star != std::string::npos && IntegerIn(text.substr(0, star), 2, 10)
            && IntegerIn(text.substr(star + 1), 2, 10))
            return true;
        AppendMessage(9, Message);
        return false;
    }
    // Any other kind accepts whatever is not empty.
    return true;
}

// ---- Cover -------------------------------------------------------------------------------

bool TCaParamValidCheck::CheckCover(TCaCompParam* Param, std::string& Value, std::string& Message)
{
    if (!Param)
        return false;
    Message.clear();
    const std::string text = Trimmed(Value);
    if (text.empty()) {
        Message = Param->GetCode() + "不能为空！";
        return false;
    }
    // These two words stand for the default cover and are accepted without comparing them with the
    // component's size.
    if (text == "默认" || text == "工程默认")
        return true;
    std::int32_t n = 0;
    if (kvld::TryStrToInt(text, n)) {
        if (CheckCoverRange(Param, Message, n))
            return true;
        // CheckCoverRange refuses without a text when the parameter has no project component as
        // its owner; the general range text is supplied here for that case.
        if (Message.empty())
            AppendMessage(FSubClass == "砼墙" ? 14 : 15, Message);
        return false;
    }
    // Reached by text that is no whole number, such as "20.5"; the message names the range for the
    // kind of component.
    Message = FSubClass == "砼墙" ? kWallCoverMessage : kSectionCoverMessage;
    return false;
}

bool TCaParamValidCheck::CheckCoverRange(TCaCompParam* Param, std::string& Message, int N)
{
    if (!dynamic_cast<TCaBasePrjComp*>(Param->GetOwnerComponent()))
        return false;
    // The limit itself is excluded: a wall 200 thick has the limit 100, so 99 passes and 100 does
    // not. A limit of 0 refuses every value.
    if (N >= 0 && N < GetMaxCover(Param))
        return true;
    Message = FSubClass == "砼墙" ? kWallCoverMessage : kSectionCoverMessage;
    return false;
}

// Gives half of the smallest relevant dimension, rounded down. An owner that is no project
// component, or a section that is no list shape, gives 0, which makes CheckCoverRange refuse any
// cover.
int TCaParamValidCheck::GetMaxCover(TCaCompParam* Param) const
{
    auto* owner = dynamic_cast<TCaBasePrjComp*>(Param->GetOwnerComponent());
    if (!owner)
        return 0;
    double value = 0;
    std::string unit;
    if (FSubClass == "砼墙") {
        // Asked in millimetres, the owner converts its own unit.
        unit = "mm";
        owner->GetVariableValue("墙厚", value, unit);
        return static_cast<int>(std::floor(value / 2));
    }
    // Slabs and rafts are limited by their thickness alone, so their section shape is not looked
    // at.
    if (kvld::SameText(FSubClass, "现浇板") || kvld::SameText(FSubClass, "筏板")) {
        owner->GetVariableValue("板厚度", value, unit);
        return static_cast<int>(std::floor(value / 2));
    }
    auto* shape = dynamic_cast<TCaListParameterizeShape*>(owner->GetParameterizeShape());
    if (!shape)
        return 0;
    double w = 0;
    double h = 0;
    if (shape->GetName() == "矩形") {
        h = shape->GetA();
        // A rectangle whose first side is practically zero takes its height from the shape input
        // "h" instead.
        if (std::fabs(h) < 0.01)
            h = ShapeInput(*shape, "h");
        w = shape->GetB();
    } else if (dynamic_cast<TCaCustomParameterizeShape*>(shape)) {
        h = ShapeInput(*shape, "高");
        w = ShapeInput(*shape, "宽");
    } else {
        // For other sections the smallest numeric input except "板厚" stands for both sides: inputs
        // of 400, 250 and 600 give 250 and so a limit of 125. The large start value only serves
        // the minimum, and if no input is numeric it stays, leaving practically no limit.
        w = 2147483647;
        const TCaParameterizeShapeParamList& params = *shape->GetShapeParamList();
        for (int i = 0; i < params.Count(); ++i) {
            TCaParameterizeShapeParam* param = params.Items(i);
            double number = 0;
            if (param && param->GetCode() != "板厚" && kvld::TryStrToFloat(param->GetParamExpr(), number))
                w = std::min(w, number);
        }
        h = w;
    }
    // The smaller side decides: with w at 500 and h at 300 the limit is 150. Sides that differ by
    // no more than 0.01 count as equal.
    double m = w;
    if (h < w - 0.01)
        m = h;
    // A side of practically zero would leave no room for any cover, so a fixed limit of 200 is
    // used.
    if (std::fabs(m) < 0.001)
        return 200;
    return static_cast<int>(std::floor(m / 2));
}

// ---- Small checks --------------------------------------------------------------------------

bool TCaParamValidCheck::CheckZeroOrOne(TCaCompParam* Param, std::string_view Value, std::string& Message) const
{
    if (!Param)
        return false;
    // Compared as text, so only these exact spellings pass.
    if (Value == "1" || Value == "0")
        return true;
    Message = Param->GetCode() + "只能为0或1！";
    return false;
}

bool TCaParamValidCheck::CheckRows(std::string& Value, std::string& Message) const
{
    bool accepted = false;
    if (const std::size_t slash = Value.find('/'); slash != std::string::npos) {
        const std::string left = Value.substr(0, slash);
        // Everything behind the first slash belongs to the right side, so "1/2/3" leaves "2/3",
        // which is no whole number, and is refused. Value is rewritten without leading zeros
        // before the two sides are judged.
        const std::string right = Value.substr(slash + 1);
        Value = RemoveLeadingZeros(left) + "/" + RemoveLeadingZeros(right);
        accepted = IntegerIn(left, 0, 1000) && IntegerIn(right, 0, 1000);
    } else {
        accepted = IntegerIn(Value, 0, 1000);
    }
    if (!accepted)
        Message = "请输入左标注排数/右标注排数，如1/1，输入一个数字时，表示左右相同，数字范围[0,1000]!";
    return accepted;
}

bool TCaParamValidCheck::CheckAnchorLength(std::string& Value, std::string& Message) const
{
    TrimIsNotEmpty(Value);
    if (Value.empty())
        Value = "0";
    Value = RemoveLeadingZeros(Value);
    // Only the range from 0 to 5000 is tested. Whether a number counts as a multiple of the
    // diameter or as a length, which the message explains, makes no difference here.
    if (NumberIn(Value, 0, 5000))
        return true;
    Message = "格式：数字，如30；数字范围为[0,5000]间的实数；数字以200为界，≤200为钢筋直径的倍数，>200为具体数值";
    return false;
}

bool TCaParamValidCheck::CheckPositiveInt2000(std::string_view Value, std::string& Message) const
{
    // For whole numbers the range "(0,2000]" of the message begins at 1.
    if (IntegerIn(Value, 1, 2000))
        return true;
    Message = "请输入(0,2000]之间的整数";
    return false;
}

bool TCaParamValidCheck::CheckBendLength(std::string& Value, std::string& Message)
{
    Value = RemoveLeadingZeros(Value);
    bool accepted = false;
    // Without a star the value is a length from 0 to 2000. With one, the unit decides the range:
    // "15*d" and "1.5*LaE" pass, while "6*lae" is too large. "0" is accepted, but "0*d" is not,
    // since a multiple has to be above zero.
    if (const std::size_t star = Value.find('*'); star == std::string::npos) {
        accepted = NumberIn(Value, 0, 2000);
    } else {
        double n = 0;
        const std::string unit = kvld::LowerCase(Value.substr(star + 1));
        if (kvld::TryStrToFloat(Value.substr(0, star), n))
            accepted = (unit == "d" && n > 0 && n <= 200) || (unit == "lae" && n > 0 && n <= 5);
    }
    if (!accepted)
        Message = "请输入[0,2000]之间的数值或(0,200]之间的数值*d或(0,5]之间的数值*lae！";
    return accepted;
}

bool TCaParamValidCheck::CheckLengthOrDiameterMultiple(std::string& Value, std::string& Message)
{
    bool accepted = false;
    // Stricter than the bend length: a plain 0 is refused and a multiple starts at 6, so "6*d"
    // passes and "5*d" does not.
    if (const std::size_t star = Value.find('*'); star == std::string::npos) {
        double value = 0;
        accepted = kvld::TryStrToFloat(Value, value) && value > 0 && value <= 2000;
    } else {
        double n = 0;
        accepted = kvld::TryStrToFloat(Value.substr(0, star), n) && n >= 6 && n <= 200
                   && kvld::LowerCase(Value.substr(star + 1)) == "d";
    }
    if (!accepted)
        Message = "请输入(0,2000]之间的数值或[6,200]之间的数值*d！";
    return accepted;
}

// Accepts a count that may end in the side A or B. Empty text passes, and "0" alone is refused,
// but "0A" is allowed because a count with a side starts at 0. The side has to be the last
// character after a whole number, so "A" and "12AB" fail.
bool TCaParamValidCheck::CheckCountWithSide(std::string_view Text) const
{
    if (Text.empty())
        return true;
    if (Text == "0")
        return false;
    for (const char side : {'A', 'B'}) {
        const std::size_t at = Text.find(side);
        if (at != std::string_view::npos && at + 1 == Text.size())
            return IntegerIn(Text.substr(0, at), 0, 500);
    }
    return IntegerIn(Text, 1, 500);
}

bool TCaParamValidCheck::CheckRange(std::string& Text, bool LowOpen, double Low, double High, bool HighOpen,
                                    bool Integer, std::string& Message)
{
    Message.clear();
    double value = 0;
    bool parsed = false;
    if (Integer) {
        std::int32_t n = 0;
        parsed = kvld::TryStrToInt(Text, n);
        value = n;
    } else {
        parsed = kvld::TryStrToFloat(Text, value);
    }
    // Real numbers get a tolerance of 0.0001, which widens a closed bound and narrows an open one:
    // 200000.00005 still passes a closed upper bound of 200000, while 0.00005 fails an open lower
    // bound of 0. Whole numbers are compared exactly.
    const double tolerance = Integer ? 0 : 0.0001;
    const bool aboveLow = LowOpen ? value - Low > tolerance : value - Low >= -tolerance;
    const bool belowHigh = HighOpen ? High - value > tolerance : High - value >= -tolerance;
    if (parsed && aboveLow && belowHigh) {
        // Only an accepted value is rewritten; a refused one stays as entered.
        Text = Integer ? kvld::IntToStr(static_cast<long long>(value)) : kvld::FloatToStr(value);
        return true;
    }
    // The brackets follow the same flags as the comparison, so the message shows whether each
    // bound is included.
    Message = "请输入" + std::string(LowOpen ? "(" : "[") + kvld::FloatToStr(Low) + "," + kvld::FloatToStr(High)
              + (HighOpen ? ")" : "]") + "之间的" + (Integer ? "整数" : "实数");
    return false;
}

// ---- Formulas and conditions -----------------------------------------------------------------

bool TCaParamValidCheck::CheckFormula(std::string_view Name, std::string_view Text, std::string& Message)
{
    // The codes are looked up in capitals, so the text is converted once for all terms.
    const std::string text = AsciiUpperCase(Text);
    const bool hasMin = text.find("_MIN(") != std::string::npos;
    if (!hasMin && text.find("_MAX(") == std::string::npos)
        return CheckFormulaTerm(Name, text, Message);
    const std::string_view function = hasMin ? "_MIN(" : "_MAX(";
    const std::string rest = text.substr(text.find(function) + function.size());
    if (rest.empty() || rest.back() != ')') {
        Message = FormulaMessage(Name);
        return false;
    }
    std::string term;
    // The added comma closes the last term: "_MAX(10*d,500)" yields "10*D" and "500", each checked
    // separately. A space ends a term just as a comma does, and empty terms are skipped.
    for (const char c : rest.substr(0, rest.size() - 1) + ",") {
        if (c != ',' && c != ' ') {
            term += c;
            continue;
        }
        if (!term.empty() && !CheckFormulaTerm(Name, term, Message))
            return false;
        term.clear();
    }
    return true;
}

// Tests whether a term can be calculated by putting "(1)" in place of each permitted code and
// evaluating the rest: "10*D+BHC" becomes "10*(1)+(1)". The result itself is not used. A code that
// the setting does not permit stays in the text as letters.
bool TCaParamValidCheck::CheckFormulaTerm(std::string_view Name, std::string Term, std::string& Message) const
{
    const bool hoop = Name == "箍筋加密长度";
    ReplaceAll(Term, "D", "(1)");
    if (hoop)
        for (const char* code : {"LABE", "LAB", "LAE", "LA"})
            ReplaceAll(Term, code, "(1)");
    // These have to go before the short hoop codes below, or "HC" would break up "BHC" and "L"
    // would break up "LL".
    for (const char* code : {"LLE", "LL", "BHC"})
        ReplaceAll(Term, code, "(1)");
    if (hoop) {
        for (const char* code : {"HC", "HA", "HB", "LN", "L", "H"})
            ReplaceAll(Term, code, "(1)");
    } else if (Name == "构造柱箍筋加密长度") {
        ReplaceAll(Term, "CG", "(1)");
    }
    double value = 0;
    if (Term.find('#') == std::string::npos && kvld::SharedNumericCalcObj().Calculate(nullptr, Term, value) == 0)
        return true;
    Message = FormulaMessage(Name);
    return false;
}

bool TCaParamValidCheck::CheckJbExpression(std::string& Text, std::string& Message)
{
    // The caller gets the text back in lower case, also when it is refused.
    Text = kvld::LowerCase(Text);
    if (Text.rfind("jb", 0) != 0) {
        Message = "表达式中必须含有[jb]变量";
        return false;
    }
    // The comparison stands right after "jb".
    std::size_t length = 0;
    // Two characters are taken only for ">=" and "<=", otherwise one. "jb>=3" leaves "3", while
    // "jb==3" leaves "=3", which is no number and is refused below.
    if (Text.size() > 2 && (Text[2] == '>' || Text[2] == '<' || Text[2] == '='))
        length = (Text[2] != '=' && Text.size() > 3 && Text[3] == '=') ? 2 : 1;
    if (length == 0) {
        Message = "输入的表达式不合法";
        return false;
    }
    // The bounds 1 and 6 are included, and fractions such as 2.5 pass as well.
    if (NumberIn(std::string_view(Text).substr(2 + length), 1, 6))
        return true;
    Message = "请输入数值，范围为[1-6]";
    return false;
}

TCaParamValidCheck& GetParamValidCheck()
{
    // Created at the first call and then shared by all callers. Its members keep the context of
    // the last check, so two checks must not run at the same time.
    static TCaParamValidCheck check;
    return check;
}
