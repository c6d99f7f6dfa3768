#pragma once
// The break of beams (girders): cut as any line-area component, but a beam is
// never broken by a concrete wall, coupling beam or hidden beam running along
// it; a neighbour covering only part of its height leaves entity records, and
// a pillar leaves scaffolding records on a frame beam, and a neighbour left
// uncut along a face (a slab whose edge lies on the beam) leaves formwork
// records where the formwork rules say so. The pieces that remain
// belong to the beam's spans, not to polygon sub-components, so no pieces are
// assigned per floor item.
#include "BusiModel/Rules/unCaBreakDeductionCalc.h"

#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <memory>
#include <vector>

class TCaMultiPolygonList;

namespace kvld {
class IGirderComponent;
class IGirderFloorItem;
class IGirderSpan;
} // namespace kvld

class TCaGirderBreakDeductionCalc : public TCaBreakDeductionCalc {
    KVLD_CLASS(TCaGirderBreakDeductionCalc, TCaBreakDeductionCalc)

public:
    TCaGirderBreakDeductionCalc();
    ~TCaGirderBreakDeductionCalc() override;

    // The neighbour ("砼墙", "连梁", "暗梁") runs along the beam (category "梁",
    // not "圈梁"): its first and last points lie equally far, within 1, from
    // the line through the beam's first and last points.
    static bool IsBeamAlongWall(TObject* Shape, TObject* Neighbour);
    // A "框架梁", "非框架梁", "独立梁" or "屋面框架梁" computing its scaffolding
    // ("计算脚手架" = "是") against a "砼柱" or "暗柱".
    static bool IsGirderScaffoldDeducted(TObject* Beam, TObject* Neighbour);
    // The areas of Pieces (what a neighbour covers of the beam around the
    // support point P) on the side of the beam's first fill-up point First
    // (Left) and of its last, Last (Right). A piece the line CutLine across the
    // beam divides shares its parts; a whole piece goes to the side of the
    // span that P bounds when the test segment along the beam enters it.
    static void SplitSupportAreas(const GLineSeg& CutLine, const TCaMultiPolygonList& Pieces, const GPointF& P,
                                  const GPointF& First, const GPointF& Last, double& Left, double& Right);

protected:
    // The working lists; the beam's supports purged.
    void BeforeFloors() override;
    void AfterFloors() override;
    // The beam's polygons on this floor item before any cut.
    void BindComponent() override;
    int ProcessNeighbour(TObject* Neighbour, bool& Processed) override;
    // A neighbour left uncut whose formwork rules let it take formwork off
    // the beam.
    bool WantsUnprocessed() override;
    // Keeps the neighbour's footprint outside the beam with the common height.
    void HandleUnprocessed() override;
    // The formwork records of the neighbours kept on this floor item: where a
    // slab's edge lies on the beam its thickness covers that face.
    void FinishFloorItem() override;
    bool CanDeduct(TObject* Shape, TObject* Neighbour) override;
    bool UseSplitKeep(TObject* /*Shape*/, TObject* /*Neighbour*/) override { return FPartialHeight; }
    void ClearResult() override;
    void SetDeducted() override;

private:
    // The spans may have moved: the sheet component changed its sub-shapes or
    // had its spans edited, or a span lies off the drawn line.
    bool SpansMayHaveMoved();
    // Polygons rebuilt from the spans, supports purged, scratch pads emptied
    // and every floor item calculated again.
    void RecalcBySpans();
    // One sub-component per span, each with the polygons of its span.
    void AssignSpans();
    // The floor instance gets one child per span (none for a single span);
    // answers the spans counted (0 for at most one).
    static int AssignSpanSubs(TObject* FloorComponent, kvld::IGirderFloorItem& Item);
    // The polygons the span contains take its component ID, and the
    // component's length follows their area.
    static void AssignSpanPolygons(kvld::IGirderSpan& Span, kvld::IGirderComponent& Component,
                                   TCaMultiPolygonList& Polygons);
    static void SetInPolygonsCompID(kvld::IGirderSpan& Span, TCaMultiPolygonList& InPolygons);
    // Whether this cut may have met a support of the beam.
    bool MayMeetSupport();
    // The neighbour carries the beam: a support with the covered areas on
    // either side, as the floor item's supports allow.
    void UpdateSupport();
    // "清单实体" and "定额实体": the height not covered and the area covered.
    void AddPartialHeightRecords(double CoveredArea);
    // "清单脚手架" (2013 bill standard) and "定额脚手架": the covered area over
    // the line width.
    void AddGirderScaffoldRecords(const TCaMultiPolygonList& Covered);

    struct TContact {
        double FOverlap = 0;
        std::unique_ptr<TCaMultiPolygonList> FPolygons;
        TObject* FOwner = nullptr;
    };

    std::unique_ptr<TCaMultiPolygonList> FBoundPolygons;
    TObject* FCurrentNeighbour = nullptr;
    std::vector<TContact> FContacts;
    std::unique_ptr<TCaMultiPolygonList> FCoveredParts;
    int FCountBefore = 0;
};

namespace kvld {
// Enters the girder break calculator under the beam sub-classes.
void RegisterGirderBreakDeductionCalc(TCaDeductionCalcFactory& Factory);
} // namespace kvld
