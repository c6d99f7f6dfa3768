#pragma once
// One section of a project component: the link of the component to one plan
// shape drawn for it on a sheet (each names the other by ID path). It carries the
// section's parameters, adjustments and coefficients, answers the measures of its
// drawn shape for the component's quantities and relays change messages between
// the drawn shape, its own lists and its owner.
#include "BusiModel/Foundation/kvldReadCache.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/Foundation/unCaCalculateIntf.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Shapes/unCaShapeComponentIntf.h"
#include "Platform/Core/kvldPageMemory.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaAdjustExprList;
class TCaBaseComponent;
class TCaDigitizerShape;
class TCaExpr;
class TCaSectionShapeParamList;
class ICaShapeLineArea;
struct GPointF;

class TCaSectionShape : public TCaBaseItemNotify, public ICaScript, public ICaCalculate, public ICaPlanSectionShape {
    KVLD_CLASS(TCaSectionShape, TCaBaseItemNotify)

public:
    // Creates the parameter list with its default rows.
    TCaSectionShape();
    ~TCaSectionShape() override;

    TObject* GetSelfObject() override { return this; }
    std::string GetElementName() override { return "SShape"; }

    TCaSectionShapeParamList* GetParamList() const { return FParamList.get(); }
    TCaAdjustExprList* GetAdjustExprs() const { return FAdjustExprs.get(); }
    TCaExpr* GetAreaModulus() const { return FAreaModulus.get(); }
    TCaExpr* GetLineModulus() const { return FLineModulus.get(); }
    TCaExpr* GetPointModulus() const { return FPointModulus.get(); }
    // The first component up the owner chain; nullptr when none.
    TCaBaseComponent* GetOwnerPrjComp() const;

    // Set and read by the drawing commands.
    bool GetIsNewDrawShape() const { return FIsNewDrawShape; }
    void SetIsNewDrawShape(bool Value) { FIsNewDrawShape = Value; }
    // False for a section drawn as a deduction.
    bool GetIsAdded() override { return FIsAdded; }
    void SetIsAdded(bool Value) { FIsAdded = Value; }
    bool GetIsSelected() const { return FIsSelected; }
    void SetIsSelected(bool Value) { FIsSelected = Value; }
    double GetHeight() const { return FHeight; }
    void SetHeight(double Value) { FHeight = Value; }

    // The drawn shape's ID path, at most 255 bytes of the system code page.
    std::string GetDrawShapeIdPath() const { return FDrawShapeIdPath.str(); }
    // A different path drops the drawn shape found for the old one.
    void SetDrawShapeIdPath(std::string_view Value);
    // The drawn shape the path names, looked up from the root and kept; nullptr
    // when it names nothing or another kind of object.
    TCaDigitizerShape* GetDrawnShape();
    virtual TObject* GetDigitizerShape();
    // The drawing sheet's part of the path (up to its third "\"); empty for a
    // path of fewer than three.
    std::string GetBluePrintID() const;
    // The drawn shape names this section and the section the shape.
    void LinkRelative(TObject* Item) override;
    // After the section its drawn shape, after the drawn shape the component.
    TObject* GetNextRelative(TObject* After) override;
    // The copy registered for the target, else a new section placed by the
    // owning list's copy interface, taking this section's data; nullptr when the
    // owner has none or refuses.
    TObject* CreateCopyFor(TObject* TargetProject, TObject* Context, TObject* Item) override;

    // ICaPlanSectionShape
    TObject* GetOwnerPrjComponent() override;
    void ClearDrawShapePath() override { SetDrawShapeIdPath({}); }
    void SetDrawShapePath(std::string_view Path) override { SetDrawShapeIdPath(Path); }
    TObject* GetDrawShape() override { return GetDigitizerShape(); }

    // The result text / the expression of "构件名称".
    std::string GetName() const override;
    void SetName(std::string_view Value) override;

    // Measures of the drawn shape; 0 without one, the area measures also while
    // the section is not added.
    virtual double GetArea();
    virtual double GetLinearTotal();
    virtual int GetPointCount();
    virtual int GetSegmentCount();
    virtual double GetFloorArea(std::string_view Floor);
    // The drawn shape's perimeter on a floor.
    virtual double GetFloorLength(std::string_view Floor);
    virtual double GetDigTopArea(std::string_view Floor);
    // No graphic of the system measures a middle section: 0.
    virtual double GetDigMiddleArea(std::string_view /*Floor*/) { return 0; }
    virtual double GetDigBottomArea(std::string_view Floor);
    virtual double GetCushionPerimeter();
    // Its drawn shape carries parasitic points.
    virtual bool GetIsHost();
    // Passed to the drawn shape; the defaults without one.
    void ResetDrawnShapeLinks();
    bool IsDrawnShapeSelected();
    bool HasArc();
    // The rotation kept by the drawn shape; Angle untouched without one.
    void GetRotation(double& Angle);
    // The drawn shape's polygons of a floor; nullptr without.
    class TCaMultiPolygonList* GetFloorPolygons(std::string_view Floor);
    // The components of the shapes intersecting the drawn shape.
    void CollectIntersectingComponents(std::vector<TObject*>& List);
    // The components standing on the drawn shape (through parasitic points),
    // each once.
    void CollectParasiticComponents(std::vector<TObject*>& List);
    // For a hosted drawn shape, the component of its host; nullptr.
    TObject* GetHostPrjComp();
    // The drawn shape's position among the axis nets; empty without.
    std::string GetAxisPositionText();
    // The centre of the drawn graphic's image bounds; both 0 without.
    void GetImageCentre(double& X, double& Y);
    // Selects the drawn shape when it is visible and lies on Sheet.
    void SelectDrawnShapeOn(TObject* Sheet);
    // The spans, and the supports of a kind other than 3, of the drawn shape's
    // current floor item; 0 without.
    int GetSpanCount();
    int GetActiveSupportCount();
    // Passed to a drawn line-area graphic; nothing for other drawn shapes.
    void SyncFillUpPoints();
    void MoveToCentreLine();
    // The span of the drawn line-area's current floor item holding the segment
    // (X1, Y1)-(X2, Y2); nullptr.
    TObject* FindSpanAt(double X1, double Y1, double X2, double Y2);
    // The span of the drawn line-area's current floor item that a point hits;
    // nullptr.
    TObject* GetSpanAtPoint(double X, double Y);
    // The drawn shape's floor polygon list; nullptr.
    class TCaFloorMultiPolygonList* GetGraphicItem();
    // The outer-loop points of the drawn shape's polygon with that ID on a floor;
    // false when there is none.
    bool GetFloorPolygonPoints(std::string_view Floor, std::int32_t ID, std::vector<GPointF>& Points);
    // The ID of the first marked polygon of the drawn shape's current floor;
    // empty when none is marked.
    std::string GetFlaggedPolygonText();
    // The clear gap between the two pillars farthest apart on the drawn shape; 0.
    double GetSupportSpan();
    // The drawn shape rebuilds its floor polygons from its vertices.
    void RebuildPolygons();
    // The first current-floor polygon of the drawn shape forgets which of its
    // centre-line and side-line ends were fitted, so they are fitted again.
    void ResetPolygonEnds();
    // The drawn shape's current floor keeps its fitted polygons as the ones
    // its neighbours are cut by.
    void RefreshFloorPolygons();
    // The first current-floor polygons of this and Other's drawn shapes: the
    // T joint, and the end-to-end joint (Moved: a corner of Other's moved),
    // with ends Distance apart counting as meeting. False when either is missing.
    bool JoinPolygonWith(TCaSectionShape* Other, double Distance);
    bool TrimPolygonWith(TCaSectionShape* Other, bool& Moved, double Distance);
    // The box (left, bottom, right, top) of the centre line of that polygon,
    // from which both joints measure; false without one of two points or
    // with a coordinate that is no number.
    bool GetMidLineBox(std::array<double, 4>& Box);
    // The drawn shape's base point when its component has a parameterized
    // section, else the centre of its graphic's bounds; both 0 without one.
    void GetBasePoint(double& X, double& Y);
    // The drawn shape's vertices rebuilt from the section, as its first vertex
    // is made, then those of each "构造柱" standing on it; the first rebuild's
    // answer, false without a drawn shape.
    bool RebuildDrawnPoints(bool Notify);
    // TDigitizerType by the exact class of the drawn shape's graphic: area 4,
    // line 2, segment 3, point 1; 0 for any other and without a drawn shape.
    int GetDigiterType();
    // The drawing area of an area (negative for a drawn shape not added), the
    // drawing length of line kinds, the vertex count of a point.
    double GetDigitizerValue();

    // The adjustments' total, and that total for the drawn kind only.
    double GetAdjustValue();
    virtual double GetAreaAdjust();
    virtual double GetLineAdjust();
    virtual double GetPointAdjust();
    // Adds "调整值" ("0") in the unit of the digitizer type.
    void AddDefaultAdjustExpr(int DigitizerType);
    void RemoveAdjustExpr(std::string_view Code);
    // The component's feature parameters (group "特征参数") as feature rows; codes
    // the list holds already are passed over.
    void SyncFeatureParams();

    // "面积系数", "长度系数", "点系数": the result text as a number, 1 when it is none.
    double GetAreaModulusValue() const;
    double GetLineModulusValue() const;
    double GetPointModulusValue() const;
    // "敷设方式"; empty, and nothing set, without the row.
    std::string GetLayType() const;
    void SetLayType(std::string_view Value);

    // The section itself for its own ID text, else nullptr.
    TObject* FindByIDPath(std::string_view Path) override;
    // Never equal.
    bool Equals(TObject*) override { return false; }
    // From another section: the item, the path, both flags and both lists; the
    // coefficients stay.
    void Assign(TObject* Source) override;
    // With a component above: the name, the feature rows and the default
    // adjustment from it.
    void SetOwner(TObject* Owner) override;
    // The drawn shape forgets the section and leaves its list; change 23 goes up.
    void BeforeRemove(TObject* Sender) override;

    // <SShape IAD ISD ID DSIDP AreaModulus LineModulus PointModulus><ParamList/><AdjustExprList/></SShape>
    int SaveToStream(kvld::TStream* Stream) override;
    // IAD (true), ISD (false), ID (required), DSIDP, the coefficients ("1").
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // "ParamList" and "AdjustExprList" are emptied and read.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

    // ICaScript: no variables of its own; scopes are the owner's.
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetRuleText(std::string_view Name, std::string& Text) override;
    ICaScript* GetNamespaceObject(std::string_view Name) override;

    // ICaCalculate: calculates the parameter list.
    bool GetIsCalculated() override { return FCalculated; }
    void SetIsCalculated(bool Value) override { FCalculated = Value; }
    int Calculate() override;

protected:
    // A change makes the section stale; going up it reaches the owner (the drawn
    // shape as the sender when it sent it), going down the lists and the drawn
    // shape.
    bool DispatchMessage(TMessage& Message) override;

private:
    // The drawn shape's graphic as a line area; nullptr for other graphics.
    ICaShapeLineArea* GetDrawnLineArea();
    // The first polygon of the drawn shape's current floor; nullptr.
    class TCaMultiPolygon* GetFirstCurrentPolygon();
    double Factor(std::string_view Code) const;
    // The drawn shape's graphic; nullptr without.
    class TCaShapeGraphic* Graphic();
    // The exact class name of the drawn shape's graphic; empty without.
    std::string GraphicClass();

    bool FIsNewDrawShape = false;
    bool FCalculated = false;
    bool FIsAdded = true;
    bool FIsSelected = false;
    double FHeight = 0;
    kvld::PageString FDrawShapeIdPath;
    std::unique_ptr<TCaExpr> FAreaModulus;
    std::unique_ptr<TCaExpr> FLineModulus;
    std::unique_ptr<TCaExpr> FPointModulus;
    std::unique_ptr<TCaSectionShapeParamList> FParamList;
    std::unique_ptr<TCaAdjustExprList> FAdjustExprs;
};
