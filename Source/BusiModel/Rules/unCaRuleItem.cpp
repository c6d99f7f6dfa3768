/*
 * Keeps one line of a rule list, with its descriptive texts, its flags and an expression whose
 * value becomes the deduction result. Setting the expression runs Calculate, which passes the text
 * to an evaluator shared by all items and installed through SetRuleLineEvaluator. SaveToStream and
 * StartElement carry the item as the attributes of a single element; loading takes the stored
 * result as it is and evaluates nothing. FCalculated links these paths: it tells Calculate whether
 * the current expression still needs evaluating.
 */
#include "BusiModel/Rules/unCaRuleItem.h"

#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Rules/kvldRulesState.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

#include <cmath>

namespace {

// Takes the place of a number in the expression value after a failure, so code that reads results
// as numbers must expect this text.
constexpr const char* kErrorText = "错误";

const kvld::TPropInfo kRuleItemProps[] = {
    kvld::Prop<&TCaRuleItem::GetIDPathText, &TCaRuleItem::SetIDPathText>("IDPath"),
    kvld::Prop<&TCaRuleItem::GetCompName, &TCaRuleItem::SetCompName>("CompName"),
    kvld::Prop<&TCaRuleItem::GetSubClass, &TCaRuleItem::SetSubClass>("SubClass"),
    kvld::Prop<&TCaRuleItem::GetLocation, &TCaRuleItem::SetLocation>("Location"),
    kvld::Prop<&TCaRuleItem::GetDeductionResult, &TCaRuleItem::SetDeductionResult>("DeductionResult"),
    kvld::Prop<&TCaRuleItem::GetResultType, &TCaRuleItem::SetResultType>("ResultType"),
    kvld::Prop<&TCaRuleItem::GetUnits, &TCaRuleItem::SetUnits>("Units"),
    kvld::Prop<&TCaRuleItem::GetIsSelected, &TCaRuleItem::SetIsSelected>("IsSelected"),
    kvld::Prop<&TCaRuleItem::GetNotes, &TCaRuleItem::SetNotes>("Notes"),
    kvld::Prop<&TCaRuleItem::GetIsCustom, &TCaRuleItem::SetIsCustom>("IsCustom"),
    kvld::Prop<&TCaRuleItem::GetInCalc>("InCalc"),
    kvld::Prop<&TCaRuleItem::GetParamExpr, &TCaRuleItem::SetParamExpr>("ParamExpr"),
    kvld::Prop<&TCaRuleItem::GetIsOther, &TCaRuleItem::SetIsOther>("IsOther"),
};

// Clears the flag on every way out.
class TInCalc {
public:
    explicit TInCalc(bool& Flag) : FFlag(Flag) { FFlag = true; }
    ~TInCalc() { FFlag = false; }
    TInCalc(const TInCalc&) = delete;
    TInCalc& operator=(const TInCalc&) = delete;

private:
    bool& FFlag;
};

} // namespace

KVLD_DEFINE_CLASS(TCaRuleItem, TCaPersistentBaseItem, kvld::NewModelObject<TCaRuleItem>, kRuleItemProps)

void TCaRuleItem::SetParamExpr(std::string_view Text)
{
    // Setting the same text again does nothing, so a result that was loaded or set by hand
    // survives it.
    if (Text == FExpr)
        return;
    FExpr = Text;
    // Without this Calculate would return at once and the value of the old expression would be
    // taken for the new one.
    FCalculated = false;
    Calculate();
    // Calculate leaves the result at 0, so the value is copied here: an evaluator answer of 5
    // gives the text 5, a failure the error text.
    FDeductionResult = FExprValue;
}

// The returned code is the evaluator's and does not cover every failure. An unknown field can come
// with code 0 and sets FErrorCode to 1; a value that is not finite returns 0 and sets it to 2.
// Callers that need the outcome must look at FErrorCode.
int TCaRuleItem::Calculate()
{
    FErrorCode = 0;
    FErrorPlace.clear();
    if (FCalculated)
        return 0;
    // Set after the early return above, so the flag is up only while an evaluation really runs.
    const TInCalc inCalc(FInCalc);
    FDeductionResult = "0";
    double value = 0;
    bool unknownField = false;
    int code = 1;
    try {
        const auto& evaluate = kvld::RulesState().FRuleLineEvaluator;
        // A missing evaluator counts as a failed evaluation, the same as one that raises a
        // standard exception.
        code = evaluate ? evaluate(FExpr, value, unknownField) : 1;
    } catch (const std::exception&) {
        code = 1;
    }
    // FCalculated stays false on this path, so a later call tries again, for instance once an
    // evaluator has been installed.
    if (code != 0 || unknownField) {
        FErrorCode = 1;
    } else {
        FCalculated = true;
        if (!std::isfinite(value))
            FErrorCode = 2;
        else
            FExprValue = kvld::FloatToStr(value);
    }
    if (FErrorCode != 0) {
        FErrorPlace = "ParamExpr";
        FExprValue = kErrorText;
    }
    return code;
}

// A null source, one of another class or the item itself changes nothing. Result and expression
// value are taken over as texts, without a new evaluation.
void TCaRuleItem::Assign(TObject* Source)
{
    const auto* source = dynamic_cast<const TCaRuleItem*>(Source);
    if (!source || source == this)
        return;
    FIDPath = source->FIDPath;
    FCompName = source->FCompName;
    FSubClass = source->FSubClass;
    FLocation = source->FLocation;
    FDeductionResult = source->FDeductionResult;
    FResultType = source->FResultType;
    FUnits = source->FUnits;
    FIsSelected = source->FIsSelected;
    FIsCustom = source->FIsCustom;
    FDCIDPath = source->FDCIDPath;
    FExpr = source->FExpr;
    FExprValue = source->FExprValue;
}

int TCaRuleItem::SaveToStream(kvld::TStream* Stream)
{
    // StartElement looks for these attribute names in the same spelling, SUBClS and FParamExpr
    // included. A name changed on one side only would make the field load as its default.
    std::string text = "<RuleItem";
    AppendAttr(text, "IDPATH", FIDPath);
    AppendAttr(text, "COMPNAME", FCompName);
    AppendAttr(text, "SUBClS", FSubClass);
    AppendAttr(text, "LOCATION", FLocation);
    AppendAttr(text, "UNITS", FUnits);
    AppendAttr(text, "ResultType", FResultType);
    AppendAttr(text, "Value", FDeductionResult);
    AppendAttr(text, "IsSelected", XmlBoolToStr(FIsSelected));
    AppendAttr(text, "IsCustom", XmlBoolToStr(FIsCustom));
    AppendAttr(text, "FParamExpr", FExpr);
    AppendAttr(text, "DCIDPath", FDCIDPath);
    text += "></RuleItem>";
    WriteText(Stream, text);
    return 0;
}

int TCaRuleItem::StartElement(std::string_view, const TCaSAXAttributes& Attributes, TObject*&)
{
    auto read = [&Attributes](std::string_view Name, std::string_view Default) {
        std::string value;
        return Attributes.TryGetValue(Name, value) ? value : std::string(Default);
    };
    FIDPath = read("IDPATH", "");
    FCompName = read("COMPNAME", "");
    FSubClass = read("SUBClS", "");
    FLocation = read("LOCATION", "");
    FUnits = read("UNITS", "");
    FResultType = read("ResultType", "");
    // A missing result reads as 0, the same text Calculate starts from.
    FDeductionResult = read("Value", "0");
    std::string flag;
    // The two flags have opposite defaults: an item without either attribute loads as selected and
    // not custom.
    FIsSelected = !Attributes.TryGetValue("IsSelected", flag) || XmlStrToBool(flag);
    FIsCustom = Attributes.TryGetValue("IsCustom", flag) && XmlStrToBool(flag);
    // Stored directly, because SetParamExpr would evaluate the expression and overwrite the result
    // just read.
    FExpr = read("FParamExpr", "");
    FDCIDPath = read("DCIDPath", "");
    // The expression value is not part of the element, so the next Calculate has to work it out
    // again.
    FCalculated = false;
    return saxContinue;
}

int TCaRuleItem::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "RuleItem"))
        Action = saxActionPop;
    return saxContinue;
}

// Rounding comes before the conversion so that the binary residue of a sum such as 0.1 + 0.2 does
// not show in the text.
std::string TCaRuleItem::FormatRuleNumber(double X) { return kvld::FloatToStr(RoundToDigit(X, -8)); }

namespace kvld {

// A new evaluator does not touch items already calculated; they keep their values until their
// expression changes or they are loaded again.
void SetRuleLineEvaluator(TRuleLineEvaluator Evaluator) { RulesState().FRuleLineEvaluator = std::move(Evaluator); }

} // namespace kvld
