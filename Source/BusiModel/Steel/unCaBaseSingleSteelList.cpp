/*
 * Keeps the bars of one component in order and runs the hooks that go with moving them. Insert
 * calls the bar's hooks before and after it enters the list. Removal by item, by code and of
 * generated bars all end in Delete, which runs the removal hook; Extract runs it itself, because
 * the bar lives on. The queries walk the bars afresh on each call and store nothing. A change
 * message that carries calculation data clears the calculated flag and travels upward.
 */
#include "BusiModel/Steel/unCaBaseSingleSteelList.h"

#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Steel/kvldSteelChain.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <cctype>

KVLD_DEFINE_CLASS(TCaBaseSingleSteelList, TCaBaseItemNotify, kvld::NewModelObject<TCaBaseSingleSteelList>, {})

namespace {

// The corner bars of a pillar answer "角筋直径"; their class lives with the
// pillar bars and is known here by name only.
constexpr std::string_view kCornerBarClass = "TCaPillarCompCornerLongSteel";

} // namespace

void TCaBaseSingleSteelList::Clear()
{
    // The bars leave their summary lines while all of them still exist; the entries are freed only
    // after the loop. BeforeRemove is not called on this path, unlike in Delete.
    for (int i = 0; i < GetCount(); ++i)
        EntryAt(i)->RemoveFromSummary();
    TEntryList::Clear();
}

TCaBaseCompSteel* TCaBaseSingleSteelList::CheckedBar(TObject* Item)
{
    if (!Item || !Item->Is<TCaBaseCompSteel>())
        kvld::RaiseListItemClassError("TCaBaseSingleSteelList", "TCaBaseCompSteel");
    return static_cast<TCaBaseCompSteel*>(Item);
}

void TCaBaseSingleSteelList::Insert(int Index, TObject* Item)
{
    // An item that is not accepted is ignored silently, whereas Remove and Extract raise for a
    // non-bar. The cast below relies on this check.
    if (!Accepts(Item))
        return;
    auto* bar = static_cast<TCaBaseCompSteel*>(Item);
    // The place is settled before the hooks run, so that both hooks and the list get the same
    // index. With 3 bars, -1 and 7 both become 3, which appends.
    const int index = Index < 0 || Index > GetCount() ? GetCount() : Index;
    bar->BeforeInsert(this, index);
    TEntryList::Insert(index, Item);
    bar->AfterInsert(this, index);
}

void TCaBaseSingleSteelList::Delete(int Index)
{
    TCaBaseCompSteel* bar = EntryAt(Index);
    if (!bar)
        return;
    // The hook runs while the bar is still in the list and alive; after the next step it can no
    // longer be used.
    bar->BeforeRemove(this);
    TEntryList::Delete(IndexOf(bar)); // the hook may have moved it
}

int TCaBaseSingleSteelList::Remove(TObject* Item)
{
    TCaBaseCompSteel* bar = CheckedBar(Item);
    // The place is taken before the removal and returned as it was then; a bar that is not in the
    // list gives -1 and stays untouched.
    const int index = IndexOf(bar);
    if (index >= 0)
        Delete(index);
    return index;
}

TObject* TCaBaseSingleSteelList::Extract(TObject* Item)
{
    TCaBaseCompSteel* bar = CheckedBar(Item);
    if (IndexOf(bar) < 0)
        return nullptr;
    // Reached only for a bar of this list, so a bar from elsewhere never gets the removal hook.
    bar->BeforeRemove(this);
    return TEntryList::Extract(bar);
}

TCaBaseCompSteel* TCaBaseSingleSteelList::FindByCode(std::string_view Code) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (EntryAt(i)->GetCode() == Code)
            return EntryAt(i);
    return nullptr;
}

void TCaBaseSingleSteelList::DeleteByCode(std::string_view Code)
{
    Remove(FindByCode(Code));
}

void TCaBaseSingleSteelList::ClearGenerated()
{
    // Going backwards keeps the indexes of the bars still to be visited unchanged by each
    // deletion.
    for (int i = GetCount() - 1; i >= 0; --i)
        Delete(i);
}

bool TCaBaseSingleSteelList::HasSteelOfClass(const kvld::TClassInfo& Class) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (EntryAt(i)->ClassInfo().InheritsFrom(Class))
            return true;
    return false;
}

std::string TCaBaseSingleSteelList::MakeUniqueCode(std::string_view Code) const
{
    std::string code(Code);
    // Each round brackets the trailing digits, or appends "[1]" when there are none, and tries
    // again. "KL12" becomes "KL[12]"; if that is taken too, it ends in "]" and not in a digit, so
    // the next try is "KL[12][1]". The code grows with each round, so the loop ends.
    while (FindByCode(code)) {
        std::size_t digits = code.size();
        while (digits > 0 && std::isdigit(static_cast<unsigned char>(code[digits - 1])))
            --digits;
        code = digits < code.size() ? code.substr(0, digits) + "[" + code.substr(digits) + "]" : code + "[1]";
    }
    return code;
}

TCaBaseCompSteel* TCaBaseSingleSteelList::GetMaxDiameterLongSteel() const
{
    TCaBaseCompSteel* widest = nullptr;
    double largest = 0;
    for (int i = 0; i < GetCount(); ++i) {
        TCaBaseCompSteel* bar = EntryAt(i);
        double diameter = 0;
        if (bar->GetSteelType() != sstLong || !kvld::TryStrToFloat(bar->GetSteelDiameter(), diameter))
            continue;
        // The first readable bar is taken whatever its diameter; after that only a strictly larger
        // one replaces it, which keeps the first of a tie.
        if (!widest || diameter > largest) {
            widest = bar;
            largest = diameter;
        }
    }
    return widest;
}

int TCaBaseSingleSteelList::GetSideBarCount() const
{
    int count = 0;
    for (int i = 0; i < GetCount(); ++i)
        if (kvld::SameText(EntryAt(i)->GetCompSteelType(), "侧面纵筋"))
            count += kvld::StrToIntDef(EntryAt(i)->GetSteelRadical(), 0);
    return count;
}

int TCaBaseSingleSteelList::CountNotatedSteel(std::string_view SteelType) const
{
    int count = 0;
    for (int i = 0; i < GetCount(); ++i)
        if (EntryAt(i)->GetCompSteelType() == SteelType && EntryAt(i)->GetNotationFlag())
            ++count;
    return count;
}

int TCaBaseSingleSteelList::Calculate()
{
    // The busy flag is up only while the shapes are built. It is lowered on the error path as
    // well, and the exception goes on to the caller.
    FBusy = true;
    try {
        for (int i = 0; i < GetCount(); ++i)
            EntryAt(i)->BuildSectionShapes();
    } catch (...) {
        FBusy = false;
        throw;
    }
    FBusy = false;
    return 0;
}

bool TCaBaseSingleSteelList::GetVariableValue(std::string_view Name, double& Value, std::string& Unit)
{
    if (!kvld::SameText(Name, "角筋直径"))
        return false;
    // The unit is set as soon as the name matches, so it is filled in even when no corner bar is
    // found and the result is false with value 0.
    Unit = "mm";
    for (int i = 0; i < GetCount(); ++i)
        if (EntryAt(i)->ClassInfo().InheritsFrom(kCornerBarClass)) {
            Value = kvld::StrToFloat(EntryAt(i)->GetSteelDiameter());
            return true;
        }
    Value = 0;
    return false;
}

std::string TCaBaseSingleSteelList::GetVariableText(std::string_view Name, std::uint8_t Kind)
{
    // Only kind 3 asks for the value; for the other kinds the name itself is the text.
    if (Kind != 3)
        return std::string(Name);
    if (!kvld::SameText(Name, "角筋直径"))
        return "错误";
    double value = 0;
    std::string unit;
    // The result is not needed: without a corner bar the value stays 0 and the text shows that
    // zero.
    GetVariableValue(Name, value, unit);
    return kvld::FloatToStr(value);
}

ICaScript* TCaBaseSingleSteelList::GetNamespaceObject(std::string_view Name)
{
    auto* owner = dynamic_cast<ICaScript*>(GetOwner());
    return owner ? owner->GetNamespaceObject(Name) : nullptr;
}

void TCaBaseSingleSteelList::TranslateVar(std::string_view Name, std::uint8_t Kind, std::string& Text,
                                          std::string& ValueText, bool WithValue, std::string_view, bool)
{
    Text = GetVariableText(Name, Kind);
    if (WithValue)
        ValueText = GetVariableText(Name, 3);
}

bool TCaBaseSingleSteelList::DispatchMessage(TMessage& Message)
{
    // Only a change that carries calculation data is handled here; the base class gets the rest.
    if (Message.Msg != CM_CHANGE || !Message.CalcInfo)
        return TCaBaseItemNotify::DispatchMessage(Message);
    FCalculated = false;
    kvld::PassChangeUp(*this, Message);
    return true;
}

std::string TCaBaseSingleSteelList::GetXmlAttributes()
{
    std::string text;
    AppendAttr(text, "ID", GetID());
    return text;
}

int TCaBaseSingleSteelList::SaveToStream(kvld::TStream* Stream)
{
    return kvld::SaveEntryElement(*this, Stream, "CompSteel", GetXmlAttributes());
}

void TCaBaseSingleSteelList::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    std::string id;
    // Without the attribute the list keeps the ID it already has.
    if (Attributes.TryGetValue("ID", id))
        SetID(id);
}

void TCaBaseSingleSteelList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                         TObject*& Child)
{
    if (kvld::SameText(Name, "CompSteel"))
        Child = kvld::ReadNewEntry(*this, this, Attributes, [] { return kvld::NewObject<TCaBaseCompSteel>(); });
}

int TCaBaseSingleSteelList::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "SList") || kvld::SameText(Name, GetXmlTag()))
        Action = saxActionPop;
    return saxContinue;
}
