#pragma once
// What a line-area shape asks of the axis net it stands on (the nets live above
// this folder and answer it): whether the net runs along a direction, the
// distance of a band's start edge to its nearest axis, and that axis.
#include <cstdint>

class TObject;

class ICaLineAreaAxisNet {
public:
    // 1 along the left/right axes, 2 along the down/up axes, 0 neither.
    virtual int MatchesAxisAngle(double Angle) = 0;
    // The signed distance from the segment (X1, Y1)-(X2, Y2) to the nearest axis
    // of the direction Kind (the match above).
    virtual double GetNearestAxisDistance(std::uint8_t Kind, double X1, double Y1, double X2, double Y2,
                                          double Threshold) = 0;
    // The straight axis the last distance was measured to; nullptr when none.
    virtual TObject* GetLastNearestStraightAxis() { return nullptr; }

protected:
    ~ICaLineAreaAxisNet() = default;
};
