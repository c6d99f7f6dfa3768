/*
 * Keeps the parameters of one section shape, answers formula references between them, and
 * calculates them as a group. Insertions pass through one set of checks on owner, code and name,
 * which the adders meet by giving a parameter its owner before anything else. A calculation pass
 * sorts the parameters by the references in their expressions, and each formula then reads its
 * neighbours back through GetVarValue. A change message clears the calculated flag and spreads to
 * the other parameters, so the next pass starts afresh. Copying and XML reading rebuild each
 * parameter by class name and insert it before filling it.
 */
#include "BusiModel/Params/unCaSectionShapeParamList.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Params/kvldShapeParamListRules.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeParam.h"
#include "Library/BaseItem/kvldPropSort.h"
#include "Library/Text/kvldTextFunc.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldFlagScope.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldQuickSort.h"
#include "Platform/Core/kvldFastCast.h"

#include <memory>
#include <span>

namespace {

constexpr std::uint8_t kReferenceKind = 3;

template <class T> std::unique_ptr<T> NewParam(TCaSectionShapeParamList* Owner)
{
    // The owner has to be set first: SetCode takes a code only while the parameter has an owner,
    // and the insertion checks accept only a parameter whose owner is this list.
    auto param = kvld::MakeUnrecorded<T>();
    param->SetOwner(Owner);
    return param;
}

// A code and name for a new parameter of the list.
void SetCodeAndName(TCaSectionShapeParam& Param, std::string_view Code)
{
    // The parameter is not in the list yet, so SetCode compares the code with those of the
    // existing parameters only.
    Param.SetCode(Code);
    Param.SetName(Code);
}

} // namespace

KVLD_DEFINE_CLASS(TCaSectionShapeParamList, TCaBaseItemNotify, kvld::NewUnrecorded<TCaSectionShapeParamList>, {})

TCaSectionShapeParamList::~TCaSectionShapeParamList() { DeleteAll(); }

// Frees every item without telling it, last first.
void TCaSectionShapeParamList::DeleteAll()
{
    // No BeforeRemove runs here, so no removal change (35) is announced by a list that is being
    // destroyed or refilled. Use Clear where the items must hear of their removal.
    FItems.DeleteAll();
}

// ---- List operations ----------------------------------------------------------------

void TCaSectionShapeParamList::CheckFreeCode(std::string_view Code) const
{
    kvld::CheckShapeParamCodeFree(*this, Code);
}

void TCaSectionShapeParamList::CheckFreeName(std::string_view Name) const
{
    kvld::CheckShapeParamNameFree(*this, Name);
}

TCaSectionShapeParam* TCaSectionShapeParamList::CheckNewParam(TObject* Item) const
{
    // An object of another class gives nullptr, which Add turns into -1 and Insert into no action.
    // A parameter that breaks a rule raises instead, before the list is touched, so the caller
    // still owns it.
    auto* param = kvld::FastCast<TCaSectionShapeParam>(Item);
    if (!param)
        return nullptr;
    kvld::CheckShapeParamOwner(this, *param);
    CheckFreeCode(param->GetCode());
    CheckFreeName(param->GetName());
    return param;
}

int TCaSectionShapeParamList::Add(TObject* Item)
{
    TCaSectionShapeParam* param = CheckNewParam(Item);
    if (!param)
        return -1;
    return FItems.InsertHooked(this, GetCount(), *param);
}

void TCaSectionShapeParamList::Insert(int Index, TObject* Item)
{
    TCaSectionShapeParam* param = CheckNewParam(Item);
    if (!param)
        return;
    FItems.InsertHooked(this, Index, *param);
}

void TCaSectionShapeParamList::Delete(int Index)
{
    FItems.DeleteHooked(this, Index);
}

TObject* TCaSectionShapeParamList::Extract(TObject* Item)
{
    auto* item = kvld::FastCast<TCaBaseItem>(Item);
    if (!item)
        kvld::RaiseListItemClassError("TCaComponentList", "TCaBaseItem");
    if (IndexOf(item) < 0)
        return nullptr;
    // The item is told while it is still a member and still has this list as its owner, so its
    // removal change can reach the list and mark the remaining parameters stale. If the hook
    // raises, the item stays where it was.
    item->BeforeRemove(this);
    FItems.Take(item);
    return item;
}

int TCaSectionShapeParamList::Remove(TObject* Item)
{
    // The index is taken before Extract, because afterwards the item can no longer be found. An
    // object of the right class that is not in the list gives -1 and is not freed.
    const int index = IndexOf(Item);
    if (TObject* extracted = Extract(Item))
        delete extracted;
    return index;
}

void TCaSectionShapeParamList::Move(int CurIndex, int NewIndex)
{
    FItems.Move(CurIndex, NewIndex);
}

void TCaSectionShapeParamList::Clear()
{
    kvld::ClearShapeParams(*this);
}

int TCaSectionShapeParamList::IndexOf(TObject* Item) const
{
    return FItems.IndexOf(Item);
}

TObject* TCaSectionShapeParamList::GetItem(int Index) const
{
    return FItems.At(Index);
}

TCaSectionShapeParam* TCaSectionShapeParamList::Items(int Index) const
{
    return kvld::FastCast<TCaSectionShapeParam>(GetItem(Index));
}

void TCaSectionShapeParamList::SortByProps(const std::vector<std::string>& PropNames,
                                           const std::vector<bool>& Descending)
{
    kvld::QuickSort(FItems.Items(), [&](TObject* A, TObject* B) {
        return kvld::CompareByProps(A, B, PropNames, Descending);
    });
}

// ---- Lookups and adders ---------------------------------------------------------------

int TCaSectionShapeParamList::IndexOfCode(std::string_view Code) const { return kvld::IndexOfShapeParamCode(*this, Code); }

int TCaSectionShapeParamList::IndexOfName(std::string_view Name) const { return kvld::IndexOfShapeParamName(*this, Name); }

TCaSectionShapeParam* TCaSectionShapeParamList::FindParamByCode(std::string_view Code) const
{
    // Relies on GetItem answering nullptr for an index outside the list, so callers test the
    // returned pointer and not an index.
    return Items(IndexOfCode(Code));
}

void TCaSectionShapeParamList::SetParamExprByCode(std::string_view Code, std::string_view Text)
{
    if (TCaSectionShapeParam* param = FindParamByCode(Code))
        param->SetParamExpr(Text);
}

void TCaSectionShapeParamList::GetParamResultByCode(std::string_view Code, std::string& Text) const
{
    Text.clear();
    if (TCaSectionShapeParam* param = FindParamByCode(Code))
        Text = param->GetParamResult();
}

TCaSectionShape* TCaSectionShapeParamList::GetOwnerSectionShape() const
{
    return kvld::FastCast<TCaSectionShape>(FOwner);
}

TCaSectionShapeParam* TCaSectionShapeParamList::Append(TCaSectionShapeParam* Param)
{
    return kvld::AppendShapeParam(*this, Param);
}

TCaSectionShapeParam* TCaSectionShapeParamList::AddParam(std::string_view Code, std::string_view Name,
                                                         std::string_view Expr, bool Lock, std::string_view Group,
                                                         TCaParamType Type)
{
    // Code and name are checked before the parameter is created, so a duplicate raises the
    // insertion error and not the different one that SetCode would raise.
    CheckFreeCode(Code);
    CheckFreeName(Name);
    auto param = NewParam<TCaSectionShapeParam>(this);
    SetCodeAndName(*param, Code);
    param->SetDefExpr(Expr);
    // Writes to the expression object directly and so bypasses SetParamExpr, which would announce
    // an expression change (38) for a parameter that is still being built.
    param->ParamExpr().SetExpr(Expr);
    param->SetIsSumItem(false);
    param->SetGroup(Group);
    param->SetParamType(Type);
    param->SetISLock(Lock);
    // Ownership moves to the list with this call. Up to here the unique_ptr frees the parameter if
    // one of the setters raises.
    return Append(param.release());
}

TCaSectionShapeParam* TCaSectionShapeParamList::AddDigitizerParam(std::string_view Code, std::string_view Group,
                                                                  TCaParamType Type, std::string_view DigitizerCode)
{
    CheckFreeCode(Code);
    auto param = NewParam<TCaSectionShapeDigitizerParam>(this);
    SetCodeAndName(*param, Code);
    param->SetISLock(true);
    param->SetGroup(Group);
    param->SetParamType(Type);
    param->SetDigitizerCode(DigitizerCode);
    return Append(param.release());
}

TCaSectionShapeParam* TCaSectionShapeParamList::AddFactorParam(std::string_view Code, std::string_view Name,
                                                               std::string_view Group, TCaParamType Type)
{
    CheckFreeCode(Code);
    CheckFreeName(Name);
    auto param = NewParam<TCaSectionShapeParam>(this);
    SetCodeAndName(*param, Code);
    param->SetDefExpr("1");
    param->ParamExpr().SetExpr("1");
    param->SetIsSumItem(false);
    param->SetISLock(false);
    param->SetGroup(Group);
    param->SetParamType(Type);
    // The formula "1" refers to no other parameter, so it can be calculated before the parameter
    // is in the list.
    param->Calculate();
    return Append(param.release());
}

TCaSectionShapeParam* TCaSectionShapeParamList::AddFeatureParam(std::string_view Code, std::string_view Units,
                                                                std::string_view Expr, TCaParamType Type)
{
    CheckFreeCode(Code);
    auto param = NewParam<TCaSectionShapeParam>(this);
    SetCodeAndName(*param, Code);
    param->SetUnits(Units);
    param->ParamExpr().SetExpr(Expr);
    param->SetGroup("特征参数");
    param->SetParamType(Type);
    param->SetIsSumItem(false);
    param->SetISLock(false);
    // Codes in Expr can already be resolved because the owner is set, but only those whose
    // parameters are calculated at this moment. Any other reference leaves an error state and the
    // value 0 on the parameter, without raising, and it is still appended.
    param->Calculate();
    return Append(param.release());
}

void TCaSectionShapeParamList::AddDefaultParams()
{
    // The adders raise on a code that is already used, so a second call would fail at its first
    // parameter without this.
    Clear();
    AddParam("构件名称", "构件名称", "", true, "图形参数", ptText);
    AddDigitizerParam("面积", "数字化项", ptNumber, "Area");
    AddDigitizerParam("总线长", "数字化项", ptNumber, "LinearTotal");
    AddDigitizerParam("顶点数", "数字化项", ptNumber, "PointCount");
    AddFactorParam("面积系数", "面积系数", "数字化系数", ptNumber);
    AddFactorParam("长度系数", "长度系数", "数字化系数", ptNumber);
    AddFactorParam("点系数", "点系数", "数字化系数", ptNumber);
}

std::vector<int> TCaSectionShapeParamList::SortByDependency() const
{
    // Reads the virtual GetParamExpr and not the stored text, so a digitizer number contributes
    // its shape property and not a formula. With "[面积]*[面积系数]" as expression, a parameter comes
    // after both of those, wherever they stand in the list.
    return kvld::ShapeParamDependencyOrder(*this, [](TCaSectionShapeParam& Param) { return Param.GetParamExpr(); });
}

// ---- Resolver and translation -------------------------------------------------------------

bool TCaSectionShapeParamList::GetVarValue(std::string_view Name, double& Value, std::string& Unit)
{
    Unit.clear();
    // Tested before the lookup and in exact case, so a parameter with the code "DIA" is never
    // consulted, while "dia" goes on to the lookup.
    if (Name == "DIA") {
        Value = 0;
        return true;
    }
    TCaSectionShapeParam* param = FindParamByCode(Name);
    // Refusing a parameter that is in calculation stops a formula that leads back to itself from
    // reading a half-finished value. Refusing an uncalculated one is why CalculateAll must work in
    // dependency order. Value is left untouched when the answer is false.
    if (!param || param->GetInCalc() || !param->GetIsCalculated())
        return false;
    Value = param->GetParamValue();
    return true;
}

bool TCaSectionShapeParamList::GetRuleText(std::string_view, std::string&) { return false; }

ICaScript* TCaSectionShapeParamList::GetNamespaceObject(std::string_view Name)
{
    auto* owner = kvld::FastCast<ICaScript>(FOwner);
    return owner ? owner->GetNamespaceObject(Name) : nullptr;
}

void TCaSectionShapeParamList::TranslateVar(std::string_view Name, std::uint8_t Kind, std::string& Text,
                                            std::string& ValueText, bool WithValue, std::string_view Unit,
                                            bool Expand)
{
    // Only references are looked up among the parameters; names of other kinds pass through
    // unchanged.
    if (Kind != kReferenceKind) {
        Text = Name;
        return;
    }
    if (TCaSectionShapeParam* param = FindParamByCode(Name)) {
        // For a parameter with the value 2.5, deDefDisp gives the number when Expand is false and
        // the translated formula when it is true. deDisp gives the formula either way, and
        // deNotDisp the number either way. The translating test comes first because
        // GetParamMathExpr could otherwise call back here without end for formulas that refer to
        // each other.
        const TCaDispExprType display = param->GetDispExprType();
        // A formula that refers back to one being translated shows it by name.
        if (param->GetTranslating())
            Text = param->GetName();
        else if (display != deNotDisp && (Expand || display == deDisp))
            Text = param->GetParamMathExpr();
        else
            Text = kvld::FloatToStr(param->GetParamValue());
        return;
    }
    // An unknown name such as X1 ends as "[X1]" when the owner does not translate, so it still
    // reads as a reference.
    if (auto* owner = kvld::FastCast<ICaExprTransHandler>(FOwner))
        owner->TranslateVar(Name, kReferenceKind, Text, ValueText, WithValue, Unit, Expand);
    else
        Text = "[" + std::string(Name) + "]";
}

// ---- Calculation --------------------------------------------------------------------------

int TCaSectionShapeParamList::CalculateAll()
{
    // Repeated calls cost nothing until a change message or SetIsCalculated clears the flag.
    if (FCalculated)
        return 0;
    const std::vector<int> order = SortByDependency();
    const kvld::TFlagScope inCalc(FInCalc);
    try {
        for (int index : order)
            if (TCaSectionShapeParam* param = Items(index))
                param->Calculate();
    } catch (const kvld::Exception&) {
        // Model failures end the pass; the parameters keep their states.
    }
    // Reached after a caught failure too, so a pass that ended early is not repeated until
    // something changes.
    FCalculated = true;
    return 0;
}

bool TCaSectionShapeParamList::DispatchMessage(TMessage& Message)
{
    if (Message.Msg != CM_CHANGE)
        return TCaBaseItemNotify::DispatchMessage(Message);
    // Cleared before anything is forwarded, so a receiver that asks the list to calculate while
    // handling the message gets a real pass and not the early return.
    FCalculated = false;
    const int kind = static_cast<int>(Message.WParam);
    const TCalcInfo* info = Message.CalcInfo;
    TObject* sender = info ? info->Sender : nullptr;
    // A message without calculation info counts as going up. The owner is skipped when it sent the
    // message, which prevents an echo, and when it is already stale, since it has nothing left to
    // invalidate.
    if (!info || info->Direction == cdUpward)
        if (auto* owner = kvld::FastCast<ICaCalculate>(FOwner); owner && FOwner != sender && owner->GetIsCalculated())
            ForwardChangeNotify(FOwner, this, cdUpward, nullptr, kind);
    // A parameter may leave the list while it handles the change.
    const std::vector<TObject*> items(FItems.begin(), FItems.end());
    // Walks a copy, because handling a message may change the list. IndexOf must stay ahead of the
    // cast: it compares pointers, so an item that was removed and freed meanwhile is dropped
    // before it is accessed.
    for (TObject* item : items)
        if (item != sender && IndexOf(item) >= 0 && kvld::FastCast<TCaSectionShapeParam>(item))
            ForwardChangeNotify(item, this, cdDownward, nullptr, kind);
    return true;
}

// ---- Copy, comparison and element ---------------------------------------------------------

void TCaSectionShapeParamList::Assign(TObject* Source)
{
    auto* source = kvld::FastCast<TCaSectionShapeParamList>(Source);
    if (!source)
        return;
    TCaBaseItemNotify::Assign(Source);
    FInCalc = source->FInCalc;
    DeleteAll();
    for (int i = 0; i < source->GetCount(); ++i) {
        TCaSectionShapeParam* from = source->Items(i);
        if (!from)
            continue;
        std::unique_ptr<TObject> made(TCaBaseItemFactory::GetInstance().CreateItem(from->ClassName()));
        // When the item factory yields nothing for the class name, the source's own class
        // information builds the copy, so a digitizer parameter stays one even if its class is not
        // registered.
        if (!made)
            made.reset(from->ClassInfo().FFactory());
        auto* param = kvld::FastCast<TCaSectionShapeParam>(made.get());
        if (!param)
            continue;
        param->SetOwner(this);
        // Add comes before Assign, so the new parameter is checked with the code and name it was
        // constructed with. Filling it at once frees those for the next copy. The unique_ptr lets
        // go only after Add has succeeded; if Add raises, the copy is freed.
        Add(param);
        made.release();
        param->Assign(from);
    }
}

void TCaSectionShapeParamList::SetOwner(TObject* Owner)
{
    RecordOwner(Owner);
    // The cached root was found through the former owner and may not hold for the new one.
    FRoot = nullptr;
}

bool TCaSectionShapeParamList::Equals(TObject* Other)
{
    auto* other = kvld::FastCast<TCaSectionShapeParamList>(Other);
    if (!other || !TCaBaseItemNotify::Equals(Other) || other->FCalculated != FCalculated ||
        other->FInCalc != FInCalc || other->GetCount() != GetCount())
        return false;
    // Compares position by position, so the same parameters in another order are unequal. The
    // counts were matched above, which keeps the index valid in both lists.
    for (int i = 0; i < GetCount(); ++i) {
        TCaSectionShapeParam* mine = Items(i);
        if (!mine || !mine->Equals(other->GetItem(i)))
            return false;
    }
    return true;
}

int TCaSectionShapeParamList::SaveToStream(kvld::TStream* Stream)
{
    std::string element = "<ParamList";
    AppendAttr(element, "CA", XmlBoolToStr(FCalculated));
    element += '>';
    WriteText(Stream, element);
    for (TObject* item : FItems)
        WriteChild(Stream, item, "CP");
    WriteText(Stream, "</ParamList>");
    return 0;
}

void TCaSectionShapeParamList::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    FCalculated = XmlStrToBool(Attributes.GetValueFromName("CA"));
}

void TCaSectionShapeParamList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                           TObject*& Child)
{
    if (!kvld::SameText(Name, "CP"))
        return;
    // ParamType holds the class name, for example TCaSectionShapeDigitizerParam, and not the
    // number or text type. Without a usable class Child stays as it was.
    const std::string className = Attributes.GetValueOr("ParamType", "");
    if (className.empty())
        return;
    std::unique_ptr<TObject> made(TCaBaseItemFactory::GetInstance().CreateItem(className));
    auto* param = kvld::FastCast<TCaSectionShapeParam>(made.get());
    if (!param)
        return;
    param->SetOwner(this);
    Add(param);
    made.release();
    TObject* none = nullptr;
    // The attributes are read only once the parameter is in the list and has its owner, which its
    // SetCode needs. Handing it out as Child lets the reader pass the nested elements, such as
    // EXPR, to it.
    param->StartElement({}, Attributes, none);
    Child = param;
}
