/*
 * Keeps a formula together with the value of its last calculation. Calculate hands the formula to
 * one of two shared evaluators, chosen by FHasNameValueList, and stores the result and whether all
 * references were known. SaveToStream and ReadAttributes carry formula, value and flag through
 * XML, while the memento also keeps the evaluator choice. The unknown-field flag belongs to the
 * evaluator and not to the expression, so it has to be read before another calculation runs.
 */
#include "BusiModel/Expression/unCaExpr.h"

#include "BusiModel/Expression/unCaCalcObj.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Library/Text/kvldUtf8.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldProps.h"

namespace {

const kvld::TPropInfo kExprProps[] = {
    kvld::Prop<&TCaExpr::GetHasNameValueList, &TCaExpr::SetHasNameValueList>("HasNameValueList"),
    kvld::Prop<&TCaExpr::GetValue, &TCaExpr::SetValue>("Value"),
    kvld::Prop<&TCaExpr::GetHasErrField>("HasErrField"),
    kvld::Prop<&TCaExpr::GetExpr, &TCaExpr::SetExpr>("Expr"),
};

// The element names under which owners store their expressions.
constexpr std::string_view kExprTags[] = {"EXPR", "SNEP", "LEXPR", "BEXPR", "HEXPR", "ACOEF"};

} // namespace

KVLD_DEFINE_CLASS(TCaExpr, TCaPersistentBaseItem, kvld::NewModelObject<TCaExpr>, kExprProps)
KVLD_DEFINE_CLASS(TCaExprMemenTo, TCaMemenTo, kvld::NewOnHeap<TCaExprMemenTo>, {})

void TCaExpr::SetExpr(std::string_view Value)
{
    if (FExpr != Value)
        FExpr = Value;
}

void TCaExpr::SetValue(const kvld::TVariant& Value)
{
    if (!(FValue == Value))
        FValue = Value;
}

TCaCalcObj& TCaExpr::Evaluator() const
{
    return FHasNameValueList ? kvld::NameValueCalcObj() : kvld::SharedCalcObj();
}

bool TCaExpr::GetHasErrField() const { return Evaluator().UnknownField(); }

int TCaExpr::Calculate(ICaScript* Resolver, std::string_view Unit)
{
    TCaCalcObj& calc = Evaluator();
    // A copy: a resolver may change this formula while it is being evaluated.
    const std::string formula = FExpr.str();
    // The evaluator starts every call at the integer 0; so does the value when
    // the evaluator raises.
    FValue = kvld::TVariant(0);
    // The result goes into a local first, so whatever the evaluator writes before failing never
    // reaches FValue.
    kvld::TVariant value;
    const int code = calc.Calculate(Resolver, formula, value, Unit);
    if (code != 0)
        return code;
    FValue = value;
    // Read directly after the call, because the next calculation on the shared evaluator
    // overwrites the flag.
    FCalculated = !calc.UnknownField();
    return code;
}

void TCaExpr::Assign(TObject* Source)
{
    // The calculated flag and the evaluator choice stay the target's own.
    if (auto* source = dynamic_cast<TCaExpr*>(Source)) {
        SetExpr(source->FExpr.str());
        FValue = source->FValue;
    }
}

void TCaExpr::AssignValueAsExpr(TObject* Source)
{
    if (auto* source = dynamic_cast<TCaExpr*>(Source)) {
        // The value is copied before SetExpr, which is virtual and could otherwise change what is
        // stored below when source and target are the same object.
        const kvld::TVariant value = source->GetValue();
        SetExpr(VariantToText(value));
        FValue = value;
    }
}

bool TCaExpr::ContainsText(std::string_view Text) const { return kvld::Utf8Pos(Text, FExpr.view()) > 0; }

int TCaExpr::SaveToStream(kvld::TStream* Stream)
{
    const std::string name = GetElementName();
    std::string element = "<" + name;
    AppendAttr(element, "EX", FExpr.view());
    AppendAttr(element, "VL", VariantToText(GetValue()));
    AppendAttr(element, "CA", XmlBoolToStr(FCalculated));
    element += '>';
    WriteText(Stream, element);
    WriteText(Stream, "</" + name + ">");
    return 0;
}

void TCaExpr::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    // All three lookups come before the first write, so one that raises leaves the expression
    // unchanged. FExpr is then set directly, so overrides of SetExpr do not run during loading.
    const std::string expr = Attributes.GetValueFromName("EX");
    const std::string value = Attributes.GetValueFromName("VL");
    const std::string calculated = Attributes.GetValueFromName("CA");
    FExpr = expr;
    FValue = TextToVariant(value);
    FCalculated = XmlStrToBool(calculated);
}

int TCaExpr::EndElement(std::string_view Name, int& Action)
{
    // The name is compared without case and not checked against this element's own name; any other
    // name leaves Action untouched.
    for (const auto tag : kExprTags)
        if (kvld::SameText(Name, tag)) {
            Action = saxActionPop;
            break;
        }
    return saxContinue;
}

void TCaExprMemenTo::SaveState(TObject* Object)
{
    if (auto* expr = dynamic_cast<TCaExpr*>(Object)) {
        FExpr = expr->GetExpr();
        FValue = expr->GetValue();
        FCalculated = expr->GetCalculated();
        FHasNameValueList = expr->GetHasNameValueList();
    }
}

void TCaExprMemenTo::RestoreState(TObject* Object)
{
    if (auto* expr = dynamic_cast<TCaExpr*>(Object)) {
        // The formula goes first: if an override of SetExpr alters the value or the flag, the next
        // lines put the saved ones back.
        expr->SetExpr(FExpr);
        expr->FValue = FValue;
        expr->FCalculated = FCalculated;
        expr->SetHasNameValueList(FHasNameValueList);
    }
}
