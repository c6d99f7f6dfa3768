#pragma once
// Reads the segments of plan shapes for the loop finder: one segment per
// pair of consecutive vertices, each carrying the ID of its shape.
#include "BusiModel/Shapes/unCaLinesClassifier.h"

#include <string_view>
#include <vector>

class TCaDigitizerShape;

class TCaLinesReader {
public:
    // Vertex i to vertex i + 1 for a shape of at least two vertices; the last
    // vertex is not joined back to the first.
    void ReadShapeSegments(TCaDigitizerShape& Shape, TGCompLineSegList& Segments) const;
    // The segments of every shape, in list order, that has a vertex and a
    // component of category Word (ignoring case) whose definition is visible.
    void ReadSegments(const std::vector<TCaDigitizerShape*>& Shapes, TGCompLineSegList& Segments,
                      std::string_view Word) const;
};
