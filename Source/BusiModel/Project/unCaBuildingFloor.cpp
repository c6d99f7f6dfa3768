/*
 * Reads and writes the user's storeys and turns their FloorNo texts into single floors. A FloorNo
 * such as "B2-3" drives the rest: setting it recounts the storey and derives its type, the finders
 * test it with FloorRangeContains, and SplitStoreys breaks it up through SingleStoreyTexts. In XML
 * a storey is a BF element inside BFLIST; the list creates its children from that tag and writes
 * them under it.
 */
#include "BusiModel/Project/unCaBuildingFloor.h"

#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldCommaText.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

namespace {

const kvld::TPropInfo kBuildingFloorProps[] = {
    kvld::Prop<&TCaBuildingFloor::GetIsFloorNameChanged, &TCaBuildingFloor::SetIsFloorNameChanged>(
        "IsFloorNameChanged"),
};

// A span end as a signed floor number; one that cannot be read counts as 0.
std::int32_t SpanEnd(std::string_view Text, bool BasementForm)
{
    // The basement form goes through FloorNoToNumberText first, so "B2" is read as -2. The bounds
    // check comes last and also sees the 0 of an unreadable end.
    std::int32_t number = 0;
    if (!kvld::TryStrToInt(BasementForm ? FloorNoToNumberText(Text) : std::string(Text), number))
        number = 0;
    return kvld::CheckFloorBounds(number);
}

} // namespace

KVLD_DEFINE_CLASS(TCaBuildingFloor, TCaBaseFloor, kvld::NewModelObject<TCaBuildingFloor>, kBuildingFloorProps)
KVLD_DEFINE_CLASS(TCaBuildingFloorList, TCaBaseFloorList, kvld::NewModelObject<TCaBuildingFloorList>, {})

namespace kvld {

// Works item by item: a single floor is passed on, a span is counted out from its two ends. "B2-3"
// gives -2, -1, 1, 2, 3, or B2, B1, 1, 2, 3 with BasementAsB.
std::vector<std::string> SingleStoreyTexts(std::string_view FloorNo, bool BasementAsB)
{
    std::vector<std::string> texts;
    const auto write = [&](std::int32_t N) {
        texts.push_back(BasementAsB ? NumberTextToFloorNo(std::to_string(N)) : std::to_string(N));
    };
    // The tests below look for a capital B only, so the basement marks are put in upper case
    // before the text is split.
    for (const std::string& item : SplitCommaText(UpperCaseBasementMark(FloorNo))) {
        const std::size_t dash = item.find('-');
        const bool basement = item.find('B') != std::string::npos;
        if (dash == std::string::npos) {
            // Going through StrToInt normalises the number as well as checking it: "B02" becomes
            // "-2".
            if (basement && !BasementAsB)
                texts.push_back("-" + std::to_string(StrToInt(std::string_view(item).substr(item.find('B') + 1))));
            else
                texts.push_back(item);
            continue;
        }
        const std::int32_t a = SpanEnd(std::string_view(item).substr(0, dash), basement);
        const std::int32_t b = SpanEnd(std::string_view(item).substr(dash + 1), basement);
        // A basement span from 0 downwards, such as "0-B2", is counted down: 0, -1, -2. The upward
        // loop would list nothing for it.
        if (basement && a == 0 && b < 0) {
            for (std::int32_t n = 0; n >= b; --n)
                write(n);
        } else {
            // Floor 0 is left out when a basement span starts below ground, since B1 is followed
            // by 1. Without a B, "0-2" keeps its 0. An end below the start, as in "5-3", lists
            // nothing.
            for (std::int32_t n = a; n <= b; ++n)
                if (!(basement && n == 0 && a < 0))
                    write(n);
        }
        CheckFloorCount(texts.size());
    }
    return texts;
}

// Entry i belongs to the i-th storey of the list, because a storey whose text gives no floors
// still gets its empty entry. The running total is checked after each storey, so an excess stops
// the work early.
std::vector<std::vector<std::string>> SplitStoreys(const TCaBuildingFloorList& Storeys, bool BasementAsB)
{
    std::vector<std::vector<std::string>> split;
    std::size_t total = 0;
    for (TCaBaseFloor* storey : Storeys.Floors()) {
        total += split.emplace_back(SingleStoreyTexts(storey->GetFloorNo(), BasementAsB)).size();
        CheckFloorCount(total);
    }
    return split;
}

} // namespace kvld

// The arguments change places on the way: the storey is the containing side. Storey "3-5" matches
// "4" but not "5-6".
bool FloorNoMatches(std::string_view FloorText, std::string_view StoreyFloorNo)
{
    return FloorRangeContains(StoreyFloorNo, FloorText);
}

// ---- TCaBuildingFloor -------------------------------------------------------

void TCaBuildingFloor::SetFloorNo(std::string_view Value)
{
    if (FFloorNo != Value)
        FFloorNo = Value;
    // An empty text returns before the type is derived, so the storey keeps the type it had.
    if (FFloorNo.empty()) {
        FNum = 0;
        return;
    }
    RecalcNum();
    DeriveFloorType();
}

void TCaBuildingFloor::SetOwner(TObject* Owner)
{
    // FRoot is reset together with the owner, so that no root reached through the former owner is
    // kept.
    RecordOwner(Owner);
    FRoot = nullptr;
}

void TCaBuildingFloor::Assign(TObject* Source)
{
    TCaBaseFloor::Assign(Source);
    // A source of another class hands over only what the base class copies; the flag then keeps
    // its value.
    if (auto* source = dynamic_cast<TCaBuildingFloor*>(Source))
        FIsFloorNameChanged = source->FIsFloorNameChanged;
}

std::string TCaBuildingFloor::GetXmlAttributes()
{
    std::string text = TCaBaseFloor::GetXmlAttributes();
    AppendAttr(text, "FIC", XmlBoolToStr(FIsFloorNameChanged));
    return text;
}

void TCaBuildingFloor::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    TCaBaseFloor::ReadAttributes(Attributes);
    std::string value;
    // A missing FIC attribute sets the flag to false, whatever it was before reading.
    FIsFloorNameChanged = Attributes.TryGetValue("FIC", value) && XmlStrToBool(value);
}

bool TCaBuildingFloor::IsOwnTag(std::string_view Name) { return kvld::SameText(Name, "BF"); }

// ---- TCaBuildingFloorList ---------------------------------------------------

TCaBuildingFloor* TCaBuildingFloorList::GetFirstFloor() const
{
    return dynamic_cast<TCaBuildingFloor*>(GetItem(0));
}

// On an empty list this asks GetItem for index -1.
TCaBuildingFloor* TCaBuildingFloorList::GetLastFloor() const
{
    return dynamic_cast<TCaBuildingFloor*>(GetItem(GetCount() - 1));
}

TCaBuildingFloor* TCaBuildingFloorList::GetSecondFloor() const
{
    return dynamic_cast<TCaBuildingFloor*>(GetItem(1));
}

// Not const because the sort reorders the list itself; positions a caller noted earlier may no
// longer fit afterwards.
std::string TCaBuildingFloorList::GetSecondFloorNo()
{
    SortByFloorNo();
    const TCaBuildingFloor* second = GetSecondFloor();
    return second ? second->GetFloorNo() : std::string();
}

TCaBuildingFloor* TCaBuildingFloorList::FindByFloorType(std::string_view FloorType) const
{
    for (TCaBaseFloor* floor : Floors())
        if (auto* storey = dynamic_cast<TCaBuildingFloor*>(floor); storey && storey->GetFloorType() == FloorType)
            return storey;
    return nullptr;
}

// Same test as FindByFloorNumber, which reaches FloorRangeContains by way of FloorNoMatches; a
// change to one should be weighed for the other.
TCaBuildingFloor* TCaBuildingFloorList::FindByFloorRange(std::string_view Range) const
{
    for (TCaBaseFloor* floor : Floors())
        if (auto* storey = dynamic_cast<TCaBuildingFloor*>(floor);
            storey && FloorRangeContains(storey->GetFloorNo(), Range))
            return storey;
    return nullptr;
}

bool TCaBuildingFloorList::HasFloorRange(std::string_view Range) const { return FindByFloorRange(Range) != nullptr; }

void TCaBuildingFloorList::CollectFloorNos(TStrings& FloorNos) const
{
    FloorNos.Clear();
    for (TCaBaseFloor* floor : Floors())
        if (const std::string floorNo = floor->GetFloorNo(); !floorNo.empty())
            FloorNos.Add(floorNo);
}

TCaBuildingFloor* TCaBuildingFloorList::FindByFloorNumber(std::string_view FloorText) const
{
    for (TCaBaseFloor* floor : Floors())
        if (auto* storey = dynamic_cast<TCaBuildingFloor*>(floor);
            storey && FloorNoMatches(FloorText, storey->GetFloorNo()))
            return storey;
    return nullptr;
}

void TCaBuildingFloorList::SetOwner(TObject* Owner)
{
    RecordOwner(Owner);
    FRoot = nullptr;
}

void TCaBuildingFloorList::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaBuildingFloorList*>(Source);
    // Assigning a list to itself does nothing, so CopyFloorsFrom does not read the list it is
    // filling.
    if (source && source != this)
        CopyFloorsFrom<TCaBuildingFloor>(*source);
}

bool TCaBuildingFloorList::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaBuildingFloorList*>(Other);
    return other && SameFloors(*other);
}

// For another tag Child stays as the caller passed it. The tag must agree with WriteChildren and
// TCaBuildingFloor::IsOwnTag, or saved storeys would not be read back.
void TCaBuildingFloorList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                       TObject*& Child)
{
    if (!kvld::SameText(Name, "BF"))
        return;
    Child = ReadNewFloor<TCaBuildingFloor>(Attributes);
}

void TCaBuildingFloorList::WriteChildren(kvld::TStream* Stream)
{
    WriteFloors(Stream, "BF");
}

bool TCaBuildingFloorList::IsOwnTag(std::string_view Name) { return kvld::SameText(Name, "BFLIST"); }
