#pragma once
// Whether a placed component overlaps another placed component of its kind on
// the same floor. The base never finds an overlap; it serves every kind without
// a checker of its own (the empty key).
#include "Platform/Core/TObject.h"

class TCaCompOverLapChecker : public TObject {
    KVLD_CLASS(TCaCompOverLapChecker, TObject)

public:
    // The shapes offer kvld::IMediatorShape; one without it, without a
    // component view or on no sheet never overlaps.
    virtual bool Check(TObject* Shape, TObject* OtherShape);

protected:
    // The sheets of the two shapes share a floor and their default polygons overlap.
    static bool SameFloorAndOverlap(TObject* Shape, TObject* OtherShape);
    // The first edges of the two outlines are parallel: linear components that
    // merely meet at a joint cross there and are not reported.
    static bool FirstEdgesParallel(TObject* Shape, TObject* OtherShape);
};

// The other component's category is "柱".
class TCaPillarCompOverLapChecker : public TCaCompOverLapChecker {
    KVLD_CLASS(TCaPillarCompOverLapChecker, TCaCompOverLapChecker)

public:
    bool Check(TObject* Shape, TObject* OtherShape) override;
};

// The other component's category is "梁" and the first edges of the two
// shapes are parallel.
class TCaGirderCompOverLapChecker : public TCaCompOverLapChecker {
    KVLD_CLASS(TCaGirderCompOverLapChecker, TCaCompOverLapChecker)

public:
    bool Check(TObject* Shape, TObject* OtherShape) override;
};

// The other component's sub-class is "现浇板".
class TCaBoardCompOverLapChecker : public TCaCompOverLapChecker {
    KVLD_CLASS(TCaBoardCompOverLapChecker, TCaCompOverLapChecker)

public:
    bool Check(TObject* Shape, TObject* OtherShape) override;
};

// Walls: a wall line (concrete, infill or brick) with another wall line drawn
// along it; the wall's pillars ("暗柱", "端柱" …) with another of their sub-class.
class TCaWallCompOverLapChecker : public TCaCompOverLapChecker {
    KVLD_CLASS(TCaWallCompOverLapChecker, TCaCompOverLapChecker)

public:
    bool Check(TObject* Shape, TObject* OtherShape) override;
};

// Foundations, openings, sundry components, stairs and roofs: another component
// of the same sub-class drawn along it.
class TCaSameKindCompOverLapChecker : public TCaCompOverLapChecker {
    KVLD_CLASS(TCaSameKindCompOverLapChecker, TCaCompOverLapChecker)

public:
    bool Check(TObject* Shape, TObject* OtherShape) override;
};

namespace kvld {
// Registers the checkers under "", "柱", "梁", "现浇板", "墙" and the categories of
// the same-kind checker.
void RegisterCompOverLapCheckers();
} // namespace kvld
