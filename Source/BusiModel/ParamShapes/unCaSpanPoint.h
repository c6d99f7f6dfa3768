#pragma once
// An end or arc point of a beam span: a plan point that also knows the segment of
// the beam's line it lies on, the direction of that segment and the subdivision
// angle (degrees) of the arc it bounds. Stored as one element (AP, or the name
// its span gives: SP, AP, EP).
#include "BusiModel/Geometry/unCaDigitizerPoint.h"

#include <cstdint>

class TCaSpanPoint : public TCaDigitizerPoint {
    KVLD_CLASS(TCaSpanPoint, TCaDigitizerPoint)

public:
    TCaSpanPoint() = default;
    using TCaDigitizerPoint::GetDPP;

    // The subdivision angle in degrees (5 at creation).
    double GetValue() const { return GetDPP(); }
    void SetValue(double Value) { SetDPP(Value); }
    // The direction code of its segment (GetSegmentDirection).
    std::uint8_t GetDirection() const { return FDirection; }
    void SetDirection(std::uint8_t Value) { FDirection = Value; }
    // The index of the line segment it lies on; -1 when not located.
    std::int32_t GetSegmentIndex() const { return FSegmentIndex; }
    void SetSegmentIndex(std::int32_t Value) { FSegmentIndex = Value; }

    // X, Y, the value and the segment data.
    void Assign(TObject* Source) override;
    // ' PointType=".." X=".." Y=".." DPP=".."'.
    std::string GetXmlAttributes() override;
    // X, Y, DPP in this order; the first missing or malformed one ends the reading.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    std::string GetElementName() override { return ElementNameOr("AP"); }
    int EndElement(std::string_view Name, int& Action) override;

private:
    std::int32_t FSegmentIndex = -1;
    std::uint8_t FDirection = 0;
};
