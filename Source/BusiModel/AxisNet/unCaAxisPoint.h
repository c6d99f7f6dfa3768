#pragma once
// The points of the axis-net model: axis ends, number points, insertion points
// and intersection points. They hold model millimetres and answer image
// coordinates of the drawing sheet through the axis-net list above them.
#include "BusiModel/Foundation/unCaCustomList.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldPageMemory.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

class ICaAxisNetListIntf;
class ICaAxisNetCanvas;
namespace kvld {
struct TViewTransform;
}
class TCaBaseAxis;

class TCaAxisPoint : public TCaDigitizerPoint {
    KVLD_CLASS(TCaAxisPoint, TCaDigitizerPoint)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaAxisPoint() = default;

    // Store a changed coordinate, then report it to the owner (change kind 5)
    // when ShouldNotify.
    void SetX(double Value) override;
    void SetY(double Value) override;
    // Image coordinates: Value / scale + reference point.
    double ScaleX(double Value) override;
    double ScaleY(double Value) override;
    // The axis-net list's scales; 1 without a list above the point.
    double GetHorizontalScale() override;
    double GetVerticalScale() override;
    // The first owner up the chain that is an axis-net list; nullptr when none.
    ICaAxisNetListIntf* GetAxisNetListIntf() const;
    // (0, 0), then the list's reference point.
    void GetRefPoint(double& RX, double& RY) const;
    // X and Y to 0 without a report.
    void ClearXY() { SetXY(0, 0); }

    bool GetNotifyOnChange() const { return FNotifyOnChange; }
    void SetNotifyOnChange(bool Value) { FNotifyOnChange = Value; }
    // CNG: the user trimmed or extended the axis at this end.
    bool GetChanged() const { return FCNG; }
    void SetChanged(bool Value) { FCNG = Value; }
    // Degrees; a negative angle is stored plus 90.
    void SetAngle(double Value) { FAngle = Value >= 0 ? Value : Value + 90; }
    double GetAngle() override { return FAngle; }
    // NotifyOnChange while the project is idle.
    bool ShouldNotify();
    // Within 12 pixels at view scale Zoom on both axes, bounds included; X and
    // Y are model coordinates.
    bool HitTest(double X, double Y, float Zoom);
    // Two 30-unit image strokes through the point, red when selected, else green.
    void DrawCross(ICaAxisNetCanvas& Canvas, const kvld::TViewTransform& View);

    // X, Y, Z and, from another axis point, Angle and CNG.
    void Assign(TObject* Source) override;
    // <BPoint PointType=".." X=".." Y=".." CNG=".."></BPoint>, named by the
    // writing parent.
    int SaveToStream(kvld::TStream* Stream) override;
    // The own element: X and Y (0 when no number), CNG (False when unreadable).
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    // "BPoint" and "EPoint" end the point.
    int EndElement(std::string_view Name, int& Action) override;

private:
    double FAngle = 0;
    bool FCNG = false;
    bool FNotifyOnChange = false;
};

// The four number points of an axis: P0 the number end, P1 on the first
// dimension line, P2 on the overall one, P3 the number circle point.
class TCaAxisNoPointList : public TCaBaseItemNotify {
    KVLD_CLASS(TCaAxisNoPointList, TCaBaseItemNotify)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaAxisNoPointList();
    ~TCaAxisNoPointList() override;

    static constexpr int kCount = 4;
    // nullptr outside 0..3.
    TCaAxisPoint* GetPoint(int Index);

private:
    // Members, so that they live where the list lives.
    TCaAxisPoint FPoints[kCount];
};

// An owning list of axis points without duplicates (within 1e-4).
class TCaAxisPointList : public TCaUndoRedoObject, public IList {
    KVLD_CLASS(TCaAxisPointList, TCaUndoRedoObject)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaAxisPointList() = default;
    ~TCaAxisPointList() override;

    // -1 for nil or no axis point; a point equal to one held is freed and -1
    // answered; else appended and its index answered.
    int Add(TObject* Item) override;
    // Below 0 or beyond the count: appended. No duplicate test.
    void Insert(int Index, TObject* Item) override;
    void Delete(int Index) override;
    int Remove(TObject* Item) override;
    TObject* Extract(TObject* Item) override;
    void Move(int CurIndex, int NewIndex) override;
    void Clear() override;
    int GetCount() const override { return FItems.Count(); }
    int IndexOf(TObject* Item) const override { return FItems.IndexOf(Item); }
    TObject* GetItem(int Index) const override { return FItems.Get(Index); }
    void SortByProps(const std::vector<std::string>&, const std::vector<bool>&) override {}

    // The first point with X and Y within 1e-4; Index -1 and nullptr when none.
    TCaAxisPoint* Find(double X, double Y, int& Index) const;
    // The first point whose offsets to (X, Y) both round to 0.
    TCaAxisPoint* FindRounded(double X, double Y) const;
    TCaAxisPoint* GetAxisPoint(int Index) const { return dynamic_cast<TCaAxisPoint*>(GetItem(Index)); }

protected:
    // Members, so that they live where the list lives.
    TObjectList FItems{true};
};

// A point where axes of a net cross, with the axes that meet there.
class TCaInterSectAxisPoint : public TCaAxisPoint {
    KVLD_CLASS(TCaInterSectAxisPoint, TCaAxisPoint)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaInterSectAxisPoint() = default;

    // Appends Axis unless it is held; True when appended.
    bool AddAxis(TCaBaseAxis* Axis);
    // Appends Axis even when it is held (a trimmed end lists its axis twice).
    void AppendAxis(TCaBaseAxis* Axis) { FAxes.push_back(Axis); }
    int AxisCount() const { return static_cast<int>(FAxes.size()); }
    TCaBaseAxis* GetAxis(int Index) const { return FAxes[static_cast<std::size_t>(Index)]; }

    // 2 at creation, 1 for crossings of axes, 0 for the insertion point of a net
    // without axes.
    std::uint8_t GetKind() const { return FKind; }
    void SetKind(std::uint8_t Kind) { FKind = Kind; }

private:
    kvld::PageVector<TCaBaseAxis*> FAxes;
    std::uint8_t FKind = 2;
};

// Intersection points sorted X ascending, then Y descending (within 0.1), no two
// equal.
class TCaInterSectAxisPointList : public TCaAxisPointList {
    KVLD_CLASS(TCaInterSectAxisPointList, TCaAxisPointList)
    KVLD_NEED_UNDO_REDO(true)

public:
    // No intersection point: freed, -1. Equal to one held: its axes join that
    // point, it is freed, -1. Else inserted in order; its index.
    int Add(TObject* Item) override;
    // The point equal to (X, Y); else nullptr with Index where (X, Y) belongs.
    TCaInterSectAxisPoint* FindSorted(double X, double Y, int& Index) const;
    // A new point of Kind at (X, Y) with SetAngle(Angle) and the given axes
    // (each once), added with Add.
    int AddPoint(std::uint8_t Kind, double Angle, double X, double Y, std::initializer_list<TCaBaseAxis*> Axes = {});
    TCaInterSectAxisPoint* GetPoint(int Index) const { return dynamic_cast<TCaInterSectAxisPoint*>(GetItem(Index)); }

    // Points given to a list just cleared, each taken as Add takes it (merged
    // with an equal one, else placed where the same search places it), with
    // the searches made in an array instead of the linked list; the list gets
    // them in order at Commit. Points not committed are freed. A list that
    // is not empty takes each point at once through Add.
    class TBatch {
    public:
        explicit TBatch(TCaInterSectAxisPointList& List) : FList(List), FDirect(List.GetCount() > 0) {}
        TBatch(const TBatch&) = delete;
        TBatch& operator=(const TBatch&) = delete;
        ~TBatch();
        void Add(TCaInterSectAxisPoint* Point);
        void AddPoint(std::uint8_t Kind, double Angle, double X, double Y,
                      std::initializer_list<TCaBaseAxis*> Axes = {});
        void Commit();

    private:
        TCaInterSectAxisPointList& FList;
        bool FDirect;
        std::vector<TCaInterSectAxisPoint*> FSorted;
    };
};

// The crossing of the segments B1-E1 and B2-E2; False when they do not meet.
bool GetAxisCrossPoint(TCaAxisPoint& B1, TCaAxisPoint& E1, TCaAxisPoint& B2, TCaAxisPoint& E2, GPointF& P);
