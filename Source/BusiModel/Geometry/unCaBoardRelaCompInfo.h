#pragma once
// The related-component records of a slab: one per neighbouring component (the
// beams and walls it rests on) with a short number, the neighbour's centre line
// and width. Slab steel finds the record a bar end belongs to and keeps its
// number ("0" for none).
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "Platform/Core/TObject.h"

#include <memory>
#include <string>
#include <vector>

class TCaBoardRelaCompInfo : public TObject {
    KVLD_CLASS(TCaBoardRelaCompInfo, TObject)

public:
    std::string Number; // 1-based position in its list, as decimal text
    double Width = 0;
    double ValueA = 0;
    double ValueB = 0;
    GLineSeg Line;
    std::string Text1;
    std::string Text2;
    std::string Text3;
    TObject* Component = nullptr; // the neighbour; not owned
};

using TCaBoardRelaCompInfoList = std::vector<std::unique_ptr<TCaBoardRelaCompInfo>>;

namespace kvld {

// One neighbour as the slab collects it.
struct TBoardRelaCompRaw {
    GLineSeg Line;
    double Width = 0;
    double ValueA = 0;
    double ValueB = 0;
    std::string Text1;
    std::string Text2;
    std::string Text3;
    TObject* Component = nullptr;
};

} // namespace kvld

bool RelaCompHasWidth(const TCaBoardRelaCompInfo& Record);
// Replaces the target's records by one per raw record, numbered 1, 2, ...;
// always answers 1.
int BuildRelaCompInfos(TCaBoardRelaCompInfoList& Target, const std::vector<kvld::TBoardRelaCompRaw>& Raw);
// The record a bar end at Point belongs to: the first record with width whose
// line lies within half its width plus 1 of the point; else the nearest record
// without width closer than 1 (the earlier on ties); else nullptr.
TCaBoardRelaCompInfo* FindNearestRelaCompInfo(const TCaBoardRelaCompInfoList& List, const GPointF& Point);
