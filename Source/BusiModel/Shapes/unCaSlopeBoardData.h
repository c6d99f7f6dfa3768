#pragma once
// The slope of a sloped slab: the plane a x + b y + c z + d = 0, its flags, the
// slope factor by which plan areas become sloped areas (-1 in new data: not
// sloped), and the reference points H, T, L and R. Stored as "SlopeBoardData".
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"

#include <cstdint>

struct TSlopePoint3D {
    double X = 0;
    double Y = 0;
    double Z = 0;
};

class TCaSlopeBoardData : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaSlopeBoardData, TCaPersistentBaseItem)
    KVLD_NEED_UNDO_REDO(true)

public:
    double A = 0;
    double B = 0;
    double C = 0;
    double D = 0;
    bool IFE = false;
    double Elev = 0;
    double Quo = 0;
    bool DA = false;
    bool CD = true;
    double AS = -1;
    TSlopePoint3D H;
    TSlopePoint3D T;
    TSlopePoint3D L;
    TSlopePoint3D R;
    // The last lift (whole mm) and base-edge top elevation (m) typed for the
    // slab by the lifted-point slope; kept for the session only, never saved.
    std::int32_t LiftHeight = 0;
    double BaseTopElevation = 0;

    void Assign(TObject* Source) override;
    std::string GetElementName() override { return "SlopeBoardData"; }
    // One empty element; attributes a b c d IFE elev quo DA CD AS HX..RZ.
    int SaveToStream(kvld::TStream* Stream) override;
    // Every attribute optional: numbers 0, IFE and DA false, CD true.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
};

namespace kvld {
// The 3-D length of H-T over its plan length when the heights differ; 1 when
// they are equal and also when H and T coincide in plan (no plan length to
// divide by).
double SlopeFactor(double DX, double DY, double DZ);

// The plane A x + B y + z + D = 0 through three points (C is 1).
struct TSlopePlane {
    double A = 0;
    double B = 0;
    double D = 0;
};
// The three-point formula: B from all three, A from P1 and P2 unless their X
// lie within 1e-10 (then from P1 and P3). The caller refuses collinear points;
// points whose plan projections are collinear give no finite plane.
TSlopePlane PlaneThroughPoints(const TSlopePoint3D& P1, const TSlopePoint3D& P2, const TSlopePoint3D& P3);
} // namespace kvld
