#pragma once
// The per-floor polygons of a plan shape: the shape's own outline plus one item
// per floor its drawing sheet stands for, rebuilt from the sheet's floor map
// whenever the shape rebuilds its outline. Answers per-floor and current-floor
// questions of the shapes, the deductions and the beam commands. Everything it
// owns lies beside it, in the undo pages when it does, so that undoing an edit
// restores it whole.
#include "BusiModel/Foundation/kvldReadCache.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Geometry/unCaFloorMultiPolygonIntf.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class ICaBluePrint;
class ICaDigitizerShape;
class TCaBluePrintCompSpanList;
class TCaFloorMultiPolygonItem;
class TCaUpHoldSeat;
class TCaUpHoldSeatList;

class TCaFloorMultiPolygonList : public TCaDefaultBaseItemList, public ICaFloorMultiPolygonList {
    KVLD_CLASS(TCaFloorMultiPolygonList, TCaDefaultBaseItemList)
    // In the undo pages with the plan shape's floor polygons.
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaFloorMultiPolygonList();
    ~TCaFloorMultiPolygonList() override;

    // nullptr out of range.
    TCaFloorMultiPolygonItem* GetFloorItem(int Index) const;
    // Found by walking the owners on first use, then kept.
    ICaBluePrint* GetBluePrint();
    ICaDigitizerShape* GetShape();

    void BackupAndRebuild();
    // Copies of the current items into the backup list.
    void Backup();
    TCaFloorMultiPolygonItem* FindBackupByFloor(std::string_view Floor) const;
    int GetBackupCount() const;
    // One item per floor of the sheet's floor map, polygons from the own ones or
    // span by span; no map, no items.
    void Rebuild();
    // Deletes from the end, or appends copies of the last item.
    void SetItemCount(int Count);
    void SetAllPolygons();

    // Floor texts compared without regard to case.
    TCaFloorMultiPolygonItem* FindByFloor(std::string_view Floor) const;
    TCaMultiPolygonList* GetFloorPolygons(std::string_view Floor) const;
    TCaMultiPolygonList* GetFloorInPolygons(std::string_view Floor) const;
    bool GetFloorPolygonPointsByID(std::string_view Floor, std::int32_t ID, TArrayGPointF& Points) const;
    bool GetFloorInPolygonPointsByID(std::string_view Floor, std::int32_t ID, TArrayGPointF& Points) const;
    double GetFloorArea(std::string_view Floor) const;
    double GetArea() const;
    double GetFloorPerimeter(std::string_view Floor) const;

    // The item of the sheet's floor, compared exactly; nullptr when none.
    TCaFloorMultiPolygonItem* GetCurrentItem();
    TCaMultiPolygonList* GetCurrentPolygons();
    TCaPrjCompSpanList* GetCurrentSpans();
    TCaMultiPolygonList* GetCurrentExtraPolygons();
    bool HitTestCurrent(double X, double Y);
    bool HitTestEdgeCurrent(GPointF& Point, double Distance);
    void ClassifyPointCurrent(const GPointF& Point, int& Code);
    std::int32_t GetMarkedIDCurrent();

    // Span queries of a floor's spans by index; neutral answers without item.
    bool IsStartSupportAtGirderEnd(std::string_view Floor, int Index) const;
    bool IsEndSupportAtGirderEnd(std::string_view Floor, int Index) const;
    int GetSupportKind(std::string_view Floor, int Index) const;
    double GetNetLength(std::string_view Floor, int Index) const;
    TObject* GetStartSupportComponent(std::string_view Floor, int Index) const;
    TObject* GetEndSupportComponent(std::string_view Floor, int Index) const;
    TCaUpHoldSeat* GetSelectedSupport();
    bool FindJoint(TCaFloorMultiPolygonList* Other, std::int32_t& PolygonID, double& Value, int& SpanID);
    bool MoveSupportsAndSpans(double DX, double DY);
    bool DeleteSupportsAt(double X, double Y);
    bool DeleteSelectedSupport();
    bool SetSupportKindAt(std::uint8_t Kind, double X, double Y);
    bool SetSelectedSupportKind(std::uint8_t Kind);
    bool HasSpanOffset() const;

    void RotateAndMove(double CX, double CY, double Angle, double DX, double DY) override;
    // The own polygons and every item's polygons, spans and supports.
    void MoveBy(double DX, double DY);
    void MirrorAboutHorizontal(double Y0) override;
    void MirrorAboutVertical(double X0) override;
    void MirrorAboutLine(double Slope, double Intercept) override;

    // ICaFloorMultiPolygonList
    unCaMultiPolygon::TPoint2D* GetFirstMidPoint() override;
    unCaMultiPolygon::TPoint2D* GetLastMidPoint() override;
    TCaMultiPolygonList* GetPolygons() override { return FPolygons.get(); }
    TCaMultiPolygonList* GetCurrentFloorPolygons() override { return GetCurrentPolygons(); }
    TCaMultiPolygonList* GetCurrentFloorExtraPolygons() override { return GetCurrentExtraPolygons(); }
    TCaMultiPolygonList* GetFloorInPolygonsOf(std::string_view Floor) override { return GetFloorInPolygons(Floor); }
    TCaMultiPolygonList* GetFloorPolygonsOf(std::string_view Floor) override { return GetFloorPolygons(Floor); }
    void RefreshCurrentFloorInPolygons() override;
    // The floor items, as the deduction calculators read them
    // (unCaFloorMultiPolygonDeduction.cpp).
    int GetDeductionFloorItemCount() override;
    kvld::IDeductionFloorItem* GetDeductionFloorItem(int Index) override;
    TCaMultiPolygonList* GetPolygons() const { return FPolygons.get(); }
    TCaFloorMultiPolygonList* GetFloorList() override { return this; }
    int AddFloorSupport(std::string_view Floor, bool IsArc, std::int32_t PointIndex, double X, double Y,
                        TObject* Shape, double LeftArea, double RightArea, std::uint8_t EndType) override;
    bool FindCurrentJoint(ICaFloorMultiPolygonList* Other, std::int32_t& PolygonID, double& Value, int& SpanID) override
    {
        return FindJoint(Other ? Other->GetFloorList() : nullptr, PolygonID, Value, SpanID);
    }
    // The beams' span and support queries (unCaFloorMultiPolygonSupports.cpp).
    bool GetFloorSpanEndSupportFlag(std::string_view Floor, int Index) override;
    TObject* GetFloorSpanStartComponent(std::string_view Floor, int Index) override;
    TObject* GetFloorSpanEndComponent(std::string_view Floor, int Index) override;
    double GetFloorSpanNetLength(std::string_view Floor, int Index) override;
    int GetFloorSpanSupportKind(std::string_view Floor, int Index) override;
    int GetCurrentSpanCount() override;
    int CountCurrentActiveSupports() override;
    bool HitCurrentSupport(bool Select, double Tolerance, double X, double Y) override;
    void SelectAllSupports(bool Value) override;
    void RemoveRedundantSupports() override;
    void AssignSupportsFrom(ICaFloorMultiPolygonList* Source) override;
    void RecordFloorSupport(std::string_view Floor, double X, double Y, double Width, TObject* Shape, bool IsArc,
                            std::int32_t PointIndex, double LeftArea, double RightArea) override;

    void BackupAndRebuildFloors() override { BackupAndRebuild(); }
    bool IsFloorSpanStartAtGirderEnd(std::string_view Floor, int Index) override
    {
        return IsStartSupportAtGirderEnd(Floor, Index);
    }
    TCaPrjCompSpanList* GetCurrentFloorSpans() override { return GetCurrentSpans(); }
    TCaPrjCompSpanList* GetLargestSpanList() override;
    bool HasOffsetSpans() override;
    // Spans agree when both are missing, or their span values and end points
    // agree within 0.001 and their supports are both missing or both present at
    // equal points.
    bool SpanListsAgreeOnAllFloors() override;
    bool MarkCurrentPolygonsCrossedBy(const GPointF& P1, const GPointF& P2) override;
    void MoveFloorItemsBy(double DX, double DY) override { MoveSupportsAndSpans(DX, DY); }
    bool GetFloorOffsetSpanLines(std::string_view Floor, TArrayGLineSeg& Lines) override;
    TObject* FindCurrentSpanOfPolygon(std::int32_t PolygonID) override;

    // Copies of the other list's items; own polygons and backups stay.
    void Assign(TObject* Source) override;
    void SetOwner(TObject* Owner) override;

    std::string GetElementName() override { return ElementNameOr("FMPList"); }
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes&) override {}
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

private:
    // The first selected support of the items, with the item holding it.
    TCaUpHoldSeat* FirstSelectedSupport() const;

    // Found by reading: kept outside the pages.
    kvld::TReadCache<ICaBluePrint> FBluePrint;
    kvld::TReadCache<ICaDigitizerShape> FShape;
    std::unique_ptr<TCaMultiPolygonList> FPolygons;
    std::unique_ptr<TCaDefaultBaseItemList> FBackup;
    std::unique_ptr<TCaBluePrintCompSpanList> FOldSpanList;
    std::unique_ptr<TCaUpHoldSeatList> FOldUpHoldList;
};
