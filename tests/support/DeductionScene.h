/*
 * Builds a small model in memory that deduction calculators read and change through their
 * interfaces. AddShape makes a shape with its sheet component and, for each floor, an instance and
 * a floor item; these two are found by floor number, and polygons refer to an instance by its
 * name. A calculator goes from the shape to its component and its neighbours, and tests then read
 * the outcome from the public fields. Shapes must exist before Meet links them or SetParam fills
 * them, and both come before the run. The scene owns the shapes, while links between them are raw
 * pointers, so it must outlive their use.
 */
#pragma once
// A deduction scene made in code for the calculator tests: one drawing sheet
// (with its axis-net flag and its second storey), placed shapes of axis-aligned
// rectangles, each with its sheet component, one per-floor instance per floor
// with its elevations, and the shape's floor items (polygons as built, after
// the deductions, and the cut list). Every shape intersects every other one it
// was introduced to with Meet. It stands for the plan shapes, sheets and
// components of the model through the calculators' interfaces only.
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaMultiPolygonLine.h"
#include "BusiModel/Geometry/unCaMultiPolygonSegment.h"
#include "BusiModel/Geometry/unCaShapeLineAreaIntf.h"
#include "BusiModel/Rules/kvldBreakModelIntf.h"
#include "BusiModel/Rules/kvldDeductionModelIntf.h"
#include "BusiModel/Rules/kvldElevationModelIntf.h"
#include "BusiModel/Shapes/kvldFillUpShapeIntf.h"
#include "BusiModel/Rules/kvldFoundationModelIntf.h"
#include "BusiModel/Rules/kvldGirderModelIntf.h"
#include "BusiModel/Geometry/unCaFillUpPoint.h"
#include "BusiModel/Rules/kvldHeightModelIntf.h"
#include "BusiModel/Rules/kvldRuleBuildModelIntf.h"
#include "BusiModel/Rules/kvldRuleLineModelIntf.h"
#include "BusiModel/Rules/unCaRuleResultList.h"
#include "BusiModel/Rules/unCaDeductItemScratchpad.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "support/MediatorScene.h"

#include <algorithm>
#include <optional>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kvld::test {

// One sheet is shared by the shapes of a scene, so a change to its fields is seen through each
// shape that still points to it.
class TSceneSheet : public TObject, public IDeductionSheet {
    KVLD_CLASS(TSceneSheet, TObject)

public:
    bool HasAxisNet() override { return FHasAxisNet; }
    std::string GetSecondStoreyNo() override { return FSecondStoreyNo; }

    bool FHasAxisNet = true;
    std::string FSecondStoreyNo = "1";
};

// A per-floor instance: a model item, so that records name it by its ID path,
// with named parameters and polygon sub-components (copies of it).
class TSceneComponent : public TCaBaseItem,
                        public IDeductionComponent,
                        public TParamStandIn,
                        public ICaComponentDeductionCalc,
                        public IOpeningComponent,
                        public IRuleLineComponent,
                        public IRuleResultComponent,
                        public IRuleBuildComponent,
                        public IGirderComponent,
                        public IElevationComponent {
    // Several interfaces meet in this one object and share its fields: the sub-components made
    // through SetMultiPolygonSubCount are the same ones that GetChild, FindByID and ClearChildren
    // work on.
    KVLD_CLASS(TSceneComponent, TCaBaseItem)

public:
    TObject* GetOwnDigitizerShape() override { return FOwnShape; }
    double GetFloorBottomElevation() override { return FFloorBottom; }
    // One flag covers the parameters together: with FUncalculated set, none counts as calculated,
    // and a name that isn't there never does.
    bool IsParamCalculated(std::string_view Name) override { return HasParam(Name) && !FUncalculated; }
    TObject* FOwnShape = nullptr;
    double FFloorBottom = 0;
    bool FUncalculated = false;
    bool GetTopBottomElevation(double& Top, double& Bottom, bool& Stale) override
    {
        // The outputs are filled even when the result is false, which happens when the top isn't
        // above the bottom. The defaults 0 and 0 therefore give false, while 3000 over 0 gives
        // true. Staleness is reported apart and doesn't change the result.
        Top = FTop;
        Bottom = FBottom;
        Stale = FStale;
        return Top > Bottom;
    }
    std::string GetFloorNo() override { return FFloorNo; }
    TCaDeductItemScratchpad* GetDeductScratchpad() override { return FScratchpad.get(); }

    bool SetMultiPolygonSubCount(int Count) override
    {
        // A count of one or less means the component stands for itself, so the sub-components are
        // destroyed and pointers to them become invalid.
        if (Count <= 1) {
            FChildren.clear();
            return true;
        }
        // Resizing keeps the leading sub-components: going from 2 to 3 leaves the first two as
        // they are and adds an empty slot, while going from 3 to 2 destroys the last.
        FChildren.resize(static_cast<std::size_t>(Count));
        for (auto& child : FChildren)
            if (!child) {
                // Only empty slots are filled, so kept sub-components don't lose what was stored
                // in them. The values are copied at this moment and later changes to the parent
                // don't follow. Elevations aren't copied, so a new sub-component starts at 0 to 0
                // and GetTopBottomElevation returns false for it.
                child = MakeObject<TSceneComponent>();
                child->FParams = FParams;
                child->FWidth = FWidth;
                child->FFloorNo = FFloorNo;
                child->FCompCategory = FCompCategory;
                child->FCompSubClass = FCompSubClass;
            }
        return true;
    }
    void SetIsMultiPolygonMaster(bool Value) override { FIsMaster = Value; }
    double GetOpeningWidth() override { return FOpeningWidth; }
    // The rule result lines: every parameter a calculable number.
    std::string GetCompCategory() override { return FCompCategory; }
    std::string GetCompSubClass() override { return FCompSubClass; }
    std::string GetCompName() override { return GetName(); }
    std::string GetPositionText() override { return {}; }
    // The qualified call stops the method from calling itself. Declaring the name here also hides
    // the base class's overloads, which the using line below makes visible again.
    std::string GetIDPath() override { return TCaBaseItem::GetIDPath(); }
    using TCaBaseItem::GetIDPath;
    std::string GetMasterIDPath() override { return GetName(); }
    std::string GetQDYear() override { return FQDYear; }
    // Returns false for an unknown name and leaves Param as the caller had it.
    bool GetParam(std::string_view Name, TRuleLineParam& Param) override
    {
        const auto it = FParams.find(std::string(Name));
        if (it == FParams.end())
            return false;
        Param = {true, true, it->second.FValue, it->second.FValue, it->second.FUnit};
        return true;
    }
    double GetShapeParamValue(std::string_view) override { return 0; }
    TCaBaseRuleResultList* GetQDRuleResultList() override { return FBill.get(); }
    TCaBaseRuleResultList* GetDERuleResultList() override { return FQuota.get(); }
    TObject* FindProjectObject(std::string_view) override { return nullptr; }
    TCaResvLenRuleListBase* GetCompRuleList(bool) override { return nullptr; }
    // Both rule lists are raw pointers that the component doesn't own; they are null until a test
    // sets them, and the test must keep the lists alive.
    TCaResvLenRuleListBase* GetProjectRuleList(bool Quota) override { return Quota ? FQuotaRules : FBillRules; }
    // The collection passes: its drawn polygons, quantities and section components.
    void CalculateAllParams() override
    {
        // Models elevations that become known only through calculating. With a bottom of 0, a
        // stale top of 0 and 3000 stored here, GetTopBottomElevation first returns false and
        // stale, and after this call gives 3000 over 0, not stale. Without a stored top nothing
        // changes.
        if (FTopOnceCalculated) {
            FTop = *FTopOnceCalculated;
            FStale = false;
        }
    }
    void RecalculateAllParams() override { CalculateAllParams(); }
    TObject* GetParamItem(std::string_view) override { return nullptr; }
    TCaDigitizerShape* GetOwnDrawShape() override { return nullptr; }
    TCaMultiPolygonList* GetDrawnFloorPolygons() override { return &FDrawn; }
    double GetFloorBottom() override { return 0; }
    std::vector<TObject*> GetSectionComponentsOnFloor() override { return FSectionComponents; }
    std::vector<std::string> GetQuantityParamNames() override { return FQuantities; }
    bool IsPointShaped() override { return false; }
    bool IsRectSection() override { return true; }
    int GetChildCount() override { return static_cast<int>(FChildren.size()); }
    TObject* GetChild(int Index) override
    {
        // An index out of range gives null here, whereas the sheet component's GetFloorComponent
        // throws.
        return Index >= 0 && Index < GetChildCount() ? FChildren[static_cast<std::size_t>(Index)].get() : nullptr;
    }
    TObject* FindByID(std::string_view ID) override
    {
        // The component itself is tried before its direct children, and deeper levels aren't
        // searched. If names repeat, the first match wins.
        if (GetName() == ID)
            return this;
        for (const auto& child : FChildren)
            if (child->GetName() == ID)
                return child.get();
        return nullptr;
    }
    void AssignPolygon(TCaMultiPolygon* Polygon) override
    {
        // The link is made both ways: the polygon takes the component's name, and the component
        // keeps the polygon's ID and area as plain values. Cutting the polygon later doesn't
        // update the stored area. Polygon must not be null.
        Polygon->SetCompID(GetName());
        FPolygonID = Polygon->GetID();
        FPolygonArea = Polygon->GetArea();
    }

    std::string GetGirderID() override { return GetName(); }
    double GetGirderLineWidth() override { return FWidth; }
    void ClearChildren() override { FChildren.clear(); }
    void SetPolygonID(int Value) override { FPolygonID = Value; }
    void SetIsSpan(bool Value) override { FIsSpan = Value; }
    void SetIsMultiPolygonSub(bool Value) override { FIsSub = Value; }
    void SetLengthByArea(double Area) override { FLengthArea = Area; }

    bool FIsSpan = false;
    bool FIsSub = false;
    // Stays at -1 until SetLengthByArea is called, so a test can tell no call from an area of 0.
    // FPolygonArea starts the same way for AssignPolygon.
    double FLengthArea = -1;
    std::string FFloorNo;
    double FTop = 0;
    double FBottom = 0;
    bool FStale = false;
    // The top that calculating gives stale elevations; none: they stay stale.
    std::optional<double> FTopOnceCalculated;
    // Owned here and replaced as a whole by ClearDeductScratchpads, so a pointer from
    // GetDeductScratchpad must be fetched again after a clear.
    std::unique_ptr<TCaDeductItemScratchpad> FScratchpad = MakeObject<TCaDeductItemScratchpad>();
    std::vector<std::unique_ptr<TSceneComponent>> FChildren;
    bool FIsMaster = false;
    int FPolygonID = -1;
    double FPolygonArea = -1;
    double FOpeningWidth = 0;
    std::string FQDYear = "2008";
    TCaMultiPolygonList FDrawn;
    std::vector<TObject*> FSectionComponents;
    std::vector<std::string> FQuantities;
    std::unique_ptr<TCaBaseRuleResultList> FBill = MakeObject<TCaQDRuleResultList>();
    std::unique_ptr<TCaBaseRuleResultList> FQuota = MakeObject<TCaDERuleResultList>();
    TCaResvLenRuleListBase* FBillRules = nullptr;
    TCaResvLenRuleListBase* FQuotaRules = nullptr;
};

// Owns the per-floor instances and answers most questions from them. The lookups return raw
// pointers into FInstances, valid as long as the instance stays in the list.
class TScenePrjComponent : public TObject,
                           public IDeductionPrjComponent,
                           public IMediatorSheetComponent,
                           public IBreakPrjComponent,
                           public IHeightPrjComponent,
                           public IGirderPrjComponent,
                           public IFoundationPrjComponent {
    KVLD_CLASS(TScenePrjComponent, TObject)

public:
    std::vector<TObject*> CollectSectionIntersectingComponents() override { return FSectionNeighbours; }
    TObject* GetAddedDigitizerShape() override { return FAddedShape; }
    // The first instance speaks for the whole component; with no instances the width is 0.
    double GetLineWidth() override { return FInstances.empty() ? 0 : FInstances[0]->FWidth; }
    // Matches by floor number alone; no geometry is compared.
    TObject* FindOverlappingFloorComponent(std::string_view Floor) override { return Instance(Floor); }
    // The components of the shapes it was introduced to; its own shape.
    std::vector<TObject*> FSectionNeighbours;
    TObject* FAddedShape = nullptr;
    bool GetIfChangeChildParamShape() override { return FChangeChildParamShape; }
    bool GetSpansEdited() override { return FSpansEdited; }
    // Gives each instance a new, empty scratch pad instead of emptying the old one, and counts the
    // calls so that a test can check how often the records were thrown away.
    void ClearDeductScratchpads() override
    {
        ++FScratchpadClears;
        for (const auto& instance : FInstances)
            instance->FScratchpad = MakeObject<TCaDeductItemScratchpad>();
    }
    bool FChangeChildParamShape = false;
    bool FSpansEdited = false;
    int FScratchpadClears = 0;
    std::string GetCompCategory() override { return FCategory; }
    std::string GetCompSubClass() override { return FSubClass; }
    TObject* FindFloorComponentByNo(std::string_view FloorNo) override { return Instance(FloorNo); }
    int GetFloorComponentCount() override { return static_cast<int>(FInstances.size()); }
    // The checked access throws std::out_of_range for a bad index, so a wrong loop bound ends the
    // test instead of reading past the list.
    TObject* GetFloorComponent(int Index) override { return FInstances.at(static_cast<std::size_t>(Index)).get(); }
    std::string GetCompSpec() override { return FSpec; }
    std::string GetSetKind() override { return FSetKind; }
    int GetOwnerIndex() override { return FOwnerIndex; }
    int GetMaxSubCount() override
    {
        // The largest number of sub-components on one floor: instances with 0, 3 and 2 give 3, and
        // no instances give 0.
        int most = 0;
        for (const auto& instance : FInstances)
            most = std::max(most, instance->GetChildCount());
        return most;
    }
    void SetSpanShapeCount(int Count, bool Shrink) override
    {
        // The count grows freely but goes down only on request: from 3, a call with 2 and no
        // Shrink leaves 3, with Shrink it becomes 2, and a call with 5 gives 5 either way.
        if (Count > FSpanShapeCount || Shrink)
            FSpanShapeCount = Count;
    }

    TObject* FindComponentByID(std::string_view ID) override
    {
        // Looks at the floor instances only; a sub-component is found through FindByID of its own
        // instance.
        for (const auto& instance : FInstances)
            if (instance->GetName() == ID)
                return instance.get();
        return nullptr;
    }
    TObject* GetFirstFloorComponent() override { return FInstances.empty() ? nullptr : FInstances[0].get(); }
    void SetAllCalculated() override { FAllCalculated = true; }
    bool GetVerticalDeducted() override { return FVerticalDeducted; }

    // The floor lookup behind FindFloorComponentByNo and the shape's Floor1. Text is compared with
    // SameText, the first match wins, and an unknown floor gives null, which the caller must
    // check. The instance can be changed even through a const component.
    TSceneComponent* Instance(std::string_view FloorNo) const
    {
        for (const auto& instance : FInstances)
            if (SameText(instance->FFloorNo, FloorNo))
                return instance.get();
        return nullptr;
    }

    // The shapes' wall, beam and pillar tests compare this text exactly, so it must be spelled as
    // they expect.
    std::string FCategory;
    std::string FSubClass;
    std::string FSpec = "土建工程";
    std::string FSetKind = "基础主梁";
    int FOwnerIndex = -1;
    int FSpanShapeCount = 0;
    bool FAllCalculated = false;
    bool FVerticalDeducted = false;
    std::vector<std::unique_ptr<TSceneComponent>> FInstances;
};

// Holds its three polygon lists by value, so the pointers it hands out last as long as the item.
// AddShape fills the first two with separate copies of the rectangle, which lets cutting FMPList
// leave FInMPList as built; FCutList starts empty.
class TSceneFloorItem : public IDeductionFloorItem {
public:
    // A girder's floor items answer more.
    virtual ~TSceneFloorItem() = default;
    std::string GetFloor() override { return FFloor; }
    TCaMultiPolygonList* GetMPList() override { return &FMPList; }
    TCaMultiPolygonList* GetInMPList() override { return &FInMPList; }
    TCaMultiPolygonList* GetCutList() override { return &FCutList; }

    std::string FFloor;
    TCaMultiPolygonList FMPList;
    TCaMultiPolygonList FInMPList;
    TCaMultiPolygonList FCutList;
};

// Keeps the drawn rectangle in FPolygons apart from the per-floor lists in its floor items.
// Deductions on a floor therefore don't alter GetArea, GetBounds or the vertices, which answer
// from the drawing, while Remaining and RemainingArea show what is left.
class TSceneShape : public TObject,
                    public IDeductionShape,
                    public IBreakShape,
                    public IHeightShape,
                    public ICaShapeLineArea,
                    public IFillUpShape,
                    public IMediatorShape {
    KVLD_CLASS(TSceneShape, TObject)

public:
    TObject* GetBluePrintObject() override { return FSheet; }
    TObject* GetPrjComponent() override { return &FComponent; }
    bool GetIsAdded() const override { return FIsAdded; }
    int GetFloorItemCount() override { return static_cast<int>(FFloorItems.size()); }
    IDeductionFloorItem* GetFloorItem(int Index) override { return FFloorItems.at(static_cast<std::size_t>(Index)).get(); }
    TCaMultiPolygonList* GetFloorInPolygons(std::string_view FloorNo) override
    {
        // An unknown floor falls back to the drawn polygons, so the caller gets a list in either
        // case.
        TSceneFloorItem* item = FloorItem(FloorNo);
        return item ? &item->FInMPList : &FPolygons;
    }
    int GetIntersectShapeCount() override { return static_cast<int>(FIntersecting.size()); }
    TObject* GetIntersectShape(int Index) override { return FIntersecting.at(static_cast<std::size_t>(Index)); }
    void GetBounds(double& MinX, double& MinY, double& MaxX, double& MaxY) override
    {
        // The list gives its bounds as floats, so the doubles returned have only float precision:
        // whole millimetres are exact up to 16,777,216.
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        FPolygons.GetBoundsF(x1, y1, x2, y2);
        MinX = x1, MinY = y1, MaxX = x2, MaxY = y2;
    }

    TCaMultiPolygonList* GetPolygons() override { return &FPolygons; }
    TCaMultiPolygonList* GetCurrentPolygons() override { return &FPolygons; }
    // Ignores the floor and returns the drawn polygons, unlike GetFloorInPolygons, which looks for
    // the floor's own list first.
    TCaMultiPolygonList* GetFloorMultiPolygons(std::string_view) override { return &FPolygons; }
    // One three-segment along the drawn line for each polygon, on every floor.
    void RebuildPolygonLines() override
    {
        // Counts the calls for tests. Only the remaining polygons get new lines; FInMPList and
        // FCutList are left alone.
        ++FLinesRebuilt;
        for (const auto& item : FFloorItems)
            BuildPolygonLines(item->FMPList);
    }
    void BuildPolygonLines(TCaMultiPolygonList& Polygons) override
    {
        for (int i = 0; i < Polygons.GetCount(); ++i) {
            TCaMultiPolygonThreeSegmentList& segments = Polygons.GetPolygon(i)->GetLine().GetThreeSegments();
            // Clearing first keeps it at one segment per polygon however often this runs. Each
            // polygon gets the full line from FFirst to FLast, even if a deduction has left only
            // part of the rectangle.
            segments.Clear();
            segments.AddNew().SetCentreLine(FFirst, FLast, this, GetLineWidth(), GetLineWidth() / 2);
        }
    }
    // A line centred on the drawn line, of the first instance's width.
    void BuildOutline(int, TArrayGPointF& Corners, double X1, double Y1, double X2, double Y2, double Width,
                      double) override
    {
        const double length = std::hypot(X2 - X1, Y2 - Y1);
        // The normal to the line, scaled to half the width. From (0, 0) to (1000, 0) with width
        // 200 it is (0, 100), so the corners are (0, -100), (0, 100), (1000, 100) and (1000,
        // -100). A line of zero length has no direction, so the normal is set to 0 to avoid
        // dividing by zero.
        const double nx = length == 0 ? 0 : -(Y2 - Y1) / length * Width / 2;
        const double ny = length == 0 ? 0 : (X2 - X1) / length * Width / 2;
        Corners = {{X1 - nx, Y1 - ny}, {X1 + nx, Y1 + ny}, {X2 + nx, Y2 + ny}, {X2 - nx, Y2 - ny}};
    }
    double GetLineWidth() override { return FComponent.FInstances.empty() ? 0 : FComponent.FInstances[0]->FWidth; }
    int GetBaseLineType() override { return 2; }
    void GetCrossSection(TArrayGPointF& Points, double X1, double Y1, double X2, double Y2, double PX, double PY,
                         double) override
    {
        TArrayGPointF corners;
        BuildOutline(2, corners, X1, Y1, X2, Y2, GetLineWidth(), 0);
        // The step from the first corner to the second crosses the line at its start, so it has
        // the section's direction and full width. Centred on the given point, a line along X of
        // width 200 and the point (400, 0) give (400, -100) and (400, 100). The point isn't moved
        // onto the line.
        const double dx = corners[1].X - corners[0].X;
        const double dy = corners[1].Y - corners[0].Y;
        Points = {{PX - dx / 2, PY - dy / 2}, {PX + dx / 2, PY + dy / 2}};
    }
    void GetSpanOutline(TObject*, TArrayGPointF& Points) override { Points.clear(); }
    void GetCentreLine(TArrayGPointF& Points) override { Points = {FFirst, FLast}; }
    void GetSideLines(TArrayGPointF& Side1, TArrayGPointF& Side2) override
    {
        // Both outputs are emptied so that points left from an earlier use aren't taken for side
        // lines.
        Side1.clear();
        Side2.clear();
    }
    bool IsWallLineArea() override { return FComponent.FCategory == "墙"; }
    // The fill-up points: the drawn line's ends until the test sets them.
    TCaFillUpPointList* GetFillUpPoints() override
    {
        // The default points are made on first use and then kept, so changing FFirst or FLast
        // afterwards has no effect on them; call SetFillUpPoints instead.
        if (FFillUpPoints->GetCount() == 0)
            SetFillUpPoints(FFirst, FLast);
        return FFillUpPoints.get();
    }
    void SetFillUpPoints(const GPointF& First, const GPointF& Last)
    {
        // Replaces the old points, so references from FillUpPoint must not be kept across this
        // call. The new ones go in as start, then end, at indexes 0 and 1.
        FFillUpPoints->Clear();
        for (const GPointF& at : {First, Last}) {
            auto point = MakeObject<TCaFillUpPoint>();
            point->SetXY(at.X, at.Y);
            // Releasing gives up the smart pointer's ownership, so the point isn't destroyed at
            // the end of the loop step while the list still refers to it.
            FFillUpPoints->Add(point.release());
        }
    }
    // Goes through GetFillUpPoints so that the default points exist before one is taken. The index
    // must be one that the list holds.
    TCaFillUpPoint& FillUpPoint(int Index) { return *dynamic_cast<TCaFillUpPoint*>(GetFillUpPoints()->GetPoint(Index)); }
    double GetHalfWidth() override { return GetLineWidth() / 2; }
    std::vector<TObject*> CollectMeetingWalls() override
    {
        std::vector<TObject*> walls;
        // Walls come back in the order they were introduced with Meet, with no check that they
        // touch; a wall introduced twice appears twice. Objects that aren't scene shapes are
        // skipped.
        for (TObject* other : FIntersecting)
            if (auto* shape = dynamic_cast<TSceneShape*>(other); shape && shape->IsWallLineArea())
                walls.push_back(other);
        return walls;
    }
    // Every intersecting beam (the scene's components all report a floor).
    std::vector<TObject*> CollectMeetingBeams() override
    {
        std::vector<TObject*> beams;
        for (TObject* other : FIntersecting)
            if (auto* shape = dynamic_cast<TSceneShape*>(other); shape && shape->FComponent.FCategory == "梁")
                beams.push_back(other);
        return beams;
    }
    bool FindSharedPillarReach(TObject*, double&) override { return false; }
    bool IsOnIntersectingPillar(double X, double Y) override
    {
        // Tests the pillars' drawn polygons, so a pillar still counts where deductions have cut
        // its floor polygons. Only pillars introduced with Meet are considered.
        for (TObject* other : FIntersecting)
            if (auto* shape = dynamic_cast<TSceneShape*>(other);
                shape && shape->FComponent.FCategory == "柱" && shape->FPolygons.ContainsPoint(1, X, Y))
                return true;
        return false;
    }
    std::string GetSheetFloorNo() override { return FSheetFloorNo; }
    bool GetPathEnds(GPointF& First, GPointF& Last) override
    {
        // Succeeds whatever the ends are, even if they coincide, so callers here never see a shape
        // without a path.
        First = FFirst;
        Last = FLast;
        return true;
    }
    std::vector<GPointF> GetOutlineAt(const GPointF&, double& Width) override
    {
        Width = GetLineWidth();
        std::vector<GPointF> outline;
        // The whole outline of the first drawn polygon is returned for whatever point is asked.
        // There must be at least one polygon, which AddShape provides.
        const unCaMultiPolygon::TBoLoop& loop = FPolygons.GetPolygon(0)->GetOuterLoop();
        for (int i = 0; i < loop.Count(); ++i)
            outline.push_back({loop[i].X, loop[i].Y});
        return outline;
    }
    // The mediator's view: the drawn rectangle and the one sheet.
    int GetVertexCount() override { return FPolygons.GetCount() ? FPolygons.GetPolygon(0)->GetOuterLoop().Count() : 0; }
    void GetVertex(int Index, double& X, double& Y) override
    {
        // Reads the first drawn polygon without a check, so Index must be below GetVertexCount,
        // which is 0 when nothing is drawn.
        const auto& point = FPolygons.GetPolygon(0)->GetOuterLoop()[Index];
        X = point.X;
        Y = point.Y;
    }
    std::vector<TObject*> GetSameFloorBluePrints() override { return {FSheet}; }
    TCaMultiPolygonList* GetDefaultMPList() override { return &FPolygons; }
    TObject* GetHostShape() override { return FHost; }
    bool IsParasitic() override { return FParasitic; }
    int GetGeometryKind() override { return FGeometryKind; }
    bool GetFirstLastPoints(GPointF& First, GPointF& Last) override
    {
        First = FFirst;
        Last = FLast;
        return true;
    }
    double GetCentreLineLength() override { return GLineLength(FFirst, FLast); }
    bool HasParameterizeShape() override { return FHasSection; }
    double GetArea() override { return FPolygons.GetArea(); }
    std::string GetGraphicClassName() override { return FGraphicClassName; }
    // Only this one section parameter has a value; other names give 0, just as
    // GetDigShapeParamText gives empty text for names other than its own.
    double GetSectionParamValue(std::string_view Name) override { return Name == "断面面积" ? FSectionArea : 0; }
    std::string GetDigShapeParamText(std::string_view Name) override
    {
        return Name == "墙体厚度" ? FWallThickness : std::string();
    }

    // The instance on floor "1", and a calculated number parameter of it.
    TSceneComponent& Floor1() const { return *FComponent.Instance("1"); }
    // Needs an instance on floor "1", as AddShape makes by default, since Floor1 doesn't check for
    // null. An existing parameter of the name is replaced, but sub-components made earlier keep
    // their old copy.
    void SetParam(const std::string& Name, double Value, const char* Unit = "mm") const
    {
        const std::string text = FloatToStr(Value);
        Floor1().FParams[Name] = {text, text, Unit, Value};
    }

    // Gives null for a floor the shape isn't on. GetFloorInPolygons handles that, but Remaining
    // doesn't, so ask it only for floors given to AddShape.
    TSceneFloorItem* FloorItem(std::string_view FloorNo) const
    {
        for (const auto& item : FFloorItems)
            if (SameText(item->FFloor, FloorNo))
                return item.get();
        return nullptr;
    }
    // The polygons left on the floor after the deductions, and the area of them.
    TCaMultiPolygonList& Remaining(std::string_view FloorNo) const { return FloorItem(FloorNo)->FMPList; }
    double RemainingArea(std::string_view FloorNo) const { return Remaining(FloorNo).GetArea(); }

    // Not owned: it points to the scene's sheet, as FIntersecting points to shapes that the scene
    // owns.
    TObject* FSheet = nullptr;
    bool FIsAdded = true;
    TScenePrjComponent FComponent;
    TCaMultiPolygonList FPolygons; // as drawn
    std::vector<std::unique_ptr<TSceneFloorItem>> FFloorItems;
    std::vector<TObject*> FIntersecting;
    // Its centre line runs from FFirst to FLast (along the rectangle's longer side).
    GPointF FFirst;
    GPointF FLast;
    TObject* FHost = nullptr;
    bool FParasitic = false;
    int FGeometryKind = 1;
    bool FHasSection = true;
    double FSectionArea = 0;
    std::string FWallThickness;
    int FLinesRebuilt = 0;
    std::string FSheetFloorNo;
    std::unique_ptr<TCaFillUpPointList> FFillUpPoints = MakeObject<TCaFillUpPointList>();
    std::string FGraphicClassName = "TCaShapeLineArea";

private:
    static double GLineLength(const GPointF& A, const GPointF& B) { return std::hypot(B.X - A.X, B.Y - A.Y); }
};

// One rectangle of a shape: corners (X1, Y1) and (X2, Y2), in mm.
struct TSceneRect {
    double X1 = 0;
    double Y1 = 0;
    double X2 = 0;
    double Y2 = 0;
};

// Appends one polygon and leaves those already in the list. The corners run counter-clockwise (Y
// upwards) when X1 < X2 and Y1 < Y2, and swapping just one pair reverses the direction. The first
// corner isn't repeated at the end.
inline void AddRectPolygon(TCaMultiPolygonList& List, const TSceneRect& R)
{
    unCaMultiPolygon::TBoLoop& loop = List.AddNew().GetOuterLoop();
    loop.AddPoint(R.X1, R.Y1);
    loop.AddPoint(R.X2, R.Y1);
    loop.AddPoint(R.X2, R.Y2);
    loop.AddPoint(R.X1, R.Y2);
}

// Shapes are held by pointer, so a reference from AddShape stays valid while more are added. They
// store the address of FSheet, so the scene must not be moved while they are in use.
class TDeductionScene {
public:
    // A shape of the kind on the given floors ("0", "1", ...), each instance
    // from Bottom to Top (mm); its floor items start with the rectangle as
    // built and as remaining.
    // TShape: a TSceneShape answering more of the model.
    template <class TShape = TSceneShape, class TItem = TSceneFloorItem>
    TShape& AddShape(std::string_view Category, std::string_view SubClass, const TSceneRect& Rect, double Bottom,
                     double Top, std::vector<std::string> Floors = {"1"})
    {
        // The list stores the base type, but the element was just made as a TShape, so the cast
        // back is correct.
        auto& shape = static_cast<TShape&>(*FShapes.emplace_back(std::make_unique<TShape>()));
        shape.FSheet = &FSheet;
        shape.FComponent.FAddedShape = &shape;
        shape.FComponent.FCategory = Category;
        shape.FComponent.FSubClass = SubClass;
        AddRectPolygon(shape.FPolygons, Rect);
        const double midX = (Rect.X1 + Rect.X2) / 2;
        const double midY = (Rect.Y1 + Rect.Y2) / 2;
        // The centre line follows the longer side, and a square counts as lying along X. Corners
        // (0, 0) and (4000, 200) give a line from (0, 100) to (4000, 100) and a width of 200. It
        // runs from the first corner's side to the second's, so swapped corners reverse it.
        if (std::abs(Rect.X2 - Rect.X1) >= std::abs(Rect.Y2 - Rect.Y1))
            shape.FFirst = {Rect.X1, midY}, shape.FLast = {Rect.X2, midY};
        else
            shape.FFirst = {midX, Rect.Y1}, shape.FLast = {midX, Rect.Y2};
        // Each floor adds one instance and one floor item at the same index, with the same
        // elevations on every floor. An empty list of floors leaves a shape that has neither,
        // whose line width is 0.
        for (const std::string& floor : Floors) {
            auto instance = MakeObject<TSceneComponent>();
            instance->FFloorNo = floor;
            instance->FCompCategory = Category;
            instance->FCompSubClass = SubClass;
            instance->FBottom = Bottom;
            instance->FTop = Top;
            // The name serves as the ID that polygons carry, such as the subclass followed by
            // "@1". Shapes of one subclass on the same floor share it, and renaming an instance
            // later doesn't update polygons already marked.
            instance->SetName(std::string(SubClass) + "@" + floor);
            instance->FWidth = std::min(std::abs(Rect.X2 - Rect.X1), std::abs(Rect.Y2 - Rect.Y1));
            AddRectPolygon(instance->FDrawn, Rect);
            // The drawn polygon is shared by the floors, so it takes the name of the first
            // instance only. This check must come before the instance is added to the list.
            if (shape.FComponent.FInstances.empty())
                shape.FPolygons.GetPolygon(0)->SetCompID(instance->GetName());
            shape.FComponent.FInstances.push_back(std::move(instance));
            auto& item = *shape.FFloorItems.emplace_back(std::make_unique<TItem>());
            item.FFloor = floor;
            AddRectPolygon(item.FInMPList, Rect);
            AddRectPolygon(item.FMPList, Rect);
            // The local pointer was moved into the list above and is now empty, so the name is
            // read from the list's last entry.
            item.FMPList.GetPolygon(0)->SetCompID(shape.FComponent.FInstances.back()->GetName());
        }
        return shape;
    }
    // The neighbour appears in the shape's list of intersecting shapes.
    static void Meet(TSceneShape& Shape, TSceneShape& Neighbour)
    {
        // The link goes one way: Neighbour doesn't learn of Shape, so call it again with the
        // arguments swapped if both are to be calculated. Shapes and components are linked
        // together because calculators can ask for either. Neither overlap nor a repeated call is
        // checked.
        Shape.FIntersecting.push_back(&Neighbour);
        Shape.FComponent.FSectionNeighbours.push_back(&Neighbour.FComponent);
    }

    // Declared before the shapes, so it is destroyed after them and their pointers to it hold
    // until they are gone.
    TSceneSheet FSheet;
    std::vector<std::unique_ptr<TSceneShape>> FShapes;
};

} // namespace kvld::test

// Pairs each class that carries KVLD_CLASS above with its definition, naming the same parent. They
// stand outside the namespace, hence the full names.
KVLD_DEFINE_CLASS_INLINE(kvld::test::TSceneSheet, TObject, nullptr, {})
KVLD_DEFINE_CLASS_INLINE(kvld::test::TSceneComponent, TCaBaseItem, nullptr, {})
KVLD_DEFINE_CLASS_INLINE(kvld::test::TScenePrjComponent, TObject, nullptr, {})
KVLD_DEFINE_CLASS_INLINE(kvld::test::TSceneShape, TObject, nullptr, {})
