#pragma once
// What the dialog "定位分段点" decides without its widgets: the lengths on
// both sides of the point clicked on a line shape, for the clicked segment
// ("单段长") and for the whole line ("总长"); either length may be typed,
// the other follows; OK finds the split point at that length, refused on a
// point by which another component sits on the line.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <string>
#include <string_view>

class TCaDigitizerShape;
class TCaMultiPolygonLine;

namespace kvld {

class TLocateSubsection {
public:
    enum TTab { tbSingle, tbAll };
    enum TBox { bxFirst, bxSecond };

    // The shape's calculation line (kept by the caller while the dialog
    // lives) and the point clicked on it; the line's owner, when a placed
    // shape, is the shape whose hosted points may refuse a split.
    void Setup(TCaMultiPolygonLine& Line, double X, double Y);

    const std::string& Text(TTab Tab, TBox Box) const { return FTexts[Tab][Box]; }
    std::string LengthLabel(TTab Tab) const;
    // The whole-line tab only for more than one segment.
    bool HasAllTab() const;

    // A typed box; the partner follows.
    void BoxChanged(TTab Tab, TBox Box, std::string_view Text);
    // "确定" on the tab: true when the split point is accepted.
    bool Confirm(TTab Tab);

    // After OK: the split point, the vertex it lies after (in the shape's
    // numbering) and its ratio on that segment (0: the vertex itself).
    GPointF GetSplitPoint() const { return FSplit; }
    int GetSplitIndex() const { return FSplitIndex; }
    double GetSplitRatio() const { return FSplitRatio; }

private:
    double Total(TTab Tab) const { return Tab == tbSingle ? FSegmentLength : FLineLength; }
    void Locate(double Distance);
    bool IsTaken(const GPointF& Point) const;

    TCaMultiPolygonLine* FLine = nullptr;
    TCaDigitizerShape* FOwner = nullptr;
    double FLineLength = 0;
    double FPointDistance = 0;
    double FSegmentLength = 0;
    double FSegmentDistance = 0;
    std::string FTexts[2][2];
    GPointF FSplit;
    int FSplitIndex = -1;
    double FSplitRatio = 0;
};

} // namespace kvld
