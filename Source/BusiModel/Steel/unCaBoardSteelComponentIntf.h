#pragma once
// What a drawn slab or raft steel component answers its bars and the slab steel
// analyses: the slab, beam and cover found at a plan point, the raft bar end
// rule and the records of the components its outline meets.
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>
#include <vector>

class TCaBaseCompSteel;
class TCaComponent;

// One component that a segment of the drawn steel's outline meets (or the
// segment alone): the bars find their supports, anchorage and bends by Number.
// Kept beside the component in its own memory; rebuilt, never stored.
struct TBoardRelaCompRecord {
    kvld::PageString FNumber;
    double FWidth = 0;     // of the neighbour; 0 without one (no support)
    double FCover = 0;     // of the host
    double FThickness = 0; // the neighbour's slab thickness, else the host's
    GLineSeg FLine;
    kvld::PageString FAnchor;    // expression of "钢筋锚固"
    kvld::PageString FLeftBend;  // of "左弯折"
    kvld::PageString FRightBend; // of "右弯折"
    kvld::PageString FComponentPath; // ID path of the neighbour; empty without
};

using TBoardRelaCompRecords = kvld::PageVector<TBoardRelaCompRecord>;

class ICaBoardSteelComponent {
public:
    // Always true; the largest "梁宽" of the beams whose outline holds Point.
    virtual bool GetBeamWidthAtPoint(const GPointF& Point, double& Width) = 0;
    virtual bool IsPointInBeam(const GPointF& Point) = 0;
    virtual bool IsPointInBoard(const GPointF& Point) = 0;
    virtual bool IsPointOnBoardEdge(const GPointF& Point) = 0;
    // What the raft bar meets at Point (a point just beyond its end).
    virtual void AnalyseRaftBarEnd(TCaBaseCompSteel* Steel, const GPointF& Point, std::string& Kind, bool& Hit,
                                   double& Width, bool AlongX, std::string_view BarKind) = 0;
    virtual void GetFloorNo(std::string& Text) = 0;
    // Always true; 0 when no host slab answers "保护层".
    virtual bool GetHostCover(double& Value, std::string& Units) = 0;
    // Of every drawn component that its section shapes cross, the first
    // per-floor component on its floor of that category and sub-class.
    virtual void CollectFirstOnSheets(std::vector<TCaComponent*>& List, std::string_view Category,
                                      std::string_view SubClass) = 0;
    virtual bool GetBoardThickAtPoint(const GPointF& Point, const GLineSeg& Segment, std::string& Units,
                                      double& Value) = 0;
    virtual bool GetBoardCoverAtPoint(const GPointF& Point, double& Value, std::string& Units) = 0;
    virtual bool GetCoverAtPoint(const GPointF& Point, double& Value, std::string& Units) = 0;
    virtual const TBoardRelaCompRecords& GetRelaCompInfoList() const = 0;

    // The same queries by the names the component interfaces give them.
    bool IsPointOnCrossingBeam(const GPointF& Point) { return IsPointInBeam(Point); }
    bool IsPointInSlab(const GPointF& Point) { return IsPointInBoard(Point); }
    bool IsPointOnSlabEdge(const GPointF& Point) { return IsPointOnBoardEdge(Point); }
    void FindCrossingCompByKind(std::vector<TCaComponent*>& List, std::string_view Category, std::string_view SubClass)
    {
        CollectFirstOnSheets(List, Category, SubClass);
    }

protected:
    ~ICaBoardSteelComponent() = default;
};
