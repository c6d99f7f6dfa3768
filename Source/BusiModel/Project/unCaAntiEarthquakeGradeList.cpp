#include "BusiModel/Project/unCaAntiEarthquakeGradeList.h"

#include "BusiModel/Project/unCaFloorText.h"
#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(TCaAntiEarthquakeGradeParam, TCaPersistentBaseItem,
                  kvld::NewModelObject<TCaAntiEarthquakeGradeParam>, {})
KVLD_DEFINE_CLASS(TCaAntiEarthquakeGradeList, TCaDefaultBaseItemList,
                  kvld::NewModelObject<TCaAntiEarthquakeGradeList>, {})

namespace {

TCaAntiEarthquakeGradeList* gGradeList = nullptr;

} // namespace

std::string TCaAntiEarthquakeGradeList::GetGrade(std::string_view DefaultGrade, std::string_view ComponentSet,
                                                 std::string_view FloorRange) const
{
    for (int i = 0; i < GetCount(); ++i) {
        auto* row = dynamic_cast<TCaAntiEarthquakeGradeParam*>(GetItem(i));
        if (!row || !kvld::SameText(row->GetCompSet(), ComponentSet))
            continue;
        if (kvld::SameText(row->GetFloor(), kAllFloors)) {
            if (row->GetIsChanged() || !row->GetIsAntiComp())
                return row->GetGrade();
            return std::string(DefaultGrade);
        }
        if (!FloorRange.empty() && FloorRangeContains(FloorNameToFloorNo(row->GetFloor()), FloorRange))
            return row->GetGrade();
    }
    return {};
}

TCaAntiEarthquakeGradeList* GlobalAntiEarthquakeGradeList() { return gGradeList; }

void SetGlobalAntiEarthquakeGradeList(TCaAntiEarthquakeGradeList* List) { gGradeList = List; }
