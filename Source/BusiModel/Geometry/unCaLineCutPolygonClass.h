#pragma once
// The data the line cutter works on when it cuts an area outline along a drawn
// polyline: points, closed loops of them, and segments between them. A crossing
// point belongs to two loops at once (the outline's and the cut line's), so a
// point carries a link to its second loop and answers its cyclic neighbours in
// both. Working data: on the ordinary heap, never in undo pages.
#include "Platform/Core/TObject.h"

#include <algorithm>
#include <cstddef>
#include <vector>

class TBoLoopLC;
class TLCLineSegList;

namespace kvld {

// An ordered list of plain objects that frees what it holds when it owns it.
template <class T> class TLCObjectList : public TObject {
public:
    explicit TLCObjectList(bool OwnsObjects) : FOwnsObjects(OwnsObjects) {}
    ~TLCObjectList() override { Clear(); }
    TLCObjectList(const TLCObjectList&) = delete;
    TLCObjectList& operator=(const TLCObjectList&) = delete;

    int Add(T* Item)
    {
        FItems.push_back(Item);
        return Count() - 1;
    }
    // Appends for an index outside 0..Count.
    void Insert(int Index, T* Item)
    {
        if (Index < 0 || Index > Count())
            Index = Count();
        FItems.insert(FItems.begin() + Index, Item);
    }
    // An index out of range does nothing.
    void Delete(int Index)
    {
        if (Index < 0 || Index >= Count())
            return;
        T* item = FItems[static_cast<std::size_t>(Index)];
        FItems.erase(FItems.begin() + Index);
        if (FOwnsObjects)
            delete item;
    }
    void Clear()
    {
        std::vector<T*> items;
        items.swap(FItems);
        if (FOwnsObjects)
            for (T* item : items)
                delete item;
    }
    int Count() const { return static_cast<int>(FItems.size()); }
    // nullptr out of range.
    T* Get(int Index) const
    {
        return Index >= 0 && Index < Count() ? FItems[static_cast<std::size_t>(Index)] : nullptr;
    }
    int IndexOf(const T* Item) const
    {
        const auto it = std::find(FItems.begin(), FItems.end(), Item);
        return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
    }
    // The neighbour of Item by Step (+1 or -1), wrapping round; nullptr when Item
    // is not held.
    T* CyclicNeighbour(const T* Item, int Step) const
    {
        const int index = IndexOf(Item);
        if (index < 0)
            return nullptr;
        return Get((index + Step + Count()) % Count());
    }
    bool OwnsObjects() const { return FOwnsObjects; }

private:
    std::vector<T*> FItems;
    bool FOwnsObjects;
};

} // namespace kvld

class TPointLC : public TObject {
    KVLD_CLASS(TPointLC, TObject)

public:
    TPointLC() = default;
    TPointLC(double X, double Y) : X(X), Y(Y) {}
    TPointLC(const TPointLC&) = delete;
    TPointLC& operator=(const TPointLC&) = delete;

    // X and Y; ignored unless Source is a TPointLC.
    void Assign(const TObject* Source);

    TBoLoopLC* GetOwnerList() const { return FOwnerList; }
    void SetOwnerList(TBoLoopLC* Value) { FOwnerList = Value; }
    // The cut line's loop; only a crossing point has one.
    TBoLoopLC* GetLinkedLoop() const { return IsCrossing ? FLinkedLoop : nullptr; }
    // Takes effect only on a crossing point.
    void SetLinkedLoop(TBoLoopLC* Loop);

    // Cyclic neighbours; nullptr when the point is not in that loop (or has none).
    TPointLC* PrevInOwnerList() const;
    TPointLC* NextInOwnerList() const;
    TPointLC* PrevInLinkedLoop() const;
    TPointLC* NextInLinkedLoop() const;

private:
    TBoLoopLC* FOwnerList = nullptr;
    TBoLoopLC* FLinkedLoop = nullptr;

public:
    // Set and read by the cutter's traversal.
    bool Visited = false;
    double X = 0;
    double Y = 0;
    // A crossing of the cut line with the outline.
    bool IsCrossing = false;
    // The crossing lies on an outline vertex.
    bool AtVertex = false;
};

// A closed loop: the last point joins the first.
class TBoLoopLC : public kvld::TLCObjectList<TPointLC> {
    KVLD_CLASS(TBoLoopLC, TObject)

public:
    explicit TBoLoopLC(bool OwnsPoints = true) : TLCObjectList(OwnsPoints) {}

    // Appends a new point without owner list.
    TPointLC* AddPoint(double X, double Y);
    // Copies of Source's coordinates as new points of this loop (flags and links
    // are not copied); ignored unless Source is a TBoLoopLC.
    void Assign(const TObject* Source);
    // Widens from MaxX = MaxY = -1.7e308 and MinX = MinY = 1.7e308 by every point.
    void GetBounds(double& MaxX, double& MinX, double& MinY, double& MaxY) const;
};

class TLCLineSeg : public TObject {
    KVLD_CLASS(TLCLineSeg, TObject)

public:
    TLCLineSeg() = default;
    TLCLineSeg(TPointLC* Start, TPointLC* End) : FStart(Start), FEnd(End) {}
    TLCLineSeg(const TLCLineSeg&) = delete;
    TLCLineSeg& operator=(const TLCLineSeg&) = delete;

    TPointLC* GetStart() const { return FStart; }
    void SetStart(TPointLC* Value) { FStart = Value; }
    TPointLC* GetEnd() const { return FEnd; }
    void SetEnd(TPointLC* Value) { FEnd = Value; }
    TLCLineSegList* GetOwnerList() const { return FOwnerList; }
    void SetOwnerList(TLCLineSegList* Value) { FOwnerList = Value; }
    // Neighbours in the owner list, wrapping round; nullptr without one.
    TLCLineSeg* Next() const;
    TLCLineSeg* Prev() const;
    // 0 when the Y values are equal within Tol (tested first, so a zero-length
    // segment answers 0), 1.7e308 when the X values are, else dY / dX. Tol 0
    // selects the small relative default.
    double GetSlope(double Tol) const;

private:
    TPointLC* FStart = nullptr;
    TPointLC* FEnd = nullptr;
    TLCLineSegList* FOwnerList = nullptr;
};

class TLCLineSegList : public kvld::TLCObjectList<TLCLineSeg> {
    KVLD_CLASS(TLCLineSegList, TObject)

public:
    explicit TLCLineSegList(bool OwnsSegments = true) : TLCObjectList(OwnsSegments) {}

    TBoLoopLC* GetLoop() const { return FLoop; }
    void SetLoop(TBoLoopLC* Loop) { FLoop = Loop; }

private:
    TBoLoopLC* FLoop = nullptr;
};

// Appends a new segment from Start to End whose owner list is List.
TLCLineSeg* AddLCSegment(TLCLineSegList& List, TPointLC* Start, TPointLC* End);
