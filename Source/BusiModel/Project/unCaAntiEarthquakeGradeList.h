#pragma once
// The seismic grade table of the steel rules: per component set and floor range,
// the seismic grade (抗震等级) that applies. A row on "全部楼层" may follow the
// project's seismic grade instead of its own. The program keeps one table, the
// global one, which the material tables ask.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>

inline constexpr std::string_view kAllFloors = "全部楼层";

class TCaAntiEarthquakeGradeParam : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaAntiEarthquakeGradeParam, TCaPersistentBaseItem)

public:
    TCaAntiEarthquakeGradeParam() = default;

    // A floor range text, floor names allowed, or "全部楼层".
    std::string GetFloor() const { return FFloor.str(); }
    void SetFloor(std::string_view Value) { FFloor = Value; }
    std::string GetCompSet() const { return FCompSet.str(); }
    void SetCompSet(std::string_view Value) { FCompSet = Value; }
    std::string GetGrade() const { return FGrade.str(); }
    void SetGrade(std::string_view Value) { FGrade = Value; }
    // The row follows the project's seismic grade.
    bool GetIsAntiComp() const { return FIsAntiComp; }
    void SetIsAntiComp(bool Value) { FIsAntiComp = Value; }
    // The user changed the grade; the row no longer follows the project's.
    bool GetIsChanged() const { return FIsChanged; }
    void SetIsChanged(bool Value) { FIsChanged = Value; }

private:
    kvld::PageString FFloor;
    kvld::PageString FCompSet;
    kvld::PageString FGrade;
    bool FIsAntiComp = false;
    bool FIsChanged = false;
};

class TCaAntiEarthquakeGradeList : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaAntiEarthquakeGradeList, TCaDefaultBaseItemList)

public:
    TCaAntiEarthquakeGradeList() = default;

    // The grade of the first row of the component set (ASCII case ignored) that
    // matches: a "全部楼层" row always, answering DefaultGrade when it follows the
    // project (IsAntiComp and not IsChanged); any other row when its floors,
    // written as floor numbers, contain every floor of FloorRange. Empty when no
    // row matches; an empty FloorRange matches "全部楼层" rows only.
    std::string GetGrade(std::string_view DefaultGrade, std::string_view ComponentSet,
                         std::string_view FloorRange) const;
};

// The program's table; nullptr while none is installed. Not owned here.
TCaAntiEarthquakeGradeList* GlobalAntiEarthquakeGradeList();
void SetGlobalAntiEarthquakeGradeList(TCaAntiEarthquakeGradeList* List);
