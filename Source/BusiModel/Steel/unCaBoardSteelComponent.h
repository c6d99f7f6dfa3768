#pragma once
// Slab and raft steel drawn on the plan as a component of its own: a negative
// bar across a support, a spanning bar over several slabs, a field of main bars.
// Components of those kinds are created of this class by the component factory.
// The component answers its bars everything that depends on what lies around
// it: the slab under a point and its thickness and cover, the beams it meets,
// the records of the components its outline touches, and the supports a raft
// bar runs into. The support fields are working state of the last analysis,
// never stored.
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Steel/unCaBoardSteelComponentIntf.h"

#include <string>
#include <string_view>
#include <vector>

class TCaMultiPolygonList;

namespace kvld {

// Where a raft bar's end meets a neighbouring raft: how far the neighbour's
// top and bottom lie below those of the bar's own raft (negative where they
// lie above), in mm.
struct TRaftStep {
    double TopDrop = 0;
    double BottomDrop = 0;
};

} // namespace kvld

class TCaBoardSteelComponent : public TCaComponent, public ICaBoardSteelComponent {
    KVLD_CLASS(TCaBoardSteelComponent, TCaComponent)

public:
    TCaBoardSteelComponent() = default;

    // ---- Working state of the support analysis ----
    double GetStartSupportWidth() const { return FStartSupportWidth; }
    void SetStartSupportWidth(double Value) { FStartSupportWidth = Value; }
    double GetEndSupportWidth() const { return FEndSupportWidth; }
    void SetEndSupportWidth(double Value) { FEndSupportWidth = Value; }
    double GetBarAnchorE() const { return FBarAnchorE; }
    void SetBarAnchorE(double Value) { FBarAnchorE = Value; }
    bool GetSupportsFound() const { return FSupportsFound; }
    void SetSupportsFound(bool Value) { FSupportsFound = Value; }
    bool GetStartSupported() const { return FStartSupported; }
    void SetStartSupported(bool Value) { FStartSupported = Value; }
    bool GetEndSupported() const { return FEndSupported; }
    void SetEndSupported(bool Value) { FEndSupported = Value; }
    bool GetCrossSupport() const { return FCrossSupport; }
    void SetCrossSupport(bool Value) { FCrossSupport = Value; }
    bool GetOnOutline() const { return FOnOutline; }
    void SetOnOutline(bool Value) { FOnOutline = Value; }
    bool GetParallelBeam() const { return FParallelBeam; }
    void SetParallelBeam(bool Value) { FParallelBeam = Value; }

    // ---- Steel parameters of the drawn steel ----
    // The expression and the result text of a parameter; empty without it.
    std::string GetSteelParamExpr(std::string_view Code);
    std::string GetSteelParamResult(std::string_view Code);
    // The user edited the parameter.
    bool IsSteelParamChanged(std::string_view Code);
    // "类别" is "面筋" ("底筋").
    bool IsTopBar();
    bool IsBottomBar();

    // ---- ICaBoardSteelComponent ----
    bool GetBeamWidthAtPoint(const GPointF& Point, double& Width) override;
    bool IsPointInBeam(const GPointF& Point) override;
    bool IsPointInBoard(const GPointF& Point) override;
    bool IsPointOnBoardEdge(const GPointF& Point) override;
    void AnalyseRaftBarEnd(TCaBaseCompSteel* Steel, const GPointF& Point, std::string& Kind, bool& Hit, double& Width,
                           bool AlongX, std::string_view BarKind) override;
    using TCaComponent::GetFloorNo;
    void GetFloorNo(std::string& Text) override { Text = GetFloorNo(); }
    bool GetHostCover(double& Value, std::string& Units) override;
    void CollectFirstOnSheets(std::vector<TCaComponent*>& List, std::string_view Category,
                              std::string_view SubClass) override;
    bool GetBoardThickAtPoint(const GPointF& Point, const GLineSeg& Segment, std::string& Units,
                              double& Value) override;
    bool GetBoardCoverAtPoint(const GPointF& Point, double& Value, std::string& Units) override;
    bool GetCoverAtPoint(const GPointF& Point, double& Value, std::string& Units) override;
    const TBoardRelaCompRecords& GetRelaCompInfoList() const override { return FRelaCompInfoList; }

    // ---- Further queries of the bars and analyses ----
    // "板厚度" of the first host slab that answers; false when none.
    bool GetHostBoardThick(double& Value, std::string& Units);
    // "保护层" of the first beam that answers (foundation beams too for raft
    // steel); always true.
    bool GetBeamCover(double& Value, std::string& Units);
    // Rebuilds the related-component records of slab and raft steel.
    void RefreshRelaCompInfo();
    // Replaces the records by Records, numbered "1", "2", ... in order.
    void SetRelaCompInfo(std::vector<TBoardRelaCompRecord> Records);
    // The vertices of the drawn steel line (the range line over an area);
    // true for two or more.
    bool GetSteelPoints(TArrayGPointF& Points);
    // The vertices of the drawn shape's own point list (an area's outline);
    // true for two or more.
    bool GetDrawnOutline(TArrayGPointF& Points);
    // The components of the drawing sheets (each once) whose sub-class is one
    // of SubClasses; true when any was added.
    bool CollectSheetCompsBySubClass(std::vector<TCaComponent*>& List, const std::vector<std::string>& SubClasses);

    // ---- Raft bar supports ----
    // Runs AnalyseSupports for the bar line and keeps its result in
    // SupportsFound; always true.
    bool PrepareSupports(const GPointF& Start, const GPointF& End);
    // Fills the support fields; true when a parallel foundation beam or an
    // end support was found.
    bool AnalyseSupports(const GPointF& Start, const GPointF& End);
    // The points at which a spanning raft bar is cut, as consecutive pairs
    // (piece start, piece end); true when there are pieces or parallel beam
    // edges.
    bool GetBarPieces(const GPointF& Start, const GPointF& End, TArrayGPointF& Points);
    // Of a negative or spanning slab bar ("板负筋", "跨板受力筋"): on each sheet it
    // is drawn on, the first other slab steel component of its category and
    // floor crossing it, not parallel to it, that is a negative or spanning
    // bar or a top main bar ("板受力筋" of "面筋"); appended, one per sheet.
    void CollectCrossingTopSteels(std::vector<TCaComponent*>& List);
    // The levels of the raft holding Own against those of another raft of the
    // floor holding Beyond; false unless both exist.
    bool FindRaftStep(const GPointF& Own, const GPointF& Beyond, kvld::TRaftStep& Step);
    // The width of the foundation beam of the floor holding the point; 0
    // without one.
    double FoundationBeamWidthAt(const GPointF& Point);
    // The raft's outline with the outlines of its pile caps, footings, walls,
    // foundation beams and strip footings cut away; false when nothing is left.
    static bool GetRaftOutlineLessNeighbours(TCaComponent& Raft, TCaMultiPolygonList& Polygons);
    // The length of the infinite line through Start and End inside Outline;
    // 0 with fewer than two crossings.
    static double GetChordLength(const TArrayGPointF& Outline, const GPointF& Start, const GPointF& End);

    // ---- Variables and parameter defaults ----
    // "板厚" and "保护层" (mm), then the component's own.
    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override;
    // The bends "板厚-保护层"/"板厚-2*保护层" become the number at the bar's
    // end; an anchorage default "0" becomes the project's anchorage value.
    std::string GetInheritedParamExpr(std::string_view Code, std::string_view Default) override;
    // Diameter and grade of "钢筋信息" as the anchorage lookup takes them.
    static void GetSteelInfoDiameterAndGrade(std::string_view Expr, std::string& Diameter, std::string& Grade);

protected:
    // The components that count as slabs: rafts for a raft steel.
    std::vector<TCaComponent*> HostSlabs();
    bool IsRaftSteel();

private:
    bool FindParallelFoundationBeam(std::vector<TCaComponent*>& List, const GPointF& Start, const GPointF& End);
    bool FindEndSupports(const std::vector<TCaComponent*>& List, const GPointF& Start, const GPointF& End);
    std::string CalcBendDefault(std::string_view Code, std::string_view Default);
    bool GetEndBoardThick(const GPointF& Point, const GPointF& Other, std::string& Units, double& Value);
    std::string GetDefaultAnchorText();
    // The component's own parameter of the code, else its bar section's
    // steel parameter (OfSection true).
    TCaCompParam* FindSteelParam(std::string_view Code, bool& OfSection);
    // A bar section's text as the component inherits it: while unchanged
    // the project's default its definition gives for the code, then the
    // bends measured at its ends and the project's anchorage for "0".
    std::string SectionDefault(std::string_view Code, TCaCompParam& Param);

    double FStartSupportWidth = 0;
    double FEndSupportWidth = 0;
    double FBarAnchorE = 0;
    bool FSupportsFound = false;
    bool FStartSupported = false;
    bool FEndSupported = false;
    bool FCrossSupport = false;
    bool FOnOutline = false;
    bool FParallelBeam = false;
    TBoardRelaCompRecords FRelaCompInfoList;
};

namespace kvld {

// Registers TCaBoardSteelComponent in the component factory for the slab bar
// kinds of "板" (板受力筋, 板负筋, 跨板受力筋) and the raft bar kinds of
// "基础工程" (筏板主筋, 筏板负筋, 跨筏板主筋). Called at start-up and in the
// set-up of tests, paired with UnregisterBoardSteelComponentClasses.
void RegisterBoardSteelComponentClasses();
void UnregisterBoardSteelComponentClasses();

} // namespace kvld
