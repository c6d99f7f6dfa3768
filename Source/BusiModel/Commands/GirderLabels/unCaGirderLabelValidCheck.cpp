/*
 * Checks the text typed into a girder label field and rewrites it in place to the form that is
 * stored. Both entry points first record the component's category and subclass, which the later
 * steel and limb checks read from the shared instance, so one check must end before the next
 * begins. Bar text is normalised and handed to the common steel notation check under the name of a
 * bar kind; limbs, widths, anchors and dense lengths are tested here by pattern and range. The
 * result alone tells acceptance, as some checks leave a caption in Message even when they accept.
 */
#include "BusiModel/Commands/GirderLabels/unCaGirderLabelValidCheck.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Project/unCaParamValidCheck.h"
#include "BusiModel/Statistics/kvldRegexMatch.h"
#include "BusiModel/Statistics/unCaIndicatorConst.h"
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"
#include "BusiModel/Steel/unCaSteelParamConst.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// A bar group: count, grade ("A" to "E", "BF", "CF", "EF"), diameter.
#define KVLD_BARS R"(\d+([A-E]|([BCE]F))\d+(\.\d+)?)"
#define KVLD_CUT R"((\(\-\d+\)))"
// One entry of a row list: a count, a reduction, both as in 4(-1), or nothing at all.
#define KVLD_ROW R"(((\d+|\(\-\d+\)|(\d+(\(\-\d+\))))?))"

// The in-situ bottom-bar layouts, tried in this order: groups followed by a
// reduction or by a row list after blanks; "/" sections of one or two
// groups, each with its reduction; "/" sections of up to three groups.
const std::array<kvld::TRegexMatch, 3>& InSituLayouts()
{
    // 4C20+2C22 4/2 fits the first layout, 2C20(-1)/4C20 only the second and 2C20/2C20+2C22+2C25
    // only the third. In the second, the first section may hold three groups, the later ones two.
    // Grades match in capitals only.
    static const std::array<kvld::TRegexMatch, 3> layouts{
        kvld::TRegexMatch("^" KVLD_BARS "(\\+" KVLD_BARS ")*(" KVLD_CUT "?|([ ]+" KVLD_ROW "(\\/" KVLD_ROW
                          "){1,5}){0,1})$"),
        kvld::TRegexMatch("^" KVLD_BARS KVLD_CUT "?(\\+" KVLD_BARS KVLD_CUT "?){0,2}(\\/" KVLD_BARS KVLD_CUT
                          "?(\\+" KVLD_BARS KVLD_CUT "?)?){0,5}$"),
        kvld::TRegexMatch("^" KVLD_BARS "(\\+" KVLD_BARS "){0,2}(\\/" KVLD_BARS "(\\+" KVLD_BARS "){0,2}){0,5}$")};
    return layouts;
}

#undef KVLD_BARS
#undef KVLD_CUT
#undef KVLD_ROW

constexpr std::string_view kLayoutMessage =
    "钢筋信息格式输入有误，正确格式如4C20、2C20+2C22、4C20+2C22 4/2、4C22(-1)、4C22 3/(-1)等\r"
    "(表达式中“/”连接符≤5个，用“/”隔开的每段表达式中“+”连接符≤2个)";

// A hoop or tie without limb count: "A10@100/200" or "4C10".
const kvld::TRegexMatch& HoopWithoutLimbs()
{
    static const kvld::TRegexMatch pattern(
        R"(^((\d+([A-E]|([BCE]F))\d+(\.\d+)?)|(([A-E]|([BCE]F))\d+(\.\d+)?@\d+(\/\d+)?))$)");
    return pattern;
}

// The bar fields; the side, tie, hoop, additional hoop and hanging bars are
// checked as the kind their caption names.
constexpr std::array<std::string_view, 10> kBarFields{"TopSteel",  "LeftBearingSteel", "ErectionSteel",
                                                      "RightBearingSteel", "DownSteel", "SideSteel",
                                                      "StretchSteel", "HoopSteel", "AdditionalHoopSteel",
                                                      "HangingSteel"};

// The field's code as the table spells it; empty for no bar field.
std::string_view FindBarField(std::string_view Code)
{
    for (std::string_view field : kBarFields)
        if (kvld::SameText(field, Code))
            return field;
    return {};
}

// Fields whose whole text is checked as through bars. ErectionSteel is not among them because its
// text may join through and erection bars.
bool IsThroughBarField(std::string_view Code)
{
    for (std::string_view through : {"TopSteel", "LeftBearingSteel", "RightBearingSteel", "DownSteel"})
        if (kvld::SameText(through, Code))
            return true;
    return false;
}

// A number in (0, High].
bool PositiveUpTo(std::string_view Text, double High)
{
    double number = 0;
    return kvld::TryStrToFloat(Text, number) && number > 0 && number <= High;
}

// An integer in (0, 2000]: a secondary beam's width.
bool IsBeamWidth(std::string_view Text)
{
    std::int32_t width = 0;
    return kvld::TryStrToInt(Text, width) && width > 0 && width <= 2000;
}

// Widths joined by "/": 250/300.
const kvld::TRegexMatch& WidthList()
{
    static const kvld::TRegexMatch pattern(R"(^\d+(\/\d+)*$)");
    return pattern;
}

// A multiple of the bar diameter, 20*d.
const kvld::TRegexMatch& DiameterMultiple()
{
    static const kvld::TRegexMatch pattern(R"(^\d+(.\d+)?\*d$)");
    return pattern;
}

// L alone or with a number before it, as in 0.2L or 0.2*L; the number's range is left to IsFactor.
const kvld::TRegexMatch& SpanFactor()
{
    static const kvld::TRegexMatch pattern(R"(^(\d+(\.\d+)?)?(\*)?L$)");
    return pattern;
}

// The same form for H. Only the capital letter matches, so the text has to be upper-cased
// beforehand.
const kvld::TRegexMatch& HeightFactor()
{
    static const kvld::TRegexMatch pattern(R"(^(\d+(\.\d+)?)?(\*)?H$)");
    return pattern;
}

// Value matching Pattern, a factor ending in Letter: Letter alone, or a
// number in (0, High] before "*" (inserted when it was left out).
bool IsFactor(std::string& Value, const kvld::TRegexMatch& Pattern, char Letter, double High)
{
    if (!Pattern.Matches(Value))
        return false;
    if (Value.size() == 1 && Value.front() == Letter)
        return true;
    // Built in a copy so that a refused text stays as typed: with High 1, 0.2L is stored as 0.2*L,
    // while 1.5L fails and keeps its form.
    std::string factor = Value;
    if (factor.find('*') == std::string::npos)
        factor.insert(factor.size() - 1, 1, '*');
    if (!PositiveUpTo(std::string_view(factor).substr(0, factor.find('*')), High))
        return false;
    Value = factor;
    return true;
}

void ReplaceAll(std::string& Text, char From, char To)
{
    for (char& c : Text)
        if (c == From)
            c = To;
}

} // namespace

TCaGirderLabelValidCheck& GetGirderLabelValidCheck()
{
    static TCaGirderLabelValidCheck check;
    return check;
}

void TCaGirderLabelValidCheck::SetCheckedComponent(TObject* Component)
{
    // A null or foreign object leaves both texts empty instead of keeping those of the previous
    // component; CheckLimbs then skips its range test.
    auto* component = dynamic_cast<TCaBaseComponent*>(Component);
    FCategory = component ? component->GetCompCategory() : std::string();
    FSubClass = component ? component->GetCompSubClass() : std::string();
}

bool TCaGirderLabelValidCheck::CheckField(std::string_view Field, TObject* Component, std::string& Message,
                                          std::string& Value)
{
    SetCheckedComponent(Component);
    // Normalised before the field is looked at, so Value may change even for a field that has no
    // check and is simply accepted.
    Value = RemoveLeadingZeros(TrimText(Value));
    if (!FindBarField(Field).empty())
        return CheckBarNotation(Field, Value, Message);
    if (kvld::SameText(Field, "SteelLimbs"))
        return CheckLimbs(Value, Message);
    if (kvld::SameText(Field, "BeamWidth"))
        return CheckBeamWidth(Value, Message);
    if (kvld::SameText(Field, "HangingSteelAnchor"))
        return CheckHangingAnchor(Value, Message);
    if (kvld::SameText(Field, "HoopEncryptionLength"))
        return CheckHoopDenseLength(Value, Message);
    return true;
}

bool TCaGirderLabelValidCheck::CheckInSituBars(TObject* Component, std::string& Value, std::string& Message)
{
    SetCheckedComponent(Component);
    const std::string_view trimmed = TrimText(Value);
    // Blank text is accepted, which lets the bars be cleared; Value and Message stay as they came.
    if (trimmed.empty())
        return true;
    // Upper-cased before matching, so 4c20 is tried and stored as 4C20.
    Value = kvld::UpperCase(trimmed);
    bool laidOut = false;
    for (const kvld::TRegexMatch& layout : InSituLayouts())
        laidOut = laidOut || layout.Matches(Value);
    if (!laidOut) {
        Message = std::string(kLayoutMessage);
        return false;
    }
    // A fitting layout settles only the shape; the notation check still has to accept the bars for
    // this category and subclass.
    return ValidateSteelNotation(kvld::SteelAnalysisList(), FCategory, FSubClass, Message, Value, "通长筋");
}

bool TCaGirderLabelValidCheck::CheckSteel(std::string& Value, std::string& Message, std::string_view Kind)
{
    return CheckSteelNotation(kvld::SteelAnalysisList(), FCategory, FSubClass, Message, Value, Kind);
}

bool TCaGirderLabelValidCheck::CheckBarNotation(std::string_view Field, std::string& Value, std::string& Message)
{
    Message.clear();
    if (TrimText(Value).empty())
        return true;
    Value = RemoveLeadingZeros(kvld::UpperCase(Value));
    const bool hoop = kvld::SameText(Field, "HoopSteel");
    // In hoops and ties a typed "-" stands for "@". This must precede the limb test below, whose
    // pattern knows only "@": a10-100 becomes A10@100 and then, as a hoop, A10@100(2).
    if (hoop || kvld::SameText(Field, "StretchSteel"))
        ReplaceAll(Value, '-', '@');
    // A hoop with its own count, such as A10@100/200(4), does not match and keeps it.
    if (hoop && HoopWithoutLimbs().Matches(Value))
        Value += "(2)";
    if (IsThroughBarField(Field))
        return CheckSteel(Value, Message, "通长筋");
    if (kvld::SameText(Field, "ErectionSteel"))
        return CheckErectionSteel(Value, Message);
    // The caption is looked up by the table's spelling, so the case of Field does not matter.
    return CheckSteel(Value, Message, GirderSteelFieldCaption(FindBarField(Field)));
}

// Splits the text by bar kind: 2C20+(2C12) is through bars 2C20 plus erection bars 2C12, (2C12) is
// erection bars alone, and 2C20 is through bars alone. Each part is checked as its own kind and
// the text is put together again from the results.
bool TCaGirderLabelValidCheck::CheckErectionSteel(std::string& Value, std::string& Message)
{
    const std::size_t plus = Value.find("+(");
    // A text that begins with "+(" has no through part and is checked whole.
    if (plus == std::string::npos || plus < 1) {
        if (Value.size() >= 2 && Value.front() == '(') {
            std::string inner = Value.substr(1, Value.size() - 2);
            const bool accepted = CheckSteel(inner, Message, "架立筋");
            Value = "(" + inner + ")";
            return accepted;
        }
        return CheckSteel(Value, Message, "通长筋");
    }
    Message = "面筋，架立筋";
    std::string through = Value.substr(0, plus);
    bool accepted = CheckSteel(through, Message, "通长筋");
    // The last character is left out as the closing bracket: 2C20+(2C12) has 11 characters and
    // plus is 4, so 4 are taken from position 6. The size test keeps the unsigned length from
    // wrapping for a text ending in "+(".
    std::string erection = Value.substr(plus + 2, Value.size() >= plus + 3 ? Value.size() - plus - 3 : 0);
    if (accepted) {
        accepted = CheckSteel(erection, Message, "架立筋");
        if (accepted)
            Message.clear();
    }
    // Put together even after a refusal, since the checks work on the parts by reference and may
    // have rewritten them.
    Value = through + "+(" + erection + ")";
    return accepted;
}

bool TCaGirderLabelValidCheck::CheckLimbs(std::string& Value, std::string& Message)
{
    Message.clear();
    if (TrimText(Value).empty()) {
        Message = "肢数不能为空！";
        return false;
    }
    // The range of 1 to 10 binds only this category or this subclass; elsewhere any text that is
    // not blank passes.
    if (FCategory != "梁" && FSubClass != "基础梁")
        return true;
    std::int32_t limbs = 0;
    if (kvld::TryStrToInt(Value, limbs) && limbs >= 1 && limbs <= 10)
        return true;
    AppendCheckMessage(1, Message);
    return false;
}

void TCaGirderLabelValidCheck::AppendCheckMessage(int Index, std::string& Message)
{
    TCaParamValidCheck::AppendMessage(Index, Message);
}

bool TCaGirderLabelValidCheck::CheckBeamWidth(std::string& Value, std::string& Message)
{
    // The caption goes in first so that a refusal text can follow it; it also stays there on
    // acceptance.
    Message = "次梁宽度";
    if (Value.empty() || IsBeamWidth(Value))
        return true;
    bool accepted = WidthList().Matches(Value);
    // For 250/300 the passes test 250 and 300, then begin is 8, past the size of 7. Taking the
    // smaller of npos and the size gives the last width an end and lets the loop stop.
    for (std::size_t begin = 0; accepted && begin <= Value.size();) {
        const std::size_t slash = std::min(Value.find('/', begin), Value.size());
        accepted = IsBeamWidth(std::string_view(Value).substr(begin, slash - begin));
        begin = slash + 1;
    }
    if (!accepted)
        AppendCheckMessage(6, Message);
    return accepted;
}

bool TCaGirderLabelValidCheck::CheckHangingAnchor(std::string& Value, std::string& Message)
{
    Message = "吊筋锚固";
    if (Value.empty())
        return true;
    double length = 0;
    bool accepted = false;
    // A plain number is a length of up to 2000; other text must be a diameter multiple of up to
    // 200, so 20*D is lower-cased to 20*d and passes.
    if (kvld::TryStrToFloat(Value, length)) {
        accepted = length > 0 && length <= 2000;
    } else {
        Value = kvld::LowerCase(Value);
        // The multiple must be a plain decimal number: 20x5*d fits the
        // layout but says nothing a calculation could use.
        const std::string_view multiple = std::string_view(Value).substr(0, Value.find('*'));
        accepted = DiameterMultiple().Matches(Value) && multiple.find_first_not_of("0123456789.") == std::string_view::npos
            && PositiveUpTo(multiple, 200);
    }
    if (!accepted)
        AppendCheckMessage(5, Message);
    return accepted;
}

bool TCaGirderLabelValidCheck::CheckHoopDenseLength(std::string& Value, std::string& Message)
{
    Message = "箍筋加密长度";
    if (Value.empty() || Value == "0")
        return true;
    std::int32_t length = 0;
    bool accepted = false;
    // An integer is judged by its range alone and never tried as a factor.
    if (kvld::TryStrToInt(Value, length)) {
        accepted = IsLengthValue(Value);
    } else {
        Value = kvld::UpperCase(Value);
        const std::size_t open = Value.find('(');
        const std::size_t comma = Value.find(',');
        const std::size_t close = Value.find(')');
        // Without MAX, both brackets and a comma the text must be a single factor: 1.5h is stored
        // as 1.5*H.
        if (Value.find("MAX") == std::string::npos || open == std::string::npos || comma == std::string::npos
            || close == std::string::npos) {
            accepted = IsHeightFactor(Value) || IsSpanFactor(Value);
        } else if (open < comma && comma < close) {
            std::string first(TrimText(std::string_view(Value).substr(open + 1, comma - open - 1)));
            std::string second(TrimText(std::string_view(Value).substr(comma + 1, close - comma - 1)));
            // The factor tests rewrite a part only when they accept it, so the next test still
            // sees the typed text. max(1.5h,500) thus ends as _MAX(1.5*H,500), and checking that
            // result again gives the same text.
            accepted = (IsHeightFactor(first) || IsSpanFactor(first) || IsLengthValue(first))
                && (IsLengthValue(second) || IsSpanFactor(second) || IsHeightFactor(second));
            if (accepted)
                Value = "_MAX(" + first + "," + second + ")";
        }
    }
    if (!accepted)
        AppendCheckMessage(13, Message);
    return accepted;
}

bool TCaGirderLabelValidCheck::IsLengthValue(std::string_view Value)
{
    std::int32_t length = 0;
    // Zero is allowed here, unlike in the width and anchor checks, so it may stand as one side of
    // a MAX.
    return kvld::TryStrToInt(Value, length) && length >= 0 && length <= 5000;
}

bool TCaGirderLabelValidCheck::IsSpanFactor(std::string& Value)
{
    // At most once L, whereas a height factor may reach 10 times H.
    return IsFactor(Value, SpanFactor(), 'L', 1);
}

bool TCaGirderLabelValidCheck::IsHeightFactor(std::string& Value)
{
    return IsFactor(Value, HeightFactor(), 'H', 10);
}
