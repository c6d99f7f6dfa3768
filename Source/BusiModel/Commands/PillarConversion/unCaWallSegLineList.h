#pragma once
// The wall stubs that leave one point (a wall junction where a pillar goes)
// and the outline they form together: each stub runs from the start point
// along its wall's direction for its length with its wall's thickness; the
// stubs' outlines are joined at their common start and united into one
// polygon. Model units.
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"

#include <memory>
#include <vector>

class TCaWallSegLine {
public:
    TCaWallSegLine();
    TCaWallSegLine(const GPointF& Start, const GPointF& End, double Thickness, double Length);
    ~TCaWallSegLine();
    TCaWallSegLine(const TCaWallSegLine&) = delete;
    TCaWallSegLine& operator=(const TCaWallSegLine&) = delete;

    // End := Start + Length along the direction towards End (-X when they coincide).
    void ApplyLength();
    // Fills the outline's outer loop, mid loop and side loops anew.
    void BuildPolygon();
    // Start + h n, Start - h n, End - h n, End + h n, with h half the thickness
    // and n the direction turned a quarter counter-clockwise.
    TArrayGPointF GetOutline() const;
    TArrayGPointF GetCentreLine() const;
    TArrayGPointF GetSideA() const;
    TArrayGPointF GetSideB() const;
    TCaMultiPolygon& GetPolygon() { return FPolygon; }

    GPointF Start;
    // Only its direction from Start counts until ApplyLength moves it.
    GPointF End;
    double Thickness = 0;
    double Length = 0;

private:
    void Frame(GPointF& Unit, GPointF& Half) const;

    TCaMultiPolygon FPolygon;
};

class TCaWallSegLineList {
public:
    TCaWallSegLineList();
    ~TCaWallSegLineList();
    TCaWallSegLineList(const TCaWallSegLineList&) = delete;
    TCaWallSegLineList& operator=(const TCaWallSegLineList&) = delete;

    // A stub starting within 10 of an existing one's start on X and on Y, in a
    // direction within 5 degrees of its own (359 and 1 differ), replaces it;
    // the outline is united anew. Always true.
    bool AddSegLine(std::unique_ptr<TCaWallSegLine> Stub);
    bool AddSegLine(const GPointF& Start, const GPointF& End, double Thickness, double Length);
    // Joins every pair of stub outlines at their ends and unites them; true
    // when one polygon results, whose outer loop becomes the outline.
    bool UnionOutlines();
    // The last stub taken out again and the outline united anew; a stub it
    // had replaced comes back in its place.
    void RemoveLast();
    void Clear();
    int GetCount() const { return static_cast<int>(FLines.size()); }
    const TCaWallSegLine& GetLine(int Index) const { return *FLines[static_cast<std::size_t>(Index)]; }
    // Empty unless the last union gave one polygon.
    const TArrayGPointF& GetOutline() const { return FOutline; }

private:
    std::vector<std::unique_ptr<TCaWallSegLine>> FLines;
    TArrayGPointF FOutline;
    // The stub the last one added replaced, and where it stood.
    std::unique_ptr<TCaWallSegLine> FReplaced;
    std::size_t FReplacedAt = 0;
};
