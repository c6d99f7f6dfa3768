#pragma once
// Elevation routines the deduction calculators, the components and the steel
// calculation stand on: top and bottom elevations in mm, the overlap of two
// elevation ranges, the ordering of two points along a member, a component's
// length parameter and its value from an area, parameter values in a unit,
// and the wall relation records (which wall above, which support below and
// which anchor at the top lies along each stretch of a wall). Components are
// read through kvld::IMediatorComponent; the wall relations through
// kvld::IWallRelaComponent.
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "Platform/Core/TObject.h"

#include <string>
#include <string_view>
#include <vector>

class TCaMultiPolygon;

// The top elevation of the foundation or foundation beam a component stands
// on, found among the shapes of the first building floor's sheets; the floor's
// bottom elevation when none is found. One request per object.
class TCaElevationCalc : public TObject {
    KVLD_CLASS(TCaElevationCalc, TObject)

public:
    // The project (offering kvld::IElevationProject and
    // kvld::IVerticalDeductionProject); nullptr: the current document's.
    explicit TCaElevationCalc(TObject* Project = nullptr);

    // "基础顶标高" or "基础梁顶标高" of the component (offering
    // kvld::IElevationComponent and kvld::IMediatorComponent); false for any
    // other name or without a component.
    bool GetFoundationElevation(TObject* Component, std::string_view Name, double& Value);
    // False, Value unwritten, without a placed shape or when the foundation
    // found has a "顶标高" not yet calculated.
    bool GetFoundationTopElevation(TObject* Component, double& Value);
    bool GetFoundationBeamTopElevation(TObject* Component, double& Value);

    static bool IsFoundationKind(std::string_view Category, std::string_view SubClass);
    static bool IsFoundationBeamKind(std::string_view Category, std::string_view SubClass);
    // The sheets mapped to the first building floor (once per matching floor
    // item); sets FirstFloorNo.
    void CollectFirstFloorBluePrints(std::vector<TObject*>& List);
    // The placed shapes of those sheets of a foundation (beam) kind.
    void CollectFoundationShapes(std::vector<TObject*>& List);
    void CollectFoundationBeamShapes(std::vector<TObject*>& List);
    // A vertex of the shape lies in or on the foundation's outline.
    static bool RestsOnFoundation(TObject* Shape, TObject* Foundation);
    // A wall parallel to the beam with a side line touching its outline; a
    // "构造柱" with a vertex in or on it.
    static bool RestsOnFoundationBeam(TObject* Shape, TObject* Beam, std::string_view SubClass,
                                      std::string_view Category);
    const std::string& GetFirstFloorNo() const { return FFirstFloorNo; }

private:
    template <class TKind> void CollectShapes(std::vector<TObject*>& List, TKind IsKind);
    bool FindTopElevation(TObject* Component, bool Beams, double& Value);

    TObject* FProject = nullptr;
    std::string FFirstFloorNo;
};

// One stretch of a wall and the components found along it (nil until one is).
struct TWallRelaRecord {
    GPointF FStart;
    GPointF FEnd;
    TObject* FUpper = nullptr;
    TObject* FLower = nullptr;
    TObject* FTop = nullptr;
};

// The slot a neighbour fills when it splits the records.
enum TWallRelaSlot { wrsUpper = 0, wrsLower = 1, wrsTop = 2 };

namespace kvld {

// A component as the wall relation records see it.
class IWallRelaComponent {
public:
    // The start and end of each centre segment of its drawn shape's polygons on
    // its floor: the polygons from the last to the first, each polygon's centre
    // line in order; empty without a drawn shape.
    virtual std::vector<GLineSeg> GetCentreSegments() = 0;
    // The first and the last vertex of its drawn shape; false without one.
    virtual bool GetDrawnFirstLast(GPointF& First, GPointF& Last) = 0;
    // A wall turns the records into its relation infos; true.
    virtual bool GenWallInfoList(const std::vector<TWallRelaRecord>& Records) = 0;

protected:
    ~IWallRelaComponent() = default;
};

} // namespace kvld

// "顶标高" and "底标高" converted to mm (0 when missing); true when top > bottom.
bool GetTopBottomElevationMM(TObject* Component, double& Top, double& Bottom);
// Length := min(Top1, Top2) - max(Bottom1, Bottom2), always written; true when
// it exceeds 1e-10.
bool GetIntervalOverlap(double& Length, double Top1, double Bottom1, double Top2, double Bottom2);
// Exchanges A and B when A lies further along the direction code than B
// (tolerance 0.1).
void SortPointPair(GPointF& A, GPointF& B, int Direction);
// The length parameter of the component's kind; empty for other kinds.
void GetLengthParamName(TObject* Component, std::string& Name);
// The polygon's area / Width (mm) in the units of the length parameter becomes
// its expression (6 decimals) and is calculated. Nothing for width 0, no
// polygon or no length parameter.
void SetLengthFromArea(TObject* Component, const TCaMultiPolygon* Polygon, double Width);
// "板厚" in the unit; 0 without it.
double GetSlabThicknessIn(TObject* Component, std::string_view Unit);
// The parameter of that code in the unit; 0 without it.
double GetParamValueIn(TObject* Component, std::string_view Unit, std::string_view Code);

// Splits the records along the neighbour's segments, filling the slot of
// the type in the parts the neighbour covers.
void SplitWallRelaRecords(std::vector<TWallRelaRecord>& Records, std::vector<GLineSeg> Segments,
                          TObject* Neighbour, TWallRelaSlot Slot);
// The wall's relation infos from the walls above it, its supports below and
// its anchors at the top.
void BuildWallRelaInfos(TObject* Wall, const std::vector<TObject*>& Uppers, const std::vector<TObject*>& Lowers,
                        const std::vector<TObject*>& Tops);

// The supports at the two ends of a wall's horizontal bars: its steel end
// points take the first and last fill-up point of its drawn shape, its
// sub-class and "墙位置", and the concrete walls and pillars on a shared floor
// that hold an end (or whose mid line a "砼墙" end lies within half its width
// of). Always true; nothing changes with fewer than two fill-up points.
bool CollectWallEndSupports(TObject* Wall);
// The same for a girder's bars, with the coupling and hidden beams, walls and
// pillars that hold its ends.
bool CollectGirderEndSupports(TObject* Girder);
