#pragma once
// The wall arms that meet at one node and the pillar outline they enclose:
// every arm runs from the node along its wall for its length with its wall's
// width; where several meet, each reaches back over the node by half the
// widest other arm so that the corners close; the union of the arms is the
// outline when it is one polygon.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <vector>

struct TCaWallSegLine {
    GPointF Start;
    GPointF End;
    double Width = 0;
    double Length = 0;
};

class TCaWallSegLineList {
public:
    // The arm from Start towards End, stretched to Length; an arm starting
    // within 10 of an existing one's start and within 5 degrees of its
    // direction replaces it. The outline is worked out again.
    void AddSegLine(const GPointF& Start, const GPointF& End, double Width, double Length);
    void Clear();
    int GetCount() const { return static_cast<int>(FLines.size()); }
    const TCaWallSegLine& GetLine(int Index) const { return FLines[static_cast<std::size_t>(Index)]; }
    // The outer loop of the arms' union; empty unless exactly one polygon
    // results.
    const TArrayGPointF& GetOutline() const { return FOutline; }

private:
    void BuildOutline();

    std::vector<TCaWallSegLine> FLines;
    TArrayGPointF FOutline;
};
