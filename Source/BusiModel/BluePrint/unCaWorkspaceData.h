#pragma once
// The working area of a drawing sheet: a rectangle given by two corner points,
// with a flag whether the sheet has one. The workspace recognition compares,
// merges and sorts them.
#include "BusiModel/Foundation/unCaCustomList.h"
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"

#include <array>

// A corner point, written under the name its writer gives it ("WSPoint" when none).
class TWSPoint : public TCaPersistentBaseItem {
    KVLD_CLASS(TWSPoint, TCaPersistentBaseItem)

public:
    double X = 0;
    double Y = 0;

    void Assign(TObject* Source) override;
    std::string GetElementName() override { return ElementNameOr("WSPoint"); }
    int SaveToStream(kvld::TStream* Stream) override;
    // Its own element (the empty name) reads X and Y; missing or unreadable
    // values read 0.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    // Ends at "BeginPoint" and "EndPoint".
    int EndElement(std::string_view Name, int& Action) override;
};

class TCaWorkspaceData : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaWorkspaceData, TCaPersistentBaseItem)

public:
    using TScreenRects = std::array<int, 8>;
    // Two opposite corners in drawing units: X1, Y1, X2, Y2.
    using TCadCorners = std::array<double, 4>;

    bool HasWorkspace = false;
    TWSPoint& BeginPoint() { return FBeginPoint; }
    TWSPoint& EndPoint() { return FEndPoint; }
    const TWSPoint& BeginPoint() const { return FBeginPoint; }
    const TWSPoint& EndPoint() const { return FEndPoint; }

    // From another workspace: the flag, and the corners normalised so that the
    // begin point has the smaller coordinates.
    void Assign(TObject* Source) override;
    // Grows the rectangle to enclose Other's; the flag is kept.
    void Merge(const TCaWorkspaceData* Other);
    // Other lies strictly around this rectangle, or this rectangle holds Other
    // (edges may touch).
    bool IsNested(const TCaWorkspaceData* Other) const;

    // The image proxy's pair of screen rectangles, kept with the data but not stored.
    void SetScreenRects(const TScreenRects& Rects) { FScreenRects = Rects; }
    const TScreenRects& GetScreenRects() const { return FScreenRects; }
    // The frame's rectangle on the CAD drawing as recognition found it; not stored.
    void SetCadCorners(const TCadCorners& Corners) { FCadCorners = Corners; }
    const TCadCorners& GetCadCorners() const { return FCadCorners; }

    std::string GetElementName() override { return "WorkspaceData"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // Its own element reads HasWorkspace (missing: False); the children
    // "BeginPoint" and "EndPoint" are read at once by the corner points.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;

private:
    TWSPoint FBeginPoint;
    TWSPoint FEndPoint;
    TScreenRects FScreenRects{};
    TCadCorners FCadCorners{};
};

// Workspaces to be sorted; owns them.
class TCaWorkspaceDataList : public TObjectList {
    KVLD_CLASS(TCaWorkspaceDataList, TObjectList)

public:
    // Coordinates closer than this count as equal in Sort.
    static constexpr double kSortTolerance = 10;

    TCaWorkspaceData* GetWorkspace(int Index) const { return dynamic_cast<TCaWorkspaceData*>(GetItem(Index)); }
    // By the begin point's Y, then its X, ascending.
    void Sort();
    // -1, 0 or 1 by the begin points: Y then X with RowFirst, else X then Y;
    // values at most kSortTolerance apart are equal.
    static int CompareBeginPoints(const TCaWorkspaceData& A, const TCaWorkspaceData& B, bool RowFirst);
};
