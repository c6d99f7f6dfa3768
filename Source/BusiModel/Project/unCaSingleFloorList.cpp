/*
 * Expands building storeys into single ones, keeps them placed by number and answers questions
 * about numbers and elevations. RebuildFrom empties the list, passes each new storey to Add, which
 * finds its place, and computes the bottom elevations last. The elevation queries read those
 * stored results, so they depend on a finished rebuild. Add compares storey numbers as integers,
 * while the lookups by FloorNo compare the exact text.
 */
#include "BusiModel/Project/unCaSingleFloorList.h"

#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Project/kvldProjectState.h"
#include "Platform/Core/kvldCommaText.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"

#include <memory>

KVLD_DEFINE_CLASS(TCaSingleFloorList, TCaBuildingFloorList, kvld::NewModelObject<TCaSingleFloorList>, {})

namespace {

// A capital B anywhere in the text marks a basement storey; such texts must be kept away from
// StrToInt.
bool IsBasementText(std::string_view FloorNo) { return FloorNo.find('B') != std::string_view::npos; }

} // namespace

int TCaSingleFloorList::Add(TObject* Item)
{
    auto* storey = dynamic_cast<TCaBuildingFloor*>(Item);
    if (!storey)
        return -1;
    // Owns the storey from here on, so the refusal of a duplicate frees it; it is released only
    // once the list has taken it.
    std::unique_ptr<TCaBuildingFloor> held(storey);
    const std::string floorNo = storey->GetFloorNo();
    if (GetCount() == 0 || IsBasementText(floorNo)) {
        const int index = TCaBuildingFloorList::Add(storey);
        held.release();
        return index;
    }
    const std::int32_t number = kvld::StrToInt(floorNo);
    // Halving search among the storeys above ground; basement storeys count as
    // lying below the number.
    int low = 0;
    int high = GetCount() - 1;
    while (low <= high) {
        const int middle = (low + high) / 2;
        const std::string middleNo = FloorAt(middle)->GetFloorNo();
        if (!IsBasementText(middleNo)) {
            const std::int32_t middleNumber = kvld::StrToInt(middleNo);
            if (middleNumber == number)
                return -1; // held frees the storey
            if (number < middleNumber) {
                high = middle - 1;
                continue;
            }
        }
        low = middle + 1;
    }
    // The search ends with low one above high, which is the free slot. Adding 3 to B1, 1, 2, 4
    // tests 1, 2 and 4, leaves high at 2 and gives index 3, just before the 4.
    int index = high + 1;
    if (high < 0) {
        index = 0;
    } else {
        const std::string highNo = FloorAt(high)->GetFloorNo();
        if (!IsBasementText(highNo) && number < kvld::StrToInt(highNo))
            index = high;
    }
    Insert(index, storey);
    held.release();
    return index;
}

void TCaSingleFloorList::RebuildFrom(const TCaBuildingFloorList& Storeys)
{
    Clear();
    for (TCaBaseFloor* source : Storeys.Floors()) {
        // One source storey can yield several texts; each becomes a storey of its own with the
        // same height, reinforcement and type.
        for (const std::string& text : kvld::SingleStoreyTexts(source->GetFloorNo(), true)) {
            auto storey = kvld::MakeObject<TCaBuildingFloor>();
            storey->SetOwner(this);
            // The number must be set before Add, which reads it to find the place. For a number
            // above ground that is already held, the earlier storey stays.
            storey->SetFloorNo(text);
            storey->SetHeight(source->GetHeight());
            storey->SetReinforce(source->GetReinforce());
            storey->SetFloorType(source->GetFloorType());
            Add(storey.release());
        }
    }
    CalcBotElevations();
}

int TCaSingleFloorList::IndexOfFloorNo(std::string_view FloorNo) const
{
    const auto floors = Floors();
    for (std::size_t i = 0; i < floors.size(); ++i)
        if (floors[i]->GetFloorNo() == FloorNo)
            return static_cast<int>(i);
    return -1;
}

bool TCaSingleFloorList::FloorNosAfter(std::string_view FloorNo, TStrings& FloorNos) const
{
    // The output is emptied even when the storey is unknown; for the last storey the result is
    // True with no texts.
    FloorNos.Clear();
    const int index = IndexOfFloorNo(FloorNo);
    if (index < 0)
        return false;
    const auto floors = Floors();
    for (std::size_t i = static_cast<std::size_t>(index) + 1; i < floors.size(); ++i)
        FloorNos.Add(floors[i]->GetFloorNo());
    return true;
}

void TCaSingleFloorList::FloorNosBetween(std::string_view From, std::string_view To, std::string& FloorNos) const
{
    // Equal ends are answered without looking into the list, so the text need not belong to a
    // storey.
    if (From == To) {
        FloorNos = From;
        return;
    }
    std::vector<std::string> collected;
    bool collecting = false;
    for (TCaBaseFloor* floor : Floors()) {
        const std::string floorNo = floor->GetFloorNo();
        // Once From is met, collecting stays on until To. With storeys 1 to 4, From 2 and To 3
        // give 2 and 3, while From 3 and To 2 give just 2. Without To in the list it runs to the
        // last storey.
        collecting = collecting || floorNo == From;
        if (collecting || floorNo == To)
            collected.push_back(floorNo);
        if (floorNo == To)
            break;
    }
    FloorNos = kvld::JoinCommaText(collected);
}

bool TCaSingleFloorList::GetFirstFloorRange(std::string& FloorNo, double& Bottom, double& Top) const
{
    const TCaBuildingFloor* first = GetFirstFloor();
    if (!first)
        return false;
    FloorNo = first->GetFloorNo();
    Bottom = first->GetBotElevation();
    Top = Bottom + first->GetHeightM();
    return true;
}

void TCaSingleFloorList::FindFloorAtElevation(int Mode, std::string& FloorNo, double Elevation) const
{
    FloorNo.clear();
    for (TCaBaseFloor* floor : Floors()) {
        const double bottom = floor->GetBotElevation();
        const double height = floor->GetHeightM();
        const double distance = Elevation - bottom;
        // With storeys from 0 to 3 and 3 to 6, elevation 3 belongs to the upper one in mode 1 and
        // to the lower one otherwise. The 0.01 is a tolerance in metres at the top.
        const bool holds = Mode == 1 ? Elevation >= bottom && height - distance > 0.01
                                     : Elevation > bottom && distance <= height + 0.01;
        if (holds) {
            FloorNo = floor->GetFloorNo();
            return;
        }
    }
}

bool TCaSingleFloorList::NextFloorRange(std::string_view FloorNo, std::string& NextFloorNo, double& Top,
                                        double& Bottom) const
{
    // Top is also an input: the top reached so far. After a gap, the caller must pass the same
    // FloorNo again with the new Top to reach the storey above; an unknown number is treated like
    // the end of the list.
    const int index = IndexOfFloorNo(FloorNo);
    const TCaBaseFloor* next = index >= 0 ? FloorAt(index + 1) : nullptr;
    if (!next) {
        NextFloorNo.clear();
        // Bottom takes the old Top before it is raised, so a Top of 12 becomes the range 12 to 15.
        Bottom = Top;
        Top += 3;
    } else if (next->GetBotElevation() > Top) {
        // A gap below the next storey.
        NextFloorNo.clear();
        Bottom = Top;
        Top = next->GetBotElevation();
    } else {
        Bottom = next->GetBotElevation();
        Top = Bottom + next->GetHeightM();
        NextFloorNo = next->GetFloorNo();
    }
    return true;
}

TCaSingleFloorList& GlobalSingleFloorList()
{
    // Created empty on first use; later calls return the same list while the project state holds
    // it.
    auto& list = kvld::ProjectState().FSingleFloorList;
    if (!list)
        list.reset(kvld::NewObject<TCaSingleFloorList>());
    return *list;
}
