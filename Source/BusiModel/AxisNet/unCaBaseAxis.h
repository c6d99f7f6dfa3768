#pragma once
// One grid line of an axis net: its number, its spacing to the previous axis of
// its side as an expression, and, once laid out, its begin and end points and
// the four points where its number and dimension marks go. The axis lives in the
// axis list of its side, which owns it.
#include "BusiModel/AxisNet/unCaAxisPoint.h"
#include "BusiModel/AxisNet/unCaAxisType.h"
#include "BusiModel/Expression/unCaExpr.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "Platform/Graphics/kvldColorConvert.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>
#include <vector>

class ICaAxisNetIntf;
class ICaAxisNetCanvas;
namespace kvld {
struct TViewTransform;
}
class ICaAxisNetListIntf;
struct TCaAxisNetRect;

class TCaBaseAxis : public TCaBaseItemNotify, public ICaScript {
    KVLD_CLASS(TCaBaseAxis, TCaBaseItemNotify)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaBaseAxis();
    ~TCaBaseAxis() override;

    TObject* GetSelfObject() override { return this; }

    std::string GetAxisNo() const { return FAxisNo.str(); }
    void SetAxisNo(std::string_view Text) { FAxisNo = Text; }
    std::string GetAxisInterExpr() const { return FAxisInterExpr.GetExpr(); }
    // A text that differs ignoring case is stored and evaluated with the axis as
    // scope; then the opposite side's number at the new position, the net's list
    // and change kind 3.
    void SetAxisInterExpr(std::string_view Text);
    // 0 for the first axis of its list, which has no spacing; otherwise the
    // spacing, 0 when it is no finite number. An axis without a list answers
    // its spacing.
    double GetAxisInterVal() const;
    // A changed value is set; then as SetAxisInterExpr.
    void SetAxisInterVal(double Value);
    bool GetIsShowAxisNo() const { return FIsShowAxisNo; }
    void SetIsShowAxisNo(bool Value) { FIsShowAxisNo = Value; }
    double GetAxisAngle() const { return FAxisAngle; }
    void SetAxisAngle(double Value) { FAxisAngle = Value; }
    bool GetNoRenumber() const { return FNoRenumber; }
    void SetNoRenumber(bool Value) { FNoRenumber = Value; }
    TCaAxisPoint* GetBeginPoint() { return &FBeginPoint; }
    TCaAxisPoint* GetEndPoint() { return &FEndPoint; }
    TCaAxisPoint* GetDrawNoPoint() { return &FDrawNoPoint; }
    TCaAxisNoPointList& GetNoPoints() { return FNoPoints; }
    // The side of the owning list; atLeft without one.
    TCaAxisType GetAxisType() const;

    // The index in the owner's list; -1 without an owner or list.
    int GetIndex() const;
    TCaBaseAxis* GetPrevAxis() const;
    TCaBaseAxis* GetNextAxis() const;
    // The distance from the first axis of the list (an angle in a radial list).
    double GetPosition() const;
    // The opposite side's number at this axis's position, when there is one.
    void SyncAxisNo();
    // "A" on the left and right sides, "1" otherwise.
    std::string GetDefaultFirstAxisNo() const;
    void NotifyAxisNet();
    // The effective draw settings of the net, or their defaults without a net.
    std::string GetLineStyle(std::string_view Fallback) const;
    kvld::TColor32 GetLineColor() const;
    kvld::TColor32 GetLockedColor() const;
    std::string GetRemarkLineStyle(std::string_view Fallback) const;
    kvld::TColor32 GetRemarkLineColor() const;
    double GetAxisMarkDistance() const;
    double GetDiagonalLen() const;
    double GetScaleX() const;
    ICaAxisNetListIntf* GetAxisNetListIntf() const;
    // Degrees in [0, 180] of BeginPoint-EndPoint.
    double GetDirectionAngle();
    // The crossing of Segment with Polygon's border nearest to the segment's
    // second end; False when none (or fewer than 2 polygon points).
    static bool GetBorderCrossing(const GLineSeg& Segment, const TArrayGPointF& Polygon, GPointF& P);
    // "轴号:" and the number, the two ends, an empty line.
    void DumpTo(std::vector<std::string>& Lines);

    // Number, expression text and value from another axis.
    void Assign(TObject* Source) override;

    // False for axes inside the list, True for the first and the last.
    virtual bool IsOuterAxis() const;
    virtual bool IsPointOnAxis(double X, double Y);
    // The first owner up the chain that is a net; nullptr when none.
    virtual ICaAxisNetIntf* GetAxisNetIntf() const;
    // Places the axis from the net's insertion point, angles and lengths; the
    // base has no geometry and places nothing.
    virtual void LayoutAt(TCaAxisPoint& InsertPoint, const TCaAxisNetRect& Extent, double AxisAngle,
                          double RotateAngle, double LengthUpDown, double LengthLeftRight);
    virtual bool HitTest(double X, double Y, double Zoom);
    virtual bool IsSegmentOnAxis(const GLineSeg& Segment, std::string& IDPath);
    // Drawing: the line, the leader P0-P3, an oblique tick, the number circle
    // and the marks; the base draws nothing of its own.
    virtual void DrawLine(ICaAxisNetCanvas& Canvas, const kvld::TViewTransform& View);
    virtual void DrawLeader(ICaAxisNetCanvas& Canvas, const kvld::TViewTransform& View);
    virtual void DrawTick(TCaAxisPoint& Point, ICaAxisNetCanvas& Canvas, double Angle, const kvld::TViewTransform& View);
    virtual void DrawNumber(ICaAxisNetCanvas& Canvas, bool Compact, const kvld::TViewTransform& View, double RotateAngle,
                            double AxisAngle);
    virtual void DrawNumberMarks(ICaAxisNetCanvas& Canvas, bool Compact, const kvld::TViewTransform& View);
    // The line, then the marks when ShowNo.
    virtual void Draw(ICaAxisNetCanvas& Canvas, bool ShowNo, bool Compact, const kvld::TViewTransform& View);

    // ICaScript: forwarded to the owner's resolver; the scopes "cs" and "参数"
    // are the axis itself.
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetRuleText(std::string_view Name, std::string& Text) override;
    ICaScript* GetNamespaceObject(std::string_view Name) override;

    // <Axis ClassName ID AxisNo AxisInterVal AxisInterExpr IsShowAxisNo AGL>
    // with BPoint and EPoint.
    int SaveToStream(kvld::TStream* Stream) override;
    // The own element: ID (registers the ID path), AxisNo, AxisInterVal (a
    // missing or malformed one fails the read), AxisInterExpr (else the value
    // text), AGL (0), IsShowAxisNo; BPoint and EPoint go to the ends.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

protected:
    // Upward change messages go on to the owner unless it sent them.
    bool DispatchMessage(TMessage& Message) override;
    // The attributes common to all axes, through IsShowAxisNo.
    void AppendCommonAttrs(std::string& Text);
    // Reads them; AGL only WithAngle.
    void ReadCommonAttrs(const TCaSAXAttributes& Attributes, bool WithAngle);
    void ExprChanged();
    // The leader, a tick at P1 (and at P2 for the outer axes) with the net's
    // rotation, then the number.
    void DrawLeaderTicksAndNumber(ICaAxisNetCanvas& Canvas, bool Compact, const kvld::TViewTransform& View);
    // The value of the expression as stored, whatever the index.
    double RawInterVal() const;

    kvld::PageString FAxisNo;
    TCaExpr FAxisInterExpr;
    bool FIsShowAxisNo = false;
    TCaAxisNoPointList FNoPoints;
    double FAxisAngle = 0;
    TCaAxisPoint FBeginPoint;
    TCaAxisPoint FEndPoint;
    TCaAxisPoint FDrawNoPoint;
    bool FNoRenumber = false;
};

// The unit vector of angle Degrees: (cos, -sin), model Y growing downwards.
GPointF AxisDirection(double Degrees);
