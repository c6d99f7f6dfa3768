#pragma once
// A component as it lives on drawing sheets: one drawn instance of a component
// definition. It holds what every floor drawn from its sheet shares (section
// shapes, parameterized shape, steel shapes, rule lists, the per-sheet default
// parameters, the links to definition, template and sheets, and the flags
// that drive deductions and recalculation) and refers to one project
// component per floor of its sheet, its floor instances, which the project's
// component list owns.
#include "BusiModel/BluePrint/unCaBluePrintCompCalcIntf.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentIntf.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Components/unCaBasePrjComp.h"
#include "BusiModel/Components/unCaCompDirection.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentTemplateLinkIntf.h"
#include "BusiModel/Components/unCaSectionShapeListIntf.h"
#include "BusiModel/Components/unCaSpanParameterizeShapeList.h"
#include "BusiModel/Foundation/kvldHeapChild.h"
#include "BusiModel/Foundation/kvldReadCache.h"
#include "BusiModel/Foundation/unCaCustomList.h"
#include "BusiModel/Rules/kvldFoundationModelIntf.h"
#include "BusiModel/Rules/kvldBreakModelIntf.h"
#include "BusiModel/Rules/kvldDeductionModelIntf.h"
#include "BusiModel/Rules/kvldEndSupportModelIntf.h"
#include "BusiModel/Rules/kvldGirderModelIntf.h"
#include "BusiModel/Rules/kvldHeightModelIntf.h"
#include "BusiModel/Rules/kvldMediatorModelIntf.h"
#include "BusiModel/Shapes/unCaShapeComponentIntf.h"
#include "BusiModel/Shapes/unCaShapeRecalcIntf.h"
#include "BusiModel/Shapes/unCaSteelLineParamIntf.h"
#include "BusiModel/Steel/unCaSteelComponentIntf.h"
#include "BusiModel/Steel/unCaSteelParamChangeHookIntf.h"
#include "BusiModel/SteelShapes/unCaSteelShapeManager.h"
#include "Platform/Core/kvldPageMemory.h"

#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TCaBaseFloor;
class TCaBaseParameterizeShape;
class TCaBluePrint;
class TCaCompParamList;
class TCaComponentList;
class TCaResvLenQDRuleList;
class TCaResvLenRuleList;
class TCaSectionShapeList;
class TCaTemplateComponent;
namespace kvld {
struct TLabelFont;
}

class TCaBluePrintComponent : public TCaBasePrjComp,
                              public ICaComponentTemplateLink,
                              public ICaSteelParamChangeHook,
                              public ICaSteelComponent,
                              public ICaBluePrintComponent,
                              public ICaBluePrintCompCalc,
                              public ICaRecalcComponent,
                              public ICaComponentDrawing,
                              public ICaSpanShapeListOwner,
                              public ICaSectionShapeComponent,
                              public ICaPrjComponent,
                              public kvld::IFoundationPrjComponent,
                              public kvld::IDeductionPrjComponent,
                              public kvld::IMediatorSheetComponent,
                              public kvld::IHeightPrjComponent,
                              public kvld::IBreakPrjComponent,
                              public kvld::IGirderPrjComponent,
                              public kvld::IEndSupportCandidate,
                              public ICaSteelLineParams,
                              public ICaShapeDeductionCalc,
                              public ICaPlacedComponentSync {
    KVLD_CLASS(TCaBluePrintComponent, TCaBasePrjComp)
    KVLD_NEED_UNDO_REDO(true)

public:
    static constexpr int kChangeKinds = 56;
    // The change kind that marks the deductions stale.
    static constexpr int kKindStaleDeductions = 46;

    TCaBluePrintComponent();
    ~TCaBluePrintComponent() override;

    // ---- Template and definition ----
    // Name, direction, template GUID and ID path and the steel shape manager of
    // Template; the template link is kept for InitFromTemplate's caller.
    void InitFromTemplate(TCaTemplateComponent* Template);
    // The variant used when a template is applied again.
    virtual void AssignFromTemplate(TCaTemplateComponent* Template) { InitFromTemplate(Template); }
    // The base data, the links and flags, the section shapes, parameters,
    // shape and steel shapes of another sheet component; not its definition
    // cache. The source's ID becomes the copy origin.
    void Assign(TObject* Source) override;
    // The same without the section shapes.
    void AssignAsSub(TObject* Source);
    // The base comparison, code, section shapes, direction, definition path
    // and the children pairwise in order.
    bool Equals(TObject* Other) override;

    // The definition: cached, else the one the root resolves the path to.
    TCaComponentSet* GetComponentSetObj() override;

    // ICaPlacedComponentSync (unCaBluePrintComponentSync.cpp): the parameters
    // of its own shape find their counterparts in the definition's shape.
    TCaCompParam* FindDefinitionParam(TCaCompParam* Param, bool ForWrite) override;
    TCaParameterizeShapeParam* FindDefinitionShapeParam(TCaParameterizeShapeParam* Param) override;
    bool IsTopOfInstance() override { return IsTopComponent(); }
    // Stores the definition and its path; nil clears both only while undo
    // recording is suspended, otherwise it is ignored.
    void SetComponentSet(TCaComponentSet* Definition);
    // A sub-component answers its owner's path.
    std::string GetComponentSetIDPath() const;
    // The template: cached, else resolved from the template path.
    TCaTemplateComponent* GetTemplate();
    TCaBaseComponent* GetTempComp() override;
    std::string GetTemplateIDPath() const { return FTemplateIDPath.str(); }
    // A different path is stored; an empty one only while undo recording is suspended.
    void SetTemplateCompIDPath(std::string_view Path);
    // Drops the cached template, here and in every child.
    void ForgetTemplateCache();
    void ClearTemplateCache() { ForgetTemplateCache(); }
    // ICaComponentTemplateLink: the template and the definition.
    TCaBaseComponent* GetLinkedTemplate() override;
    TObject* GetLinkedComponentSet() override;

    // ---- Name and kind ----
    // A top component answers its template's name when one resolves.
    std::string GetName() const override;
    // "{" + name + "}" + ID.
    std::string GetNamePart() const override;
    // The template's kind (empty without template).
    std::string GetCompSpec() const override;
    std::string GetCompCategory() const override;
    std::string GetCompCategory() override { return std::as_const(*this).GetCompCategory(); }
    std::string GetCompSubClass() override;
    // Raise "方法未实现！"; the GUID is empty.
    std::string GetGUID() override { return {}; }
    std::string GetParentID() override;
    void SetParentID(std::string_view Value) override;
    TCaCompParamList* GetParamList() override { return Params(); }
    ICaCompParamAccess* GetParamAccess() override;
    TCaSectionShapeList* GetSectionShapeList() const { return Sections(); }
    TCaResvLenQDRuleList* GetCaCompQDRule() override;
    TCaResvLenRuleList* GetCaCompDERule() override;
    TCaSteelShapeManager& GetSteelShapeManager() { return FSteelShapeManager; }
    void SetOwner(TObject* Owner) override;
    TObject* FindByIDPath(std::string_view Path) override;
    // A wall takes the components related to it along (while undo recording
    // is suspended), a ring beam leaves its wall's related list; the
    // component leaves its definition's and template's instance lists, its
    // children too.
    void BeforeRemove(TObject* Sender) override;

    // ---- Sheets and related components ----
    // The owner's list for a sub-component.
    std::vector<std::string> GetBluePrintIDPathList() const override;
    void RestoreBluePrintIDPathList(const std::vector<std::string>& Paths) override;
    // Replaces the list by one path.
    void SetBluePrintIDPath(std::string_view Path);
    void SetBluePrintIDPaths(const std::vector<std::string>& Paths);
    // The first sheet of the list that resolves; nullptr when none.
    TCaBluePrint* GetBluePrint();
    // The names of the sheets that resolve, as comma text.
    std::string GetBluePrintNameStr() override;
    std::vector<std::string> GetRelatedCompList() const;
    void SetRelatedCompList(const std::vector<std::string>& Paths);

    // ---- Flags ----
    bool GetLocationModified() const { return FLocationModified; }
    void SetLocationModified(bool Value) { FLocationModified = Value; }
    bool GetVisible() const { return FVisible; }
    void SetVisible(bool Value) { FVisible = Value; }
    bool GetIsMultiPolygonMaster() const override { return FIsMultiPolygonMaster; }
    void SetIsMultiPolygonMaster(bool Value) { FIsMultiPolygonMaster = Value; }
    bool GetIsMultiPolygonSub() const { return FIsMultiPolygonSub; }
    void SetIsMultiPolygonSub(bool Value) { FIsMultiPolygonSub = Value; }
    std::int32_t GetPolygonID() const { return FPolygonID; }
    void SetPolygonID(std::int32_t Value) { FPolygonID = Value; }
    bool GetBBB() const { return FBBB; }
    void SetBBB(bool Value) { FBBB = Value; }
    std::int32_t GetGID() const { return FGID; }
    void SetGID(std::int32_t Value) { FGID = Value; }
    std::uint8_t GetSO() const { return FSO; }
    bool GetICD() const { return FICD; }
    // When it changes; clearing it clears the changed flags of the own parameters.
    void SetICD(bool Value);
    bool GetISPComp() const { return FISPComp; }
    void SetISPComp(bool Value) { FISPComp = Value; }
    bool GetICSP() const { return FICSP; }
    void SetICSP(bool Value) { FICSP = Value; }
    bool GetIURE() const { return FIURE; }
    // ICaPrjComponent: what its drawn shapes ask of its spans.
    bool GetICSP() override { return FICSP; }
    bool GetIURE() override { return FIURE; }
    void SetIURE(bool Value) { FIURE = Value; }
    bool GetISOS() const { return FISOS; }
    void SetISOS(bool Value) { FISOS = Value; }
    bool GetDeductRefreshed() const { return FDeductRefreshed; }
    bool GetSteelHooksEnabled() const { return FSteelHooks; }
    void SetSteelHooksEnabled(bool Value) { FSteelHooks = Value; }
    std::string GetThicknessFloor() const { return FThicknessFloor.str(); }
    void SetThicknessFloor(std::string_view Value) { FThicknessFloor = Value; }

    // ---- Steel ----
    // Whether its steel shapes are laid out; until they are, the changes of its
    // section's steel parameters leave them alone.
    bool GetSteelLayout() const { return FSteelLayout; }
    void SetSteelLayout(bool Value) { FSteelLayout = Value; }
    // Whether "截面编辑" changed since the section was laid out.
    bool GetSectionEdited() const { return FSectionEdited; }
    // "箍筋" lays the hoops out again; "截面编辑" marks the section edited;
    // "全部纵筋" of a pillar drops the layout and builds it again.
    void OnSteelParamChanged(std::string_view Code, std::string_view Text) override;
    // The result text of its section's steel parameter Name; "左弯折" and
    // "右弯折" are those of its component on the sheet's floor (else its first
    // floor component). False when the parameter is missing there.
    bool GetSteelParamValue(std::string_view Name, std::string& Value) override;
    // ICaSteelComponent, what its steel shapes generate from
    // (unCaBluePrintComponentSectionSteel.cpp): the seismic grade of its kind,
    // whether its section is a rectangle, the hoop parameters of its section
    // and the hoop limb texts its section derives from the current long bars.
    bool IsSeismic() override;
    bool IsRectangleSection() override;
    TObject* GetHoopParamList() override;
    bool GetHoopLimbTexts(std::vector<std::string>& Texts) override;
    void RebuildSectionOutline() override;
    bool GetExtendAreaOutlines(std::vector<std::vector<GPointF>>& Areas) override;
    // The valid long bars of its steel shape manager.
    std::vector<TDrawnSectionBar> GetDrawnLongBars() override;
    // The hoops of its steel shape manager.
    std::vector<TDrawnSectionHoop> GetDrawnHoops() override;
    // Its section steel follows the notations again: the hoops count as
    // changed, no limb-layout hoops; an "端柱" rebuilds its section outline
    // and extend areas first.
    void ResetSectionSteel();

    // ---- Element ----
    std::string GetElementName() override { return ElementNameOr("COMP"); }
    int SaveToStream(kvld::TStream* Stream) override;
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

    // ---- Floor data of its sheet ----
    // The sheet's floor map; nullptr without sheet.
    TCaBaseFloor* GetFloor() override;
    std::string GetFloorName() override;
    std::string GetFloorNameText() override { return GetFloorName(); }
    // The number of floors the map stands for; 1 without one.
    std::int32_t GetFloorNum() override;
    double GetFloorHeight();
    double GetFloorBottomElevation();

    // ---- Floor instances ----
    // Every lookup resolves the pending floor paths first.
    std::vector<TCaComponent*> GetFloorComponents();
    // Appends the instances as the pages hold them, pending floor paths
    // looked up but left pending: a read that writes nothing, for use
    // between transactions.
    void CollectFloorComponents(std::vector<TCaComponent*>& Into);
    TCaComponent* GetFirstFloorComponent() override;
    // First instance whose floor number equals the text without regard to case.
    TCaComponent* FindFloorComponentByNo(std::string_view FloorNo) override;
    TCaComponent* FindFloorComponentByName(std::string_view FloorName);
    // By the floor's number; nullptr for an object that is no floor.
    TCaComponent* FindFloorComponent(TObject* Floor);
    // First instance, or direct sub-component of one, with that ID text.
    TObject* FindFloorComponentByID(std::string_view ID);
    // The instance of that floor name (any case) that stands for the drawn
    // polygon: of a multi-polygon master, its sub-component for the polygon
    // key, which ends the search; else the last instance of that floor name.
    // The plan shapes keep no polygon key yet, so a master answers itself.
    TCaComponent* FindFloorComponentForFloorName(std::string_view FloorName);
    // The same with the given key (the ID text of the sub-component), among
    // the instances that have sub-components only.
    TCaComponent* FindFloorComponentForPolygon(std::string_view FloorName, std::string_view PolygonKey);

    // ---- Labels (unCaBluePrintComponentLabels.cpp) ----
    // With a floor, the label its floor instance builds (0 without one);
    // without a floor, the sheet-level label.
    int GetPrimaryLabel(TObject* Floor, std::string& Text, kvld::TLabelFont* Font, int& Flag);
    int GetSecondaryLabel(TObject* Floor, std::string& Text, int Index, kvld::TLabelFont* Font, int& Flag);
    // The instance of the floor and polygon key builds its primary label;
    // LineWidth becomes its line width. Answers that instance; nullptr
    // without floor or instance.
    TCaComponent* GetPrimaryLabelForPolygon(TObject* Floor, std::string_view PolygonKey, kvld::TLabelFont* Font,
                                            double& LineWidth, int& Flag, std::string& Text);
    // A new instance of its kind from the definition's current template,
    // without changed flags, listed and linked to this component; nullptr when
    // the factory makes no project component. The caller owns it.
    TCaComponent* NewFloorComponent();
    // Appends an instance unless already listed.
    void AddFloorComponent(TCaComponent* Component) override;
    // Takes an instance off the list; it stays alive.
    void RemoveFloorComponent(TCaComponent* Component);
    // Only while undo recording is suspended; an index out of range is ignored.
    void DeleteFloorComponentAt(int Index);
    // Grows or shrinks to Count through the project's component list; the
    // flags become stale when the count changes. Always true.
    bool SetFloorCount(int Count);
    void RenameFloorComponents(std::string_view Name);
    // The first instance's parameters; the template's without instances.
    TCaCompParamList* GetEffectiveParamList();
    // The parameter's text on the instance of the sheet's current floor, else
    // on the first instance.
    std::string GetFloorParamText(std::string_view Code);
    double GetFloorParamValue(std::string_view Code);
    // With Force off, instances whose parameter was changed keep it.
    void SetFloorParamExpr(std::string_view Expr, std::string_view Code, bool Force);
    void SetFloorParamExprText(std::string_view Code, std::string_view Text);
    // Sets the value on its own parameters, with ApplyToFloors on every
    // instance too; the answer is its own list's.
    bool SetParamValueAll(std::string_view Code, bool ApplyToFloors, double Value);
    // "截面尺寸" here and on every instance.
    void SetSectionSize(std::string_view Text) override;
    // The inherited setting, here and on every instance.
    void SetPileCount(int Count) override;
    // The floor number of the instance with the lowest "底标高" (the first of
    // equals); empty without instances.
    std::string GetLowestFloorNo();
    // The largest sub-component count of an instance; 0.
    int GetMaxFloorChildCount();
    // Its own sub-component of that polygon; nullptr.
    TCaBluePrintComponent* FindSubByPolygonID(std::int32_t PolygonID);
    bool IsSubPolygonAt(std::int32_t PolygonID) { return FindSubByPolygonID(PolygonID) != nullptr; }
    // Itself, an instance (first), else the last direct sub-component of an
    // instance with that ID; the pending paths are not resolved.
    TObject* FindComponentByID(std::string_view ID) override;
    // Itself when its template GUID equals, else the first child, depth first.
    TCaBluePrintComponent* FindByTemplateGUID(std::string_view GUID);
    // Leaves the definition's (template's) instance list; the link is
    // cleared only while undo recording is suspended; children too when Recursive.
    void UnlinkDefinition(bool Recursive);
    void UnlinkTemplate(bool Recursive);

    // ---- Moves, template re-application and floor copies (unCaBluePrintComponentMove.cpp) ----
    // From the last instance to the first, Other makes a new instance on the
    // old one's floor, which replaces it in the project's component list
    // (freeing it); this component's instance list is left empty.
    void MoveFloorComponentsTo(TCaBluePrintComponent& Other);
    // Every plan shape of its sections forgets the shapes it intersects.
    void ClearIntersections();
    // From the last section shape to the first: it leaves this list for the
    // front of Other's, without adjustments, relinked both ways with its plan shape.
    void MoveSectionShapesTo(TCaBluePrintComponent& Other);
    // Every instance, from the last, filled again from the template keeping
    // its own values, linked, and its parameter list announces kind 3 upwards.
    void ReapplyTemplateToFloors();
    // Fills the instance from the definition's current template, then puts
    // back its non-input, material and user-edited parameter values, and
    // does the same for its polygon sub-components (which take a copy of
    // this component's shape holding their own values). With Link the
    // instance is linked to and listed by this component, else unlinked.
    TCaComponent* ReapplyTemplateToFloor(TCaComponent* Instance, bool Link);
    // The definition's current template; its own template without a definition.
    TCaTemplateComponent* GetCurrentTemplate();
    // Fills the instance from the definition's current template; true.
    bool AssignTemplateToFloorComponent(TCaComponent* Instance);
    // The list's values on every instance's list (not on that very list).
    void PushTemplateParams(TCaCompParamList* Params);
    // The list's values on the template's list; nothing without either.
    void PushParamsToTemplate(TCaCompParamList* Params);
    // Per floor of its floor map: the own instance is changed when ICD is set
    // or its shape holds a changed parameter, and takes the parameters of
    // Other's instance of that floor number.
    void CopyFloorParamsFrom(TCaBluePrintComponent& Other);
    // Every own floor against every floor of Other, both instances present:
    // the last floor of Other wins.
    void CopyFloorParamsAcross(TCaBluePrintComponent& Other);
    // The project merge's copy: the span shapes, and each instance by index
    // the content of Source's, keeping its own floor, sheet component and
    // summary links.
    void CopySpansAndFloors(TCaBluePrintComponent& Source);

    // Scopes of its expressions: "xm"/"项目" the project's, "构件列表\..." the
    // owning sheet component list's, "gj"/"构件" its own, "sz"/"宿主" its
    // host's; the inherited ones otherwise.
    ICaScript* ResolveObjectPath(std::string_view Path) override;

    // ---- Its parameterized shape pushed to the floor instances (unCaBluePrintComponentParamShape.cpp) ----
    // 0 without a shape; else its width "b" := Width (the shape hears kind 25
    // going down and is calculated), "截面尺寸" := its size text and the own
    // parameters are calculated; the same on every floor instance with a
    // shape; 1.
    int SetSectionWidth(double Width) override;
    // Takes the instance's shape when it is another object: an unequal own
    // shape is freed, and without an own one a copy of the instance's becomes
    // its shape and gives "截面尺寸".
    void CopyParamShapeFromComponent(TCaComponent* Instance);
    // Nothing without a shape. With an instance: its shape is taken
    // (CopyParamShapeFromComponent), announced (kind 1, up and down),
    // calculated and drawn again, and every other instance takes a copy of it
    // (keeping an equal own one) with its size text and pile count. Without
    // one: every instance with a shape sets "截面尺寸" from its size text.
    void ApplyParamShapeFromComponent(TCaComponent* Instance);
    // With both shapes: the values the user changed in Shape are taken,
    // announced (kind 1, up and down), calculated, drawn again, and "截面尺寸"
    // follows the size text.
    void ApplyShapeParams(TCaBaseParameterizeShape* Shape);
    // The values the user changed in Shape, nothing more.
    void CopyShapeParamsFrom(TCaBaseParameterizeShape* Shape);
    // When Shape is another one: it keeps the placed shape's eccentricity (the
    // first section's plan shape, base point less insertion point), the plan
    // shape is drawn again, the shape hears the component's kind, and every
    // floor instance with a shape sets "截面尺寸" from its own size text.
    void SetParameterizeShape(std::unique_ptr<TCaBaseParameterizeShape> Shape) override;
    // The inherited copy; then with a shape: announced up (kind 1),
    // calculated, drawn again, "截面尺寸" and the pile count from it.
    void AssignParameterizeShape(TCaBaseParameterizeShape* Shape) override;

    // ---- Main bars and hoops of its section (unCaBluePrintComponentSteel.cpp) ----
    std::string GetCoverText(std::string_view Default) override;
    // Its shape's custom points when the shape keeps any.
    TCaCustomParamPointList* GetCustomPointList() override;
    bool GetAllLongBars(std::string& Text) override;
    bool GetHoopText(std::string& Text) override;
    bool IsAllLongBarsEmpty() override;
    // "全部纵筋" of its shape := Text; every floor instance whose own
    // "全部纵筋" the user changed counts as changed; while the steel shapes
    // say so, "箍筋" and "肢数" are emptied.
    void SetAllLongBars(std::string_view Text) override;

    // ---- Copies into another project ----
    // What a copy brings along, in turn: the definition (else the template)
    // after itself or a section shape, the template after the definition,
    // then the children that keep a top-level template of their own. A
    // sub-component asked first brings its top-level template, nothing more.
    TObject* GetNextRelative(TObject* After) override;
    // The target's copy of this component, made there through the owner when
    // there is none yet; a section shape given moves into the copy's list.
    TObject* CreateCopyFor(TObject* TargetProject, TObject* Context, TObject* Item) override;
    // Joins the definition's instances (a top component) or the top-level
    // template's (a sub-component that is no multi-polygon part); children too
    // when Recursive.
    void RelinkDefinition(bool Recursive);
    // A definition takes this component as instance; a template links the
    // sub-component of its GUID (and registers it when that is this one).
    void LinkRelative(TObject* Copy) override;
    // The copy stands for this component, each child for its counterpart at
    // the same index.
    void RegisterCopyIn(TObject* Project, TObject* Copy) override;

    // ICaBluePrintComponent
    std::string GetBluePrintIDPath() override;
    std::string GetBluePrintName() override;
    int GetFloorComponentCount() override;
    TCaComponent* GetFloorComponent(int Index) override;
    void SetFloorComponentCount(int Count) override { SetFloorCount(Count); }
    std::unique_ptr<TCaComponent> MakeFloorComponent() override;
    void ReleaseFloorComponent(TCaComponent* Component) override { RemoveFloorComponent(Component); }
    void InvalidateQty() override;
    using TCaBasePrjComp::InvalidateQty;
    void CollectOverlapping(std::vector<TCaBaseItem*>& Overlapping) override;
    TObject* GetFloorComponent(std::string_view FloorNo) override;
    TObject* GetSubComponent(TObject* Component, std::string_view ID) override;
    double GetLineWidth() override;
    TObject* GetAddedDigitizerShape() override;
    // What its per-floor components read of the drawing (unCaBluePrintComponentMeasures.cpp).
    double GetSectionArea() override;
    double GetSectionLinearTotal() override;
    int GetSectionPointCount() override;
    int GetSectionSegmentCount() override;
    int GetSupportCount() override;
    bool IsSectionHost() override { return IsHost(); }
    bool GetFloorComponentThickness(TObject* Component, double& Value) override;
    void SetFloorComponentLengthByArea(TObject* Component, double Area, double Width) override;
    void SetShapeCalculated(bool Value) override;
    std::unique_ptr<TCaMemenTo> SaveSteelShapesState() override;
    void RestoreSteelShapesState(TCaMemenTo& State) override;

    // ---- Change handling and calculation ----
    const std::bitset<kChangeKinds>& GetHandledChangeKinds() const { return FHandledChangeKinds; }
    void IncludeChangeKind(int Kind);
    void ExcludeChangeKind(int Kind);
    // The body of the change message: passes it up to the owner list and down
    // to the section shapes, the shape and the floor instances.
    void HandleChange(TMessage& Message);
    // Nothing while calculated or calculating; else the shape, the section
    // shapes, the steel shapes, and the component counts as calculated with
    // the handled kinds emptied. Always 0.
    int Calculate() override;
    void SetCalculated(bool Value) override;
    bool GetDeductCalculated() override { return FDeductCalculated; }
    bool GetHeightCalculated() override { return FHeightCalculated; }
    void SetHeightCalculated(bool Value) override { FHeightCalculated = Value; }
    void ResetCalcFlags() override;
    void InvalidateDeductions() { SetCalculated(false); }
    // Clears the calculated flag and passes the change down to the children
    // and the floor instances.
    void NotifyChangedDown(TMessage& Message);
    // A sheet-component host hears a change (down, kind 3) and has stale deductions.
    int NotifyHost();
    int RecalcParams() override;
    int RecalcFloorParams() override;
    int CalcBreakDeduction() override;
    int CalculateComponent() override { return Calculate(); }
    bool GetComponentCalculated() override { return GetIsCalculated(); }
    bool IsHost() override;
    bool IsHostOrWallWithRelated() override;
    // A parasitic component's host: the sheet component of the first plan
    // shape that hosts the plan shape of one of its sections; nullptr for
    // any other component.
    TCaBaseComponent* GetHostComponent() override;
    int GetSortOrder() override;
    // The kind's second sort key.
    int GetSortOrder2();
    // Own kind key minus Other's; 0 when Other is no sheet component.
    int CompareSortOrder(TObject* Other);
    bool IsLineArea() override;
    bool IsWallOrCouplingBeam() override;
    // The line-area graphic builds its outline on every call; a wall's fill-up points go back to its drawn points, so that the
    // fill-up pass fits its ends afresh to the walls it meets now.
    void RefreshLineAreaGraphic() override;
    void PrepareSectionGraphic() override {}
    // The fill-up point calculator of its category (else sub-class), when
    // there is one, runs on its first added plan shape with its sheet.
    void CalcFillUpPoints() override;
    // Every section's plan shape rebuilds its polygons from its vertices.
    void RebuildSectionPolygons() override;
    // Every floor instance forgets its bill and quota rule results, with its
    // sub-components.
    void ClearFloorRuleResults() override;
    void ClearFloorDeductScratch() override { ClearDeductScratchpads(); }
    // The first section's first current polygon forgets its fitted ends.
    void ResetPolygonEnds() override;
    void RefreshFloorPolygons() override;
    // A wall or coupling beam fitted end to end and at T joints to Other (a
    // sheet component on a floor of the same name whose fill-up rule allows
    // it, overlapping in height on some floor) with the larger half width.
    void JoinWith(TObject* Other, bool& Changed) override;
    bool GetJoinReach(std::array<double, 4>& Box) override;
    // The first section's clear span between its farthest supports; 0.
    double GetSectionValue();
    // The girder span of the first section's plan shape under the point
    // (within the span's width, or near its line); nullptr when none.
    TObject* GetSpanAtPoint(double X, double Y);
    void RefreshSpanShapes() override;

    // ---- Queries and texts ----
    // From the template's "数字化类型", overridden by the slab steel sub-classes.
    TDigitizerType GetDigitizerType() override;
    bool HasDigitalResult();
    // The point count, total line length or area by digitizer type; "0" otherwise.
    std::string GetDigitalResult() override;
    std::string GetDigitalParamUnits();
    // The name, and for a component with a digital result a line break, the
    // result as "#,##0.00" without a trailing ".00", and its unit symbol.
    std::string GetHintText();
    // The strength grade, the section size, the thickness, joined with " , "
    // and put between brackets.
    std::string GetSpecText() override;
    // The typed location while modified, else the first section shape's ("-"
    // when empty); a sub-component answers its owner's.
    std::string GetLocation() override;
    bool GetIsNoteComp() override;
    // "层高" and "楼地面标高" of its floor in mm, "板厚" by GetBoardThickness,
    // others as the component base.
    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override;
    // The board thickness of the thickness floor's instance (else the first),
    // of its sub-component Index unless -1: "板厚", else the mean of "板厚1"
    // and "板厚2" when both are set, else the larger; false when none answers.
    bool GetBoardThickness(double& Value, int Index);
    bool IsDrawnOnHost();
    bool IsDoorWindowKind();
    bool IsPillarLikeKind();
    bool IsBeamLikeKind();

    // ---- What its plan shapes ask of it ----
    // ICaRecalcComponent (unCaBluePrintComponentRecalc.cpp): the pending kinds
    // are the handled-kind set; the calculated flag is its own, the deductions
    // flag SetCalculated's; floor instances are the per-floor components.
    bool HasPendingChangeKind(std::uint8_t Kind) override;
    void IncludePendingChangeKind(std::uint8_t Kind) override { IncludeChangeKind(Kind); }
    void ExcludePendingChangeKind(std::uint8_t Kind) override { ExcludeChangeKind(Kind); }
    bool HasParameterizeShape() override { return GetParameterizeShape() != nullptr; }
    // The shape's result of that code after calculating it; 0 without
    // (unCaBluePrintComponentParamShape.cpp).
    double GetSectionParamValue(std::string_view Name) override;
    // The calculated text of its dig-shape parameter of that code; empty without.
    std::string GetDigShapeParamText(std::string_view Name) override;
    void RecalcForRebuild() override;
    // The drawn shape of its first section rebuilt from the section, with
    // Flag its change announced; the hosted "构造柱" pillars on it too.
    void RegenerateShape(bool Flag) override;
    bool IsOnFirstTwoStoreys() override;
    bool GetCompCalculated() override { return GetIsCalculated(); }
    // Clearing it sends kind 46 down first.
    void SetCompCalculated(bool Value) override;
    void SetDeductCalculated(bool Value) override { SetCalculated(Value); }
    int GetFloorInstanceCount() override { return GetFloorComponentCount(); }
    bool GetFloorInstance(int Index, std::string& FloorNo, double& Top, double& Bottom) override;
    int FindFloorInstance(std::string_view FloorNo) override;
    // The steel of the instance, which a neighbour's change leaves to be
    // calculated again; nullptr out of range or without steel.
    TObject* GetFloorInstanceSteel(int Index) override;
    // The first instance whose floor number text shares a floor with FloorText
    // (ranges and lists allowed); nullptr when none.
    TCaComponent* FindFloorComponentOverlapping(std::string_view FloorText) override;

    // kvld::IFoundationPrjComponent (unCaBluePrintComponentFoundation.cpp),
    // with GetLineWidth and GetAddedDigitizerShape above.
    std::vector<TObject*> CollectSectionIntersectingComponents() override;
    TObject* FindOverlappingFloorComponent(std::string_view Floor) override;

    // ICaComponentDrawing (unCaBluePrintComponentDrawing.cpp).
    std::string GetDrawingName() override { return GetName(); }
    // The definition's colour; without a definition its "图形颜色".
    kvld::TColor GetDigitizerColor() override;
    bool GetDrawingVisible() override { return FVisible; }
    void SetDrawingVisible(bool Value) override { FVisible = Value; }
    std::int32_t GetDrawingDigitizerType() override { return GetDigitizerType(); }
    std::string GetDrawingCompSpec() override { return GetCompSpec(); }
    // The line width of the component of the shape hosting its drawn shape.
    double GetHostLineWidth() override;
    // "a" of its parameterized shape.
    double GetOpeningLength() override;
    // Its parameterized shape, which its plan shapes are drawn from.
    ICaShapeParamSection* GetParamSection() override;
    // The name, a line break, and for a component with a digital result that
    // result and its unit symbol.
    std::string GetDigitalDisplayText() override;
    std::string GetLowestFloorText() override { return GetLowestFloorNo(); }
    bool CalcDeductionWith(TObject* Shape, TObject* Other) override;
    // The icon drawn at its points (unCaBluePrintComponentPicture.cpp): its
    // own, else its template's, else a top-level template's definition's.
    const kvld::TBitmap32* GetPointPicture() override;
    // The primary label of its instance on Floor (unCaBluePrintComponentLabels.cpp);
    // false without a floor or label, and for the labels the point graphic
    // leaves to others (pillars, foundations). Listed when the project shows
    // the labels of its kind.
    bool GetPointLabel(TCaBaseFloor* Floor, std::string& Text, bool& Listed) override;
    // Its definition is that of the project's current component; false
    // without either.
    bool IsOfCurrentComponentSet() override;
    TObject* GetDrawingComponentSet() override { return GetComponentSetObj(); }
    bool GetSpansHaveOwnOutlines() override { return FISOS || IfChangeChildParamShape(); }
    // ICaPrjComponent: the primary label of its instance on Floor (its own
    // with no floor) with the label's font and flag as placement; a piece's
    // and a span's label: the primary label of the floor instance standing
    // for that polygon or span part.
    bool GetShapeLabel(TObject* Floor, std::string& Text, kvld::TTextFont& Font, int& Mode) override;
    std::string GetPieceLabel(TObject* Floor, std::string_view PolygonKey) override;
    // Of its instance on Floor; true without one.
    bool SpanCountMatches(TObject* Floor) override;
    bool GetSpanLabel(TObject* Floor, std::string_view SpanKey, std::string& Text, kvld::TTextFont& Font) override;

    // ICaSectionShapeComponent: its section shapes, which the rows of "图形信息"
    // of its floor instances measure.
    ICaSectionShapeList* GetSectionShapeListIntf() override;
    ICaSectionShapeList* FindSectionShapeListIntf() override;

    // ---- Span section shapes (unCaBluePrintComponentSpans.cpp) ----
    // One parameterized shape per span, made on first use.
    TCaSpanParameterizeShapeList* GetSpanShapeList() override;
    // The list without making it; nullptr.
    TCaSpanParameterizeShapeList* FindSpanShapeList() const override { return FSpanShapes.get(); }
    // Grows the list with copies of its own parameterized shape to Count
    // (nothing without one); with AllowShrink trims it from the end after
    // setting the current span index to -1; Count 0 empties it anyway.
    void SetSpanShapeCount(int Count, bool AllowShrink) override;
    // A girder ("梁", or "基础梁") whose span shapes or sub-components' shapes
    // hold other values than its own parameterized shape.
    bool IfChangeChildParamShape() override;

    // ---- Edits that undo gives back (unCaBluePrintComponentUndo.cpp) ----
    // Its parameterized shape, span section shapes and section-shape list live
    // outside the undo pages, and an edit (or the calculation after it) changes
    // them in place. Called inside a recording transaction before such an
    // edit, each is replaced by a copy that the edit then changes: the history
    // keeps the originals, which undo brings back with the component's page.
    // Outside a transaction, or for a component outside the pages, nothing.
    void CopySectionsForEdit();

    // ---- What the deduction calculators ask (unCaBluePrintComponentDeduction.cpp) ----
    // kvld::IDeductionPrjComponent, kvld::IMediatorSheetComponent: its kind
    // and floor instances, as above.
    // kvld::IHeightPrjComponent: the flags as ResetCalcFlags sets them; its
    // vertical deduction is up to date while its height flag is set.
    void SetAllCalculated() override { ResetCalcFlags(); }
    bool GetVerticalDeducted() override { return FHeightCalculated; }
    // kvld::IBreakPrjComponent
    std::string GetCompSpec() override { return std::as_const(*this).GetCompSpec(); }
    // The definition's beam kind ("类别"); "基础主梁" without a definition.
    std::string GetSetKind() override;
    // Its place in the owner's list; -1 without an owner.
    int GetOwnerIndex() override;
    int GetMaxSubCount() override { return GetMaxFloorChildCount(); }

    // ---- Break-up of a floor instance cut into pieces (unCaBluePrintComponentBreak.cpp) ----
    // With no piece changed against Reference, the pieces take over the
    // instance's data; otherwise every changed piece and every run of
    // unchanged ones becomes a new sheet component (appended to Created) with
    // a drawn shape along its stretch of the drawn line, carrying this
    // component's ID as its group; then this component leaves its list.
    void BreakUp(TObject* Component, TObject* Reference, std::vector<TObject*>& Created) override;
    void SyncSpanSections(TObject* Component, TObject* Reference) override;
    // The data of a project component (parameters, steel, rule lists) and a
    // copy of its parameterized shape.
    void AssignFrom(TCaComponent& Component);
    // The sub-component standing for the span of that index; nullptr.
    TCaBluePrintComponent* FindSpanComponent(std::int32_t Index) { return FindSubByPolygonID(Index); }
    // Every floor instance's sub-component of that span takes the span
    // component's parameters and section shape.
    void RefreshSpanSubs(std::int32_t Index);
    void SetSpanSectionChanged(bool Value) { FICSP = Value; }

    // kvld::IEndSupportCandidate (unCaBluePrintComponentEndSupports.cpp): a
    // neighbour holding the ends of a wall's or girder's bars, as its added
    // plan shape shows it; its floor number is its sheet's.
    std::string GetCandidateCategory() override { return GetCompCategory(); }
    std::string GetCandidateSubClass() override { return GetCompSubClass(); }
    std::string GetCandidateFloorNo() override;
    bool CandidateContains(const GPointF& P) override;
    bool GetCandidateMidLine(GLineSeg& Line, double& HalfWidth) override;
    // kvld::IGirderPrjComponent
    bool GetIfChangeChildParamShape() override { return IfChangeChildParamShape(); }
    bool GetSpansEdited() override { return FIURE; }
    // Every floor instance's deduction records are emptied.
    void ClearDeductScratchpads() override;
    // ICaShapeDeductionCalc: a drawn shape's calculation runs the deduction
    // calculators registered for it.
    int CalcShapeDeductions(TObject* Shape) override;

protected:
    bool DispatchMessage(TMessage& Message) override;

private:
    // The pending floor paths are resolved through the root, then forgotten.
    void ResolveFloorPaths();
    // The instance of the given floor number, else the first.
    TCaComponent* FloorComponentFor(std::string_view FloorNo);
    // The parameter of the own list; nullptr.
    TCaCompParam* OwnParam(std::string_view Code) const;
    // Frees the children, then makes one per source child (AssignAsSub).
    void RebuildChildrenFrom(TCaBluePrintComponent& Source);
    // The fields Assign and AssignAsSub share.
    void AssignCommon(TCaBluePrintComponent& Source);
    // Passes a change down to the floor instances: down with Kind, then up with kind 3.
    void PassToFloorComponents(TMessage& Message, int Kind);
    // After the break calculation has settled a girder's spans, the girder
    // labels of each floor instance follow them.
    void UpdateGirderLables();
    TCaBluePrintComponent* OwnerSheetComponent() const;
    // The owned lists, made on first use.
    TCaCompParamList* Params() const;
    TCaSectionShapeList* Sections() const;
    // Out of the definition's and template's instance lists, the children
    // too; with ClearPaths the two links are forgotten.
    void LeaveInstanceLists(bool ClearPaths);

    // Set with the definition or template (inside the edit's transaction).
    TCaComponentSet* FComponentSet = nullptr;
    TCaTemplateComponent* FTemplate = nullptr;
    // Found from the ID paths when not set, also while the component is only
    // read (painting asks its colour): caches outside the undo pages.
    kvld::TReadCache<TCaComponentSet> FFoundComponentSet;
    kvld::TReadCache<TCaTemplateComponent> FFoundTemplate;
    kvld::PageString FComponentSetIDPath;
    kvld::PageString FTemplateIDPath;
    kvld::PageVector<kvld::PageString> FPendingFloorPaths;
    kvld::PageVector<kvld::PageString> FBluePrintIDPaths;
    kvld::PageVector<kvld::PageString> FRelatedComps;
    kvld::PageString FThicknessFloor;
    // On the ordinary heap: see kvld::THeapChild.
    kvld::THeapChild<TCaCompParamList> FParams;
    kvld::THeapChild<TCaSectionShapeList> FSectionShapes;
    kvld::THeapChild<TCaResvLenQDRuleList> FQDRules;
    kvld::THeapChild<TCaResvLenRuleList> FDERules;
    TCaSteelShapeManager FSteelShapeManager;
    kvld::THeapChild<TCaSpanParameterizeShapeList> FSpanShapes;
    TObjectList FFloorComponents{false};
    std::bitset<kChangeKinds> FHandledChangeKinds;
    std::int32_t FPolygonID = 0;
    std::int32_t FGID = 0;
    std::uint8_t FSO = 3;
    bool FLocationModified = false;
    bool FVisible = true;
    bool FIsMultiPolygonMaster = false;
    bool FIsMultiPolygonSub = false;
    bool FBBB = false;
    bool FDeductCalculated = true;
    bool FHeightCalculated = true;
    bool FDeductRefreshed = true;
    bool FICD = false;
    bool FRecognized = false;
    bool FISPComp = false;
    bool FICSP = false;
    bool FIURE = false;
    bool FISOS = false;
    bool FSteelHooks = false;
    bool FSteelLayout = false;
    bool FSectionEdited = false;
};

namespace kvld {
// The component list of the project the item lies in; nullptr outside one.
TCaComponentList* ProjectComponentList(TCaBaseItem& Item);
std::vector<std::string> PageTexts(const PageVector<PageString>& List);
void FillPageTexts(PageVector<PageString>& List, const std::vector<std::string>& Texts);
// "#,##0.00" with a trailing ".00" cut off: 1234.5 gives "1,234.50", 1200 "1,200".
std::string FormatHintNumber(double Value);
// The unit symbol of a units text ("米" gives "m"); other texts unchanged.
std::string UnitSymbol(std::string_view Units);
} // namespace kvld
