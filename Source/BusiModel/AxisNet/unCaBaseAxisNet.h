#pragma once
// The common base of the project's axis nets: an insertion point, a rotation
// angle, four axis lists (one per side) and the intersection points, which the
// net rebuilds whenever its axes move. The geometry of the axes is the
// subclasses' LayoutAxes.
#include "BusiModel/LineArea/unCaLineAreaAxisNetIntf.h"
#include "BusiModel/AxisNet/unCaAxisList.h"
#include "BusiModel/AxisNet/unCaAxisNetListIntf.h"
#include "BusiModel/AxisNet/unCaAxisPoint.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <vector>

class TCaBaseAxis;
class ICaAxisNetCanvas;
namespace kvld {
struct TViewTransform;
}

class TCaBaseAxisNet : public TCaBaseItemNotify, public virtual ICaAxisNetIntf, public ICaLineAreaAxisNet {
    KVLD_CLASS(TCaBaseAxisNet, TCaBaseItemNotify)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaBaseAxisNet();
    ~TCaBaseAxisNet() override;

    // Then makes the net the owner of its four axis lists again, so that they
    // take their IDs in the net's project.
    void SetOwner(TObject* Owner) override;
    void SetSelected(bool Value) override;
    // Code, name, angle, insertion point, effective ShowNoSet, the four lists
    // and the GUID of another net; then Changed.
    void Assign(TObject* Source) override;

    // ICaAxisNetIntf
    bool GetSelected() const override { return FSelected; }
    bool HasAxes() override { return true; }
    // Tells the axis-net list that the net changed.
    void NotifyList() override;
    bool IsLocked() override;
    void GetInsertPoint(double& X, double& Y) override;
    void GetAngles(double& RotateAngle, double& AxisAngle) override;
    void GetInsertPointImage(double& X, double& Y) override;
    double GetScaleX() override;
    double GetScaleY() override;
    TCaAxisTypeSet GetShowNoSet() override;
    std::string GetLineStyle() override;
    kvld::TColor32 GetLineColor() override;
    kvld::TColor32 GetLockedColor() override;
    std::string GetRemarkLineStyle() override;
    kvld::TColor32 GetRemarkLineColor() override;
    double GetAxisMarkDistance() override;
    double GetDiagonalLen() override;

    ICaAxisNetListIntf* GetAxisNetListIntf() const;
    bool UseGlobalDrawSetting() const;

    // Degrees; a changed angle tells the list and sends change kind 3.
    double GetRotateAngle() const { return FRotateAngle; }
    void SetRotateAngle(double Angle);
    double GetDX() const { return FDX; }
    double GetDY() const { return FDY; }
    std::string GetGUID() const { return FGUID.str(); }
    void SetGUID(std::string_view Value) { FGUID = Value; }
    TCaAxisTypeSet GetOwnShowNoSet() const { return FShowNoSet; }
    void SetShowNoSet(TCaAxisTypeSet Value) { FShowNoSet = Value; }
    bool GetVisible() const { return FVisible; }
    void SetVisible(bool Value) { FVisible = Value; }
    bool GetUpdating() const { return FUpdating; }

    TCaAxisList& GetDownAxisList() { return FDownAxisList; }
    TCaAxisList& GetLeftAxisList() { return FLeftAxisList; }
    TCaAxisList& GetUpAxisList() { return FUpAxisList; }
    TCaAxisList& GetRightAxisList() { return FRightAxisList; }
    // The list of that side; nullptr for a value outside the four sides.
    TCaAxisList* GetAxisList(int Side);
    TCaInterSectAxisPointList& GetIntersections() { return FIntersections; }

    // The insertion point, its X and Y taken from DX and DY when the net has a
    // list (without a change report: it mirrors them).
    TCaAxisPoint& GetInsertPointObject();
    // The insertion point as it stands.
    TCaAxisPoint& GetInsertPointItem() { return FInsertPoint; }
    void SetInsertPoint(double X, double Y);
    void OffsetInsertPoint(double OX, double OY);
    // From image coordinates of the list's sheet; nothing without a list.
    void SetInsertPointFromImage(double X, double Y);
    void SetInsertPointFromAxisPoint(TCaAxisPoint& Point);
    bool HitInsertPoint(double X, double Y, double Zoom);
    void ClearSelection();
    TCaAxisPoint* FindIntersectionRounded(double X, double Y) const;

    void BeginUpdate() { FUpdating = true; }
    void EndUpdate();
    // LayoutAxes and BuildIntersections, unless updating.
    void Relayout();
    void DoRelayout() { Relayout(); }
    // Marks the project modified and relayouts.
    void Changed();
    void SendChange(int Kind);
    // Moves the ends of every straight axis by an image offset.
    void MoveAxesBy(double OX, double OY);
    // The distance from the outline's centroid to the nearest edge of the left
    // and right quadrilaterals; 1.7e308 without axes there.
    double GetOutlineDistance(const TArrayGPointF& Outline);
    double GetNearestAxisDistanceToPoint(const GPointF& P) const;
    TCaBaseAxis* FindFirstLeftRightAxis();
    TCaBaseAxis* FindFirstDownUpAxis();

    virtual void BuildIntersections();
    virtual void DrawInsertPoint(ICaAxisNetCanvas& Canvas, const kvld::TViewTransform& View);
    // Nothing in the base; nets draw their lists, or only the insertion point
    // of a net without axes when DrawEmpty.
    virtual void Draw(ICaAxisNetCanvas& Canvas, bool Compact, const kvld::TViewTransform& View, bool DrawEmpty);
    virtual bool FindNearIntersection(double& Distance, double& X, double X0, double Y0, double& Y,
                                      std::string& SnapName);
    virtual TCaBaseAxis* SelectAxisAt(double X, double Y, double Zoom);
    virtual TCaBaseAxis* FindAxisAt(double X, double Y, double Zoom);
    virtual bool FindAxisOfSegment(const GLineSeg& Segment, std::string& IDPath);
    // Moves the net by an offset in image units.
    virtual void MoveBy(double OX, double OY);
    virtual void LayoutAxes() {}
    virtual void GetOutline(TCaAxisNetRect& Rect);
    // 1 for the direction of the left/right axes, 2 for the down/up axes, 0.
    int MatchesAxisAngle(double) override { return 0; }
    double GetNearestAxisDistance(std::uint8_t Kind, double X1, double Y1, double X2, double Y2,
                                          double Threshold) override;
    virtual void DumpAxes(std::vector<std::string>& Lines);
    virtual bool ContainsPolygon(const TArrayGPointF& Polygon);
    virtual bool TouchesPolygon(const TArrayGPointF& Polygon);
    virtual bool HasIntersectionInPolygon(const TArrayGPointF& Polygon);
    virtual bool OverlapsPolygon(const TArrayGPointF& Outline);

    // The number of layouts the net has run.
    int GetLayoutCount() const { return FLayoutCount; }

protected:
    // Upward change messages end here in Changed.
    bool DispatchMessage(TMessage& Message) override;
    // The net's attributes in the order of its element; AxisRotateAngle only
    // when given.
    void AppendNetAttrs(std::string& Text, const double* AxisRotateAngle);
    void ReadNetAttrs(const TCaSAXAttributes& Attributes);
    // Writes the four lists that hold axes, in the given order.
    void WriteLists(kvld::TStream* Stream, std::initializer_list<TCaAxisList*> Lists);
    // A child named after a list is handed to it; True when one was.
    bool StartListChild(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child,
                        std::initializer_list<TCaAxisList*> Lists);
    static const char* ListElementName(const TCaAxisList& List);
    // The quadrilateral of a list with at least MinAxes axes.
    bool ListQuad(TCaAxisList& List, int MinAxes, TArrayGPointF& Quad);
    // The bounding rectangle of the span W x H turned by the rotation about the
    // insertion point.
    void RotatedSpanBounds(double W, double H, TCaAxisNetRect& Rect);
    // The signed distance rule of the nearest-axis searches: D1, or -D1 when
    // the segment's far end lies off the axis's side.
    static double SignedAxisDistance(double D1, double D2, double Threshold);
    bool FindNearIntersectionPoint(double& Distance, double& X, double X0, double Y0, double& Y,
                                   std::string& SnapName);

    double FDX = 0;
    double FDY = 0;
    double FRotateAngle = 0;
    bool FUpdating = false;
    kvld::PageString FGUID;
    TCaInterSectAxisPointList FIntersections;
    // Members, so that they live where the net lives: in the pages exactly when
    // the net is.
    TCaAxisList FLeftAxisList{atLeft};
    TCaAxisList FDownAxisList{atDown};
    TCaAxisList FRightAxisList{atRight};
    TCaAxisList FUpAxisList{atUp};
    TCaAxisTypeSet FShowNoSet = kAllAxisTypes;
    bool FVisible = false;
    // Brings the insertion point to DX/DY while the net is in a list, writing
    // only what changed: it is kept in step where DX/DY change, so that views
    // reading it between the steps write nothing.
    void SyncInsertPoint();
    TCaAxisPoint FInsertPoint;
    int FLayoutCount = 0;

private:
    void OwnLists();
};
