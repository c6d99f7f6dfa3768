#pragma once
// The deduction calculator: for every floor on which a placed shape's component
// exists, it cuts the footprints of the intersecting neighbours that its rule
// lets cut out of that floor's polygons, in one of three modes. Subclasses give
// the rule, the test of a neighbour and the mode, and work on what was cut. A
// calculator lives for one run: the factory makes it, the caller runs Execute
// (or QueryCanDeduct) once and frees it. Nothing is reported to the user: a
// missing object, interface or parameter makes the step concerned do nothing.
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "BusiModel/Rules/kvldDeductionModelIntf.h"
#include "BusiModel/Rules/unCaScaffoldDeductData.h"
#include "Platform/Core/TObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class TCaMultiPolygon;
class TCaMultiPolygonList;
class TCaRule;
class TCaRuleTableList;
class TCondSet;

namespace kvld {
class IMediatorComponent;
} // namespace kvld

namespace unCaMultiPolygon {
class TBoLoop;
class TPoint2D;
} // namespace unCaMultiPolygon

class TCaBaseDeductionCalc : public TObject {
    KVLD_CLASS(TCaBaseDeductionCalc, TObject)

public:
    TCaBaseDeductionCalc();
    ~TCaBaseDeductionCalc() override;
    TCaBaseDeductionCalc(const TCaBaseDeductionCalc&) = delete;
    TCaBaseDeductionCalc& operator=(const TCaBaseDeductionCalc&) = delete;

    // BeginCalc, and when it accepts the shape, CalcFloors: 1 when the shape is
    // refused (no placed shape, sheet, axis net, component or rule), else the
    // value of the last floor item (-1 stops the floor loop).
    int Execute(TObject* Shape);
    // Whether Neighbour cuts Shape's component: binds the calculator to Shape
    // (a refusal is ignored) and asks CanDeduct.
    bool QueryCanDeduct(TObject* Shape, TObject* Neighbour);

    // Category "柱" and sub-class "砼柱", "砖柱", "石柱" or "构造柱" (ASCII case ignored).
    virtual bool IsPillarKind(std::string_view Category, std::string_view SubClass) const;

    // Ascending by X, then by Y, each rounded to 4 decimals; points 0..HighIndex,
    // by exchanges, so equal points keep their order.
    static void SortPointsByXY(GPointF* Points, int HighIndex);
    // Edge k from point k to point k+1, the last back to the first.
    static void LoopToEdges(const unCaMultiPolygon::TBoLoop& Loop, TArrayGLineSeg& Edges);

protected:
    // Binds the calculator; non-zero: the shape is not calculated.
    virtual int BeginCalc(TObject* Shape);
    // The rule that enables the calculation; nullptr (the base) disables it.
    virtual TObject* GetRule() { return nullptr; }
    // The table GetRule looks in; nullptr when the calculator has none.
    virtual const TCaRuleTableList* GetRuleTable() { return nullptr; }
    virtual int CalcFloors();
    virtual void BeforeFloors() {}
    virtual void AfterFloors() {}
    virtual int CalcFloorItem();
    // After the floor component is bound, before the neighbours.
    virtual void BindComponent() {}
    // After the neighbours of a floor item.
    virtual void FinishFloorItem() {}
    // The neighbour's instance on another floor: the foundation floor "0" and
    // the first storey above it see each other's pillars (and a "砖墙" the walls
    // below it); nullptr otherwise.
    virtual TObject* FindCrossFloorComponent(TObject* Neighbour, kvld::IDeductionSheet* NeighbourSheet);
    virtual bool CanDeduct(TObject* /*Shape*/, TObject* /*Neighbour*/) { return false; }
    virtual bool UseSplitKeep(TObject* /*Shape*/, TObject* /*Neighbour*/) { return false; }
    virtual bool UseSplit(TObject* /*Shape*/, TObject* /*Neighbour*/) { return false; }
    // Tests and cuts one neighbour; Processed tells whether it was cut.
    virtual int ProcessNeighbour(TObject* Neighbour, bool& Processed);
    // Just before a cut: empties Removed.
    virtual void ClearResult();
    // Height := Top - Bottom; PartialHeight := Overlap differs from it (relative
    // tolerance max(1e-12, 1e-12 x the smaller magnitude)).
    void UpdatePartialHeight();
    // The height calculator of the shape's kind (category, sub-class, graphic
    // class) run once on the floor item; nothing without one or a component.
    void RunHeightDeduction();
    // Just after a cut.
    virtual void SetDeducted() { FDeducted = true; }
    virtual bool WantsUnprocessed() { return false; }
    virtual void HandleUnprocessed() {}

    // The elevation range of a per-floor instance: false for nullptr or an
    // empty range (Stale tells that an elevation is not yet calculated).
    bool GetElevationRange(TObject* Component, double& Top, bool& Stale, double& Bottom);
    // The neighbour's instance on the floor being processed, else on another
    // floor; nullptr for a neighbour not placed or without a component.
    TObject* FindNeighbourComponent(TObject* Neighbour, kvld::IDeductionSheet* NeighbourSheet);
    // Overlap := the common height; true when it exceeds 1e-10.
    static bool GetOverlapHeight(double& Overlap, double NbBottom, double NbTop, double OwnBottom, double OwnTop);
    // Category "墙" or "柱".
    static bool IsWallOrPillar(TObject* PrjComponent);
    // The sheet component of a placed shape; nullptr when none.
    static TObject* PrjComponentOfShape(TObject* Shape);
    // Either shape's component is of the decoration specialty ("装饰装修工程"),
    // which never cuts nor is cut.
    static bool IsDecorationPair(TObject* Shape, TObject* Neighbour);
    // "序号" = "后" when A comes later in its owner's list than B (-1 without owner).
    static void AddOrderCondition(TCondSet& Conditions, TObject* PrjA, TObject* PrjB);
    // The rule's answer to the conditions is "是" (ASCII case ignored).
    static bool RuleAnswersYes(const TCaRule& Rule, const TCondSet& Conditions);
    // The three cut modes: each cutter in turn replaces the component's list by
    // the result, so later cutters work on what earlier ones left. Split modes
    // copy the parts inside a cutter to Removed; split-keep also moves them to
    // the end of CutList.
    void DeductDifference(TCaMultiPolygonList& Polygons, const TCaMultiPolygonList& Cutters);
    // Into := From less the cutters, as copying From into Into and cutting
    // that would leave it; the first cut reads From itself, so From is not
    // copied unless no cutter counts (then Into holds copies of From's
    // polygons only, as Assign makes them). Into must not be From.
    void DeductDifference(const TCaMultiPolygonList& From, TCaMultiPolygonList& Into,
                          const TCaMultiPolygonList& Cutters);
    void DeductSplit(TCaMultiPolygonList& Polygons, const TCaMultiPolygonList& Cutters);
    void DeductSplitKeep(TCaMultiPolygonList& Polygons, const TCaMultiPolygonList& Cutters);
    // Where the polygon's outline runs along the outlines of others: the start
    // point of each shared own edge is marked, each shared piece is appended to
    // Segments and its length added to Length. False when nothing is shared.
    static bool CollectSharedEdges(TCaMultiPolygon* Polygon, const TCaMultiPolygonList* Others,
                                   kvld::PageVector<TCaScaffoldDeductLineSeg>& Segments, double& Length);
    // Appends a record to the floor component's scratch pad: the neighbour's ID
    // path, the two values and the sign, and the name and group of Param (a
    // component parameter). Nothing for a nil or non-model neighbour or a nil
    // parameter.
    void AddDeductRecord(TObject* NeighbourItem, TObject* Param, double Value1, double Value2, std::uint8_t Sign);
    // The bounding rectangles of the shape and the neighbour, widened by 1 (800
    // for two "现浇板"), intersect or touch.
    bool BoundsMeet(TObject* Neighbour);
    // The same for a parameter known by its name and group.
    void AddDeductRecord(TObject* NeighbourItem, std::string_view ParamName, std::string_view ParamGroup,
                         double Value1, double Value2, std::uint8_t Sign);
    // The record for the floor component's parameter of that name; nothing
    // when the floor component lacks it.
    void AddParamRecord(TObject* NeighbourItem, std::string_view ParamName, double Value1, double Value2,
                        std::uint8_t Sign);

    // Contact with neighbours left uncut (unCaBaseDeductionCalcContact.cpp).
    // The neighbour fields are those of Neighbour: a neighbour passed over
    // early leaves the fields of an earlier one.
    bool IsBoundToNeighbour(TObject* Neighbour);
    // The uncut neighbour's polygons on its floor less the component's current
    // ones, once the two share a height (Overlap) and their bounds meet;
    // nullptr otherwise.
    std::unique_ptr<TCaMultiPolygonList> KeepUncutNeighbour();
    // Formwork records against Owner for every part of Parts that runs along
    // the component's outline (Value1 the overlap height, Value2 the length
    // along it, sign 0): "清单模板" under the 2013 bill standard when the bill
    // filter lets Owner deduct it; QuotaFormwork, and with extra-high formwork
    // "定额超高模板", when the quota filter does. With Faces, the bill record
    // counts only the pieces that run along a centre-line segment of those
    // polygons: the bill formwork is both faces along the wall, and where two
    // walls meet end to end or mitred at a corner what they share is no face.
    void AddContactFormworkRecords(TObject* Owner, const TCaMultiPolygonList& Parts, double Overlap,
                                   std::string_view QuotaFormwork, const TCaMultiPolygonList* Faces = nullptr);
    // The component whose rules a kept neighbour answers to: a polygon
    // sub-component stands for its master.
    static TObject* FormworkOwnerOf(TObject* Component);
    // The rules let Owner take bill (2013 bill standard) or quota formwork
    // off the component.
    bool TakesContactFormwork(TObject* Owner);
    // Every loop of the parts as a polygon of its own: a pillar standing
    // inside a slab meets it along a hole, and only outer loops are compared
    // for contact.
    static void AddLoopsApart(const TCaMultiPolygonList& Parts, TCaMultiPolygonList& Loops);
    // The project's bill standard year, as the floor component reports it, is "2013".
    bool IsBill2013() const;
    // "模板支撑高度" above "超高模板起算高度", both in metres; false when either
    // is missing.
    static bool NeedsExtraHighFormwork(TObject* Component);
    // The parameter's value in the unit given ("mm" for a parameter without one).
    static double ParamValueIn(kvld::IMediatorComponent& Component, std::string_view Name, std::string_view Unit);

    // The context of the run; every reference but Removed is borrowed.
    TObject* FShape = nullptr;
    kvld::IDeductionShape* FShapeIntf = nullptr;
    kvld::IDeductionSheet* FBluePrint = nullptr;
    TObject* FPrjComponent = nullptr;
    kvld::IDeductionPrjComponent* FPrjComp = nullptr;
    std::string FCategory;
    std::string FSubClass;
    TObject* FRule = nullptr;
    kvld::IDeductionFloorItem* FFloorItem = nullptr;
    std::string FFloorNo;
    TCaMultiPolygonList* FPolygons = nullptr;
    TCaMultiPolygonList* FCutList = nullptr;
    TObject* FFloorComponent = nullptr;
    kvld::IDeductionComponent* FFloorComp = nullptr;
    double FTop = 0;
    double FBottom = 0;
    std::unique_ptr<TCaMultiPolygonList> FRemoved;
    TObject* FNeighbour = nullptr;
    kvld::IDeductionSheet* FNeighbourBluePrint = nullptr;
    TObject* FNeighbourComponent = nullptr;
    kvld::IDeductionComponent* FNeighbourComp = nullptr;
    const TCaMultiPolygonList* FNeighbourPolygons = nullptr;
    double FOverlap = 0;
    double FHeight = 0;
    bool FPartialHeight = false;
    bool FDeducted = false;

private:
    // The split of every component polygon by every cutter; Keep also moves
    // the inside parts to CutList.
    void SplitBy(TCaMultiPolygonList& Polygons, const TCaMultiPolygonList& Cutters, bool Keep);
    // Into := the pieces of every polygon of From less Cutter, gathered in
    // FPieces first, so that From may be Into.
    void CutDifference(const TCaMultiPolygonList& From, TCaMultiPolygonList& Into, TCaMultiPolygon& Cutter);

    // Working pieces of the difference cuts, kept for the calculation's next
    // cut (on the ordinary heap: its polygons are copied over the component's
    // own), so that a cut allocates nothing once the pieces are known.
    std::unique_ptr<TCaMultiPolygonList> FPieces;
};
