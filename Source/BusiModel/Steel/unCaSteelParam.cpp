#include "BusiModel/Steel/unCaSteelParam.h"
#include "BusiModel/Steel/unCaSteelParamUnitScope.h"

#include "BusiModel/Foundation/unCaCalcPoolIntf.h"
#include "BusiModel/Components/unCaComponentIntf.h"
#include "BusiModel/Expression/unCaCalcObj.h"
#include "BusiModel/Expression/unCaExprTransMaker.h"
#include "BusiModel/Foundation/kvldRequiredAttrs.h"
#include "BusiModel/Foundation/kvldScriptHost.h"
#include "BusiModel/Params/kvldDependencyOrder.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "Library/BaseItem/kvldOwnerChain.h"
#include "Library/Text/kvldTextFunc.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldCommaText.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

#include <algorithm>
#include <cmath>

namespace {

const kvld::TPropInfo kSteelParamProps[] = {
    kvld::Prop<&TCaSteelParam::GetIsChanged, &TCaSteelParam::SetIsChanged>("IsChanged"),
    kvld::Prop<&TCaSteelParam::GetParamExpr, &TCaSteelParam::SetParamExpr>("ParamExpr"),
    kvld::Prop<&TCaSteelParam::GetRealParamValue>("RealParamValue"),
    kvld::Prop<&TCaSteelParam::GetParamValue, &TCaSteelParam::SetParamValue>("ParamValue"),
    kvld::Prop<&TCaSteelParam::GetParamResult>("ParamResult"),
    kvld::Prop<&TCaSteelParam::GetParamMathExpr>("ParamMathExpr"),
    kvld::Prop<&TCaSteelParam::GetDefExpr, &TCaSteelParam::SetDefExpr>("DefExpr"),
    kvld::Prop<&TCaSteelParam::GetCalcScript, &TCaSteelParam::SetCalcScript>("CalcScript"),
    kvld::Prop<&TCaSteelParam::GetInCalc>("InCalc"),
    kvld::Prop<&TCaSteelParam::GetScriptResult, &TCaSteelParam::SetScriptResult>("ScriptResult"),
    kvld::Prop<&TCaSteelParam::GetUnits, &TCaSteelParam::SetUnits>("Units"),
    kvld::Prop<&TCaSteelParam::GetParamError>("ParamError"),
    kvld::Prop<&TCaSteelParam::GetParamType, &TCaSteelParam::SetParamType>("ParamType"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaSteelParam, TCaBaseItemNotify, kvld::NewModelObject<TCaSteelParam>, kSteelParamProps)
KVLD_DEFINE_CLASS(TCaSteelParamList, TCaBaseItemNotify, kvld::NewModelObject<TCaSteelParamList>, {})

namespace {

TCaSteelParam* NewSteelParam() { return kvld::NewObject<TCaSteelParam>(); }

// The script is kept as lines joined by line breaks and stored as one comma text.
constexpr std::string_view kLineBreak = "\r\n";

std::string ScriptToCommaText(std::string_view Script)
{
    std::vector<std::string> lines;
    if (!Script.empty())
        for (std::size_t start = 0;;) {
            const std::size_t end = Script.find(kLineBreak, start);
            lines.emplace_back(Script.substr(start, end == std::string_view::npos ? end : end - start));
            if (end == std::string_view::npos)
                break;
            start = end + kLineBreak.size();
        }
    return kvld::JoinCommaText(lines);
}

std::string CommaTextToScript(std::string_view Text)
{
    std::string script;
    for (const std::string& line : kvld::SplitCommaText(Text)) {
        if (!script.empty())
            script += kLineBreak;
        script += line;
    }
    return script;
}

} // namespace

void TCaSteelParam::SetCodeAndName(std::string_view Value)
{
    SetCode(Value);
    FName = Value;
}

void TCaSteelParam::SetParamExpr(std::string_view Value)
{
    if (FExpr.GetExpr() == Value)
        return;
    FExpr.SetExpr(Value);
    FCalculated = false;
    if (FParamType == ptNumber)
        SendChangeNotify(this, cdUpward, 32);
}

void TCaSteelParam::SetParamValue(double Value)
{
    FExpr.SetExpr(kvld::FloatToStr(Value));
    FCalculated = false;
    SendChangeNotify(this, cdUpward, 31);
}

void TCaSteelParam::SetParamType(TCaParamType Value)
{
    if (FParamType == Value)
        return;
    FParamType = Value;
    SendChangeNotify(this, cdUpward, 30);
}

void TCaSteelParam::SetCalcScript(std::string_view Value)
{
    if (kvld::SameText(FScript.view(), Value))
        return;
    FScript = Value;
    FCalculated = false;
    SendChangeNotify(this, cdUpward, 33);
}

std::string TCaSteelParam::GetParamMathExpr()
{
    auto* list = dynamic_cast<TCaSteelParamList*>(GetOwner());
    if (!list)
        return GetParamExpr();
    TCaExprTransMaker maker;
    maker.SetOwnerObject(this);
    std::string display;
    maker.TranslateExpr(list, GetParamExpr(), display, true, FUnits.view());
    return display;
}

std::string TCaSteelParam::GetParamError() const
{
    std::string text;
    CalcStateToText(static_cast<std::uint8_t>(FErrorCode), text);
    return text;
}

std::string TCaSteelParam::GetParamResult() const
{
    if (FErrorCode != 0)
        return "错误";
    if (FParamType != ptNumber)
        return FExpr.GetExpr();
    const kvld::TVariant value = FExpr.GetValue();
    return value.IsNumeric() ? kvld::FloatToStr(value.AsDouble()) : value.AsString();
}

double TCaSteelParam::GetParamValue() const
{
    const kvld::TVariant value = FExpr.GetValue();
    if (value.IsNumeric())
        return value.AsDouble();
    double number = 0;
    return kvld::TryStrToFloat(value.AsString(), number) ? number : 0.0;
}

void TCaSteelParam::SetIsChanged(bool Value)
{
    if (Value == FIsChanged)
        return;
    FIsChanged = Value;
    TObject* list = GetOwner();
    for (TObject* owner = list ? kvld::BaseItemOwner(list) : nullptr; owner; owner = kvld::BaseItemOwner(owner))
        if (auto* component = dynamic_cast<ICaPrjComponent*>(owner)) {
            component->SteelParamChanged(Value);
            return;
        }
}

int TCaSteelParam::Calculate()
{
    FErrorCode = 0;
    FErrorProperty = "";
    if (FCalculated)
        return 0;
    FInCalc = true;
    FScriptResult = 0;
    if (!FScript.empty()) {
        int code = 0;
        if (!kvld::RunScriptUpOwners(this, FScript.view(), FScriptResult, code)) {
            FErrorCode = 3;
            FErrorProperty = "CalcScript";
            FInCalc = false;
            return code;
        }
        if (FScriptResult != 0) {
            FErrorCode = 4;
            FErrorProperty = "CalcScript";
            FInCalc = false;
            return code;
        }
    }
    int result = 0;
    try {
        TCaSteelUnitFactorScope factor(*this);
        ICaScript* scope = GetName() == kUnitFactorParamName ? static_cast<ICaScript*>(&factor)
                                                             : dynamic_cast<TCaSteelParamList*>(GetOwner());
        result = FExpr.Calculate(scope, FUnits.view());
        if (result != 0 || FExpr.GetHasErrField()) {
            FErrorCode = 1;
        } else {
            FCalculated = true;
            if (const kvld::TVariant value = FExpr.GetValue(); value.IsNumeric() && !std::isfinite(value.AsDouble()))
                FErrorCode = 2;
        }
    } catch (const std::exception&) {
        FErrorCode = 1;
        result = -1;
    }
    if (FErrorCode != 0) {
        FErrorProperty = "ParamExpr";
        FExpr.SetValue(kvld::TVariant(0));
    }
    FInCalc = false;
    return result;
}

void TCaSteelParam::Assign(TObject* Source)
{
    TCaBaseItemNotify::Assign(Source);
    auto* source = dynamic_cast<TCaSteelParam*>(Source);
    if (!source || source == this)
        return;
    FExpr.Assign(&source->FExpr);
    FDefExpr = source->FDefExpr.view();
    FScript = source->FScript.view();
    FErrorCode = source->FErrorCode;
    FCalculated = source->FCalculated;
    FUnits = source->FUnits.view();
    FIsChanged = source->FIsChanged;
}

bool TCaSteelParam::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaSteelParam*>(Other);
    return other && TCaBaseItemNotify::Equals(Other) && GetParamExpr() == other->GetParamExpr() &&
           FDefExpr.view() == other->FDefExpr.view() && FScript.view() == other->FScript.view();
}

int TCaSteelParam::SaveToStream(kvld::TStream* Stream)
{
    const std::string name = GetElementName();
    std::string element = "<" + name;
    AppendAttr(element, "CA", XmlBoolToStr(FCalculated));
    AppendAttr(element, "ParamType", ClassName());
    AppendAttr(element, "DE", FDefExpr.view());
    AppendAttr(element, "CS", ScriptToCommaText(FScript.view()));
    AppendAttr(element, "CD", GetCode());
    AppendAttr(element, "ET", std::to_string(FErrorCode));
    AppendAttr(element, "EP", FErrorProperty.view());
    AppendAttr(element, "UT", FUnits.view());
    AppendAttr(element, "ICD", XmlBoolToStr(FIsChanged));
    WriteText(Stream, element + ">");
    WriteChild(Stream, &FExpr, "EXPR");
    WriteText(Stream, "</" + name + ">");
    return 0;
}

void TCaSteelParam::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    FCalculated = XmlStrToBool(Attributes.GetValueFromName("CA"));
    FDefExpr = Attributes.GetValueFromName("DE");
    FScript = CommaTextToScript(Attributes.GetValueFromName("CS"));
    SetCodeAndName(Attributes.GetValueFromName("CD"));
    FErrorCode = kvld::StrToIntDef(Attributes.GetValueFromName("ET"), 0);
    FErrorProperty = Attributes.GetValueFromName("EP");
    FUnits = Attributes.GetValueFromName("UT");
    std::string changed;
    FIsChanged = Attributes.TryGetValue("ICD", changed) && XmlStrToBool(changed);
}

void TCaSteelParam::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code,
                                TObject*& Child)
{
    if (!kvld::SameText(Name, "EXPR")) {
        Code = -1;
        return;
    }
    TObject* none = nullptr;
    FExpr.StartElement({}, Attributes, none);
    Child = &FExpr;
}

int TCaSteelParam::LoadFromXmlNode(kvld::TXmlNode* Node)
{
    if (!Node || Node->IsNull())
        return -1;
    std::string text;
    Node->GetAttribute("DE", text);
    FDefExpr = text;
    text.clear();
    Node->GetAttribute("CD", text);
    SetCodeAndName(text);
    text.clear();
    Node->GetAttribute("UT", text);
    FUnits = text;
    for (kvld::TXmlNode child : Node->Children())
        if (child.Name() == "EXPR") {
            text.clear();
            child.GetAttribute("EX", text);
            FExpr.SetExpr(text);
            FCalculated = false;
            break;
        }
    return 0;
}

bool TCaSteelParam::DispatchMessage(TMessage& Message)
{
    if (Message.Msg != CM_CHANGE || !Message.CalcInfo)
        return TCaBaseItemNotify::DispatchMessage(Message);
    FCalculated = false;
    if (Message.CalcInfo->Direction == cdUpward && Message.CalcInfo->Sender == this)
        ForwardChangeNotify(GetOwner(), this, cdUpward, this, static_cast<int>(Message.WParam));
    return true;
}

// ---- TCaSteelParamList ----------------------------------------------------------------

int TCaSteelParamList::Add(TObject* Item)
{
    if (!Accepts(Item))
        return -1;
    const int index = GetCount();
    Insert(index, Item);
    return index;
}

void TCaSteelParamList::Insert(int Index, TObject* Item)
{
    auto* param = dynamic_cast<TCaSteelParam*>(Item);
    if (!param)
        return;
    if (param->GetOwner() != this)
        throw kvld::Exception("该参数父项不是自身,链接有问题，无法新增!");
    if (IndexOfCode(param->GetCode()) >= 0)
        throw kvld::Exception("参数代号重复,无法新增!");
    if (IndexOfName(param->GetName()) >= 0)
        throw kvld::Exception("参数名称重复,无法新增!");
    THookedEntryList::Insert(Index, Item);
}

int TCaSteelParamList::IndexOfCode(std::string_view Code) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (kvld::SameText(EntryAt(i)->GetCode(), Code))
            return i;
    return -1;
}

int TCaSteelParamList::IndexOfName(std::string_view Name) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (kvld::SameText(EntryAt(i)->GetName(), Name))
            return i;
    return -1;
}

TCaSteelParam* TCaSteelParamList::FindParamByCode(std::string_view Code) const { return EntryAt(IndexOfCode(Code)); }

void TCaSteelParamList::SortByDependency(std::vector<int>& Order) const
{
    if (static_cast<int>(Order.size()) < GetCount())
        throw kvld::Exception("无法排序,动态数组分配空间不足!");
    const std::vector<int> order = kvld::DependencyOrder(GetCount(), [this](int Index) {
        std::vector<std::string> fields;
        ExtractBracketFields(EntryAt(Index)->GetParamExpr(), fields);
        std::vector<int> refs;
        for (const std::string& field : fields)
            refs.push_back(IndexOfCode(field));
        return refs;
    });
    std::copy(order.begin(), order.end(), Order.begin());
}

bool TCaSteelParamList::UpdateFrom(const TCaSteelParamList& Other)
{
    if (GetCount() != Other.GetCount())
        return false;
    for (int i = 0; i < GetCount(); ++i) {
        TCaSteelParam* own = EntryAt(i);
        TCaSteelParam* other = Other.FindParamByCode(own->GetCode());
        if (!other)
            return false;
        own->Assign(other);
    }
    return true;
}

int TCaSteelParamList::SetParam(std::string_view Code, std::string_view Expression)
{
    if (TCaSteelParam* param = FindParamByCode(Code)) {
        param->SetDefExpr(Expression);
        param->SetParamExpr(Expression);
        return -1;
    }
    std::unique_ptr<TCaSteelParam> param(NewSteelParam());
    param->SetCodeAndName(Code);
    param->SetDefExpr(Expression);
    param->SetParamExpr(Expression);
    param->SetOwner(this);
    const int index = Add(param.get());
    (void)param.release();
    FCalculated = false;
    return index;
}

std::string TCaSteelParamList::GetParamExpr(std::string_view Code) const
{
    const TCaSteelParam* param = FindParamByCode(Code);
    return param ? param->GetParamExpr() : std::string();
}

std::string TCaSteelParamList::GetParamResult(std::string_view Code) const
{
    TCaSteelParam* param = FindParamByCode(Code);
    if (!param)
        return {};
    if (!param->GetCalculated() && !param->GetInCalc())
        param->Calculate();
    return param->GetParamResult();
}

double TCaSteelParamList::GetParamValue(std::string_view Code) const
{
    TCaSteelParam* param = FindParamByCode(Code);
    if (!param)
        return 0;
    if (!param->GetCalculated() && !param->GetInCalc())
        param->Calculate();
    return param->GetParamValue();
}

int TCaSteelParamList::CalculateAll()
{
    if (FCalculated)
        return 0;
    std::vector<int> order(static_cast<std::size_t>(GetCount()));
    SortByDependency(order);
    FInCalc = true;
    try {
        for (const int index : order) {
            TCaSteelParam* param = EntryAt(index);
            param->Calculate();
            if (!param->GetCalculated())
                kvld::AddToOwnerCalcPool(this, param);
        }
    } catch (const std::exception&) {
        // A parameter that cannot be evaluated stays in error; the others keep theirs.
    }
    FCalculated = true;
    FInCalc = false;
    return 0;
}

bool TCaSteelParamList::SameParamValues(const TCaSteelParamList& Other) const
{
    if (GetCount() != Other.GetCount())
        return false;
    for (int i = 0; i < GetCount(); ++i) {
        const std::string code = EntryAt(i)->GetCode();
        if (!Other.FindParamByCode(code) || GetParamResult(code) != Other.GetParamResult(code))
            return false;
    }
    return true;
}

bool TCaSteelParamList::GetVarValue(std::string_view Name, double& Value, std::string& Unit)
{
    if (TCaSteelParam* param = FindParamByCode(Name)) {
        if (param->GetInCalc())
            return false;
        if (!param->GetCalculated())
            param->Calculate();
        if (!param->GetCalculated())
            return false;
        Value = param->GetParamValue();
        Unit = param->GetUnits();
        return true;
    }
    auto* owner = dynamic_cast<ICaScript*>(GetOwner());
    return owner && owner->GetVarValue(Name, Value, Unit);
}

bool TCaSteelParamList::GetRuleText(std::string_view, std::string&) { return false; }

void TCaSteelParamList::TranslateVar(std::string_view Name, std::uint8_t Kind, std::string& Text,
                                     std::string& ValueText, bool, std::string_view, bool)
{
    ValueText.clear();
    if (Kind != 3)
        Text = Name;
    else if (IndexOfCode(Name) < 0)
        Text = "[" + std::string(Name) + "]";
}

ICaScript* TCaSteelParamList::GetNamespaceObject(std::string_view Name)
{
    auto* owner = dynamic_cast<ICaScript*>(GetOwner());
    return owner ? owner->GetNamespaceObject(Name) : nullptr;
}

void TCaSteelParamList::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaSteelParamList*>(Source);
    if (!source || source == this)
        return;
    TCaBaseItemNotify::Assign(Source);
    CopyEntriesFrom(*source, this, NewSteelParam);
    FCalculated = false;
}

bool TCaSteelParamList::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaSteelParamList*>(Other);
    return other && TCaBaseItemNotify::Equals(Other) && kvld::EntriesEqual(*this, *other);
}

int TCaSteelParamList::SaveToStream(kvld::TStream* Stream)
{
    std::string flag;
    AppendAttr(flag, "CA", XmlBoolToStr(FCalculated));
    return kvld::SaveEntryElement(*this, Stream, "SP", flag);
}

int TCaSteelParamList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (Name.empty()) {
        std::string calculated;
        FCalculated = Attributes.TryGetValue("CA", calculated) && XmlStrToBool(calculated);
        return saxContinue;
    }
    if (kvld::SameText(Name, "SP")) {
        // Added before its attributes are read, so that a file holding one code
        // twice still reads both.
        std::unique_ptr<TCaSteelParam> param(NewSteelParam());
        param->SetOwner(this);
        Add(param.get());
        TObject* none = nullptr;
        param->StartElement({}, Attributes, none);
        Child = param.release();
    }
    return saxContinue;
}

int TCaSteelParamList::EndElement(std::string_view Name, int& Action)
{
    kvld::PopAtListEnd(Name, "SPList", GetElementName(), Action);
    return saxContinue;
}

bool TCaSteelParamList::DispatchMessage(TMessage& Message)
{
    if (Message.Msg != CM_CHANGE || !Message.CalcInfo)
        return TCaBaseItemNotify::DispatchMessage(Message);
    FCalculated = false;
    const TCalcInfo& info = *Message.CalcInfo;
    const int kind = static_cast<int>(Message.WParam);
    if (info.Direction == cdUpward && GetOwner() != info.Source)
        ForwardChangeNotify(GetOwner(), this, cdUpward, info.Source, kind);
    // The other parameters may refer to the changed one.
    for (int i = 0; i < GetCount(); ++i)
        if (TCaSteelParam* param = EntryAt(i); param != info.Source)
            ForwardChangeNotify(param, this, cdDownward, info.Source, kind);
    return true;
}
