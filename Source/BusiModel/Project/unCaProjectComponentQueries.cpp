// The project's answers to its components about inter floors, seismic grades
// and steel calculation settings.
#include "BusiModel/Project/unCaAntiEarthquakeGradeList.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaInterFloor.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaSteelCalcSettingParamList.h"

// Passes a component's questions on to the lists that hold the answers: inter floor questions go
// to the list inside the project's component type list, seismic grades to a global list outside
// the project, and steel settings to the current setting list. No answer is kept here, so each one
// reflects the lists as they stand at the call.
TObject* TCaProject::GetInterFloorList() { return &GetCompTypeList().GetInterFloorList(); }

std::string TCaProject::GetUpperInterFloorNoText(std::int32_t SeqNo)
{
    return GetCompTypeList().GetInterFloorList().NextSeqNoText(SeqNo);
}

std::string TCaProject::GetLowerInterFloorNoText(std::int32_t SeqNo)
{
    return GetCompTypeList().GetInterFloorList().PrevSeqNoText(SeqNo);
}

bool TCaProject::IsLowestInterFloor(std::int32_t SeqNo) { return GetCompTypeList().GetInterFloorList().IsFirstSeqNo(SeqNo); }

bool TCaProject::IsHighestInterFloor(std::int32_t SeqNo) { return GetCompTypeList().GetInterFloorList().IsLastSeqNo(SeqNo); }

std::string TCaProject::GetFloorPositionText(std::string_view FloorNo)
{
    return GetCompTypeList().GetInterFloorList().FloorPositionName(FloorNo);
}

std::string TCaProject::GetSeismicGradeOfKind(std::string_view Kind)
{
    const TCaAntiEarthquakeGradeList* grades = GlobalAntiEarthquakeGradeList();
    // The null test in the loop condition makes a missing grade list answer like an unknown kind,
    // with the empty string. If two rows name the same kind, the first one wins.
    for (int i = 0; grades && i < grades->GetCount(); ++i)
        if (const TCaAntiEarthquakeGradeParam* row = grades->GetRow(i); row && row->GetCompSet() == Kind)
            return row->GetGrade();
    return {};
}

std::string TCaProject::GetSteelCalcSettingValue(std::string_view Code)
{
    const TCaSteelCalcSettingParamList* settings = GetCurSteelCalcSettingParamList();
    return settings ? settings->GetValueByCode(Code) : std::string();
}
