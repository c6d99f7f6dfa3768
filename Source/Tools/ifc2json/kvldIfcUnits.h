#pragma once
// The units a model states for what the exchange file writes: lengths go out
// in millimetres, areas in m2 and volumes in m3 whatever the file's own units.
class IfcProject;

namespace kvld {

struct TIfcUnits {
    double Metre = 1;       // one length unit of the file in metres
    double SquareMetre = 1; // one area unit in m2
    double CubicMetre = 1;  // one volume unit in m3
};

// The project's area and volume units (SI with a prefix, or based on one by a
// conversion factor); a unit it does not state, or states in a way not read
// here, counts as the SI unit.
TIfcUnits IfcUnitsOf(const IfcProject* Project, double LengthToMetre);

} // namespace kvld
