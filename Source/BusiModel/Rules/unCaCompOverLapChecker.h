#pragma once
// Whether a placed pillar, beam or cast-in-place slab overlaps another placed
// component of its kind on the same floor. The base never finds an overlap; it
// serves every kind without a checker of its own (the empty key).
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

namespace kvld {
// Registers the four checkers under "", "柱", "梁" and "现浇板".
void RegisterCompOverLapCheckers();
} // namespace kvld
