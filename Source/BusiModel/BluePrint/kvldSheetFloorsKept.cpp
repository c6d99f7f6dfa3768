#include "BusiModel/BluePrint/kvldSheetFloorsKept.h"

namespace kvld {
namespace {

thread_local TSheetFloorsKept* gKept = nullptr;

} // namespace

TSheetFloorsKept::TSheetFloorsKept() : FFormer(gKept) { gKept = this; }

TSheetFloorsKept::~TSheetFloorsKept() { gKept = FFormer; }

TSheetFloorsKept* TSheetFloorsKept::Current() { return gKept; }

const std::vector<TCaBluePrint*>* TSheetFloorsKept::SameFloorSheets(const TCaBluePrint& Sheet) const
{
    const auto found = FSameFloor.find(&Sheet);
    return found == FSameFloor.end() ? nullptr : &found->second;
}

void TSheetFloorsKept::KeepSameFloorSheets(const TCaBluePrint& Sheet, const std::vector<TCaBluePrint*>& Sheets)
{
    FSameFloor[&Sheet] = Sheets;
}

const std::optional<TFoundationFloors>* TSheetFloorsKept::FoundationFloors(const TObject* Root) const
{
    const auto found = FFoundation.find(Root);
    return found == FFoundation.end() ? nullptr : &found->second;
}

void TSheetFloorsKept::KeepFoundationFloors(const TObject* Root, const std::optional<TFoundationFloors>& Floors)
{
    FFoundation[Root] = Floors;
}

} // namespace kvld
