#pragma once
// The one entry of every 2D boolean operation: union, intersection, difference
// and split of multi-polygons and lists of them. The manager's three result lists
// are shared by every caller and replaced by each Execute; a caller that needs a
// result beyond the next Execute (also one made indirectly) copies it first. Not
// re-entrant: one call at a time, on the GUI thread.
#include <cstdint>
#include <memory>

class TObject;
class TCaMultiPolygonList;
class TCa2DBoolOperAdapter;

class TCa2DBoolOperManage {
public:
    enum : std::uint8_t {
        opUnion = 0,
        opIntersection = 1,
        opDifference = 2, // A minus B
        opSplit = 3,      // A into the parts inside and outside B
    };

    TCa2DBoolOperManage();
    ~TCa2DBoolOperManage();
    TCa2DBoolOperManage(const TCa2DBoolOperManage&) = delete;
    TCa2DBoolOperManage& operator=(const TCa2DBoolOperManage&) = delete;

    // A and B are each a TCaMultiPolygon or a TCaMultiPolygonList; the answer is
    // the result's area in square millimetres (a split: inside plus outside).
    // Another operation code empties the three lists and answers 0. Coordinates
    // are taken in whole millimetres; loops of fewer than 3 points count as empty.
    double Execute(std::uint8_t Operation, TObject* A, TObject* B);
    // The difference A minus B written into Target from index Used on (the
    // polygons there reused, their loops and points with them), without the
    // shared result lists: a caller gathering the pieces of many cuts keeps
    // the spare polygons beyond its count for the next. Answers the index
    // after the last piece; the three lists come out empty, as after a
    // difference whose result the caller moved away.
    int AppendDifference(TObject* A, TObject* B, TCaMultiPolygonList& Target, int Used);

    // The result of the last union, intersection or difference (empty after a split).
    TCaMultiPolygonList* GetResult() const { return FResult.get(); }
    // The parts of A inside and outside B from the last split (empty otherwise).
    TCaMultiPolygonList* GetInsidePart() const { return FInside.get(); }
    TCaMultiPolygonList* GetOutsidePart() const { return FOutside.get(); }

    // Empties the adapter's lists and the clipper's paths.
    void Clear();

private:
    std::unique_ptr<TCa2DBoolOperAdapter> FAdapter;
    std::unique_ptr<TCaMultiPolygonList> FResult;
    std::unique_ptr<TCaMultiPolygonList> FInside;
    std::unique_ptr<TCaMultiPolygonList> FOutside;
};

// The single manager, created on first use and freed at the end of the program.
TCa2DBoolOperManage& Get2DBoolOperManage();
