#pragma once
// The deduction of one placed shape: the calculator of its kind runs, and with
// automatic calculation the rule result pass turns its records into lines.
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "Platform/Core/TObject.h"

#include <vector>

class TCaMultiPolygonList;

class TCaDeduction : public TObject {
    KVLD_CLASS(TCaDeduction, TObject)

public:
    // 0 when the shape is done; non-zero when something could not be
    // calculated yet and the shape is to be calculated again later. A shape
    // without component or calculator gives 0.
    static int Calculate(TObject* Shape);
};

// The break-up of a component cut into pieces, which the component dialog
// asks for when the user confirms an edit, and the geometry the support
// commands share with it.
class TCaBreakComponent : public TObject {
    KVLD_CLASS(TCaBreakComponent, TObject)

public:
    // Component is the floor instance (or sub-component owner) being edited,
    // Reference the copy it is compared with. The pieces whose data were
    // changed become sheet components of their own, each with its own drawn
    // shape, appended to Created; with no piece changed the pieces take over
    // the component's data. Nothing without a sheet component.
    static void BreakComponent(TObject* Component, TObject* Reference, std::vector<TObject*>& Created);
    // The edited span sub-components of a beam carried into its per-span
    // section components.
    static void SyncSpanSections(TObject* Component, TObject* Reference);
    // The intersections of every polygon with every cutter (both of more than
    // two outer points) are appended to Target; Area := Target's total area.
    // Nothing when either list is missing.
    static void IntersectArea(const TCaMultiPolygonList* Polygons, const TCaMultiPolygonList* Cutters, double& Area,
                              TCaMultiPolygonList& Target);
    // The girder break's split of a support's areas between the two sides of
    // the support point, offered to the support commands.
    static void SplitSupportAreas(const GLineSeg& CutLine, const TCaMultiPolygonList& Pieces, const GPointF& P,
                                  const GPointF& First, const GPointF& Last, double& Left, double& Right);
    // Adding a support by hand: every polygon cut by the line through Cut, each
    // piece's area added to Left when it lies on the side of Start (the
    // girder's first point) seen from P, else to Right (the side of End).
    static void GetSideAreas(const GLineSeg& Cut, const TCaMultiPolygonList& Polygons, const GPointF& P,
                             double& Left, double& Right, const GPointF& End, const GPointF& Start);
};
