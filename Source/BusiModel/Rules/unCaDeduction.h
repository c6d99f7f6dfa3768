#pragma once
// The deduction of one placed shape: the calculator of its kind runs, and with
// automatic calculation the rule result pass turns its records into lines.
#include "Platform/Core/TObject.h"

class TCaMultiPolygonList;

class TCaDeduction : public TObject {
    KVLD_CLASS(TCaDeduction, TObject)

public:
    // 0 when the shape is done; non-zero when something could not be
    // calculated yet and the shape is to be calculated again later. A shape
    // without component or calculator gives 0.
    static int Calculate(TObject* Shape);
};

// Geometry the support commands share with the break-up of components.
class TCaBreakComponent : public TObject {
    KVLD_CLASS(TCaBreakComponent, TObject)

public:
    // The intersections of every polygon with every cutter (both of more than
    // two outer points) are appended to Target; Area := Target's total area.
    // Nothing when either list is missing.
    static void IntersectArea(const TCaMultiPolygonList* Polygons, const TCaMultiPolygonList* Cutters, double& Area,
                              TCaMultiPolygonList& Target);
};
