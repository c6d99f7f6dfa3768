#pragma once
// The arithmetic of rectangular pillar recognition: the angle of a recognised
// outline snapped to the axes, its section solved from the box it covers at
// that angle, and the insertion offsets snapped to the tens and fives that
// drawings use.
namespace kvld::pillar {

// Within 0.001 of 0, of a quarter turn or of a half turn: exactly that.
double SnapPillarAngle(double Radians);

struct TPillarSection {
    int B = 0;
    int H = 0;
};

// The section whose box at Radians is Wx by Hy: solved from the rotated box
// (halves to even), at 45 degrees the box itself; then to the nearest tens
// (halves away from zero).
TPillarSection SolvePillarSection(double Wx, double Hy, double Radians);

// Last digit 1 or 9: the nearest tens; 4 or 6: the five between; else kept.
int SnapOffset(int Value);

} // namespace kvld::pillar
