/*
 * Calculates, displays, copies and stores formula parameters that refer to each other by code, and
 * the named conditions beside them. The list ties the parameters together: CalculateAll sorts
 * them, each one calculates with the list as scope, and GetVarValue hands out the values of those
 * already done. Display runs the other way, from one parameter through the translator to
 * TranslateVar and on to the next parameter's GetDisplayText. Flags on the parameter and the list
 * steer that recursion, so they must be set before a translation starts.
 */
#include "BusiModel/Params/unCaInputCompParam.h"

#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Params/kvldCatalogLists.h"
#include "BusiModel/Params/kvldParamExprForms.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Library/Text/kvldTextFunc.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

#include <functional>

namespace {

// Property names are separate from the XML attribute names: IsSumField is stored as SF and
// IsBranchCond as BC.
const kvld::TPropInfo kInputParamCondProps[] = {
    kvld::Prop<&TCaInputParamCond::GetValue, &TCaInputParamCond::SetValue>("Value"),
    kvld::Prop<&TCaInputParamCond::GetUnits, &TCaInputParamCond::SetUnits>("Units"),
    kvld::Prop<&TCaInputParamCond::GetIsSumField, &TCaInputParamCond::SetIsSumField>("IsSumField"),
    kvld::Prop<&TCaInputParamCond::GetIsBranchCond, &TCaInputParamCond::SetIsBranchCond>("IsBranchCond"),
};

TCaInputCompParam* NewInputParam() { return kvld::NewObject<TCaInputCompParam>(); }

} // namespace

KVLD_DEFINE_CLASS(TCaInputCompParam, TCaPersistentBaseItem, kvld::NewModelObject<TCaInputCompParam>, {})
KVLD_DEFINE_CLASS(TCaInputCompParamList, TCaBaseItemNotify, kvld::NewModelObject<TCaInputCompParamList>, {})
KVLD_DEFINE_CLASS(TCaInputParamCond, TCaBaseItemNotify, kvld::NewModelObject<TCaInputParamCond>, kInputParamCondProps)

// ---- TCaInputCompParam --------------------------------------------------------------

TCaInputCompParam::TCaInputCompParam()
{
    FExpr.SetOwner(this);
    FTransMaker.SetOwnerObject(this);
    // Agrees with the initial display type 0, for which SetDispType would also switch expansion
    // on.
    FTransMaker.SetExpand(true);
}

// The translator's setting is derived from the type, so a new type has to come through here, as it
// does in Assign and ReadAttributes.
void TCaInputCompParam::SetDispType(int Value)
{
    FDispType = Value;
    FTransMaker.SetExpand(Value != 1);
}

void TCaInputCompParam::GetDisplayText(std::string& Text)
{
    Text.clear();
    auto* list = dynamic_cast<TCaInputCompParamList*>(GetOwner());
    // Suppose A is "[B]*2" with type 2 and B has type 0. Showing A sets the list's flag, so B
    // appears as its formula; asked on its own, B shows its value. Type 1 shows the value in both
    // cases.
    const bool showFormula = FDispType == 2 || (FDispType == 0 && list && list->InTranslation());
    if (!showFormula) {
        double value = 0;
        // The digit -4 keeps four decimals, so 2.34567 becomes 2.3457. A value that is no number
        // leaves the text cleared above.
        if (kvld::TryStrToFloat(GetValue().AsString(), value))
            Text = kvld::FloatToStr(RoundToDigit(value, -4));
        return;
    }
    // Has to come before the guards below. With A as "[B]+1" and B as "[A]*2", both of type 2,
    // showing A enters B, which meets A again and gets "[A]" instead of recursing without end.
    if (FTranslating) {
        Text = "[" + GetCode() + "]"; // a formula that reaches itself again
        return;
    }
    // Without a list nobody can resolve the references, so the formula appears as written.
    if (!list) {
        Text = GetExprText();
        return;
    }
    const kvld::TTranslationGuard own(FTranslating);
    // TranslateExpr leads back to other parameters through the list, and those of type 0 read this
    // flag to choose their formula.
    const kvld::TTranslationGuard nested(list->TranslationFlag());
    FTransMaker.TranslateExpr(list, GetExprText(), Text, !FIDV, {});
}

// Does not calculate the referenced parameters first; CalculateAll provides that order.
int TCaInputCompParam::CalculateParam()
{
    auto* list = dynamic_cast<TCaInputCompParamList*>(GetOwner());
    return list ? FExpr.Calculate(list, {}) : 0;
}

void TCaInputCompParam::Assign(TObject* Source)
{
    TCaPersistentBaseItem::Assign(Source);
    auto* source = dynamic_cast<TCaInputCompParam*>(Source);
    if (!source || source == this)
        return;
    FCode = source->FCode.view();
    FExpr.Assign(&source->FExpr);
    FIDV = source->FIDV;
    // Goes through the setter so that the translator follows the copied type.
    SetDispType(source->FDispType);
}

bool TCaInputCompParam::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaInputCompParam*>(Other);
    return other && TCaPersistentBaseItem::Equals(Other) && FIDV == other->FIDV && FDispType == other->FDispType &&
           GetExprText() == other->GetExprText();
}

int TCaInputCompParam::SaveToStream(kvld::TStream* Stream)
{
    std::string element = "<" + GetElementName();
    AppendAttr(element, "CD", GetCode());
    AppendAttr(element, "IDV", XmlBoolToStr(FIDV));
    AppendAttr(element, "DET", std::to_string(FDispType));
    // The start tag stays open because the formula follows as a child element, which CreateChild
    // takes up again on reading.
    WriteText(Stream, element + ">");
    WriteChild(Stream, &FExpr, "EXPR");
    WriteText(Stream, "</" + GetElementName() + ">");
    return 0;
}

// A missing attribute resets its field to an empty code, False or type 0, so nothing from an
// earlier state survives. A DET text that is no integer also gives 0.
void TCaInputCompParam::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    std::string value;
    FCode = Attributes.TryGetValue("CD", value) ? value : std::string();
    FIDV = Attributes.TryGetValue("IDV", value) && XmlStrToBool(value);
    SetDispType(Attributes.TryGetValue("DET", value) ? kvld::StrToIntDef(value, 0) : 0);
}

void TCaInputCompParam::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code,
                                    TObject*& Child)
{
    if (!kvld::SameText(Name, "EXPR")) {
        Code = -1;
        return;
    }
    TObject* none = nullptr;
    FExpr.StartElement({}, Attributes, none);
    // The child is a member of this parameter, not a new object, so the reader fills it in place
    // and must not take ownership.
    Child = &FExpr;
}

// ---- TCaInputCompParamList ----------------------------------------------------------

TCaInputCompParam* TCaInputCompParamList::FindParamByCode(std::string_view Code) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaInputCompParam* param = EntryAt(i); param->GetCode() == Code)
            return param;
    return nullptr;
}

int TCaInputCompParamList::IndexOfCode(std::string_view Code) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (kvld::SameText(EntryAt(i)->GetCode(), Code))
            return i;
    return -1;
}

// Depth-first: a parameter is written only after those it refers to. For entries A "[B]+1", B
// "[C]*2" and C "3", the visit goes 0, 1, 2 and Order becomes 2, 1, 0.
void TCaInputCompParamList::ComputeCalcOrder(std::vector<int>& Order) const
{
    const int count = GetCount();
    // Order may be longer than the list; the surplus elements are left untouched.
    if (static_cast<int>(Order.size()) < count)
        throw kvld::Exception("无法排序,动态数组分配空间不足!");
    std::vector<int> state(static_cast<std::size_t>(count), 0);
    int filled = 0;
    const std::function<void(int)> visit = [&](int I) {
        // Stops at finished parameters and at those still being visited. If A and B refer to each
        // other, visiting A writes B and then A, so each index still appears exactly once.
        if (state[static_cast<std::size_t>(I)] != 0)
            return;
        state[static_cast<std::size_t>(I)] = 1;
        std::vector<std::string> names;
        ExtractBracketFields(EntryAt(I)->GetExprText(), names);
        // A name that is no code in this list has no influence on the order.
        for (const std::string& name : names)
            if (const int index = IndexOfCode(name); index >= 0)
                visit(index);
        Order[static_cast<std::size_t>(filled++)] = I;
        state[static_cast<std::size_t>(I)] = 2;
    };
    for (int i = 0; i < count; ++i)
        visit(i);
}

int TCaInputCompParamList::CalculateAll()
{
    // Sized to the entry count, as ComputeCalcOrder demands.
    std::vector<int> order(static_cast<std::size_t>(GetCount()));
    ComputeCalcOrder(order);
    try {
        for (const int index : order)
            EntryAt(index)->CalculateParam();
    } catch (const std::exception&) {
        // A formula that cannot be evaluated ends the evaluation; the caller goes on.
    }
    return 0;
}

// Parameters carry no unit, so it comes back empty. The result is False for an unknown code and
// for a value that is no number; the owner is not asked.
bool TCaInputCompParamList::GetVarValue(std::string_view Name, double& Value, std::string& Unit)
{
    Unit.clear();
    const TCaInputCompParam* param = FindParamByCode(Name);
    return param && kvld::TryStrToFloat(param->GetValue().AsString(), Value);
}

// Asks only the list's owner, never the parameters; without an owner that is a scope the answer is
// False.
bool TCaInputCompParamList::GetRuleText(std::string_view Name, std::string& Text)
{
    auto* owner = dynamic_cast<ICaScript*>(GetOwner());
    return owner && owner->GetRuleText(Name, Text);
}

ICaScript* TCaInputCompParamList::GetNamespaceObject(std::string_view Name)
{
    auto* owner = dynamic_cast<ICaScript*>(GetOwner());
    return owner ? owner->GetNamespaceObject(Name) : nullptr;
}

void TCaInputCompParamList::TranslateVar(std::string_view Name, std::uint8_t Kind, std::string& Text, std::string&,
                                         bool, std::string_view, bool)
{
    // The remaining arguments are ignored, because the parameter's own display type decides what
    // appears.
    if (Kind != 3) {
        Text = Name;
        return;
    }
    if (TCaInputCompParam* param = FindParamByCode(Name))
        param->GetDisplayText(Text);
    else
        Text = "[" + std::string(Name) + "]";
}

void TCaInputCompParamList::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaInputCompParamList*>(Source);
    if (source && source != this)
        CopyEntriesFrom(*source, this, NewInputParam);
}

bool TCaInputCompParamList::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaInputCompParamList*>(Other);
    return other && TCaBaseItemNotify::Equals(Other) && kvld::EntriesEqual(*this, *other);
}

int TCaInputCompParamList::SaveToStream(kvld::TStream* Stream)
{ return kvld::SaveEntryElement(*this, Stream, "ICP"); }

int TCaInputCompParamList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    // An empty name makes no entry.
    if (Name.empty())
        return saxContinue;
    if (!kvld::SameText(Name, "ICP"))
        return -1;
    // The list passes itself along, since a parameter needs it as owner to calculate and to
    // translate its formula.
    Child = kvld::ReadNewEntry(*this, this, Attributes, NewInputParam);
    return saxContinue;
}

int TCaInputCompParamList::EndElement(std::string_view Name, int& Action)
{
    // Both the fixed name and the list's current element name are passed, as the latter can
    // differ.
    kvld::PopAtListEnd(Name, "ICPLIST", GetElementName(), Action);
    return saxContinue;
}

// ---- TCaInputParamCond ----------------------------------------------------------------

void TCaInputParamCond::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaInputParamCond*>(Source);
    if (!source || source == this)
        return;
    SetName(source->GetName());
    FValue = source->FValue.view();
    FUnits = source->FUnits.view();
}

// Compares the same three texts that Assign copies, so a condition equals its source right after
// the copy.
bool TCaInputParamCond::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaInputParamCond*>(Other);
    return other && GetName() == other->GetName() && FValue.view() == other->FValue.view() &&
           FUnits.view() == other->FUnits.view();
}

int TCaInputParamCond::SaveToStream(kvld::TStream* Stream)
{
    std::string element = "<" + GetElementName();
    AppendAttr(element, "NM", GetName());
    AppendAttr(element, "Value", GetValue());
    AppendAttr(element, "Units", GetUnits());
    AppendAttr(element, "SF", XmlBoolToStr(FIsSumField));
    AppendAttr(element, "BC", XmlBoolToStr(FIsBranchCond));
    WriteText(Stream, element + "/>");
    return 0;
}

void TCaInputParamCond::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    SetName(Attributes.GetValueFromName("NM"));
    FValue = Attributes.GetValueFromName("Value");
    FUnits = Attributes.GetValueFromName("Units");
    std::string value;
    // A missing flag reads as True although a newly built condition starts with False.
    // SaveToStream writes both flags every time, so a False survives saving and loading.
    FIsSumField = !Attributes.TryGetValue("SF", value) || XmlStrToBool(value);
    FIsBranchCond = !Attributes.TryGetValue("BC", value) || XmlStrToBool(value);
}
