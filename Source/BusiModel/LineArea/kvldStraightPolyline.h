#pragma once
// Whether a polyline keeps one direction: every segment's angle within 0.1
// degree of the first segment's.
class TCaPointList;

namespace kvld {

// False without points or with fewer than two.
bool IsStraightPolyline(const TCaPointList* Points);

} // namespace kvld
