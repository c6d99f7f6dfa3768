#pragma once
// Growing outlines for cushions: a new outline around a foundation, a whole
// area outline grown, or one selected edge of it pushed out. No state: make an
// instance, call one operation. Shapes other than placed ones are left alone.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

class TCaBaseShape;

class TCaOutStep {
public:
    // Target's vertices replaced by Source's outline (an area's vertices, or a
    // line-area's outline with its width) grown by Distance.
    void BuildOffsetOutline(TCaBaseShape* Target, TCaBaseShape* Source, double Distance) const;
    // Every vertex of an area of more than two vertices moved to where its
    // grown neighbour edges meet.
    void EntireOutStep(TCaBaseShape* Shape, double Distance) const;
    // The selected edge of an area moved out by Distance, joined to its old
    // corners by short edges; corners left collinear are removed. The shape is
    // deselected afterwards.
    void SideOutStep(TCaBaseShape* Shape, double Distance) const;
    // The edge Start-End moved parallel by Distance to the side away from the
    // interior of a polygon of the given orientation.
    void OffsetEdge(const GPointF& Start, const GPointF& End, GLineSeg& Result, double Distance,
                    bool CounterClockwise) const;
};
