#pragma once
// The direction of a component (written as an integer) and the kind of plan
// shape it is placed with.
#include <cstdint>

enum TCaCompDirection : std::int32_t {
    cdHorizontal = 0,
    cdVertical = 1,
};

enum TDigitizerType : std::int32_t {
    DtNone = 0,
    DtPoint,
    DtLines,
    DtSegment,
    DtArea,
    DtLineArea,
    DtBoardSteelLine,
    DtSpanBoardSteelLine,
    DtNote,
};
