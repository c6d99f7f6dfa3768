#pragma once
// A bar that carries two end points (a wall's horizontal bar, a wall beam's
// side bar), as the wall status questions read it.

class TCaWallCompHorzSteelPoint;

namespace kvld {

class ISteelEndPoints {
public:
    // The bar's start or end point; nullptr when the bar has none.
    virtual TCaWallCompHorzSteelPoint* GetSteelEndPoint(bool Start) = 0;

protected:
    ~ISteelEndPoints() = default;
};

} // namespace kvld
