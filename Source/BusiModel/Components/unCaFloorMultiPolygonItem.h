#pragma once
// One floor of a plan shape's per-floor polygons: the outline polygons of that
// floor (one per span or run of spans), a copy of them for the deductions, extra
// polygons the deductions place during a rebuild, and the beam's spans and
// supports on that floor, kept consistent with the beam's centre line. Its
// polygon lists lie beside it, in the undo pages when it does.
#include "BusiModel/Foundation/kvldHeapChild.h"
#include "BusiModel/Foundation/kvldReadCache.h"
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Geometry/kvldDeductionShapeIntf.h"
#include "BusiModel/Geometry/unCaFloorMultiPolygonIntf.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "BusiModel/Rules/kvldGirderModelIntf.h"
#include "Platform/Core/kvldPageMemory.h"

#include <memory>
#include <string>
#include <string_view>

class ICaComponent;
class ICaDigitizerShape;
class TCaMultiPolygon;
class TCaPointList;
class TCaPrjCompSpan;
class TCaUpHoldSeatList;
class TCaHorzDeductionPointList;

class TCaFloorMultiPolygonItem : public TCaPersistentBaseItem,
                                 public ICaFloorMultiPolygonItem,
                                 public kvld::IGirderFloorItem,
                                 public kvld::IDeductionFloorItem {
    KVLD_CLASS(TCaFloorMultiPolygonItem, TCaPersistentBaseItem)
    // In the undo pages with the plan shape's floor polygons.
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaFloorMultiPolygonItem();
    ~TCaFloorMultiPolygonItem() override;

    // The floor number the item stands for; a change forgets the floor component.
    std::string GetFloorNo() const { return FFloor.str(); }
    void SetFloor(std::string_view Value);

    TCaMultiPolygonList* GetMPList() const { return FMPList.get(); }
    TCaMultiPolygonList* GetInMPList() const { return FInMPList.get(); }
    // Extra polygons of the deductions; emptied around each rebuild, not saved.
    TCaMultiPolygonList* GetExtraList() const { return FExtraList.get(); }
    TCaUpHoldSeatList* GetUpHoldList() const { return FUpHoldList.get(); }
    // The horizontal deduction points of the floor; not saved.
    TCaHorzDeductionPointList* GetHorzDeductionPoints() const { return FHorzDeductionPoints.get(); }

    virtual void RotateAndMove(double CX, double CY, double Angle, double DX, double DY);
    // A move keeps the polygons at the shape: they, the spans and the
    // supports move along.
    void MoveBy(double DX, double DY);
    virtual void MirrorAboutHorizontal(double Y0);
    virtual void MirrorAboutVertical(double X0);
    virtual void MirrorAboutLine(double Slope, double Intercept);

    // kvld::IDeductionFloorItem (unCaFloorMultiPolygonDeduction.cpp): the
    // deductions cut the polygons, keep the built ones and place the parts cut
    // away that still count in the extra list. GetFloor answers both interfaces.
    TCaMultiPolygonList* GetMPList() override;
    TCaMultiPolygonList* GetInMPList() override;
    TCaMultiPolygonList* GetCutList() override;

    // ICaFloorMultiPolygonItem
    TCaUpHoldSeat* GetSupportAt(TCaSpanPoint* Point) override;
    bool IsSupportAtEnd(TCaUpHoldSeat* Support) override;
    std::string GetFloor() override { return FFloor.str(); }
    void GetSpanIndexesOfSupport(TObject* Support, int& First, int& Second) override;
    TObject* GetComponent() override;
    TCaPrjCompSpanList* GetSpanList() override { return FSpanList.get(); }

    // MPList and InMPList become copies of List.
    void SetPolygons(TCaMultiPolygonList* List);
    bool HitTestSpans(double X, double Y);
    bool MarkSpanPolygons(int SpanID);
    std::int32_t GetMarkedID() const;
    bool MarkPolygonsCrossedBy(const GPointF& Start, const GPointF& End);
    // The plan shape above the item (cached).
    ICaDigitizerShape* GetShape();
    // The floor's instance of the shape's component (cached until Floor changes).
    TObject* GetFloorComponent();

    // Spans and supports.
    TCaPrjCompSpan* FindSpanOfSupport(TCaUpHoldSeat* Support);
    void AddSpan(TCaPrjCompSpan* Span);
    static TCaUpHoldSeat* FindSupportInPolygon(TCaMultiPolygon* Polygon, TCaUpHoldSeatList* Supports);
    bool MoveSupportsAndSpans(double DX, double DY);
    bool HasSpanShapes();
    bool HasSpanOffset();
    double GetSubComponentLineWidth(std::string_view ID);
    // The index of the span whose ends hold the support's point; -1 when none.
    std::int32_t SpanIndexAt(const TCaUpHoldSeat& Seat);
    double GetSubComponentHalfWidth(std::string_view ID);
    std::int32_t GetSubComponentPolygonID(std::string_view ID);
    TCaPrjCompSpan* FindSpanByPolygonID(std::string_view ID);
    double GetSpanComponentValue(TCaPrjCompSpan* Span);
    bool FindJoint(TCaFloorMultiPolygonItem* Other, std::int32_t& PolygonID, double& Value, int& SpanID);
    void RebuildSpanPolygons();
    void AddSpanPolygon(std::unique_ptr<TCaMultiPolygon> Polygon);
    bool UpdateSupportLinks();
    static bool LocateSpanPoint(TCaPointList* Line, TCaSpanPoint* Point);

    // kvld::IGirderFloorItem: the girder break divides the beam by its spans.
    bool RebuildSpans() override;
    void RebuildPolygonsFromSpans() override;
    void LinkSpansToSupports() override;
    bool HasOffsetSpan() override;
    int GetSpanCount() override;
    kvld::IGirderSpan* GetSpan(int Index) override;

    // Floor, deep copies of the polygon lists and spans, the supports only where
    // the spans depend on them.
    void Assign(TObject* Source) override;
    // Assign without the three polygon lists, which stay as they are.
    void AssignAllButPolygons(TCaFloorMultiPolygonItem& Source);
    void SetOwner(TObject* Owner) override;

    std::string GetElementName() override { return ElementNameOr("FMPItem"); }
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

private:
    ICaFloorMultiPolygonList* OwnerList();
    // The sub-component of the floor component with that ID, else the floor
    // component; nullptr without floor component.
    TObject* SubComponentOrFloor(std::string_view ID);
    // The sub-component of the floor component with that ID; nullptr when none.
    ICaComponent* SubComponent(std::string_view ID);
    void WritePolygons(kvld::TStream* Stream, std::string_view Tag, TCaMultiPolygonList* List);

    kvld::PageString FFloor;
    std::unique_ptr<TCaMultiPolygonList> FInMPList;
    std::unique_ptr<TCaMultiPolygonList> FMPList;
    std::unique_ptr<TCaMultiPolygonList> FExtraList;
    std::unique_ptr<TCaPrjCompSpanList> FSpanList;
    std::unique_ptr<TCaUpHoldSeatList> FUpHoldList;
    // Working points of the deductions, never in the pages (a heap child).
    kvld::THeapChild<TCaHorzDeductionPointList> FHorzDeductionPoints;
    // Found by reading: kept outside the pages.
    kvld::TReadCache<ICaDigitizerShape> FShape;
};
