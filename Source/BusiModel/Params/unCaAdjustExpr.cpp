#include "BusiModel/Params/unCaAdjustExpr.h"

#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/unCaUnits.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

#include <memory>
#include <vector>

namespace {

const kvld::TPropInfo kAdjustExprProps[] = {
    kvld::Prop<&TCaAdjustExpr::GetPartsID, &TCaAdjustExpr::SetPartsID>("PartsID"),
};

constexpr std::string_view kAdjustCode = "调整值";
constexpr int kRemovedKind = 41;

// The unit a shape of the digitizer type measures its adjustment in.
std::string_view AdjustUnits(int DigitizerType)
{
    switch (DigitizerType) {
    case 1: return "个";
    case 2:
    case 3: return "米";
    case 4: return "平方米";
    default: return {};
    }
}

// The scope Name of the owner's resolver; none when the owner resolves nothing.
ICaScript* OwnerNamespace(TObject* Owner, std::string_view Name)
{
    auto* owner = dynamic_cast<ICaScript*>(Owner);
    return owner ? owner->GetNamespaceObject(Name) : nullptr;
}

} // namespace

KVLD_DEFINE_CLASS(TCaAdjustExpr, TCaSectionShapeParam, kvld::NewModelObject<TCaAdjustExpr>, kAdjustExprProps)
KVLD_DEFINE_CLASS(TCaAdjustExprList, TCaBaseItemList, kvld::NewModelObject<TCaAdjustExprList>, {})

// ---- TCaAdjustExpr ------------------------------------------------------------

void TCaAdjustExpr::SetCode(std::string_view Value)
{
    if (Value == GetCode() || !FOwner)
        return;
    if (auto* list = dynamic_cast<TCaAdjustExprList*>(FOwner))
        kvld::Assert(list->IndexOfCode(Value) < 0, "参数编号重复!");
    TCaSectionShapeParam::SetCode(Value);
}

void TCaAdjustExpr::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaAdjustExpr*>(Source);
    if (!source)
        return;
    TCaSectionShapeParam::Assign(Source);
    FPartsID = source->FPartsID.view();
}

double TCaAdjustExpr::GetParamValue()
{
    return RoundToDigit(ParamExpr().GetValue().AsDouble() + GetAdjNumber(), -3);
}

bool TCaAdjustExpr::GetVarValue(std::string_view, double&, std::string&) { return false; }

ICaScript* TCaAdjustExpr::GetNamespaceObject(std::string_view Name) { return OwnerNamespace(FOwner, Name); }

int TCaAdjustExpr::SaveToStream(kvld::TStream* Stream)
{
    std::string element = "<AdjustExpr";
    AppendAttr(element, "NM", GetName());
    AppendAttr(element, "PID", FPartsID.view());
    AppendParamAttributes(element);
    element += '>';
    WriteText(Stream, element);
    WriteChild(Stream, &ParamExpr(), "EXPR");
    WriteText(Stream, "</AdjustExpr>");
    return 0;
}

void TCaAdjustExpr::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    const std::string name = Attributes.GetValueFromName("NM");
    const std::string partsID = Attributes.GetValueFromName("PID");
    TCaSectionShapeParam::ReadAttributes(Attributes);
    SetName(name);
    FPartsID = partsID;
}

// ---- TCaAdjustExprList --------------------------------------------------------

TCaAdjustExpr* TCaAdjustExprList::GetTerm(int Index) const { return dynamic_cast<TCaAdjustExpr*>(GetItem(Index)); }

int TCaAdjustExprList::AddAdjust(int DigitizerType)
{
    auto term = kvld::MakeObject<TCaAdjustExpr>();
    term->SetOwner(this);
    term->SetCode(kAdjustCode);
    term->SetName(kAdjustCode);
    term->ParamExpr().SetExpr("0");
    term->SetParamType(ptNumber);
    term->SetISLock(false);
    term->SetUnits(AdjustUnits(DigitizerType));
    return Add(term.release());
}

TCaAdjustExpr* TCaAdjustExprList::FindByPartsID(std::string_view PartsID) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaAdjustExpr* term = GetTerm(i); term && kvld::SameText(term->GetPartsID(), PartsID))
            return term;
    return nullptr;
}

void TCaAdjustExprList::RemoveByPartsID(std::string_view PartsID)
{
    if (TCaAdjustExpr* term = FindByPartsID(PartsID)) {
        Remove(term);
        NotifyChanged(kRemovedKind);
    }
}

int TCaAdjustExprList::IndexOfCode(std::string_view Code) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaAdjustExpr* term = GetTerm(i); term && kvld::SameText(term->GetCode(), Code))
            return i;
    return -1;
}

double TCaAdjustExprList::GetTotal()
{
    std::string target;
    if (GetCount() > 0)
        if (auto* project = AsIntf<ICaProject>(GetRoot()))
            target = project->GetUnit();
    double total = 0;
    for (int i = 0; i < GetCount(); ++i)
        if (TCaAdjustExpr* term = GetTerm(i)) {
            term->Calculate();
            total += term->GetParamValue() * UnitConversionFactor(term->GetUnits(), target);
        }
    return total;
}

void TCaAdjustExprList::CalculatePending()
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaAdjustExpr* term = GetTerm(i); term && !term->GetCalculated())
            term->Calculate();
}

void TCaAdjustExprList::NotifyChanged(int Kind) { ForwardChangeNotify(this, this, cdUpward, nullptr, Kind); }

void TCaAdjustExprList::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaAdjustExprList*>(Source);
    if (!source)
        return;
    TCaBaseItemList::Assign(Source);
    Clear();
    for (int i = 0; i < source->GetCount(); ++i)
        if (TCaAdjustExpr* from = source->GetTerm(i)) {
            auto term = kvld::MakeObject<TCaAdjustExpr>();
            term->Assign(from);
            term->SetOwner(this);
            Add(term.release());
        }
}

bool TCaAdjustExprList::GetVarValue(std::string_view, double&, std::string&) { return false; }

bool TCaAdjustExprList::GetRuleText(std::string_view, std::string&) { return false; }

ICaScript* TCaAdjustExprList::GetNamespaceObject(std::string_view Name) { return OwnerNamespace(FOwner, Name); }

int TCaAdjustExprList::SaveToStream(kvld::TStream* Stream)
{
    std::string element = "<AdjustExprList";
    AppendAttr(element, "ID", GetID());
    element += '>';
    WriteText(Stream, element);
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, GetItem(i), "AdjustExpr");
    WriteText(Stream, "</AdjustExprList>");
    return 0;
}

void TCaAdjustExprList::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    SetID(kvld::IntToStr(kvld::StrToInt(Attributes.GetValueFromName("ID"))));
}

void TCaAdjustExprList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*& Child)
{
    if (!kvld::SameText(Name, "AdjustExpr"))
        return;
    auto term = kvld::MakeObject<TCaAdjustExpr>();
    term->SetOwner(this);
    TObject* none = nullptr;
    term->StartElement({}, Attributes, none);
    Child = term.get();
    Add(term.release());
}

bool TCaAdjustExprList::DispatchMessage(TMessage& Message)
{
    if (Message.Msg != CM_CHANGE)
        return TCaBaseItemList::DispatchMessage(Message);
    const int kind = static_cast<int>(Message.WParam);
    const TCalcInfo* info = Message.CalcInfo;
    if (!info || info->Direction == cdUpward) {
        ForwardChangeNotify(FOwner, this, cdUpward, nullptr, kind);
        return true;
    }
    // A term may leave the list while it handles the change.
    std::vector<TObject*> terms;
    for (int i = 0; i < GetCount(); ++i)
        terms.push_back(GetItem(i));
    for (TObject* term : terms)
        if (term != info->Sender && IndexOf(term) >= 0)
            ForwardChangeNotify(term, this, cdDownward, nullptr, kind);
    return true;
}
