/*
 * Checks the text typed for a section parameter and either writes back its normal form or fills a
 * message for the user. Both parameter entries take the code from their parameter and meet in
 * ValidateTyped, which splits the text at the first slash and passes each half to ValidateValue.
 * Text is written only after acceptance, so a refused text is still there as typed. Nothing is
 * kept between calls; all results travel through the arguments.
 */
#include "BusiModel/FoundationShapes/unCaShapeParamValidCheck.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaComponentIntf.h"
#include "BusiModel/Components/unCaSteelIntf.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Statistics/unCaIndicatorConst.h"
#include "BusiModel/Steel/unCaCompDigShapeParam.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldContextCore.h"
#include "Platform/Core/kvldNumText.h"

#include <array>

namespace {

// The position is the index AppendMessage takes, so an insertion in the middle shifts the
// constants below.
constexpr std::array<std::string_view, 7> kMessages = {
    "不能为空！",
    "不能包含特殊符号，请重新输入！",
    "请输入整数！",
    "请输入正确的数字！",
    "您输入的字符过长，请重新输入！",
    "请输入(0,200000]之间的数字!",
    "挑梁末端高度不能大于支座端高度，请重新输入!",
};
constexpr std::string_view kWrongInput = "输入有误！";
constexpr std::string_view kFormatMessage = "截面格式仅支持[整数]或[整数/整数]";
constexpr int kEmpty = 0;
constexpr int kSpecialCharacter = 1;
constexpr int kOutOfRange = 5;
constexpr int kCantileverHigherAtEnd = 6;
// The limit itself is accepted. Message 5 spells out the same number, so the two have to change
// together.
constexpr double kMaxSectionValue = 200000;

// The section shape whose slab-edge widths may be 0: the trench, named by its
// class so that the check does not reach up to the shape.
constexpr std::string_view kTrenchClassName = "TCaTrenchAParameterizerShape";

bool IsTrenchOpeningCode(std::string_view Code)
{
    return kvld::SameText(Code, "b1") || kvld::SameText(Code, "b3") || kvld::SameText(Code, "b4");
}

// Text that is no number gives false, so it goes on to ValidateValue and gets its message there.
bool ReadsAsZero(std::string_view Text)
{
    double value = 0;
    return kvld::TryStrToFloat(Text, value) && value == 0;
}

} // namespace

void TCaShapeParamValidCheck::AppendMessage(int Index, std::string& Message)
{
    if (Index >= 0 && Index < static_cast<int>(kMessages.size()))
        Message += kMessages[static_cast<std::size_t>(Index)];
    else
        Message = kWrongInput;
}

bool TCaShapeParamValidCheck::AllowsTwoValues(std::string_view Code, TCaBaseComponent* Component) const
{
    auto* component = dynamic_cast<ICaComponent*>(Component);
    if (!component)
        return false;
    const std::string subClass = Component->GetCompSubClass();
    // A multi-polygon master fails this test even for "h" and can then pass only as a "基础梁", for
    // which the code does not matter.
    if (!component->GetIsMultiPolygonMaster() && kvld::SameText(Code, "h") && Component->GetCompCategory() == "梁"
        && (subClass == "框架梁" || subClass == "屋面框架梁" || subClass == "非框架梁"))
        return true;
    return subClass == "基础梁";
}

bool TCaShapeParamValidCheck::ValidateValue(std::string_view Code, TCaBaseComponent*, std::string& Message,
                                            std::string& Text) const
{
    Message.clear();
    if (Text.find('/') != std::string::npos) {
        Message = kFormatMessage;
        return false;
    }
    // For "600/" the second half arrives here empty and gives the code followed by message 0.
    if (TrimText(Text).empty()) {
        Message = Code;
        AppendMessage(kEmpty, Message);
        return false;
    }
    const std::string stripped(TrimText(RemoveLeadingZeros(Text)));
    double value = 0;
    // The negated range also refuses NaN, for which both comparisons are false. Text that is no
    // number shares the range message.
    if (!kvld::TryStrToFloat(stripped, value) || !(value > 0 && value <= kMaxSectionValue)) {
        AppendMessage(kOutOfRange, Message);
        return false;
    }
    Text = stripped;
    return true;
}

bool TCaShapeParamValidCheck::ValidateShapeParam(TCaParameterizeShapeParam* Param, TCaBaseComponent* Component,
                                                 std::string& Message, std::string& Text) const
{
    if (!Param)
        return false;
    const TObject* shape = Param->GetOwnerShape();
    // An ancestor of that name counts too, so classes derived from the trench keep the rule.
    const bool trench = shape && shape->ClassInfo().InheritsFrom(kTrenchClassName);
    return ValidateTyped(Param->GetCode(), trench && IsTrenchOpeningCode(Param->GetCode()), Component, Message, Text);
}

bool TCaShapeParamValidCheck::ValidateDigShapeParam(TCaCompDigShapeParam* Param, TCaBaseComponent* Component,
                                                    std::string& Message, std::string& Text) const
{
    if (!Param)
        return false;
    return ValidateTyped(Param->GetCode(), false, Component, Message, Text);
}

bool TCaShapeParamValidCheck::ValidateTyped(std::string_view Code, bool TrenchOpening, TCaBaseComponent* Component,
                                            std::string& Message, std::string& Text) const
{
    Message.clear();
    const std::size_t slash = Text.find('/');
    // Without a component nothing can tell whether two values are allowed, so "600/400" goes on
    // whole and ValidateValue refuses it for its slash.
    if (slash == std::string::npos || !Component) {
        // Has to come before ValidateValue, whose lower bound excludes 0.
        if (TrenchOpening && ReadsAsZero(Text))
            return true;
        return ValidateValue(Code, Component, Message, Text);
    }
    if (!AllowsTwoValues(Code, Component)) {
        Message = Code;
        AppendMessage(kSpecialCharacter, Message);
        return false;
    }
    std::string first = Text.substr(0, slash);
    if (!ValidateValue(Code, Component, Message, first))
        return false;
    // Takes everything after the first slash, so "600/400/300" leaves "400/300", which
    // ValidateValue refuses.
    std::string second = Text.substr(slash + 1);
    if (!ValidateValue(Code, Component, Message, second))
        return false;
    // A cantilever span must not be higher at its free end than at its support.
    if (auto* steel = dynamic_cast<ICaSteel*>(Component)) {
        // Not null here: AllowsTwoValues returned true only after the same cast had succeeded.
        auto* component = dynamic_cast<ICaComponent*>(Component);
        // Spans are numbered from 1, so polygon id 0 asks for span "1".
        const std::string span = kvld::IntToStr(static_cast<long long>(component->GetPolygonID()) + 1);
        const int kind = steel->GetSpanSupportKind(span);
        // The first number is the height at the support, the second the one at the free end:
        // 400/600 is refused, 600/400 and 500/500 pass.
        if ((kind == 1 || kind == 2) && kvld::StrToFloatDef(first, 0) < kvld::StrToFloatDef(second, 0)) {
            AppendMessage(kCantileverHigherAtEnd, Message);
            return false;
        }
    }
    Text = first + "/" + second;
    return true;
}

namespace kvld {

void StartShapeParamValidCheck(TContextCore& Context) { Context.AddPart<TCaShapeParamValidCheck>(); }

// Looks up the part that StartShapeParamValidCheck adds, so that call belongs before the first
// check in a context.
TCaShapeParamValidCheck& ShapeParamValidCheck() { return ContextCore().Part<TCaShapeParamValidCheck>(); }

} // namespace kvld
