/*
 * Keeps a two-level tree of cases, bend cases holding hook cases, and writes it to and reads it
 * from XML. Edits go through FindOrAddCase, which avoids exact duplicates and puts "其它" last,
 * while reading appends entries in file order through ReadCase. Exact lookup decides whether a
 * case is new; lookup in any letter case serves finding and removing. On reading, each object
 * hands the parser a child for the elements it knows and pops itself at its own end tag.
 */
#include "BusiModel/SteelShapes/unCaSysSteelBusiType.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

// TCaSteelCaseList is registered without a factory because its NewCase is pure virtual; the
// concrete classes can be created by the class system.
KVLD_DEFINE_CLASS(TCaSteelKink, TCaPersistentBaseItem, kvld::NewModelObject<TCaSteelKink>, {})
KVLD_DEFINE_CLASS(TCaSteelCaseList, TCaDefaultBaseItemList, nullptr, {})
KVLD_DEFINE_CLASS(TCaSteelKinkList, TCaSteelCaseList, kvld::NewModelObject<TCaSteelKinkList>, {})
KVLD_DEFINE_CLASS(TCaSteelBended, TCaPersistentBaseItem, kvld::NewModelObject<TCaSteelBended>, {})
KVLD_DEFINE_CLASS(TCaSteelBendedList, TCaSteelCaseList, kvld::NewModelObject<TCaSteelBendedList>, {})
KVLD_DEFINE_CLASS(TCaSysSteelBusiType, TCaPersistentBaseItem, kvld::NewModelObject<TCaSysSteelBusiType>, {})

namespace {

// The case that files everything without a case of its own.
constexpr std::string_view kOtherCase = "其它";

// Code and name are set together so that the text shown for a case and the text it is looked up by
// stay equal.
void NameCase(TCaBaseItem& Case, std::string_view Code)
{
    Case.SetCode(Code);
    Case.SetName(Code);
}

// A case as read: Code = Name = its "Code" attribute, appended to List.
template <class Case>
Case* ReadCase(TCaDefaultBaseItemList& List, const TCaSAXAttributes& Attributes)
{
    // The local pointer owns the case until the list accepts it. If Add returns a negative index,
    // the case is destroyed on return and the caller gets nullptr; release comes only after
    // success, so there is one owner at any time.
    auto made = kvld::MakeObject<Case>();
    NameCase(*made, Attributes.GetValueOr("Code", ""));
    made->SetOwner(&List);
    Case* entry = made.get();
    if (List.Add(made.get()) < 0)
        return nullptr;
    made.release();
    return entry;
}

} // namespace

// ---- Cases and their lists -----------------------------------------------------------------

int TCaSteelKink::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<Kink";
    AppendAttr(text, "Code", GetCode());
    WriteText(Stream, text + "></Kink>");
    return 0;
}

int TCaSteelKink::EndElement(std::string_view Name, int& Action)
{
    // Action is left as it was for any other name, so only the element's own end tag closes it.
    if (kvld::SameText(Name, "Kink"))
        Action = saxActionPop;
    return saxContinue;
}

TCaBaseItem* TCaSteelCaseList::FindOrAddCase(std::string_view Code)
{
    // The substitution comes before the lookup, so an empty code finds an existing "其它" instead of
    // making a second one.
    const std::string_view code = Code.empty() ? kOtherCase : Code;
    TCaBaseItem* found = nullptr;
    if (const int index = IndexOfCode(code); index >= 0) {
        found = dynamic_cast<TCaBaseItem*>(GetItem(index));
    } else {
        std::unique_ptr<TCaBaseItem> made = NewCase();
        NameCase(*made, code);
        // A new case opens in the store's tree; one found keeps its state.
        made->Expand(false);
        made->SetOwner(this);
        // If the list refuses the case, found stays nullptr and made deletes it at the end of the
        // block.
        if (Add(made.get()) >= 0)
            found = made.release();
    }
    // This also runs when the case was found. Adding B to [A, 其它] first gives [A, 其它, B]; other is
    // 1 and the last index 2, so the move yields [A, B, 其它]. The result is held as a pointer, not
    // an index, so the move does not affect it.
    if (const int other = IndexOfCode(kOtherCase); other >= 0 && other != GetCount() - 1)
        Move(other, GetCount() - 1);
    return found;
}

// The comparison is exact, so through FindOrAddCase "a" and "A" become two entries. Entries that
// are not a TCaBaseItem are passed over.
int TCaSteelCaseList::IndexOfCode(std::string_view Code) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (auto* item = dynamic_cast<TCaBaseItem*>(GetItem(i)); item && item->GetCode() == Code)
            return i;
    return -1;
}

// The first match in list order wins. An empty code is not replaced by "其它" here, unlike in
// FindOrAddCase.
TCaBaseItem* TCaSteelCaseList::FindCase(std::string_view Code) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (auto* item = dynamic_cast<TCaBaseItem*>(GetItem(i)); item && kvld::SameText(item->GetCode(), Code))
            return item;
    return nullptr;
}

std::string TCaSteelCaseList::CodeAt(int Index) const
{
    auto* item = Index >= 0 && Index < GetCount() ? dynamic_cast<TCaBaseItem*>(GetItem(Index)) : nullptr;
    return item ? item->GetCode() : std::string();
}

void TCaSteelCaseList::RemoveByCode(std::string_view Code)
{
    TCaBaseItem* found = FindCase(Code);
    if (!found)
        return;
    // A bend case gives up its hook cases before it is deleted itself; a hook case has no children
    // and skips this step.
    if (auto* bended = dynamic_cast<TCaSteelBended*>(found))
        bended->GetKinkList()->Clear();
    // The position is taken from the object, since the exact IndexOfCode would miss an entry whose
    // code differs from Code in letter case.
    Delete(IndexOf(found));
}

TCaSteelKink* TCaSteelKinkList::FindOrAdd(std::string_view Code)
{
    return dynamic_cast<TCaSteelKink*>(FindOrAddCase(Code));
}

TCaSteelKink* TCaSteelKinkList::FindByCode(std::string_view Code) const
{
    return dynamic_cast<TCaSteelKink*>(FindCase(Code));
}

std::unique_ptr<TCaBaseItem> TCaSteelKinkList::NewCase() { return kvld::MakeObject<TCaSteelKink>(); }

// The member pointer owns the list; SetOwner only gives the list its way back to this bend case.
TCaSteelBended::TCaSteelBended() : FKinks(kvld::MakeObject<TCaSteelKinkList>()) { FKinks->SetOwner(this); }

TCaSteelBended::~TCaSteelBended() = default;

int TCaSteelBended::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<Bended";
    AppendAttr(text, "Code", GetCode());
    WriteText(Stream, text + ">");
    // The hook cases are written straight inside the Bended element, with no element for their
    // list, and StartElement expects them there.
    for (int i = 0; i < FKinks->GetCount(); ++i)
        WriteChild(Stream, FKinks->GetItem(i), {});
    WriteText(Stream, "</Bended>");
    return 0;
}

int TCaSteelBended::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    // The new hook case becomes the child so that it receives its own end tag. The hook list
    // itself takes no part in the parsing.
    if (kvld::SameText(Name, "Kink"))
        Child = ReadCase<TCaSteelKink>(*FKinks, Attributes);
    return saxContinue;
}

int TCaSteelBended::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "Bended"))
        Action = saxActionPop;
    return saxContinue;
}

TCaSteelBended* TCaSteelBendedList::FindOrAdd(std::string_view Code)
{
    return dynamic_cast<TCaSteelBended*>(FindOrAddCase(Code));
}

TCaSteelBended* TCaSteelBendedList::FindByCode(std::string_view Code) const
{
    return dynamic_cast<TCaSteelBended*>(FindCase(Code));
}

void TCaSteelBendedList::RemoveKink(std::string_view BendCode, std::string_view KinkCode)
{
    // An unknown bend code leaves everything unchanged, and so does an unknown hook code within
    // RemoveByCode.
    if (TCaSteelBended* bended = FindByCode(BendCode))
        bended->GetKinkList()->RemoveByCode(KinkCode);
}

int TCaSteelBendedList::SaveToStream(kvld::TStream* Stream)
{
    WriteText(Stream, "<BendedList>");
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, GetItem(i), {});
    WriteText(Stream, "</BendedList>");
    return 0;
}

int TCaSteelBendedList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    // Two elements with one code stay two entries; lookups then reach the first of them.
    if (kvld::SameText(Name, "Bended"))
        Child = ReadCase<TCaSteelBended>(*this, Attributes);
    return saxContinue;
}

int TCaSteelBendedList::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "BendedList"))
        Action = saxActionPop;
    return saxContinue;
}

std::unique_ptr<TCaBaseItem> TCaSteelBendedList::NewCase() { return kvld::MakeObject<TCaSteelBended>(); }

// ---- The type list ---------------------------------------------------------------------------

TCaSysSteelBusiType::TCaSysSteelBusiType() : FBendeds(kvld::MakeObject<TCaSteelBendedList>())
{
    FBendeds->SetOwner(this);
    FBendeds->Expand(false);
}

TCaSysSteelBusiType::~TCaSysSteelBusiType() = default;

void TCaSysSteelBusiType::AddBended(std::string_view Code)
{
    // An existing case is left alone, without the reordering FindOrAdd would do. An empty code
    // matches no normal entry and goes on to FindOrAdd, which takes it as "其它".
    if (FBendeds->IndexOfCode(Code) < 0)
        FBendeds->FindOrAdd(Code);
}

void TCaSysSteelBusiType::AddKink(std::string_view BendCode, std::string_view KinkCode)
{
    if (BendCode.empty())
        return;
    // The search in any letter case has to come first: with "A1" present, FindOrAdd("a1") alone
    // would make a second bend case.
    TCaSteelBended* bended = FBendeds->FindByCode(BendCode);
    if (!bended)
        bended = FBendeds->FindOrAdd(BendCode);
    // An empty hook code files under "其它", whereas an empty bend code was turned away above.
    if (bended)
        bended->GetKinkList()->FindOrAdd(KinkCode);
}

int TCaSysSteelBusiType::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<TypeList";
    // Nothing fills the hierarchy list: its comma text is always empty.
    AppendAttr(text, "HL", "");
    AppendAttr(text, "ID", kvld::IntToStr(GetIDValue()));
    WriteText(Stream, text + ">");
    WriteChild(Stream, FBendeds.get(), {});
    WriteText(Stream, "</TypeList>");
    return 0;
}

int TCaSysSteelBusiType::StartElement(std::string_view Name, const TCaSAXAttributes&, TObject*& Child)
{
    // The existing list is handed over, not a new one, and it is not cleared here, so the cases
    // read are added after those it already holds.
    if (kvld::SameText(Name, "BendedList"))
        Child = FBendeds.get();
    return saxContinue;
}

int TCaSysSteelBusiType::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "TypeList"))
        Action = saxActionPop;
    return saxContinue;
}
