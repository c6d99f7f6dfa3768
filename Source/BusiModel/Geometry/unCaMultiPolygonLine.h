#pragma once
// One stretch of a linear component's centre line: its vertices, the range of
// source vertices it covers, its ends, and the three-segments built along it.
// The line-area shapes and the deduction calculators build and measure these;
// every multi-polygon owns one. Working data: on the ordinary heap.
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class ICaBluePrint;
class ICaShapeLineArea;
class TCaMultiPolygonPointList;
class TCaMultiPolygonThreeSegmentList;
class TCaPointList;
class TStrings;

class TCaMultiPolygonLine : public TCaBaseItem {
    KVLD_CLASS(TCaMultiPolygonLine, TCaBaseItem)

public:
    TCaMultiPolygonLine();
    ~TCaMultiPolygonLine() override;

    // Also makes the line the owner of its points.
    void SetOwner(TObject* Owner) override;
    // From another line: Number, the source range, the ends, the offsets and the
    // points; CompID, Flag and the three-segments stay.
    void Assign(TObject* Source) override;

    TCaMultiPolygonPointList& GetPoints() const { return *FPoints; }
    TCaMultiPolygonThreeSegmentList& GetThreeSegments() const { return *FThreeSegments; }

    void SetStartX(double Value) { StartX = Value; }
    void SetStartY(double Value) { StartY = Value; }
    void SetEndX(double Value) { EndX = Value; }
    void SetEndY(double Value) { EndY = Value; }

    // Points := the start, the source vertices StartIndex + 1 .. EndIndex, the
    // end; nothing without a source.
    void BuildFromPolyline(const TCaPointList* Source);
    // Points := the start and the end.
    void BuildFromEnds();
    // The length of the stretch to two decimals.
    double GetLength() const;
    // In "m" or "cm" (any case; other texts leave millimetres), rounded to the
    // precision of lengths in that unit.
    double GetLengthInUnit(std::string_view UnitText);
    int GetPointCount() const;
    // The first owner up the chain that offers the sheet interface.
    ICaBluePrint* FindBluePrint() const;
    // Lengths at a clicked position, once it is moved onto the stretch; 0 when
    // nothing is hit or the line lies on no sheet. Two decimals.
    // Along the stretch up to the position.
    double GetLengthTo(double X, double Y);
    // Of the segment hit.
    double GetHitSegmentLength(double X, double Y);
    // From the start of the segment hit to the position.
    double GetOffsetInHitSegment(double X, double Y);
    // The source vertex range index of the segment hit: StartIndex - 1 when
    // nothing is hit.
    int GetSourceIndexAt(double X, double Y) const;
    // The position Distance along the stretch: Index is the source index of the
    // segment it lies in (the next vertex's at a segment end, with Ratio 0) and
    // Ratio its share of that segment. Index -1 and X, Y unchanged beyond the
    // stretch or without a sheet.
    void LocateAtDistance(double& X, double& Y, double Distance, double& Ratio, int& Index);
    // One three-segment from the first to the last point with the shape's line
    // width; nothing without points.
    void BuildWholeThreeSegment(ICaShapeLineArea* Shape);
    // One three-segment per segment of the stretch.
    void BuildThreeSegments(ICaShapeLineArea* Shape, double Width, double HalfWidth);

    // The ID of the multi-polygon the stretch was built for, or its position in
    // a line list.
    std::int32_t Number = 0;
    // Source vertices StartIndex + 1 .. EndIndex lie inside the stretch.
    std::int32_t StartIndex = 0;
    std::int32_t EndIndex = 0;
    double StartX = 0;
    double StartY = 0;
    double EndX = 0;
    double EndY = 0;
    double StartOffset = 0;
    double EndOffset = 0;
    std::string CompID;
    bool Flag = false;

private:
    // The hit segment's index with (X, Y) moved onto it; -1 without a sheet.
    int HitOnSheet(double& X, double& Y);
    double SegmentLength(int Index) const;

    std::unique_ptr<TCaMultiPolygonPointList> FPoints;
    std::unique_ptr<TCaMultiPolygonThreeSegmentList> FThreeSegments;
};

class TCaMultiPolygonLineList : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaMultiPolygonLineList, TCaDefaultBaseItemList)

public:
    // Closes the gaps between neighbouring lines: a line whose Number is listed
    // keeps its start, so its unlisted predecessor ends there; otherwise the
    // later line starts where the earlier one ends; between two listed lines a
    // new bridging line is inserted.
    void JoinLines(const TStrings& Numbers);
    void SortLines(TListSortCompare Compare);
    // The first line with that Number; nullptr when none.
    TCaMultiPolygonLine* FindByNumber(std::int32_t Number) const;
    // nullptr out of range or for an entry that is no line.
    TCaMultiPolygonLine* GetLine(int Index) const;
};
