#pragma once
// A vertex of a bar figure, in the figure's own units (Y grows downwards as the
// figure is drawn), and the vertex that may be the middle of a circular arc
// through its two neighbours. Both are stored as "SteelPoint".
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "Platform/Graphics/unCaBufferDraw.h"

#include <cstdint>
#include <string>
#include <vector>

class TCaSteelStorePoint : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaSteelStorePoint, TCaPersistentBaseItem)

public:
    TCaSteelStorePoint() = default;

    virtual double GetX() const { return FX; }
    virtual void SetX(double Value);
    virtual double GetY() const { return FY; }
    virtual void SetY(double Value);
    virtual double GetZ() const { return 0; }
    virtual void MoveBy(double DX, double DY);
    virtual void Offset(double DX, double DY);

    // Within the node size in pixels over Scale (pixels per unit) on both
    // axes, bounds included.
    bool HitTest(double AX, double AY, float AScale) const;
    // About (CX, CY) by Angle in radians, then moved by (DX, DY).
    void RotateAndOffset(double CX, double CY, double Angle, double DX, double DY);
    // -1 without an owner that is a list.
    int IndexInOwner() const;
    // Another bar-figure point at exactly the same place.
    bool Equals(TObject* Other) override;
    // The item fields, then X and Y, of a bar-figure point.
    void Assign(TObject* Source) override;

    // <SteelPoint PointType X Y></SteelPoint>
    std::string GetElementName() override { return "SteelPoint"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // X and Y are required numbers.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    int EndElement(std::string_view Name, int& Action) override;

protected:
    // The attributes after PointType, X and Y.
    virtual void AppendPointAttributes(std::string& /*Text*/) {}

private:
    double FX = 0;
    double FY = 0;
};

enum TCaSteelPointArcStyle : std::uint8_t { paSegment = 0, paDegrees = 1 };

// How an arc vertex is expanded into a polyline: the circle through the
// previous vertex, this one and the next, swept from the previous vertex in
// Count steps of Step radians from StartAngle.
struct TCaSteelArcParams {
    double CenterX = 0;
    double CenterY = 0;
    double Radius = 0;
    double StartAngle = 0;
    double ChordAngle = 0;
    double Step = 0;
    int Count = 0;
};

namespace kvld {

// The Count points of the arc on its circle from the start angle, stepping
// against the turn when the chord angle is below a half turn and with it
// otherwise; single-precision values.
std::vector<TGPointF> ExpandArc(const TCaSteelArcParams& Params);

} // namespace kvld

class TCaSteelStoreDigitPoint : public TCaSteelStorePoint {
    KVLD_CLASS(TCaSteelStoreDigitPoint, TCaSteelStorePoint)

public:
    TCaSteelStoreDigitPoint() = default;

    bool GetIsArcPoint() const { return FIsArcPoint; }
    void SetIsArcPoint(bool Value) { FIsArcPoint = Value; }
    double GetDegreesPerPoint() const { return FDegreesPerPoint; }
    void SetDegreesPerPoint(double Value);
    // Never below 2, whatever is stored.
    int GetSegmentNumber() const { return FSegmentNumber < 2 ? 2 : FSegmentNumber; }
    void SetSegmentNumber(int Value);
    TCaSteelPointArcStyle GetSteelPointArcStyle() const { return FArcStyle; }
    void SetSteelPointArcStyle(TCaSteelPointArcStyle Value) { FArcStyle = Value; }

    // Working references of the arc computation, neither owned, copied nor
    // stored.
    TCaSteelStoreDigitPoint* GetPrevPoint() const { return FPrevPoint; }
    TCaSteelStoreDigitPoint* GetNextPoint() const { return FNextPoint; }
    void SetNeighbours(TCaSteelStoreDigitPoint* Prev, TCaSteelStoreDigitPoint* Next);
    // False for a vertex that is no arc vertex, lacks a neighbour, lies on a
    // line with them or gives no step or no points.
    bool GetArcParams(TCaSteelArcParams& Params) const;
    // The points the arc adds; 1 when it cannot be computed.
    int GetArcPointCount() const;

    // Also the arc settings of another arc-capable point.
    void Assign(TObject* Source) override;
    // ARC, DPP, SN and PAS are read in order until the first that fails; it and
    // the later ones keep their defaults.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

protected:
    void AppendPointAttributes(std::string& Text) override;

private:
    bool FIsArcPoint = false;
    double FDegreesPerPoint = 5.0;
    int FSegmentNumber = 50;
    TCaSteelPointArcStyle FArcStyle = paSegment;
    TCaSteelStoreDigitPoint* FPrevPoint = nullptr;
    TCaSteelStoreDigitPoint* FNextPoint = nullptr;
};
