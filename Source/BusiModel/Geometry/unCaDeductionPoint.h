#pragma once
// Marks placed along the line of a linear component while the deduction
// calculators cut it against its neighbours: each mark points at the component
// that causes it and says whether it opens or closes that component's stretch.
// The lists keep their marks sorted along the line's direction.
#include "BusiModel/Geometry/unCaMultiPolygonPoint.h"

#include <cstdint>

class TCaDeductionPoint : public TCaMultiPolygonPoint {
    KVLD_CLASS(TCaDeductionPoint, TCaMultiPolygonPoint)

public:
    // Sides of a mark.
    enum : std::uint8_t { sideA = 0, sideB = 1, sideCentre = 2 };

    // Within 0.1 of the point on both axes.
    bool IsAt(double X, double Y) const;
    void SetAll(TObject* Ref, std::uint8_t Side, double X, double Y, double ProjX, double ProjY, std::uint8_t Kind,
                std::uint8_t IsEnd);

    // The component that causes the mark; not owned.
    TObject* Ref = nullptr;
    std::uint8_t Side = sideA;
    // The calculator's kind of mark (0, 1 or 2).
    std::uint8_t Kind = 1;
    // The mark projected onto the centre segment.
    double ProjX = 0;
    double ProjY = 0;
    // 0 opens the stretch of Ref, 1 closes it.
    std::uint8_t IsEnd = 0;
};

class TCaDeductionPointMemenTo : public TCaMultiPolygonPointMemenTo {
    KVLD_CLASS(TCaDeductionPointMemenTo, TCaMultiPolygonPointMemenTo)
};

class TCaDeductionPointList : public TCaPointList {
    KVLD_CLASS(TCaDeductionPointList, TCaPointList)
    KVLD_NEED_UNDO_REDO(false)

public:
    std::uint8_t GetDirection() const { return FDirection; }
    // A direction code of GetSegmentDirection.
    TCaDeductionPointList* SetDirection(std::uint8_t Code);
    // Orders the marks so that they run in the direction of the lists that own
    // them (1e-6).
    void SortAlongDirection();
    // The component whose stretch encloses Point: the last mark before Point
    // that opens a stretch must belong to the same component as the first mark
    // beyond it (or closing at it, within 0.1). nullptr otherwise.
    TObject* FindEnclosingRef(const GPointF& Point) const;

private:
    std::uint8_t FDirection = 0;
};

// The Direction of the list owning Point when that is a deduction point list,
// else 0.
std::uint8_t GetDeductionPointDirection(const TCaPoint& Point);
