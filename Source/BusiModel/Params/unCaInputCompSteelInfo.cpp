/*
 * Copies, compares, stores and finds the input steel rows of an entry. A row lives in two layers:
 * six texts that are saved and compared, and fields derived from the notation that are only
 * copied. On reading, the list creates a row for each ICSI element, the row takes its attributes,
 * and its EndElement hands control back to the list. A new stored field therefore has to be added
 * to Assign, Equals, SaveToStream and ReadAttributes alike.
 */
#include "BusiModel/Params/unCaInputCompSteelInfo.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Params/kvldCatalogLists.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

KVLD_DEFINE_CLASS(TCaInputCompSteelInfo, TCaPersistentBaseItem, kvld::NewModelObject<TCaInputCompSteelInfo>, {})
KVLD_DEFINE_CLASS(TCaInputCompSteelInfoList, TCaBaseItemNotify, kvld::NewModelObject<TCaInputCompSteelInfoList>, {})

namespace {

TCaInputCompSteelInfo* NewSteelInfo() { return kvld::NewObject<TCaInputCompSteelInfo>(); }

} // namespace

// ---- TCaInputCompSteelInfo ------------------------------------------------------------

void TCaInputCompSteelInfo::Assign(TObject* Source)
{
    TCaPersistentBaseItem::Assign(Source);
    auto* source = dynamic_cast<TCaInputCompSteelInfo*>(Source);
    if (!source || source == this)
        return;
    FSteelCode = source->FSteelCode.view();
    FSteelInfo = source->FSteelInfo.view();
    FCadHandle = source->FCadHandle.view();
    // The derived fields are copied too, so the copy can answer for its diameter and spacing
    // without a new analysis of the notation.
    FSteelLevel = source->FSteelLevel.view();
    FSteelDiameter = source->FSteelDiameter.view();
    FSteelRadical = source->FSteelRadical.view();
    FSteelSpacing = source->FSteelSpacing.view();
    FLengthFormula = source->FLengthFormula.view();
    FCountFormula = source->FCountFormula.view();
    FCountByFormula = source->FCountByFormula;
    FSteelBelong = source->FSteelBelong.view();
}

// Derived fields are left out, so a row still equals its copy after an analysis has filled in only
// one of them.
bool TCaInputCompSteelInfo::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaInputCompSteelInfo*>(Other);
    return other && FSteelCode.view() == other->FSteelCode.view() && FSteelInfo.view() == other->FSteelInfo.view() &&
           FLengthFormula.view() == other->FLengthFormula.view() &&
           FCountFormula.view() == other->FCountFormula.view() && FCadHandle.view() == other->FCadHandle.view() &&
           FSteelBelong.view() == other->FSteelBelong.view();
}

int TCaInputCompSteelInfo::SaveToStream(kvld::TStream* Stream)
{
    std::string element = "<" + GetElementName();
    AppendAttr(element, "ST", FSteelCode.view());
    AppendAttr(element, "SE", FSteelInfo.view());
    AppendAttr(element, "LE", FLengthFormula.view());
    AppendAttr(element, "CE", FCountFormula.view());
    AppendAttr(element, "CADEH", FCadHandle.view());
    AppendAttr(element, "SB", FSteelBelong.view());
    WriteText(Stream, element + "/>");
    return 0;
}

void TCaInputCompSteelInfo::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    // An absent attribute leaves its field as it was, which means empty for a row that
    // StartElement has just made.
    const auto read = [&](const char* Code, kvld::PageString& Field) {
        std::string value;
        if (Attributes.TryGetValue(Code, value))
            Field = value;
    };
    read("ST", FSteelCode);
    read("SE", FSteelInfo);
    read("LE", FLengthFormula);
    read("CE", FCountFormula);
    read("CADEH", FCadHandle);
    read("SB", FSteelBelong);
}

int TCaInputCompSteelInfo::EndElement(std::string_view Name, int& Action)
{
    // Accepts the fixed tag as well as the row's current element name, so a renamed row still ends
    // properly.
    if (kvld::SameText(Name, "ICSI") || kvld::SameText(Name, GetElementName()))
        Action = saxActionPop;
    return saxContinue;
}

// ---- TCaInputCompSteelInfoList ----------------------------------------------------------

TCaInputCompSteelInfo* TCaInputCompSteelInfoList::FindByCadHandle(int Handle) const
{
    for (int i = 0; i < GetCount(); ++i) {
        int handle = 0;
        // Handles are compared as integers, not as texts. A row whose handle is no integer is
        // passed over, so it cannot match even a search for 0.
        if (TCaInputCompSteelInfo* row = EntryAt(i); kvld::TryStrToInt(row->GetCadHandle(), handle) && handle == Handle)
            return row;
    }
    return nullptr;
}

void TCaInputCompSteelInfoList::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaInputCompSteelInfoList*>(Source);
    // Leaves before any change when the source is another type or this very list.
    if (!source || source == this)
        return;
    TCaBaseItemNotify::Assign(Source);
    CopyEntriesFrom(*source, this, NewSteelInfo);
}

bool TCaInputCompSteelInfoList::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaInputCompSteelInfoList*>(Other);
    // Only the rows decide; the fields of the list itself are not compared.
    return other && kvld::EntriesEqual(*this, *other);
}

int TCaInputCompSteelInfoList::SaveToStream(kvld::TStream* Stream)
{ return kvld::SaveEntryElement(*this, Stream, "ICSI"); }

int TCaInputCompSteelInfoList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (Name.empty())
        return saxContinue;
    // Returns -1 without touching Child, so a foreign element creates no row.
    if (!kvld::SameText(Name, "ICSI"))
        return -1;
    Child = kvld::ReadNewEntry(*this, this, Attributes, NewSteelInfo);
    return saxContinue;
}

int TCaInputCompSteelInfoList::EndElement(std::string_view Name, int& Action)
{
    // Ends the list at its fixed name or at the element name it currently has.
    kvld::PopAtListEnd(Name, "ICSILIST", GetElementName(), Action);
    return saxContinue;
}
