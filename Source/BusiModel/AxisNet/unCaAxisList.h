#pragma once
// The axes of one side of an axis net, in the order of their positions; the
// list owns them, numbers them in step with the opposite side, checks typed
// numbers and lays its axes out.
#include "BusiModel/AxisNet/unCaAxisNetListIntf.h"
#include "BusiModel/AxisNet/unCaAxisType.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"

#include <string>
#include <string_view>
#include <vector>

class TCaAxisPoint;
class ICaAxisNetCanvas;
namespace kvld {
struct TViewTransform;
}
class TCaBaseAxis;

class TCaAxisList : public TCaBaseItemList, public ICaAxisListIntf {
    KVLD_CLASS(TCaAxisList, TCaBaseItemList)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaAxisList() = default;
    explicit TCaAxisList(TCaAxisType Side) : FAxisType(Side) {}
    ~TCaAxisList() override;

    TCaAxisType GetAxisType() const override { return FAxisType; }
    void SetAxisType(TCaAxisType Side) { FAxisType = Side; }
    void GetOppositeAxisNoAt(std::string& Text, double Position) override;
    // Only a list of the opposite side is taken.
    void SetOppositeList(TCaAxisList* List);
    TCaAxisList* GetOppositeList() const { return FOppositeList; }
    // The axis at Index; nullptr outside the list or for an entry that is no axis.
    TCaBaseAxis* AxisAt(int Index) const;

    // Each tells the net first and ends with change kind 3; Delete and Remove
    // renumber from the index.
    int Add(TObject* Axis) override;
    void Insert(int Index, TObject* Axis) override;
    void Delete(int Index) override;
    int Remove(TObject* Axis) override;
    // The side and a copy of each axis; the opposite list stays.
    void Assign(TObject* Source) override;

    // nullptr for a name that is no axis class.
    TCaBaseAxis* CreateAxis(std::string_view Class);
    // The leading axis of spacing 0, appended without notifications, numbered
    // as the opposite axis at 0 or with the side's first number.
    TCaBaseAxis* AddFirstAxis(std::string_view Class);
    void AppendZeroAxis(std::string_view Class, std::string_view No);
    TCaBaseAxis* AppendAxis(std::string_view Class, std::string_view Expr, std::string_view No);
    // Index -1 appends with the next number (No unused); else inserts at Index,
    // numbered No or the next number, and renumbers from Index.
    TCaBaseAxis* AddAxis(std::string_view Class, std::string_view Expr, std::string_view No, int Index);
    TCaBaseAxis* InsertSubAxis(std::string_view Class, std::string_view Expr, std::string_view No, int Index,
                               std::string& PrevNo);
    // A leading arc or radial axis for the other side of an arc net.
    void EnsureArcPartner();
    std::string NextAxisNo(double Position);
    void RenumberFrom(int Index);
    void RenumberSubAxesFrom(int Index);
    std::string GetSubAxisNo(TCaBaseAxis* Axis);

    double GetTotalLength() const;
    std::string GetAxisNoAt(double Position) const;
    int IndexOfAxisNo(std::string_view No) const;
    int IndexOfOtherAxisNo(TCaBaseAxis* Axis, std::string_view No) const;
    int LastIndexOfAxisNoBefore(std::string_view No, int Bound) const;
    // 2147483647 for an empty list.
    double GetNearestDistance(const GPointF& P) const;
    bool FindAxisOfSegment(const GLineSeg& Segment, std::string& IDPath) const;
    TCaBaseAxis* SelectAxisAt(double X, double Y, double Zoom);
    TCaBaseAxis* FindAxisAt(double X, double Y, double Zoom) const;
    void ClearSelection();
    void DumpAxes(std::vector<std::string>& Lines) const;

    // False with the message for a number the dialog must refuse.
    bool CheckAxisNo(TCaBaseAxis* Axis, std::string_view No, std::string& Message) const;
    bool CheckFirstAxisNo(std::string_view No, std::string& Message) const;

    void LayoutAxes(TCaAxisPoint& InsertPoint, const TCaAxisNetRect& Extent, double AxisAngle, double RotateAngle,
                    double LengthUpDown, double LengthLeftRight);
    // The axes a drawing of the list shows: all of them, except the last radial
    // axis of a full circle, which lies on the first.
    std::vector<TCaBaseAxis*> GetDrawnAxes() const;
    bool IsShowAxisNo() const;
    // The drawn axes, then the dimension lines and texts when the side's
    // numbers are shown (arcs for a radial list; none for an assistant net).
    void Draw(ICaAxisNetCanvas& Canvas, bool Compact, const kvld::TViewTransform& View);
    void DrawDimensionLine(ICaAxisNetCanvas& Canvas, TCaAxisPoint& A, TCaAxisPoint& B, const kvld::TViewTransform& View);
    void DrawDimensionTexts(ICaAxisNetCanvas& Canvas, bool Compact, const kvld::TViewTransform& View);
    void DrawArcDimensionLines(ICaAxisNetCanvas& Canvas, const kvld::TViewTransform& View);
    void DrawArcDimensionTexts(ICaAxisNetCanvas& Canvas, bool Compact, const kvld::TViewTransform& View);
    std::string GetDimensionLineStyle() const;
    kvld::TColor32 GetDimensionLineColor() const;
    void NotifyAxisNet();

    // <Name ID=".."><Axis .../>...</Name>, named by the writing parent.
    int SaveToStream(kvld::TStream* Stream) override;
    // The own element under the empty name reads ID; Axis children of an axis
    // class are created, added and read.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

protected:
    // While the project is idle or importing, upward messages go on to the owner.
    bool DispatchMessage(TMessage& Message) override;

private:
    bool IsLeftRight() const { return FAxisType == atLeft || FAxisType == atRight; }
    void SendChange();
    // Creates, owns and appends without the list's notifications.
    TCaBaseAxis* AppendDirect(std::string_view Class);
    void Renumber(int Index, bool SubAxes);

    TCaAxisList* FOppositeList = nullptr;
    TCaAxisType FAxisType = atLeft;
};
