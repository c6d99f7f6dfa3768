#pragma once
// A placed shape copied into another project: the copy takes the geometry and
// data of the original but none of its links, which name objects of the
// original's project.
class TCaDigitizerShape;

namespace kvld {

// Target takes Source's shape data with the vertices, its graphic, insertion
// and base points, slope data and floor polygons; its section and label stay
// its own.
void AssignShape(TCaDigitizerShape& Target, TCaDigitizerShape& Source);

} // namespace kvld
