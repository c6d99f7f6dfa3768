#pragma once
// What a project component asks of the project above it about floors and
// settings: the inter floors next to a floor (by sequence number) and the
// text of a steel calculation setting. Found from the component's root; a
// component without a project answers as the project would without inter
// floors or settings. Seismic grades are asked by kind.
#include <cstdint>
#include <string>
#include <string_view>

class TObject;

class ICaComponentProject {
public:
    // Its inter-floor list (a TCaInterFloorList; the class lies above the
    // components).
    virtual TObject* GetInterFloorList() = 0;
    // The sequence number of the inter floor after (before) the one numbered
    // SeqNo, as text; SeqNo itself when it is missing or last (first).
    virtual std::string GetUpperInterFloorNoText(std::int32_t SeqNo) = 0;
    virtual std::string GetLowerInterFloorNoText(std::int32_t SeqNo) = 0;
    // The inter floor numbered SeqNo is the first (last) one.
    virtual bool IsLowestInterFloor(std::int32_t SeqNo) = 0;
    virtual bool IsHighestInterFloor(std::int32_t SeqNo) = 0;
    // "底层" for floor "1", "顶层" for the last inter floor, "中间层" otherwise.
    virtual std::string GetFloorPositionText(std::string_view FloorNo) = 0;
    // The grade text of the first row of the seismic grade list for that
    // kind; empty when none.
    virtual std::string GetSeismicGradeOfKind(std::string_view Kind) = 0;
    // The value of the steel calculation setting with that code in the current
    // settings; empty when none.
    virtual std::string GetSteelCalcSettingValue(std::string_view Code) = 0;

protected:
    ~ICaComponentProject() = default;
};
