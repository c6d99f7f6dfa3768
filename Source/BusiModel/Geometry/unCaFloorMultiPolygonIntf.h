#pragma once
// The interfaces between the per-floor polygons of a plan shape and what lies
// inside them: the list answers its items, an item answers its spans and
// supports.
#include "BusiModel/Foundation/kvldItemRoutines.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "Library/BaseItem/unBaseItemIntf.h"

#include <cstdint>
#include <string>
#include <string_view>

class TObject;
class TCaFloorMultiPolygonList;
class TCaMultiPolygonList;
class TCaPrjCompSpanList;
class TCaSpanPoint;
class TCaUpHoldSeat;

namespace kvld {
class IDeductionFloorItem;
}

namespace unCaMultiPolygon {
class TPoint2D;
}

// What a floor item asks of its list.
class ICaFloorMultiPolygonList {
public:
    // The ends of the centre line of the list's first own polygon; nullptr when
    // there is none.
    virtual unCaMultiPolygon::TPoint2D* GetFirstMidPoint() = 0;
    virtual unCaMultiPolygon::TPoint2D* GetLastMidPoint() = 0;
    // The shape's own outline.
    virtual TCaMultiPolygonList* GetPolygons() = 0;
    // The list itself, for the plan shapes, which hold it without its class.
    virtual TCaFloorMultiPolygonList* GetFloorList() = 0;
    // The polygons of the item of the shape's current floor (its own polygons
    // without one), and that item's third, unstored list (nullptr without).
    virtual TCaMultiPolygonList* GetCurrentFloorPolygons() = 0;
    virtual TCaMultiPolygonList* GetCurrentFloorExtraPolygons() = 0;
    // The inner polygons of the item of that floor (its own polygons without one).
    virtual TCaMultiPolygonList* GetFloorInPolygonsOf(std::string_view Floor) = 0;
    // The polygons of the item of that floor (its own polygons without one).
    virtual TCaMultiPolygonList* GetFloorPolygonsOf(std::string_view Floor) = 0;
    // Adds the support to the support list of that floor's item, or updates
    // the matching one, and answers its answer; -1 when the floor has no item.
    virtual int AddFloorSupport(std::string_view Floor, bool IsArc, std::int32_t PointIndex, double X, double Y,
                                TObject* Shape, double LeftArea, double RightArea, std::uint8_t EndType) = 0;
    // A junction of the current floor items of this list and Other: the
    // polygon of this item, the span width and the span ID of Other's span.
    virtual bool FindCurrentJoint(ICaFloorMultiPolygonList* Other, std::int32_t& PolygonID, double& Value,
                                  int& SpanID) = 0;

    // ---- What the deduction calculators read of the floor items (none by default) ----
    // The items that answer kvld::IDeductionFloorItem, in list order.
    virtual int GetDeductionFloorItemCount() { return 0; }
    // nullptr out of range.
    virtual kvld::IDeductionFloorItem* GetDeductionFloorItem(int /*Index*/) { return nullptr; }

    // ---- What the plan shape forwards to its floors (neutral answers by default) ----
    // The items as they were kept, then one item per floor of the sheet's map.
    virtual void BackupAndRebuildFloors() {}
    // A turn or a mirror of the shape: every item's spans and supports follow
    // it (the polygons are rebuilt from the new outline).
    virtual void RotateAndMove(double /*CX*/, double /*CY*/, double /*Angle*/, double /*DX*/, double /*DY*/) {}
    virtual void MirrorAboutHorizontal(double /*Y0*/) {}
    virtual void MirrorAboutVertical(double /*X0*/) {}
    virtual void MirrorAboutLine(double /*Slope*/, double /*Intercept*/) {}
    // The per-index query of the span list of that floor's item; false without.
    virtual bool IsFloorSpanStartAtGirderEnd(std::string_view /*Floor*/, int /*Index*/) { return false; }
    // The span list of the current floor's item; nullptr without.
    virtual TCaPrjCompSpanList* GetCurrentFloorSpans() { return nullptr; }
    // The span list with the most spans over the items (the first on a tie).
    virtual TCaPrjCompSpanList* GetLargestSpanList() { return nullptr; }
    // Some item holds a span whose offset differs from half its width by more
    // than 0.01.
    virtual bool HasOffsetSpans() { return false; }
    // At most one item, or every two items' spans agree pairwise.
    virtual bool SpanListsAgreeOnAllFloors() { return true; }
    // Marks the polygons of the current floor's item that the segment reaches;
    // false without that item.
    virtual bool MarkCurrentPolygonsCrossedBy(const GPointF& /*P1*/, const GPointF& /*P2*/) { return false; }
    // The inner polygons of the current floor's item become a copy of its
    // polygons (walls whose ends were fitted to each other cut with their
    // fitted outlines); nothing without that item.
    virtual void RefreshCurrentFloorInPolygons() {}
    // Moves the spans and supports of every item.
    virtual void MoveFloorItemsBy(double /*DX*/, double /*DY*/) {}
    // The offset lines of the spans of that floor's item, in span order; false
    // without the item.
    virtual bool GetFloorOffsetSpanLines(std::string_view /*Floor*/, TArrayGLineSeg& /*Lines*/) { return false; }
    // The first span of the current floor's item that holds the polygon ID;
    // nullptr when none.
    virtual TObject* FindCurrentSpanOfPolygon(std::int32_t /*PolygonID*/) { return nullptr; }
    // The spans and supports of the item of a floor (by its number) or of the
    // current floor, for the beams' span queries; neutral answers without the
    // item. The end support of the span exists and ends the girder.
    virtual bool GetFloorSpanEndSupportFlag(std::string_view /*Floor*/, int /*Index*/) { return false; }
    // The components of the span's start and end supports.
    virtual TObject* GetFloorSpanStartComponent(std::string_view /*Floor*/, int /*Index*/) { return nullptr; }
    virtual TObject* GetFloorSpanEndComponent(std::string_view /*Floor*/, int /*Index*/) { return nullptr; }
    virtual double GetFloorSpanNetLength(std::string_view /*Floor*/, int /*Index*/) { return 0; }
    // 0 both ends supported, 1 start unsupported, 2 end unsupported, 3 neither.
    virtual int GetFloorSpanSupportKind(std::string_view /*Floor*/, int /*Index*/) { return 0; }
    virtual int GetCurrentSpanCount() { return 0; }
    // The current item's supports that are real supports (kind other than 3).
    virtual int CountCurrentActiveSupports() { return 0; }
    // The first support of the current item lying within Tolerance (margin
    // 0.01) of the point, selected when Select; false when none.
    virtual bool HitCurrentSupport(bool /*Select*/, double /*Tolerance*/, double /*X*/, double /*Y*/) { return false; }
    // Every support of every item.
    virtual void SelectAllSupports(bool /*Value*/) {}
    // Every item frees its redundant supports.
    virtual void RemoveRedundantSupports() {}
    // Each item's supports become copies of those of Source's item at the
    // same index.
    virtual void AssignSupportsFrom(ICaFloorMultiPolygonList* /*Source*/) {}
    // Shape carries the beam at (X, Y) on that floor's item with the covered
    // areas beside the point: the last support there within Width takes it
    // as its kind and the support order allow, else a support is added.
    virtual void RecordFloorSupport(std::string_view /*Floor*/, double /*X*/, double /*Y*/, double /*Width*/,
                                    TObject* /*Shape*/, bool /*IsArc*/, std::int32_t /*PointIndex*/,
                                    double /*LeftArea*/, double /*RightArea*/)
    {
    }

protected:
    ~ICaFloorMultiPolygonList() = default;
};

// What spans and supports ask of the floor item that holds them.
class ICaFloorMultiPolygonItem {
public:
    // The last support within 10 of the point in X and in Y; nullptr when none.
    virtual TCaUpHoldSeat* GetSupportAt(TCaSpanPoint* Point) = 0;
    // At most one span starts or ends at the support.
    virtual bool IsSupportAtEnd(TCaUpHoldSeat* Support) = 0;
    virtual std::string GetFloor() = 0;
    // The indexes of the first two spans that start or end at the support; -1
    // when missing.
    virtual void GetSpanIndexesOfSupport(TObject* Support, int& First, int& Second) = 0;
    // The plan shape's component; nullptr when none.
    virtual TObject* GetComponent() = 0;
    virtual TCaPrjCompSpanList* GetSpanList() = 0;

protected:
    ~ICaFloorMultiPolygonItem() = default;
};
