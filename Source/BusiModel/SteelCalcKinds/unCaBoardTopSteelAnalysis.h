#pragma once
// The notation analysis of slab top bars ("A10@100", "A8/A10@100") and the
// base of the other slab bar analyses: it parses grades, diameters and the
// spacing, turns the component's area less its supports so that the bars run
// along X, cuts it into strips across the bars and lays one bar per spacing
// position across each strip.
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TCaBaseBoardCompSteel;
class TCaComponent;
class TCaMultiPolygon;
class TCaMultiPolygonList;
class IList;
struct TBoardRelaCompRecord;

// The low and high end of a strip across the bar direction.
struct TBoardStrip {
    double Low = 0;
    double High = 0;
};

class TCaBoardTopSteelAnalysis : public TCaBaseSteelAnalysis {
public:
    TCaBoardTopSteelAnalysis();
    ~TCaBoardTopSteelAnalysis() override;

    std::string GetErrorMessage() const override;
    bool Validate(std::string_view Text, std::string& Message) const override;
    // The hoop items of a definition's steel list take the grade, diameter
    // and spacing of a one-type notation; false (nothing set) for a
    // notation of two types or of no known form.
    bool ApplyToSteelList(std::string_view Code, std::string_view Text, TObject* Items) override;
    // Bars of BarClass into Steels from the notation of a placed slab bar
    // component; false unless strips were found.
    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass,
                          TObject* Steels, std::string_view Notation) override;

    // Diameter (a number written back as text) and grade letters of "C12.5";
    // false when either is missing or a number does not convert.
    static bool ParseBarSpec(std::string_view Text, std::string& Diameter, std::string& Grade);
    static bool IntervalsTouch(double A1, double A2, double B1, double B2);
    static std::int64_t RoundCount(std::string_view Mode, double X);

    virtual std::int64_t GetBarCount(TCaComponent* Component, double Spacing, const TBoardStrip& Strip);
    // "起始受力钢筋、负筋距支座边距离": "50", "s/2", else the host cover.
    virtual double GetStartDistance(TCaComponent* Component, double Spacing);
    virtual std::string GetCountMethod();
    // How far beyond a support's half width an end still names it: nothing
    // here (a spanning raft bar reaches by its bends).
    virtual double GetSupportReach(TCaBaseBoardCompSteel&, bool) { return 0; }
    // The support IDs of the bar's ends from the related-component records.
    virtual void AssignSupportNames(const GPointF& Start, const GPointF& End,
                                std::span<const TBoardRelaCompRecord> Records, TCaBaseBoardCompSteel& Bar);

    // The region of the component's own polygons less its supports, turned
    // along the drawn direction, and its strips; false without strips.
    bool BuildZones(TCaComponent& Component, double Spacing);
    void LayBars(TCaComponent& Component, TObject* Steels, const kvld::TClassInfo& BarClass, double Spacing);
    // The bars of one bar line at Y from the sorted crossings Xs of the turned
    // region: first to last, broken where the line leaves the region other
    // than over a support.
    std::vector<std::pair<double, double>> BarPieces(const std::vector<double>& Xs, double Y) const;
    // "左弯折" and "右弯折" of the component, read for the bars to come.
    void GetBendLengths(TCaComponent& Component);
    // Bar line I of BarClass from From to To into List: its type by I, its
    // bends, connection and support names; false when the class makes none.
    bool MakeBar(int I, const GPointF& From, const GPointF& To, std::span<const TBoardRelaCompRecord> Records,
                 const kvld::TClassInfo& BarClass, IList& List, TObject* Steels);

    // The layout region made from Own less Cutters for bars along Direction:
    // turned about its bounds' centre so that the bars run along X, with the
    // strips of its polygons of at least MinArea. False without strips.
    bool PrepareRegion(const TCaMultiPolygonList& Own, const TCaMultiPolygonList& Cutters, double DirectionAngle,
                       double MinArea);

    // Whether a foundation beam runs along bars of DirectionAngle: decided
    // from its centre line (the first and last point of its mid loop; its
    // outline starts on the beam's end face). Such a beam carries none of
    // them. A beam without a centre line runs along nothing.
    static bool RunsAlongBars(TCaMultiPolygon& Beam, double DirectionAngle);

    const std::string& GetFirstGrade() const { return FGrade1; }
    const std::string& GetFirstDiameter() const { return FDiameter1; }
    const std::string& GetSecondGrade() const { return FGrade2; }
    const std::string& GetSecondDiameter() const { return FDiameter2; }
    const std::vector<TBoardStrip>& GetStrips() const { return FStrips; }
    // The layout region of the current run, made on first use.
    TCaMultiPolygonList& GetRegion();

    // The X values where the horizontal line at Y crosses the region's loops,
    // sorted.
    std::vector<double> CutRegionAt(double Y) const;
    // Y of bar line I across a strip: the first two lines lie First from the
    // strip's ends, the rest Start plus whole spacings from them, alternately.
    static double BarLineY(int I, const TBoardStrip& Strip, double First, double Start, double Spacing);

    // The offset of the two edge bar lines from a strip's ends, given the
    // start offset: half a spacing for slabs.
    virtual double GetEdgeLineOffset(double Spacing, double Start) const;
    // The column of the connection settings the bars take theirs from.
    virtual std::string GetConnectColumn() const { return "现浇板"; }

protected:
    TCaBoardTopSteelAnalysis(std::string_view Category, std::string_view SubClass, std::string_view SteelKind,
                             std::string_view Pattern);
    // With the top-bar notation pattern.
    TCaBoardTopSteelAnalysis(std::string_view Category, std::string_view SubClass, std::string_view SteelKind);

    // The component when it is one, BarClass is Accepted and the notation
    // matches, after the notation's bars of that class were laid into Steels;
    // nullptr (nothing laid) otherwise.
    TCaComponent* LayNotationBars(TObject* Component, const kvld::TClassInfo& BarClass,
                                  const kvld::TClassInfo& Accepted, TObject* Steels, std::string_view Notation);
    // Whether the notation matches: then its spacing, grades and diameters
    // are read; otherwise Spacing is 100 and the last grades stay.
    bool ParseNotation(std::string_view Notation, double& Spacing);
    // Frees the layout region when a run ends: analysers live in the
    // program's list beyond the project whose polygons they hold.
    class TRunScope {
    public:
        explicit TRunScope(TCaBoardTopSteelAnalysis& Analysis) : FAnalysis(Analysis) {}
        TRunScope(const TRunScope&) = delete;
        TRunScope& operator=(const TRunScope&) = delete;
        ~TRunScope();

    private:
        TCaBoardTopSteelAnalysis& FAnalysis;
    };

    // Widens the first strip the extent touches, else adds it.
    void AddStripExtent(double Low, double High);
    void ClearStrips() { FStrips.clear(); }
    // The grade and diameter of bar line I (every third and fourth of four
    // take the second ones when there are); true for the second ones.
    bool GradeOfLine(int I, std::string& Grade, std::string& Diameter) const;
    // The bar ends turned back from the layout frame to the plan.
    GPointF ToPlan(const GPointF& Point) const;
    // Turns the region and records the frame; strips from polygons of MinArea.
    bool TurnRegionIntoStrips(double DirectionAngle, double MinArea);

    // Called for each bar LayBars has made and added, in plan.
    virtual void BarMade(TCaComponent&, TCaBaseBoardCompSteel&) {}

    // An opening of the slabs under the bars, in the layout frame: its box,
    // whether the bars pass round it, and the bars it cut (the sum of their
    // diameters squared, their grade).
    struct TLaidOpening {
        double FX0 = 0;
        double FY0 = 0;
        double FX1 = 0;
        double FY1 = 0;
        double FSize = 0;
        double FCutArea = 0;
        std::string FGrade;
    };
    // The openings of the slabs under the component, turned into the frame.
    void CollectOpenings(TCaComponent& Component);
    // The opening whose box holds the point of the frame; nullptr when none.
    const TLaidOpening* OpeningAt(double X, double Y) const;
    TLaidOpening* OpeningAt(double X, double Y);
    // The added bars beside each opening over 300 and up to 1000 mm that cut
    // bars: on each side two bars of one grade with the cut bars, of the
    // least diameter of 12 or more whose area is half the cut bars'; each
    // the opening's side plus la past either side, or to a support it meets
    // first.
    void LayOpeningBars(TCaComponent& Component, std::span<const TBoardRelaCompRecord> Records,
                        const kvld::TClassInfo& BarClass, IList& List, TObject* Steels);

    // The components the bar is laid over, whose polygons leave the region.
    virtual void CollectSupportPolygons(TCaComponent& Component, double DirectionAngle, TCaMultiPolygonList& Cutters);
    // Whether foundation beams along the bars are left out of the supports:
    // all but the raft top bars leave them out.
    virtual bool LeavesBeamsAlongBars() const { return true; }
    // Narrows the component's own polygons to where its bars may lie, before
    // the supports leave them: a slab bar covers only the slabs of its floor,
    // so none runs over an opening of a slab (the bar's outline is the outer
    // edge alone) or where a label reaches past an edge beam; a raft bar
    // keeps its area.
    virtual void LimitLaidRegion(TCaComponent& Component, TCaMultiPolygonList& Region);
    // The pieces A and B share, added to Result.
    static void IntersectInto(TCaMultiPolygonList& Result, TCaMultiPolygon* A, TCaMultiPolygon* B);

    std::string FGrade1;
    std::string FDiameter1;
    std::string FGrade2;
    std::string FDiameter2;
    std::string FLeftBend;
    std::string FRightBend;
    std::vector<TBoardStrip> FStrips;
    std::unique_ptr<TCaMultiPolygonList> FRegion;
    // The supports cut out of the region, in plan: a bar runs on over them.
    std::unique_ptr<TCaMultiPolygonList> FSupports;
    std::vector<TLaidOpening> FOpenings;
    GPointF FCentre{0, 0};
    double FAngle = 0;
    int FMinSpacing = 1;
};

namespace kvld {

// The drawn direction of a slab bar component (its first two points), in
// radians; false without two points.
bool BoardBarDirection(TCaComponent& Component, double& Angle);

} // namespace kvld
