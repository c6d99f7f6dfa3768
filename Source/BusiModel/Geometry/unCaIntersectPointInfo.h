#pragma once
// The points where other shapes cross a linear shape (link beams, concrete walls,
// hidden beams), each marked with the ID path of the crossing shape, and the
// lengths measured between them. Rebuilt with the crossings; never part of undo.
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>

class TStrings;

class TCaIntersectPointInfo : public TCaDigitizerPoint {
    KVLD_CLASS(TCaIntersectPointInfo, TCaDigitizerPoint)
    KVLD_NEED_UNDO_REDO(false)

public:
    // The ID path of the shape crossing here; empty at the shape's own ends.
    std::string GetKey() const { return FKey.str(); }
    void SetKey(std::string_view Text) { FKey = Text; }

private:
    kvld::PageString FKey;
};

class TCaIntersectPointInfoList : public TCaDigitizerPointList {
    KVLD_CLASS(TCaIntersectPointInfoList, TCaDigitizerPointList)
    KVLD_NEED_UNDO_REDO(false)

public:
    // The free length between the outermost crossings by other shapes, to whole
    // units; two points without keys give their distance. 0 when no such
    // stretch exists or it lies within one crossing shape.
    double GetNetLength() const;
    // Clears Strings, then adds the whole-unit length of every piece between
    // consecutive points of different (or no) crossing shapes that is longer
    // than 0. Nothing for nullptr.
    void ListSegmentLengths(TStrings* Strings) const;
    // The key of the point at Index; empty for a point that carries none.
    std::string KeyAt(int Index) const;
};
