#pragma once
// The persistent, owning, ordered list of points that every outline and polyline
// of the model is made of, with the geometry shapes need as a whole (bounds,
// centre, flips, mirrors, rotation, hit tests, sorting) and the XML form in which
// outlines are stored.
#include "BusiModel/Foundation/kvldMementoChildren.h"
#include "BusiModel/Foundation/kvldViewMark.h"
#include "BusiModel/Foundation/unCaMemento.h"
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldPageMemory.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ICaBluePrint;
class TCaPoint;
class TCaPointMemenTo;

class TCaPointList : public TCaPersistentBaseItem, public IList {
    KVLD_CLASS(TCaPointList, TCaPersistentBaseItem)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaPointList() = default;
    ~TCaPointList() override;

    // A new point of Class (TCaPoint for nullptr), owned by the list but not yet
    // in it. Class must be a point class with a factory.
    virtual TCaPoint* CreatePoint(const kvld::TClassInfo* Class);
    // Creates, sets X and Y through the setters and appends; answers the index.
    virtual int AddXY(const kvld::TClassInfo* Class, double X, double Y);
    virtual void RotateAndOffset(double CX, double CY, double Angle, double DX, double DY);
    // About GetCenter, without offset.
    virtual void RotateAroundCenter(double Angle);
    // Mirrors across the horizontal line through the middle of the Y range.
    virtual void FlipVertical();
    // Mirrors across the vertical line through the middle of the X range.
    virtual void FlipHorizontal();
    virtual void MirrorAboutY(double V);
    virtual void MirrorAboutX(double V);
    // Appends for a negative Index (answers Count - 1), else inserts at Index;
    // any failure frees the new point and answers -1.
    virtual int InsertXY(int Index, const kvld::TClassInfo* Class, double X, double Y);
    // The first point, in list order, near (X, Y) at the view scale; nullptr when none.
    virtual TCaPoint* FindPointAt(float X, float Y, float Scale);
    // Forgets the current point; the first point near (X, Y) toggles its
    // selection and becomes the current point.
    virtual TCaPoint* SelectPointAt(float X, float Y, float Scale);
    // The same search; subclasses give each its own meaning.
    virtual TCaPoint* FindPointAt2(float X, float Y, float Scale);
    virtual TCaPoint* FindPointAt3(float X, float Y, float Scale);
    virtual bool MoveBy(double DX, double DY);
    virtual bool Offset(double DX, double DY);
    // Exactly two points only: orders them X ascending, then Y descending, by
    // exchanging their X and Y (the objects and Z stay); true when exchanged.
    virtual bool NormalizeDirection();
    // Appends an existing point; -1 for nullptr or a non-point. The caller sets
    // the point's owner.
    virtual int AddPoint(TObject* Point);
    // Index in 0..Count, else a list error.
    virtual void InsertPoint(int Index, TObject* Point);
    // Frees the point; an index out of range is ignored.
    void Delete(int Index) override;
    // Frees the point; answers 0.
    virtual int RemovePoint(TObject* Point);
    // Takes the point out without freeing it; nullptr when absent.
    virtual TObject* ExtractPoint(TObject* Point);
    // Both indices must be valid (list error), nothing when they are equal.
    virtual void MovePoint(int From, int To);
    void Clear() override;
    int GetCount() const override { return static_cast<int>(FPoints.size()); }
    int IndexOf(TObject* Point) const override;
    // nullptr out of range.
    TObject* GetItem(int Index) const override;
    // The list keeps its order: property sorting does nothing here.
    void SortByProps(const std::vector<std::string>& PropNames, const std::vector<bool>& Descending) override;
    // Nothing here (the fill-up point list sets the point).
    virtual void SetPointXY(int Index, double X, double Y);
    // The points approximating an arc vertex; none here.
    virtual TArrayGPointF GetArcPoints(int Index);
    // The count once arc vertices are expanded; GetCount here.
    virtual int GetExpandedCount();
    // Writes the point at Index into Array at Pos and advances Pos.
    virtual void AppendPointToArray(TArrayGPointF& Array, int Index, int& Pos);
    virtual void AppendScaledPointToArray(TArrayGPointF& Array, int Index, int& Pos);

    // IList
    int Add(TObject* Item) override { return AddPoint(Item); }
    void Insert(int Index, TObject* Item) override { InsertPoint(Index, Item); }
    int Remove(TObject* Item) override { return RemovePoint(Item); }
    TObject* Extract(TObject* Item) override { return ExtractPoint(Item); }
    void Move(int CurIndex, int NewIndex) override { MovePoint(CurIndex, NewIndex); }

    // From another point list: the base's assignment, then copies of its points,
    // each of its source's class.
    void Assign(TObject* Source) override;
    // XmlTag when the owner set one, else "PointList".
    std::string GetElementName() override;
    // The element, then each point inside it.
    int SaveToStream(kvld::TStream* Stream) override;
    // A Point child is created by its PointType through the point factory (a
    // TCaPoint without one) and reads the following elements; an unregistered
    // PointType fails the load.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    // The names under which owners store their point lists end the list.
    int EndElement(std::string_view Name, int& Action) override;

    // nullptr out of range or for an empty list.
    TCaPoint* GetPoint(int Index) const;
    TCaPoint* GetFirst() const { return GetPoint(0); }
    TCaPoint* GetLast() const { return GetPoint(GetCount() - 1); }
    // Like AddXY, storing X and Y directly (TCaPoint::SetXY).
    int AddXYDirect(const kvld::TClassInfo* Class, double X, double Y);
    // Widens the bounds by every point; with Init the maxima start at -1.7e308
    // and the minima at +1.7e308. Only strictly greater or smaller values widen.
    void GetBounds(double& MaxX, double& MinX, bool Init, double& MinY, double& MaxY) const;
    void GetBoundsF(float& MinX, float& MinY, float& MaxX, float& MaxY) const;
    // The middle of the bounding box; (0, 0) for an empty list.
    GPointF GetCenter() const;
    GPointF GetScaledCenter();
    // As for points, starting at the list's owner; scales 1 without a sheet.
    double GetHorizontalScale();
    double GetVerticalScale();
    ICaBluePrint* FindBluePrint();
    // Multiplies by the sheet's scales; nothing without a sheet.
    void ScalePointArray(TArrayGPointF& Array);
    void MirrorByLine(double K, double B);
    // False for an index out of range.
    bool MovePointBy(int Index, double DX, double DY);
    // In place; nothing with fewer than two points or while an undo or redo is
    // being applied.
    void SortByXAscYDesc();
    void SortByXAscYAsc();
    // Both indices must be valid (list error).
    void ExchangePoints(int I, int J);
    // P0, P1, ..., Pn-1 becomes P1, ..., Pn-1, P0.
    void RotateStart();
    // From the first to the last point; Seg is unchanged for an empty list.
    void GetFirstLastSegment(GLineSeg& Seg) const;
    // Slope from the first to the last point: 0 for equal Y, 1.7e308 for equal X
    // (both within 1e-6) or a missing point.
    double GetSlope() const;
    int GetSelectedCount() const;
    // The first point with the smallest, or largest, distance to P; nullptr for
    // an empty list (and, for the farthest, when every point lies on P).
    TCaPoint* FindNearestPoint(const GPointF& P) const;
    TCaPoint* FindFarthestPoint(const GPointF& P) const;
    TCaPoint* GetCurrentPoint() const { return FCurrentPoint.Get(); }
    void ClearCurrentPoint() { FCurrentPoint = nullptr; }

protected:
    // Appends a point the list already owns; frees it when appending fails.
    int AppendOwned(TCaPoint* Point);
    // Frees a point that left the list, unless page images may still refer to it.
    void ReleasePoint(TObject* Point);
    // Empties the list, freeing the points as ReleasePoint does.
    void ReleaseAll();
    // Drops the current point when it is Point.
    void Forget(TObject* Point);
    void CheckIndex(int Index, int Count) const;
    // The sort of both orders: in place with an ordering function on coordinates.
    void SortPoints(int (*Compare)(double AX, double AY, double BX, double BY));

    kvld::PageVector<TCaPoint*> FPoints;
    // The vertex the last selecting click hit: view state set between the
    // commands' transactions, so it lives outside the undo pages.
    kvld::TViewPointer<TCaPoint> FCurrentPoint;
};

// The undo memento of a point list: the list's numeric ID and one point memento
// per point, in order, with the list operations over them.
class TCaPointListMemenTo : public TCaMemenTo, public kvld::TMementoChildren<TCaPointMemenTo> {
    KVLD_CLASS(TCaPointListMemenTo, TCaMemenTo)

public:
    TCaPointListMemenTo() = default;

    // The list's ID, then a memento of each point's class (from the point
    // factory; a plain point memento for a class it has no memento for), each
    // with this memento as owner.
    void SaveState(TObject* Object) override;
    // The ID; then the list is cleared (freeing its points) and gets, per
    // memento in order, a new point of the saved class with the saved
    // coordinates.
    void RestoreState(TObject* Object) override;

    std::uint32_t GetID() const { return FID; }

protected:
    // Only point mementos are taken (Add answers -1 otherwise); the memento
    // becomes their owner.
    TCaPointMemenTo* AdoptChild(TObject* Item) override;

private:
    std::uint32_t FID = 0;
};
