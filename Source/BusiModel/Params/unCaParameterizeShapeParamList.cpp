/*
 * Keeps the ordered, owned parameters of a shape and answers lookups on them by position, code or
 * name. Expression variables are resolved against the parameters first and then against the owner,
 * and CalculateAll runs the parameters in dependency order. Changes travel through
 * DispatchMessage, OnParamChanged and NotifyComponentChanged, which clear FCalculated so that the
 * next CalculateAll does a full pass. Loops that notify parameters work on a copy of the item
 * pointers and ask IndexOf before touching one, because a handler may alter the list. The memento
 * class saves both flags and one memento per parameter, and restores the parameters by code.
 */
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Params/kvldParamCalcRun.h"
#include "BusiModel/Params/kvldShapeParamListRules.h"
#include "BusiModel/Params/unCaParameterizeShapeIntf.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "Library/Text/kvldTextFunc.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldFastCast.h"
#include "Platform/Core/kvldNumText.h"

#include <memory>

namespace {

constexpr std::uint8_t kReferenceKind = 3;

// "T" and "TRUE" in any case give true and all other text gives false, so "t" is true but "1" is
// false.
bool RequiredBool(const TCaSAXAttributes& Attributes, std::string_view Name)
{
    const std::string value = Attributes.GetValueFromName(Name);
    return kvld::SameText(value, "T") || kvld::SameText(value, "TRUE");
}

TCaBaseItem* CheckedItem(TObject* Item)
{
    auto* item = kvld::FastCast<TCaBaseItem>(Item);
    if (!item)
        kvld::RaiseListItemClassError("TCaShapeParamList", "TCaBaseItem");
    return item;
}

// Numbers are taken as they are, and text counts when it parses as a whole: "12.5" gives 12.5.
// Everything else, such as "abc", gives 0, so callers cannot tell a real zero from an unusable
// value.
double ValueAsFloat(const kvld::TVariant& Value)
{
    double number = 0;
    if (Value.IsNumeric())
        return Value.AsDouble();
    return Value.IsText() && kvld::TryStrToFloat(Value.StringRef(), number) ? number : 0;
}

} // namespace

KVLD_DEFINE_CLASS(TCaParameterizeShapeParamList, TCaBaseItemNotify,
                  kvld::NewUnrecorded<TCaParameterizeShapeParamList>, {})
KVLD_DEFINE_CLASS(TCaParameterizeShapeParamListMemenTo, TCaBaseItemMemoTo,
                  kvld::NewOnHeap<TCaParameterizeShapeParamListMemenTo>, {})

TCaParameterizeShapeParamList::~TCaParameterizeShapeParamList() { DeleteAll(); }

// ---- List operations ----------------------------------------------------------------------

void TCaParameterizeShapeParamList::CheckOwner(TObject* Item) const
{
    // An object that is not a shape parameter passes without a check; Add and Insert have already
    // turned such objects away before they call this.
    if (auto* param = kvld::FastCast<TCaParameterizeShapeParam>(Item))
        kvld::CheckShapeParamOwner(this, *param);
}

int TCaParameterizeShapeParamList::Add(TObject* Item)
{
    auto* param = kvld::FastCast<TCaParameterizeShapeParam>(Item);
    if (!param)
        return -1;
    // Only the owner is checked here, so a caller that needs unique codes and names uses Insert or
    // AddParam instead.
    CheckOwner(param);
    return FItems.InsertHooked(this, GetCount(), *param);
}

void TCaParameterizeShapeParamList::Insert(int Index, TObject* Item)
{
    auto* param = kvld::FastCast<TCaParameterizeShapeParam>(Item);
    if (!param)
        return;
    CheckOwner(param);
    // All checks come before InsertHooked, so when one of them raises, the list is unchanged and
    // the caller still holds the parameter.
    kvld::CheckShapeParamCodeFree(*this, param->GetCode());
    kvld::CheckShapeParamNameFree(*this, param->GetName());
    FItems.InsertHooked(this, Index, *param);
}

void TCaParameterizeShapeParamList::Delete(int Index)
{
    // GetItem answers null outside the list, and that becomes the range error: with 3 items,
    // Delete(3) raises and reports 3.
    TObject* found = GetItem(Index);
    if (!found)
        throw kvld::EListError(kvld::FormatInt("List index out of bounds (%d)", Index));
    // Going through Remove rather than FItems makes the item's BeforeRemove run before it is
    // freed.
    Remove(found);
}

TObject* TCaParameterizeShapeParamList::Extract(TObject* Item)
{
    TCaBaseItem* item = CheckedItem(Item);
    // An item that is not in the list is turned away before its hook runs, so BeforeRemove is
    // called only for a real removal.
    if (IndexOf(item) < 0)
        return nullptr;
    item->BeforeRemove(this);
    // The item may have moved while it heard of its removal.
    FItems.Take(item);
    // From here on the caller owns the item and has to free it, as Remove does.
    return item;
}

int TCaParameterizeShapeParamList::Remove(TObject* Item)
{
    CheckedItem(Item);
    // The position has to be read before Extract, because afterwards the item is gone from the
    // list. It is the place the item had before its hook ran; an item that was not in the list is
    // not deleted.
    const int index = IndexOf(Item);
    if (TObject* extracted = Extract(Item))
        delete extracted;
    return index;
}

void TCaParameterizeShapeParamList::Move(int CurIndex, int NewIndex)
{
    FItems.Move(CurIndex, NewIndex);
}

void TCaParameterizeShapeParamList::Clear()
{
    kvld::ClearShapeParams(*this);
}

void TCaParameterizeShapeParamList::DeleteAll()
{
    // The destructor and Assign use this path, where the parameters are freed without hearing
    // BeforeRemove. Clear is the variant for a removal that the items should notice.
    FItems.DeleteAll();
}

int TCaParameterizeShapeParamList::IndexOf(TObject* Item) const
{
    return FItems.IndexOf(Item);
}

TObject* TCaParameterizeShapeParamList::GetItem(int Index) const
{
    return FItems.At(Index);
}

TCaParameterizeShapeParam* TCaParameterizeShapeParamList::Items(int Index) const
{
    // Null has two causes here, an index outside the list or an item of another class, so callers
    // test the result even inside a loop up to GetCount().
    return kvld::FastCast<TCaParameterizeShapeParam>(GetItem(Index));
}

// ---- Lookups ----------------------------------------------------------------------------

int TCaParameterizeShapeParamList::IndexOfCode(std::string_view Code) const { return kvld::IndexOfShapeParamCode(*this, Code); }

int TCaParameterizeShapeParamList::IndexOfName(std::string_view Name) const { return kvld::IndexOfShapeParamName(*this, Name); }

TCaParameterizeShapeParam* TCaParameterizeShapeParamList::FindParamByCode(std::string_view Code) const
{
    // The index is not tested first: Items answers null for one outside the list, so a code that
    // is not found simply ends as null.
    return Items(IndexOfCode(Code));
}

void TCaParameterizeShapeParamList::SetParamExprByCode(std::string_view Code, std::string_view Text)
{
    // The comparison keeps an unchanged expression from being set again, which would start the
    // work of SetParamExpr for nothing.
    if (TCaParameterizeShapeParam* param = FindParamByCode(Code); param && param->GetParamExpr() != Text)
        param->SetParamExpr(Text);
}

void TCaParameterizeShapeParamList::GetParamExprByCode(std::string_view Code, std::string& Text) const
{
    TCaParameterizeShapeParam* param = FindParamByCode(Code);
    Text = param ? param->GetParamExpr() : std::string();
}

void TCaParameterizeShapeParamList::GetParamResultByCode(std::string_view Code, std::string& Text) const
{
    TCaParameterizeShapeParam* param = FindParamByCode(Code);
    Text = param ? param->GetParamResult() : std::string();
}

double TCaParameterizeShapeParamList::GetParamFloatByCode(std::string_view Code) const
{
    TCaParameterizeShapeParam* param = FindParamByCode(Code);
    if (!param)
        return 0;
    // Although the method is const, it can change the parameter, since a stale one is calculated
    // on demand. GetRealParamFloatByCode is the lookup that never starts a calculation.
    if (!param->GetIsCalculated())
        param->Calculate();
    return ValueAsFloat(param->GetParamValue());
}

double TCaParameterizeShapeParamList::GetRealParamFloatByCode(std::string_view Code) const
{
    TCaParameterizeShapeParam* param = FindParamByCode(Code);
    return param ? ValueAsFloat(param->GetRealParamValue()) : 0;
}

TCaParameterizeShapeParam* TCaParameterizeShapeParamList::Append(TCaParameterizeShapeParam* Param)
{
    return kvld::AppendShapeParam(*this, Param);
}

int TCaParameterizeShapeParamList::AddParam(std::string_view Code, std::string_view Name, std::string_view Expr,
                                            std::string_view Group, TCaParamType Type, TCaParamEditType EditType,
                                            std::string_view Units)
{
    // Both checks run before the parameter is made, so a duplicate raises with the list untouched.
    kvld::CheckShapeParamCodeFree(*this, Code);
    kvld::CheckShapeParamNameFree(*this, Name);
    auto param = kvld::MakeUnrecorded<TCaParameterizeShapeParam>();
    param->SetOwner(this);
    // The qualified call runs the base version of SetCode directly and bypasses any override in
    // the parameter class.
    param->TCaBaseItem::SetCode(Code);
    param->SetName(Code);
    param->SetDefExpr(Expr);
    param->SetGroup(Group);
    param->SetParamType(Type);
    param->SetParamEditType(EditType);
    param->SetUnits(Units);
    // The expression is set last, when the owner, type, edit type and units it belongs with are
    // already in place.
    param->SetParamExpr(Expr);
    return IndexOf(Append(param.release()));
}

bool TCaParameterizeShapeParamList::AllParamsValid() const
{
    // An empty list counts as valid, and the first parameter with a nonzero error code ends the
    // search.
    for (int i = 0; i < GetCount(); ++i)
        if (TCaParameterizeShapeParam* param = Items(i); param && param->GetErrorCode() != 0)
            return false;
    return true;
}

std::vector<int> TCaParameterizeShapeParamList::SortByDependency() const
{
    // The answer holds positions and moves nothing. With "b" = "[h]*2" at 0 and "h" = "5" at 1 it
    // is {1, 0}, so "h" has its value before "b" asks for it.
    return kvld::ShapeParamDependencyOrder(*this,
                                           [](TCaParameterizeShapeParam& Param) { return Param.GetParamExpr(); });
}

// ---- Resolver and translation -----------------------------------------------------------

bool TCaParameterizeShapeParamList::GetVarValue(std::string_view Name, double& Value, std::string& Unit)
{
    // Both names are read from the one parameter "h". Without an "h" the request falls through to
    // the owner under its original name.
    const bool start = Name == "起点高";
    if (start || Name == "终点高") {
        if (TCaParameterizeShapeParam* height = FindParamByCode("h")) {
            // A height with two values, say 600 and 400, answers 600 for the start and 400 for the
            // end; a single value of 500 answers 500 for both.
            if (height->GetHasDoubleValue())
                Value = start ? height->GetFirstValue() : height->GetSecondValue();
            else
                Value = ValueAsFloat(height->GetParamValue());
            Unit = height->GetUnits();
            return true;
        }
    } else if (TCaParameterizeShapeParam* param = FindParamByCode(Name);
               param && !param->GetInCalc() && param->GetIsCalculated()) {
        Value = ValueAsFloat(param->GetParamValue());
        Unit = param->GetUnits();
        return true;
    }
    // An owner that cannot resolve variables gives false, and Value and Unit then keep what the
    // caller put in them.
    auto* owner = kvld::FastCast<ICaScript>(FOwner);
    return owner && owner->GetVarValue(Name, Value, Unit);
}

// The list has no rule texts of its own and does not ask the owner; Text stays as it was.
bool TCaParameterizeShapeParamList::GetRuleText(std::string_view, std::string&) { return false; }

ICaScript* TCaParameterizeShapeParamList::GetNamespaceObject(std::string_view Name)
{
    // Namespaces are known only further up, so the request is handed on unchanged, and an owner
    // that is no script ends it with null.
    auto* owner = kvld::FastCast<ICaScript>(FOwner);
    return owner ? owner->GetNamespaceObject(Name) : nullptr;
}

void TCaParameterizeShapeParamList::TranslateVar(std::string_view Name, std::uint8_t Kind, std::string& Text,
                                                 std::string&, bool, std::string_view Unit, bool Expand)
{
    if (Kind == kReferenceKind) {
        const bool height = Name == "起点截面高" || Name == "终点截面高";
        if (TCaParameterizeShapeParam* param = FindParamByCode(height ? std::string_view("h") : Name)) {
            // The parameter receives the original Name, not "h", so it can still tell the start
            // height from the end height when it builds the text.
            param->GetDisplayText(Name, Kind, Text, Unit, Expand);
            return;
        }
    }
    Text = Name;
}

// ---- Calculation ------------------------------------------------------------------------

int TCaParameterizeShapeParamList::CalculateAll()
{
    // A repeated call costs nothing until a change notice or SetIsCalculated(false) clears the
    // flag.
    if (FCalculated)
        return 0;
    kvld::CalculateInOrder(FOwner, SortByDependency(), FInCalc, [this](int Index) { return Items(Index); });
    // Set after the pass, so it also overrides a false that a change notice wrote during the pass.
    // It says that the pass has run, not that each parameter now has a value.
    FCalculated = true;
    return 0;
}

// ---- Notification -----------------------------------------------------------------------

bool TCaParameterizeShapeParamList::DispatchMessage(TMessage& Message)
{
    if (Message.Msg != CM_CHANGE)
        return TCaBaseItemNotify::DispatchMessage(Message);
    FCalculated = false;
    const int kind = static_cast<int>(Message.WParam);
    const TCalcInfo* info = Message.CalcInfo;
    TObject* sender = info ? info->Sender : nullptr;
    // A notice without calculation info is treated as an upward one. The test against the sender
    // keeps it from bouncing back to the owner it came from.
    if (!info || info->Direction == cdUpward) {
        if (FOwner && FOwner != sender)
            ForwardChangeNotify(FOwner, this, cdUpward, info ? info->Source : nullptr, kind);
        return true;
    }
    // The loop runs over a copy, since a handler may add or remove items and so invalidate
    // iterators of FItems. IndexOf then skips items that have left the list in the meantime.
    const std::vector<TObject*> items(FItems.begin(), FItems.end());
    for (TObject* item : items)
        if (item != sender && IndexOf(item) >= 0)
            ForwardChangeNotify(item, this, cdDownward, nullptr, kind);
    return true;
}

void TCaParameterizeShapeParamList::OnParamChanged(TMessage& Message)
{
    // Cleared before the sender is examined, so even a notice without a usable sender makes the
    // list stale.
    FCalculated = false;
    const TCalcInfo* info = Message.CalcInfo;
    auto* sender = kvld::FastCast<TCaParameterizeShapeParam>(info ? info->Sender : nullptr);
    if (!sender)
        return;
    // A parameter may leave the list while it handles the change.
    const std::vector<TObject*> items(FItems.begin(), FItems.end());
    for (TObject* item : items)
        if (auto* param = kvld::FastCast<TCaParameterizeShapeParam>(item); param && IndexOf(item) >= 0)
            param->RecalcIfDependsOn(Message);
    // The sender is looked up again because it may have left during the loop above. A null info
    // cannot get this far, as it yields no sender.
    if (info->Direction == cdUpward && IndexOf(sender) >= 0)
        if (auto* shape = kvld::FastCast<ICaParameterizeShape>(FOwner))
            shape->OnSteelParamChanged(Message);
}

void TCaParameterizeShapeParamList::RecalcIfReferences(std::string_view Name)
{
    // Copied for the same reason as in OnParamChanged: a recalculation may change the list while
    // it is being walked.
    const std::vector<TObject*> items(FItems.begin(), FItems.end());
    for (TObject* item : items)
        if (auto* param = kvld::FastCast<TCaParameterizeShapeParam>(item); param && IndexOf(item) >= 0)
            param->RecalcIfReferences(Name);
}

void TCaParameterizeShapeParamList::NotifyComponentChanged(const TMessage& Message)
{
    FCalculated = false;
    TCalcInfo info;
    info.Sender = this;
    info.Direction = cdUpward;
    // The parameters get a copy that names this list as sender, so the caller's message keeps its
    // own CalcInfo. The copy points to a local variable, so nobody may hold on to that pointer
    // after the call.
    TMessage message = Message;
    message.CalcInfo = &info;
    const std::vector<TObject*> items(FItems.begin(), FItems.end());
    for (TObject* item : items)
        if (auto* param = kvld::FastCast<TCaParameterizeShapeParam>(item); param && IndexOf(item) >= 0)
            param->OnComponentChanged(message);
}

// ---- Copying and comparing ----------------------------------------------------------------

void TCaParameterizeShapeParamList::Assign(TObject* Source)
{
    auto* source = kvld::FastCast<TCaParameterizeShapeParamList>(Source);
    if (!source)
        return;
    TCaBaseItemNotify::Assign(Source);
    // The former parameters are freed without their removal hooks, and the copies then take their
    // place in the order of the source.
    DeleteAll();
    for (int i = 0; i < source->GetCount(); ++i) {
        TCaParameterizeShapeParam* from = source->Items(i);
        if (!from)
            continue;
        auto param = kvld::MakeUnrecorded<TCaParameterizeShapeParam>();
        // Each copy is a new object owned by this list, so the two lists never share a parameter.
        param->SetOwner(this);
        param->Assign(from);
        FItems.Append(param.release());
    }
}

void TCaParameterizeShapeParamList::AssignChangedFrom(TCaParameterizeShapeParamList* Source)
{
    if (!Source)
        return;
    TCaBaseItemNotify::Assign(Source);
    // Parameters are paired by position here, and the changed mark is read from the source. If the
    // source has 5 parameters and this list 3, those at 3 and 4 find no partner and are left out.
    for (int i = 0; i < Source->GetCount(); ++i)
        if (TCaParameterizeShapeParam* from = Source->Items(i); from && from->GetIsChanged())
            if (TCaParameterizeShapeParam* mine = Items(i))
                mine->Assign(from);
}

void TCaParameterizeShapeParamList::AssignUnchangedFrom(TCaParameterizeShapeParamList* Source)
{
    if (!Source)
        return;
    // Pairing goes by code here, so the order may differ, and the changed mark is read from this
    // list: a parameter changed here keeps its content. The list's own item state is not copied.
    for (int i = 0; i < Source->GetCount(); ++i)
        if (TCaParameterizeShapeParam* from = Source->Items(i))
            if (TCaParameterizeShapeParam* mine = FindParamByCode(from->GetCode()); mine && !mine->GetIsChanged())
                mine->Assign(from);
}

bool TCaParameterizeShapeParamList::EqualItems(TCaParameterizeShapeParamList* Other, bool SkipSlabThickness)
{
    // The counts must agree before the loop pairs items by position, so the same parameters in
    // another order are not equal.
    if (!Other || !TCaBaseItemNotify::Equals(Other) || Other->GetCount() != GetCount())
        return false;
    for (int i = 0; i < GetCount(); ++i) {
        TCaParameterizeShapeParam* mine = Items(i);
        // The code is read from this list only, and the whole position is then left out of the
        // comparison.
        if (SkipSlabThickness && mine && mine->GetCode() == "板厚")
            continue;
        if (!mine || !mine->Equals(Other->GetItem(i)))
            return false;
    }
    return true;
}

bool TCaParameterizeShapeParamList::Equals(TObject* Other)
{
    return EqualItems(kvld::FastCast<TCaParameterizeShapeParamList>(Other), false);
}

bool TCaParameterizeShapeParamList::EqualsIgnoringSlabThickness(TCaParameterizeShapeParamList* Other)
{
    return EqualItems(Other, true);
}

void TCaParameterizeShapeParamList::SyncExprsFrom(TCaParameterizeShapeParamList* Other)
{
    // Lists of different length are taken as different sets of parameters, and nothing is copied
    // at all.
    if (!Other || Other->GetCount() != GetCount())
        return;
    for (int i = 0; i < Other->GetCount(); ++i) {
        TCaParameterizeShapeParam* from = Other->Items(i);
        TCaParameterizeShapeParam* mine = from ? FindParamByCode(from->GetCode()) : nullptr;
        // Parameters that already match are left alone, so they cause no change notice.
        if (!mine || mine->Equals(from))
            continue;
        mine->SetParamExpr(from->GetParamExpr());
        // Sent after the expression is set, so that receivers already find the new one.
        SendParamChangeNotify(mine, static_cast<std::uint8_t>(mine->GetChangeKind()));
    }
}

// ---- Element ------------------------------------------------------------------------------

void TCaParameterizeShapeParamList::SetOwner(TObject* Owner)
{
    RecordOwner(Owner);
    // A root remembered under the former owner must not outlive the change of owner.
    FRoot = nullptr;
}

int TCaParameterizeShapeParamList::SaveToStream(kvld::TStream* Stream)
{
    // The same name is used for the closing tag, because the owner may write this list under a
    // name other than "CSLIST".
    const std::string name = ElementNameOr(GetElementName());
    std::string element = "<" + name;
    AppendAttr(element, "CA", XmlBoolToStr(FCalculated));
    element += '>';
    WriteText(Stream, element);
    // "CP" has to stay the name that CreateChild accepts, or the parameters would be skipped on
    // loading. They are written in list order, which loading keeps by appending.
    for (TObject* item : FItems)
        WriteChild(Stream, item, "CP");
    WriteText(Stream, "</" + name + ">");
    return 0;
}

void TCaParameterizeShapeParamList::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    FCalculated = RequiredBool(Attributes, "CA");
}

void TCaParameterizeShapeParamList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                                TObject*& Child)
{
    if (!kvld::SameText(Name, "CP"))
        return;
    auto param = kvld::MakeUnrecorded<TCaParameterizeShapeParam>();
    param->SetOwner(this);
    // Append takes over the pointer, so later steps use the one it hands back.
    TCaParameterizeShapeParam* added = Append(param.release());
    TObject* none = nullptr;
    // The empty name stands for the parameter's own start tag, so it reads Attributes itself; no
    // child is expected in return.
    added->StartElement({}, Attributes, none);
    Child = added;
}

int TCaParameterizeShapeParamList::EndElement(std::string_view Name, int& Action)
{
    // Both names close the list because input parameters and results use the same class. Other end
    // tags leave Action as it was.
    if (kvld::SameText(Name, "CSLIST") || kvld::SameText(Name, "RTLIST"))
        Action = saxActionPop;
    return saxContinue;
}

// ---- Memento ------------------------------------------------------------------------------

TCaParameterizeShapeParamMemento* TCaParameterizeShapeParamListMemenTo::AdoptChild(TObject* Item)
{
    return kvld::FastCast<TCaParameterizeShapeParamMemento>(Item);
}

void TCaParameterizeShapeParamListMemenTo::SaveState(TObject* Object)
{
    auto* list = kvld::FastCast<TCaParameterizeShapeParamList>(Object);
    if (!list)
        return;
    TCaBaseItemMemoTo::SaveState(Object);
    FCalculated = list->FCalculated;
    FInCalc = list->FInCalc;
    // Emptied first, so saving again replaces the earlier state instead of adding to it.
    Clear();
    for (int i = 0; i < list->GetCount(); ++i) {
        TCaParameterizeShapeParam* param = list->Items(i);
        if (!param)
            continue;
        auto memento = std::make_unique<TCaParameterizeShapeParamMemento>();
        memento->SetOwner(this);
        memento->SaveState(param);
        Add(memento.release());
    }
}

void TCaParameterizeShapeParamListMemenTo::RestoreState(TObject* Object)
{
    auto* list = kvld::FastCast<TCaParameterizeShapeParamList>(Object);
    if (!list)
        return;
    TCaBaseItemMemoTo::RestoreState(Object);
    list->FCalculated = FCalculated;
    list->FInCalc = FInCalc;
    for (const auto& memento : Children()) {
        // Matching by code lets a parameter get its state back even when it has moved to another
        // position since the save.
        TCaParameterizeShapeParam* param = list->FindParamByCode(memento->GetCode());
        if (!param) {
            // The new parameter is still blank when it joins the list; the RestoreState call below
            // gives it its saved content.
            auto made = kvld::MakeUnrecorded<TCaParameterizeShapeParam>();
            made->SetOwner(list);
            param = list->Append(made.release());
        }
        memento->RestoreState(param);
    }
}
