/*
 * Turns building storeys into a list of single floors, each with a sequence number, and answers
 * questions about that list. RebuildInterFloors replaces the whole content and then has the bottom
 * elevations calculated. Searches go by sequence number, while next, previous, first and last go
 * by position, so they depend on the order in which the storeys were split. CheckFloorRangeCovered
 * expands a range text and looks up each of its floors here.
 */
#include "BusiModel/Project/unCaInterFloor.h"

#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

#include <vector>

namespace {

const kvld::TPropInfo kInterFloorProps[] = {
    kvld::Prop<&TCaInterFloor::GetFloorSeqNo, &TCaInterFloor::SetFloorSeqNo>("FloorSeqNo"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaInterFloor, TCaBaseFloor, kvld::NewModelObject<TCaInterFloor>, kInterFloorProps)
KVLD_DEFINE_CLASS(TCaInterFloorList, TCaBaseFloorList, kvld::NewModelObject<TCaInterFloorList>, {})

// ---- TCaInterFloor ----------------------------------------------------------

void TCaInterFloor::SetOwner(TObject* Owner)
{
    RecordOwner(Owner);
    // A root kept from the former owner could be wrong under the new one, so it is dropped with
    // each change.
    FRoot = nullptr;
}

void TCaInterFloor::Assign(TObject* Source)
{
    // The base part is copied whatever the source is; the sequence number changes only when the
    // source is an inter floor too.
    TCaBaseFloor::Assign(Source);
    if (auto* source = dynamic_cast<TCaInterFloor*>(Source))
        FFloorSeqNo = source->FFloorSeqNo;
}

bool TCaInterFloor::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaInterFloor*>(Other);
    return other && other->FFloorSeqNo == FFloorSeqNo && other->GetHeight() == GetHeight()
           && other->GetFloorType() == GetFloorType() && other->GetBotElevation() == GetBotElevation()
           && other->GetTopElevation() == GetTopElevation();
}

std::string TCaInterFloor::GetXmlAttributes()
{
    std::string text = TCaBaseFloor::GetXmlAttributes();
    AppendAttr(text, "FSNO", XmlIntToStr(FFloorSeqNo));
    return text;
}

void TCaInterFloor::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    TCaBaseFloor::ReadAttributes(Attributes);
    std::string value;
    // A missing FSNO and one that is no integer both give -1.
    FFloorSeqNo = Attributes.TryGetValue("FSNO", value) ? kvld::StrToIntDef(value, -1) : -1;
}

bool TCaInterFloor::IsOwnTag(std::string_view Name) { return kvld::SameText(Name, "INTER"); }

// ---- TCaInterFloorList ------------------------------------------------------

void TCaInterFloorList::RebuildInterFloors(const TCaBuildingFloorList& Storeys)
{
    // The storeys are split before the list changes: storeys standing for more
    // floors than a building has leave it as it was.
    const auto split = kvld::SplitStoreys(Storeys, false);
    Clear();
    const auto storeys = Storeys.Floors();
    for (std::size_t s = 0; s < storeys.size(); ++s) {
        TCaBaseFloor* storey = storeys[s];
        // Entry s of split belongs to storey s, so both must keep the same order. A storey split
        // into "3", "4" and "5" gives three floors, each with that storey's full height and type.
        for (const std::string& text : split[s]) {
            auto floor = kvld::MakeObject<TCaInterFloor>();
            floor->SetOwner(this);
            floor->SetFloorSeqNo(kvld::StrToInt(text));
            floor->SetHeight(storey->GetHeight());
            floor->SetFloorType(storey->GetFloorType());
            Add(floor.get());
            // Until this point an exception frees the new floor; from here on the list owns it.
            floor.release();
        }
    }
    // Runs once at the end, when every floor has its height.
    CalcBotElevations();
}

// Callers here may ask for a position just outside the list, such as -1 or 0 when it is empty or
// one past the last floor, and rely on null coming back.
TCaInterFloor* TCaInterFloorList::InterFloorAt(int Index) const { return dynamic_cast<TCaInterFloor*>(GetItem(Index)); }

TCaInterFloor* TCaInterFloorList::GetFirstFloor() const { return InterFloorAt(0); }

TCaInterFloor* TCaInterFloorList::GetSecondFloor() const { return InterFloorAt(1); }

TCaInterFloor* TCaInterFloorList::FindBySeqNoText(std::string_view Text) const
{
    // The comparison is between texts, so "3" finds floor 3 but "03" does not.
    for (TCaBaseFloor* floor : Floors())
        if (auto* inter = dynamic_cast<TCaInterFloor*>(floor); inter && std::to_string(inter->GetFloorSeqNo()) == Text)
            return inter;
    return nullptr;
}

int TCaInterFloorList::IndexOfSeqNo(std::int32_t SeqNo) const
{
    const auto floors = Floors();
    for (std::size_t i = 0; i < floors.size(); ++i)
        if (auto* inter = dynamic_cast<TCaInterFloor*>(floors[i]); inter && inter->GetFloorSeqNo() == SeqNo)
            return static_cast<int>(i);
    return -1;
}

std::string TCaInterFloorList::NextSeqNoText(std::int32_t SeqNo) const
{
    const int index = IndexOfSeqNo(SeqNo);
    // The index test matters: an unknown number has index -1, and -1 + 1 would wrongly pick the
    // first floor. In a list of -1, 1, 2, the number after -1 is "1", while 2 and an unknown 7
    // give themselves back.
    const TCaInterFloor* next = index >= 0 ? InterFloorAt(index + 1) : nullptr;
    return std::to_string(next ? next->GetFloorSeqNo() : SeqNo);
}

std::string TCaInterFloorList::PrevSeqNoText(std::int32_t SeqNo) const
{
    const int index = IndexOfSeqNo(SeqNo);
    // Index 0 has nothing before it and -1 means not found, so both answer the number passed in.
    const TCaInterFloor* prev = index > 0 ? InterFloorAt(index - 1) : nullptr;
    return std::to_string(prev ? prev->GetFloorSeqNo() : SeqNo);
}

bool TCaInterFloorList::IsFirstSeqNo(std::int32_t SeqNo) const
{
    const TCaInterFloor* first = GetFirstFloor();
    return first && first->GetFloorSeqNo() == SeqNo;
}

bool TCaInterFloorList::IsLastSeqNo(std::int32_t SeqNo) const
{
    const TCaInterFloor* last = InterFloorAt(GetCount() - 1);
    return last && last->GetFloorSeqNo() == SeqNo;
}

std::string TCaInterFloorList::FloorPositionName(std::string_view SeqNoText) const
{
    // Tested before the last floor, so in a building with one floor "1" is the bottom, not the
    // top. The list is not consulted for it.
    if (SeqNoText == "1")
        return "底层";
    std::int32_t seqNo = 0;
    // Text that is no integer falls through to the middle name, as does a basement number unless
    // it is the last in the list.
    if (kvld::TryStrToInt(SeqNoText, seqNo) && IsLastSeqNo(seqNo))
        return "顶层";
    return "中间层";
}

bool TCaInterFloorList::GetSeqNoRange(const TStrings& FloorTexts, std::int32_t& Smallest, std::int32_t& Largest)
{
    bool counted = false;
    std::int32_t smallest = 0, largest = 0;
    for (int i = 0; i < FloorTexts.Count(); ++i) {
        const std::string text = FloorTexts.Get(i);
        std::int32_t number = 0;
        // The foundation text skips the conversion and counts with number 0; other texts that give
        // no integer are passed over. The foundation text with "3" and "7" thus gives 0 to 7.
        if (text != kFloorTypeFoundation && !kvld::TryStrToInt(FloorNoToNumberText(text), number))
            continue;
        // The first number counted sets both ends. Starting from the initial 0 instead would turn
        // 3 and 7 into 0 to 7.
        smallest = counted ? std::min(smallest, number) : number;
        largest = counted ? std::max(largest, number) : number;
        counted = true;
    }
    // When nothing counted, the caller's variables keep their values.
    if (counted) {
        Smallest = smallest;
        Largest = largest;
    }
    return counted;
}

bool TCaInterFloorList::CheckFloorRangeCovered(std::string_view Range, std::string& Missing) const
{
    Missing.clear();
    // An empty range asks for no floors and so counts as covered.
    if (Range.empty())
        return true;
    TStringList floors;
    ExpandFloorRange(Range, floors);
    for (int i = 0; i < floors.Count(); ++i) {
        if (FindBySeqNoText(floors.Get(i)))
            continue;
        if (!Missing.empty())
            Missing += "，";
        // The search uses number texts, but the missing floors are listed as floor number texts
        // for display. With floors 1 to 3 present, the range 1-5 leaves "4，5".
        Missing += NumberTextToFloorNo(floors.Get(i));
    }
    return Missing.empty();
}

void TCaInterFloorList::SetOwner(TObject* Owner)
{
    RecordOwner(Owner);
    FRoot = nullptr;
}

void TCaInterFloorList::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaInterFloorList*>(Source);
    if (source && source != this)
        CopyFloorsFrom<TCaInterFloor>(*source);
}

bool TCaInterFloorList::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaInterFloorList*>(Other);
    return other && SameFloors(*other);
}

void TCaInterFloorList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*& Child)
{
    // The name must agree with the one WriteChildren writes, or saved floors would not be read
    // back.
    if (!kvld::SameText(Name, "INTER"))
        return;
    Child = ReadNewFloor<TCaInterFloor>(Attributes);
}

void TCaInterFloorList::WriteChildren(kvld::TStream* Stream)
{
    WriteFloors(Stream, "INTER");
}

bool TCaInterFloorList::IsOwnTag(std::string_view Name) { return kvld::SameText(Name, "INTERLIST"); }
