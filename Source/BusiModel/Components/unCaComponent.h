#pragma once
// The project component: one component of the project, of any kind; its kind
// (discipline, category and sub-class) is data, taken from the template of the
// blueprint component that draws it and otherwise kept on the component. It
// owns its parameter list, is counted on one floor (sub-components on their
// parent's), and holds one polygon sub-component per further polygon of its
// drawing. The component lists create it for every component whose kind has
// no class of its own in the component factory.
#include "BusiModel/Components/unCaBasePrjComp.h"
#include "BusiModel/Components/unCaCompBZPosition.h"
#include "BusiModel/Components/unCaComponentIntf.h"
#include "BusiModel/Components/unCaComponentSteelIntf.h"
#include "BusiModel/Components/unCaGirderLableComponentIntf.h"
#include "BusiModel/Components/unCaQtyInvalidateIntf.h"
#include "BusiModel/Components/unCaInheritedParamSourceIntf.h"
#include "BusiModel/Components/unCaSectionShapeListIntf.h"
#include "BusiModel/Components/unCaSteelIntf.h"
#include "BusiModel/Foundation/kvldHeapChild.h"
#include "BusiModel/Foundation/unCaExprTransHandlerIntf.h"
#include "BusiModel/Foundation/unCaStorageOper.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "BusiModel/Rules/kvldBreakModelIntf.h"
#include "BusiModel/Rules/kvldDeductionModelIntf.h"
#include "BusiModel/Rules/kvldElevationModelIntf.h"
#include "BusiModel/Rules/kvldEndSupportModelIntf.h"
#include "BusiModel/Rules/kvldGirderModelIntf.h"
#include "BusiModel/Rules/kvldMediatorModelIntf.h"
#include "BusiModel/Rules/kvldRuleBuildModelIntf.h"
#include "BusiModel/Rules/kvldRuleCollectModelIntf.h"
#include "BusiModel/Rules/kvldRuleLineModelIntf.h"
#include "BusiModel/Rules/UnCaElevationCalc.h"
#include "Platform/Core/kvldPageMemory.h"

#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaBaseFloor;
class TCaCompSteelParamList;
class TCaCompHoopSteelParamList;
class ICaCalculate;
class TCaDeductItemScratchpad;
class TCaDigitizerShape;
class TCaMultiPolygon;
class TCaMultiPolygonList;
class TCaPrjCompSpan;
class TStrings;
struct TCaSimpleParam;
namespace kvld {
class TBitmap32;
struct TLabelFont;
}

class TCaComponent : public TCaBasePrjComp,
                     public ICaQtyInvalidate,
                     public ICaInheritedParamSource,
                     public ICaComponent,
                     public ICaComponentFloor,
                     public ICaStorageItem,
                     public ICaExprTransHandler,
                     public kvld::IRuleLineComponent,
                     public kvld::IRuleResultComponent,
                     public kvld::IRuleCollectComponent,
                     public kvld::IRuleBuildComponent,
                     public kvld::IMediatorComponent,
                     public kvld::IEndSupportComponent,
                     public ICaGirderLableComponent,
                     public ICaSectionShapeComponent,
                     public ICaComponentSectionShapes,
                     public kvld::IDeductionComponent,
                     public ICaComponentDeductionCalc,
                     public kvld::IGirderComponent,
                     public kvld::IElevationComponent,
                     public kvld::IWallRelaComponent,
                     public ICaSteel {
    KVLD_CLASS(TCaComponent, TCaBasePrjComp)

public:
    TCaComponent();
    ~TCaComponent() override;

    TCaCompParamList* GetParamList() override;
    ICaCompParamAccess* GetParamAccess() override { return FParamAccess; }

    // ---- What a project component answers of the base ----
    // The GUID of the template the component was made from: its pictures are
    // the ones stored under that name in the project's picture folder.
    std::string GetGUID() override { return GetTemplateGUID(); }
    // Empty: a project component has no parent ID of its own.
    std::string GetParentID() override { return {}; }
    void SetParentID(std::string_view) override {}
    // The base's, then IsChanged follows the parameters; the sub-components
    // take the same view.
    void ApplyParamViewItem(TObject* ViewItem, bool OverwriteChanged, bool OverwriteMaterials, bool Unused) override;
    // Its pictures, pointed at the component's image folder and named by its GUID.
    ICaComponentImage& GetComponentImage() override;
    // The icon (the large picture) of its image; without one its template's
    // icon; nullptr when neither has a file (unCaComponentPictures.cpp).
    const kvld::TBitmap32* GetIconImage();
    const kvld::TBitmap32* GetPictureImage();
    // "{" + Name + "}" + ID.
    std::string GetNamePart() const override;
    // Sets the name when it differs; the quantities are stale then.
    void ChangeName(std::string_view Value) override;
    void InvalidateQty(TObject* Param, TObject* Other) override;
    // ICaQtyInvalidate: InvalidateQtyLevel.
    void InvalidateQty(TObject* Sender, int Level) override { InvalidateQtyLevel(Sender, Level); }
    // A top component answers its typed position while it is marked as typed,
    // else the computed one ("-" when that is empty); a sub-component its
    // owner's.
    std::string GetLocation() override;
    // Sets the position and marks it as typed.
    void SetLocation(std::string_view Value) override;
    bool HasOwnLocation() override { return IsTopComponent(); }
    // The first owner up the chain that keeps a current component forgets it.
    void BeforeRemove(TObject* Sender) override;
    // The position computed from the drawing; empty while nothing computes it.
    // The position text of the first section's plan shape; empty without one.
    virtual std::string CalcLocationText();
    bool GetLocationModified() const { return FLocationModified; }
    void SetLocationModified(bool Value) { FLocationModified = Value; }
    // A top component, or one whose template is a top template.
    bool IsMainComponent() override;
    // One triple of the host kinds, whatever the host is drawn with.
    bool MatchesHostSubClass(TCaBaseComponent* Component) override;
    // The shape (handed to the pool when it cannot finish), the parameters,
    // the children, and for a component with children the parameters once
    // more after a change of kind 3: 0 or the first error code.
    int Calculate() override;

    // The text an inherited parameter takes: a construct pillar's "随墙厚"
    // whether it stands on its wall; for a top component what its definition
    // gives on its floor, for a sub-component the result of its top
    // component's parameter of that code; Default otherwise.
    std::string GetInheritedParamExpr(std::string_view Code, std::string_view Default) override;
    // "是" when the shape's "h" follows the host wall ("[宿主!墙体厚度]"), else "否".
    std::string IsConstructPillarOnWall();
    // A lintel's formwork length in metres as text (unCaComponentLintelFormwork.cpp):
    // the width of the last door or window on its host wall within its
    // polygon, or for a master the widths within all its polygon
    // sub-components added up; "0" without a host.
    std::string GetLintelFormworkLength();
    // An opening ("门窗洞口") of more than 0.3 of "洞口面积" that leaves room for
    // a lintel above it; never a round one.
    bool CanGenLintelComp();
    // The host wall's clear height less the opening's top exceeds the
    // project's lintel distance (all in metres) by more than 1e-6.
    bool CanGenLintelCompByDistance();
    // Passes a change from the component to its parameters and, the same
    // way, to every sub-component; the component is no longer calculated.
    void NotifyChangedDown(TMessage& Message);

    // ---- Kind ----
    // The template's when it gives a text, else the component's own.
    std::string GetCompSpec() const override;
    std::string GetCompCategory() const override;
    std::string GetCompSubClass() override;
    // The template (when there is one) and the component's own.
    void SetCompSpec(std::string_view Value) override;
    void SetCompCategory(std::string_view Value) override;
    void SetCompSubClass(std::string_view Value) override;
    std::string GetCategory() const { return GetCompCategory(); }
    std::string GetSubClass() { return GetCompSubClass(); }
    // The template and the definition of the blueprint component that draws
    // it (its top component's for a sub-component); nullptr without one.
    TCaBaseComponent* GetTempComp() override;
    TObject* GetComponentSetObj() override;
    // The kind and the section shape as Sheet gives them, Sheet being what
    // GetBluePrintComponentObj answers: a run of questions about one
    // component (a parameter asked of its shape and then of its kind) looks
    // the sheet component up once.
    virtual std::string CompCategoryOf(TObject* Sheet) const;
    virtual std::string CompSubClassOf(TObject* Sheet);
    virtual TCaBaseParameterizeShape* ParameterizeShapeOf(TObject* Sheet) const;
    // The same shape by the interface its parameters see it through.
    virtual ICaComponentParameterizeShape* ParameterizeShapeIntfOf(TObject* Sheet);
    // The blueprint component its path names (a sub-component its top
    // component's); nullptr when none.
    TObject* GetBluePrintComponentObj();
    // The blueprint component its own path names, a sub-component's too;
    // nullptr when none.
    TObject* GetOwnBluePrintComponentObj();
    std::string GetBluePrintComponentIDPath() const { return FBluePrintComponentIDPath.str(); }
    void SetBluePrintComponentIDPath(std::string_view Path)
    {
        KeepLinksForUndo();
        FBluePrintComponentIDPath = Path;
    }
    // The plan-shape graphic class of its digitizer type; empty for the others.
    std::string GetDigitizerShapeClassName();
    bool IsSameComponentSet(TObject* Other);
    // Where its definition comes from; ctProject without a definition.
    TCompSetSoure GetCompSetSoure() const override;
    // The definition's colour: 0 without a definition, which setting leaves
    // alone.
    std::int32_t GetDigitizerColor() override;
    void SetDigitizerColor(std::int32_t Value) override;
    // The definition's visibility; true without one, where setting does nothing.
    bool GetVisible();
    void SetVisible(bool Value);
    // Parameter "截面形式" is "矩形".
    bool IsRectSection() override;
    bool IsDoorWindow() const;
    bool IsPillarKind() const;
    bool IsBeamWallKind() const;
    bool IsPileCap() const;
    // Whether a quantity is summed over its polygons (a master, or a component
    // with polygon children); never "清单垫层模板" or "清单模板" under the 2008 bill.
    bool IsQtySummed(std::string_view QuantityName);

    // ---- Definition, section and project queries (unCaComponentDefinitionQueries.cpp) ----
    // Its definition is the current one of the definition list.
    bool IsCurrentComponentSet();
    // Parameter "模板支撑高度"; nullptr without it.
    TCaCompParam* FindFormworkSupportHeightParam();
    // The project's lintel setting "布过梁条件" in metres; 0 without a project.
    double GetDistanceFromSysParam();
    // The section's steel parameter "柱类型"; "边柱" without it.
    std::string GetPillarKindText();
    // The expression of "类别"; "基础主梁" without it.
    std::string GetFoundationBeamKindText();
    // IsChanged := a parameter of the section shape, else of the list, was
    // changed by hand.
    void RefreshIsChanged();
    // Appends a plain record (code, name, units, expression, type) of every
    // feature parameter ("特征参数"), in list order.
    void CollectParams(std::vector<TCaSimpleParam>& List);

    // ---- Floor ----
    // A sub-component answers its owner's path.
    std::string GetCompFloorIDPath() const override;
    // Sets the path on the component and every child; their quantities are stale.
    void SetCompFloorIDPath(std::string_view Path);
    // The floor the project resolves the path to now; nullptr when none.
    TCaBaseFloor* GetFloor() override;
    std::string GetFloorName() override;
    std::string GetFloorNameText() override { return GetFloorName(); }
    std::string GetFloorNo() override;
    // The floor's number of identical floors; 1 without a floor.
    std::int32_t GetFloorNum() override;
    // "地下" for a floor number with "B" or "0", "地上" for another; empty
    // without a floor.
    std::string GetCompFloorType();
    double GetFloorHeight();
    double GetFloorBotElevation();
    // The lowest and highest floor number of the texts ("基础层" is 0, "B2"
    // is -2); false, the outputs unchanged, when none is a floor number.
    static bool GetFloorRange(const std::vector<std::string>& FloorTexts, double& Lowest, double& Highest);

    // ---- Elevations ----
    // "顶标高" and "底标高" in mm (0 without them); Stale when a kept value was
    // out of date; true when the top lies above the bottom.
    bool GetTopBottomElevation(double& Top, double& Bottom, bool& Stale) override;
    // A sub-component asks its top component; a top component searches the
    // first building floor's sheets for the foundation (beam) its plan shape
    // rests on (unCaComponentElevation.cpp): its "顶标高", false while that is
    // not calculated or without a plan shape, the floor's bottom elevation
    // when none is found.
    bool GetFoundationTopElevation(double& Value) override;
    bool GetFoundationBeamTopElevation(double& Value) override;
    // ---- The end points of its bars (unCaComponentEndSupports.cpp) ----
    // Its own start and end points of a wall's horizontal bars and of a
    // girder's bars, made on first use; nullptr while the steel has not
    // registered their classes.
    TObject* GetWallStartPointInfo() { return EndPointInfo(false, true); }
    TObject* GetWallEndPointInfo() { return EndPointInfo(false, false); }
    TObject* GetGirderStartPointInfo() { return EndPointInfo(true, true); }
    TObject* GetGirderEndPointInfo() { return EndPointInfo(true, false); }
    // Fill the points from the ends of the drawn shape and the components
    // supporting them there; 1 when the shape has fewer than two fill-up
    // points (the points keep what they had), else 0.
    int CalcWallSteelEndPoints();
    int CalcGirderSteelEndPoints();
    // kvld::IEndSupportComponent.
    TArrayGPointF GetEndFillUpPoints() override;
    kvld::IEndSupportSteelPoint* GetEndSteelPoint(bool Girder, bool Start) override;
    std::string GetEndSubClass() override { return GetCompSubClass(); }
    std::string GetEndParamExpr(std::string_view Code) override;
    std::vector<TObject*> GetEndCandidates() override;
    std::string GetEndFloorNo() override { return GetFloorNo(); }

    // kvld::IElevationComponent (unCaComponentElevation.cpp).
    TObject* GetOwnDigitizerShape() override;
    double GetFloorBottomElevation() override { return GetFloorBotElevation(); }
    bool IsParamCalculated(std::string_view Name) override;
    // Parameter "垫层厚度"; 0 without it.
    double GetCushionThickness();
    // The whole metres of formwork support above the over-height start,
    // rounded up; 1 when the support does not exceed it or a parameter is missing.
    int GetOverHeightFormworkCount();

    // The top of a door or window above its floor, in metres: the shape's "a"
    // (else "洞口高度") plus "离地高度", both in mm.
    double GetWinDoorHeight();
    // The width of a door or window in metres: the shape's "宽" ("门宽" of a
    // "连窗门"); without a shape only a "飘窗"'s "洞口宽度".
    double GetWinDoorWidth();

    // ---- Polygon sub-components ----
    bool GetIsMultiPolygonMaster() const override { return FIsMultiPolygonMaster; }
    void SetIsMultiPolygonMaster(bool Value) override { FIsMultiPolygonMaster = Value; }
    bool GetIsMultiPolygonSub() const { return FIsMultiPolygonSub; }
    void SetIsMultiPolygonSub(bool Value) override { FIsMultiPolygonSub = Value; }
    std::int32_t GetPolygonID() const { return FPolygonID; }
    void SetPolygonID(std::int32_t Value) override { FPolygonID = Value; }
    // 0 unless a master; else its polygon sub-components.
    int GetMultiPolygonSubCount() const;
    // Refills, adds or deletes polygon sub-components so that Count polygons
    // stand for the component; 1 deletes them all. Always true.
    bool SetMultiPolygonSubCount(int Count) override;
    // The first sub-component of that polygon; nullptr when none.
    TCaComponent* FindPolygonChild(std::int32_t PolygonID) const;
    // The first sub-component whose ID text equals ID (any case); nullptr.
    TObject* FindChildByID(std::string_view ID) override;

    // ---- Copying and comparing ----
    // All own fields, the parameters and new copies of the sub-components.
    void Assign(TObject* Source) override;
    // The fields a copy between projects takes, with new sub-components.
    void AssignForCopy(TObject* Source);
    // As Assign, without the shape and the sub-components (all removed).
    void AssignWithoutChildren(TObject* Source);
    // As AssignWithoutChildren; the parameters only when they differ.
    void AssignAsPolygonSub(TObject* Source);
    // From a template component: code, notes, parameters, limbs, direction and
    // template GUID; the sub-components but the polygon ones are replaced by
    // new ones filled from the template's.
    void AssignFromTemplate(TCaBaseComponent* Template);
    // From a system component of the library: the item data, its ID as the
    // source ID, name, code, notes, direction, parameters and limbs; its
    // sub-components replace the own ones (each added with the hooks, then
    // filled the same way); last its pictures. Another object does nothing.
    virtual void AssignFromSysComponent(TCaBaseComponent* SysComponent);
    // The definition data without position links: code, flags, the
    // parameters merged in; new sub-components for the source's that are no
    // polygon sub-components.
    void AssignDefinitionData(TObject* Source);
    // A copy that keeps the component's name in "构件名称" and its own
    // sub-components, each filled from the source's at its position.
    void AssignKeepName(TObject* Source);
    bool Equals(TObject* Other) override;
    // The same note, bond and tie-in texts and parameter lists the same but
    // for the name and the section size.
    bool SameDefinition(TObject* Other);
    // The same three fields; the parameter lists by the comparison of merging.
    bool SameDefinitionParams(TObject* Other);

    // ---- Sub-components and the owners that hear of them ----
    // A project component only (-1 otherwise); while the project is idle the
    // new child is announced towards the owners (change kind 20).
    int AddChild(TObject* Child) override;
    // As AddChild, announcing nothing.
    int AddChildSilently(TObject* Child);
    // An index outside 0..Count appends; the new child is always announced.
    void InsertChild(int Index, TObject* Child) override;
    // The base's, then (in a project not loading) the quantities are stale.
    void AfterInsert(TObject* Sender, int Index) override;
    // The position in the owner's child list; -1 without one.
    int GetIndexInOwner() const;
    // The first sub-component whose ID text equals ID exactly; nullptr for an
    // empty ID or none.
    TCaComponent* FindChildComponentByID(std::string_view ID) const;
    // The component itself when its ID matches, else as FindChildComponentByID.
    TCaComponent* FindComponentByID(std::string_view ID);
    // The nearest component list up the owner chain; nullptr when none.
    TCaBaseItem* GetOwnerCompList() const;
    // The component is its list's current component.
    bool IsCurrentInList() const;
    // A wall's related components leave their lists with it; a ring beam tied
    // to one wall leaves that wall's related list.
    void RemoveRelatedComps();
    // A top component drawn by a blueprint component answers that one's name.
    std::string GetName() const override;
    // The sub-components whose name differs and the blueprint component take it too.
    void SetName(std::string_view Value) override;
    // Binds to a blueprint component by its ID path; nil (or another object) unbinds.
    void SetBluePrintComponent(TObject* BluePrint);
    // Unbinds the component when it is bound to Path, and the first
    // sub-component bound to it.
    void DetachBluePrintComponent(std::string_view Path);
    // The shape the component works with, or the one it holds, announces a
    // change of kind 1; another shape is ignored.
    void ShapeChanged(TObject* Shape, std::uint8_t Direction);
    // The section shape the component works with: a top component its
    // drawing-sheet component's, a sub-component the span shape at its
    // position (GetSpanShapeFor of its top component). A component that is on
    // no drawing (an edited copy, one not placed yet) works with its own.
    TCaBaseParameterizeShape* GetParameterizeShape() const override;
    // The span shape of the drawing-sheet component at Child's position among
    // the children; nullptr when Child is a top component, this one is not,
    // Child is not a child of it, or the list or the entry is missing. Sheet
    // is its own drawing-sheet component (GetBluePrintComponentObj).
    TCaBaseParameterizeShape* GetSpanShapeFor(TCaComponent& Child, TObject* Sheet);
    // The section shape it works with, by the name its interfaces give it.
    TCaBaseParameterizeShape* GetParameterizeShapeObj() const { return GetParameterizeShape(); }
    // The steel parameters of the section it works with; nullptr without a
    // section or for one that keeps none.
    TCaCompSteelParamList* GetShapeSteelParamList() const;
    // The steel and the hoop steel parameters of that section, as the steel
    // rules ask for them; nullptr as above.
    TCaCompSteelParamList* GetSteelParamList() const { return GetShapeSteelParamList(); }
    TCaCompHoopSteelParamList* GetHoopSteelParamList() const;

    // ---- Parameter, arc, pile and host changes (unCaComponentChanges.cpp) and
    // ---- floor copies (unCaComponentFloorCopy.cpp) ----
    // As Assign, and the summary entry the copied path names takes the
    // component; the sub-components are matched by position: refilled when
    // the counts agree, the missing ones appended, the surplus ones deleted.
    void AssignFromFloorCopy(TObject* Source);
    // A parameter of the list changed: "板厚1"/"板厚2" reach the section shape;
    // a deduction calculation parameter makes a calculated blueprint component
    // uncalculated and lets it hear the change.
    void HandleParamChanged(TMessage& Message) override;
    // An arc beam or arc wall lets the parameters that depend on its arc flag
    // ("圆弧形梁", "圆弧形墙") recalculate (change kind 45).
    void PropagateArcChange();
    // A pile cap changed: a calculated note component whose parameters refer
    // to "承台桩总数" lets its parameters recompute (change kind 21).
    void NotifyPileCapUsers(TObject* Changed);
    // The per-floor component of the host its blueprint component is drawn on
    // (for a sub-sheet component, the first of its top's host); nullptr.
    TCaBaseComponent* GetHostComponent() override;
    // The definition's flag, as its blueprint component answers it.
    bool GetIsNoteComp() override;
    // The name, then by digitizer type the size rows of a point or the laying
    // and height of a line.
    std::string GetShapeHintText();

    // ---- Copying between projects ----
    // The definition (else the template), then the template, then the
    // sub-components drawn from top templates; a sub-component names only its
    // top template, at the start of the walk.
    TObject* GetNextRelative(TObject* After) override;
    // The copy already made for the target, else a new component the owner's
    // container accepts, filled from this one and registered; nullptr when
    // Item asks to skip or the container refuses.
    TObject* CreateCopyFor(TObject* TargetProject, TObject* Context, TObject* Item) override;
    // A blueprint component takes the component as one of its per-floor components.
    void LinkRelative(TObject* Copy) override;
    // The pair, then every sub-component with the copy's at its position.
    void RegisterCopyIn(TObject* Project, TObject* Copy) override;

    // ---- Blueprint and summary links ----
    // The blueprint component of the component, or of its top component.
    TObject* GetParentBluePrintCompObj() { return GetBluePrintComponentObj(); }
    // While an edit is recorded: the blueprint component forgets the
    // component and the path is cleared (with Recursive, for every
    // sub-component too).
    void UnlinkFromBluePrint(bool Recursive);
    // Every component in the three neighbour lists forgets its own
    // neighbours (with Recursive, those of the sub-components first); a
    // failure on the way stops nothing.
    void ClearRelatedLists(bool Recursive);
    void DetachForCopy(bool Recursive)
    {
        UnlinkFromBluePrint(Recursive);
        ClearRelatedLists(Recursive);
    }
    // A top component registers with its blueprint component again; the
    // quantities are stale.
    void RelinkToBluePrint();
    // The summary entry drops the component and the path is cleared (with
    // Recursive, for every sub-component too); then its steel's bars are made
    // again.
    void DropFromSummary(bool Recursive);
    // The summary entry CompSummaryIDPath names now, found through the
    // project; nullptr for an empty path or none.
    TObject* FindCompSummaryObj();
    TObject* GetCompSummaryObj() override;
    // The first sort key of its category and sub-class.
    virtual int GetSortPriority() const;

    // ---- Flags and simple fields ----
    bool GetIsChanged() const { return FIsChanged; }
    // Clearing it clears the changed marks of the shape's and the list's parameters.
    void SetIsChanged(bool Value);
    // Ask for its construct pillars and its lintels to be generated again.
    bool GetRegenConstructPillars() const { return FRegenConstructPillars; }
    void SetRegenConstructPillars(bool Value) { FRegenConstructPillars = Value; }
    bool GetRegenLintels() const { return FRegenLintels; }
    void SetRegenLintels(bool Value) { FRegenLintels = Value; }
    bool GetIfSizeChange() const { return FIfSizeChange; }
    void SetIfSizeChange(bool Value) { FIfSizeChange = Value; }
    bool GetIfSpanBPComp() const { return FIfSpanBPComp; }
    void SetIfSpanBPComp(bool Value) { FIfSpanBPComp = Value; }
    bool GetIsBreakByBoard() const { return FIsBreakByBoard; }
    std::int32_t GetGroupID() const { return FGroupID; }
    void SetGroupID(std::int32_t Value) { FGroupID = Value; }
    bool GetIsPrjBondVal() const { return FIsPrjBondVal; }
    void SetIsPrjBondVal(bool Value) { FIsPrjBondVal = Value; }
    std::string GetTieInType() const { return FTieInType.str(); }
    void SetTieInType(std::string_view Value) { FTieInType = Value; }
    // Only reading the component's element changes it.
    std::string GetAxisDir() const { return FAxisDir.str(); }
    void SetAxisDir(std::string_view) {}
    std::string GetNoteText() const { return FNoteText.str(); }
    void SetNoteText(std::string_view Value) { FNoteText = Value; }
    // The floor number text of the component a floor-synchronising copy was
    // made from; empty on every other component (not saved).
    std::string GetOriginFloorNo() const { return FOriginFloorNo.str(); }
    void SetOriginFloorNo(std::string_view Value) { FOriginFloorNo = Value; }
    std::string GetFloorsText() const { return FFloorsText.str(); }
    void SetFloorsText(std::string_view Value) { FFloorsText = Value; }
    bool GetIsMainEquipment() const { return FIsMainEquipment; }
    void SetIsMainEquipment(bool Value) { FIsMainEquipment = Value; }
    // Whether the drawing shows the component's line hint; never stored.
    bool GetShowLineHint() const { return FShowLineHint; }
    // What its project answers (unCaComponentDefinitionQueries.cpp): the
    // survey's seismic grade and whether point-count hints are shown; empty
    // and false without a project at its root.
    std::string GetProjectSeismicGrade();
    bool GetShowPxHint();
    void SetShowLineHint(bool Value) { FShowLineHint = Value; }
    std::string GetCompSummaryIDPath() const { return FCompSummaryIDPath.str(); }
    void SetCompSummaryIDPath(std::string_view Value) override { FCompSummaryIDPath = Value; }
    bool GetDigCalc() const { return FDigCalc; }
    // A new value goes to the pending flag too.
    void SetDigCalc(bool Value);
    bool GetDigCalcPending() const { return FDigCalcPending; }
    bool GetMainDigCalc() const { return FMainDigCalc; }
    void RequestDigCalc();
    // The change kinds received since the last calculation (0 to 55).
    bool HasChangedKind(int Kind) const { return Kind >= 0 && Kind < kChangeKinds && FChangedKinds.test(Kind); }
    void ClearChangedKind(int Kind);
    const kvld::PageVector<kvld::PageString>& GetPIDList() const { return FPIDList; }
    void SetPIDList(std::string_view Text);

    bool GetStoredVisible() const { return FStoredVisible; }
    void SetStoredVisible(bool Value) { FStoredVisible = Value; }
    std::string GetUpFloorCompIDPath() const { return FUpFloorCompIDPath.str(); }
    void SetUpFloorCompIDPath(std::string_view Value) { FUpFloorCompIDPath = Value; }
    std::string GetDownFloorCompIDPath() const { return FDownFloorCompIDPath.str(); }
    void SetDownFloorCompIDPath(std::string_view Value) { FDownFloorCompIDPath = Value; }
    // The ID paths of its related components.
    std::vector<std::string> GetRelatedCompList() const;
    void SetRelatedCompList(const std::vector<std::string>& Paths);
    // The sheet paths of its blueprint component (its top component's for a
    // sub-component); none without one.
    std::vector<std::string> GetBluePrintIDPathList() const override;
    // The blueprint component's section shape list as an object; nullptr
    // without a blueprint component.
    TObject* GetSectionShapeList();
    // The door and window, construct-pillar and plain-concrete components
    // found for it: no search of the model fills these lists, so they answer
    // empty, as a new component's do.
    std::vector<TCaComponent*> GetDoorWinCompList() const { return {}; }
    std::vector<TCaComponent*> GetConstructPillarCompList() const { return {}; }
    std::vector<TCaComponent*> GetPlainConcreteStructureCompList() const { return {}; }
    std::vector<std::string> GetPIDTexts() const;

    // ---- The component's element ----
    // "COMP" unless the writer names it ("SUBCOMP" for a sub-component).
    std::string GetElementName() override { return ElementNameOr("COMP"); }
    // The attributes, the parameters and the sub-components; the end tag also
    // after a failed child.
    int SaveToStream(kvld::TStream* Stream) override;
    // The own element ("COMP" or the empty name) reads the attributes (a
    // missing required one raises); "CPLIST", "PS" and "SUBCOMP" hand the rest
    // of their element to the object made or cleared for them.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    // Ends on "COMP", "SUBCOMP", "GCOMP" and "CombinComp".
    int EndElement(std::string_view Name, int& Action) override;

    // ---- Variables and object paths (unCaComponentVariables.cpp) ----
    // The built-in variables ("层高", "柱高", "板厚" ...) first, then the
    // parameters; the component's own name part skips the built-in ones.
    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override;
    // The four wall-thickness and construct-pillar rule texts, then the parameters.
    bool GetVariableText(std::string_view Name, std::string& Text) override;
    // "xm"/"项目", "构件列表\...", "gj"/"构件", "jc", "基础构件", "sz"/"宿主",
    // then the project component base's paths.
    ICaScript* ResolveObjectPath(std::string_view Path) override;
    // The value a translated formula shows for a built-in variable; other
    // names as the parameter list translates them.
    void GetBuiltInVarText(std::string_view Name, std::uint8_t Mode, std::string& Text, std::string& ValueText,
                           bool Flag, std::string_view Units, bool Flag2);
    // The result text and value of parameter Code; empty and 0 without it.
    std::string GetParamText(std::string_view Code) override;
    double GetParamValue(std::string_view Code) override;
    TCaCompParam* FindParam(std::string_view Code);
    // The same on the steel parameters of its parameterized shape: the result
    // text, the value, a new expression; empty, 0 and false without them.
    std::string GetSteelParamText(std::string_view Code);
    double GetSteelParamValue(std::string_view Code);
    bool SetSteelParamText(std::string_view Code, std::string_view Expr);
    // Of its parameterized shape (0 without one): the width "宽"; the first
    // size a, for a custom shape the mean of its width and height; for exactly
    // a rectangle the larger of a and b, else the larger side of the outline's
    // bounds; of a hole ("洞") the width by its shape (a window's b, a round
    // hole's a, a custom shape's width); its size a as it stands.
    double GetSectionWidth();
    double GetShapeA();
    double GetSectionSize();
    double GetSectionMaxExtent();
    double GetHoleWidth();
    // The thickness its kind gives it ("基础厚度"); false when the kind gives none.
    bool GetFoundationThickness(double& Value);
    // Writes Value into parameter Code (false without it); with Deep into
    // every child's too, the last child first.
    bool SetParamValueDeep(std::string_view Code, bool Deep, double Value);
    int CalculateParamsOnly() { return CalculateParams(); }
    // The sub-components' parameters are evaluated again first, then its own:
    // the code of its own list (0 for success).
    int RecalcParams();
    // The polygon component of a number written from 1 ("2": PolygonID 1);
    // nullptr for a text that is no integer or none.
    TCaComponent* GetPolygonComponent(std::string_view Number);
    std::string GetPolygonComponentID(std::string_view Number);
    double GetPolygonMinEndHeight(std::string_view Number) override;
    double GetPolygonShapeB(std::string_view Number);
    double GetPolygonShapeH(std::string_view Number);
    double GetFoundationBeamHeight();
    double GetShapeLength();
    double GetShapeWidth();
    double GetPileCapHeight();
    // "板厚": "板厚", else the mean of "板厚1" and "板厚2" when both are non-zero,
    // else the larger; false when none of them exists.
    bool GetSlabThickness(double& Value);
    // The zone at a pillar's foot where its bars may not be joined: the
    // larger of Hn / 3 (Hn / 6 off the embedded floor), the section's larger
    // side and 500, rounded up; the Non variants always divide by 6.
    double GetBottomNonJoinZone();
    std::string GetBottomNonJoinZoneText();
    double GetNonJoinZone();
    std::string GetNonJoinZoneText();
    // The cached heights the neighbour search keeps; 0 until it runs.
    double GetTopBeamHeight() const { return FTopBeamHeight; }
    void SetTopBeamHeight(double Value) { FTopBeamHeight = Value; }
    double GetPillarClearHeight() const { return FPillarClearHeight; }
    void SetPillarClearHeight(double Value) { FPillarClearHeight = Value; }
    // The drawn shape's section points at its insertion point and the centre
    // of their box, as CalcOutline left them (unCaComponentOutlines.cpp);
    // nothing changes without a drawn shape.
    void CalcOutline();
    TArrayGPointF GetOutPointListWithoutExtArea() const { return {FOutPoints.begin(), FOutPoints.end()}; }
    double GetCenterX() const { return FCenterX; }
    double GetCenterY() const { return FCenterY; }

    // ---- Quantities (unCaComponentQty.cpp) ----
    double GetQtyValue(std::string_view QuantityName) override;
    void GetQtyText(std::string_view QuantityName, std::int32_t& Precision, std::string& Text) override;
    using TCaBaseComponent::GetTotalQtyText;
    std::string GetTotalQtyText(std::string_view QuantityName);
    std::string GetQtyExprText(std::string_view QuantityName) override;
    std::string GetQtyExprWithAdjust(std::string_view QuantityName) override;
    std::string GetQtyCalcTextWithAdjust(std::string_view QuantityName);
    double GetQtyRawValue(std::string_view QuantityName);
    double GetQtyOriginalValue(std::string_view QuantityName);
    double GetAdjustQty(std::string_view QuantityName) override;
    double GetDeductQty(std::string_view QuantityName) override;
    // All quantities joined as Name:value Units with "/"; "0" without any.
    std::string GetQty();
    void SetQty(std::string_view Value);
    std::string GetDisPlayQty();
    std::string GetTotalQty() override;
    std::string GetDisPlayTotalQty() override;
    double GetTotalQtyNum();
    std::string GetQtyCalcExpr();
    // Level 0 tells the owner (a component or the component list) and the
    // children, level 1 the children only; a child that is no project
    // component is dropped on the way. A polygon sub-component tells its
    // master instead.
    void InvalidateQtyLevel(TObject* Sender, int Level);
    // A stale component re-files itself once, then its children follow.
    void UpdateQty() override;
    bool RefileInSummary(bool Recursive);
    // "(" strength grade " , " size or thickness ")"; empty without either.
    std::string GetSpecText() override;
    std::string GetSummaryFeatureText() override;
    std::string GetStrengthGradeCode();
    std::string GetDispName() { return GetLocation() + GetSpecText(); }
    // A brick wall shows the other parameters of "砖基础信息" only while
    // "是否延伸墙底" is "是" (run on every rename).
    void ApplyBrickFoundationRule();
    TCaDERuleResultList* GetCaDERuleResult() override;
    TCaQDRuleResultList* GetCaQDRuleResult() override;
    TCaResvLenRuleList* GetCaCompDERule() override;
    TCaResvLenQDRuleList* GetCaCompQDRule() override;
    double GetQDRuleDeductSum(std::string_view QuantityName);
    double GetDERuleDeductSum(std::string_view QuantityName);
    // The generated lines of both rule result lists go, for this component
    // and its sub-components; the user's own lines and the selection stay.
    void ResetRuleResults();
    // The quota rule lines of the key that the user did not add.
    void RemoveDERuleResultsOf(std::string_view Key);
    // The component's own bill and quota calculation rules become copies of
    // List; nothing for nil.
    void AssignCompQDRule(TCaResvLenQDRuleList* List);
    void AssignCompDERule(TCaResvLenRuleList* List);
    // The result list takes the rule item (a bill or quota rule line) as its
    // own: its index, -1 (not taken) for anything else.
    int AddQDRuleResult(TObject* RuleItem);
    int AddDERuleResult(TObject* RuleItem);
    // The bill rule lines the component of that ID path produced.
    void RemoveQDRuleResult(std::string_view Key);

    // ---- Neighbours and geometry queries (unCaComponentNeighbours.cpp, unCaComponentGeometry.cpp) ----
    // One wall relation segment: its ends and three values the steel analysis reads.
    struct TWallRelaCompInfo {
        double FStartX = 0;
        double FStartY = 0;
        double FEndX = 0;
        double FEndY = 0;
        std::int32_t FValues[3] = {0, 0, 0};
    };
    // The components below, above and at the top of this one, resolved through
    // the project each time (an entry freed since no longer shows); appended
    // as found, neither owned nor de-duplicated.
    std::vector<TCaComponent*> GetBelowCompList();
    std::vector<TCaComponent*> GetAboveCompList();
    std::vector<TCaComponent*> GetTopInterSectCompList();
    void AddBelowComp(TCaComponent* Component);
    void AddAboveComp(TCaComponent* Component);
    void AddTopInterSectComp(TCaComponent* Component);
    void ClearRelationLists();
    TCaComponent* GetFirstAboveComp();
    // The first below of exactly that category; nullptr when none.
    TCaComponent* FindBelowCompByCategory(std::string_view Category);
    // The first below of category "梁", "板" or "基础工程".
    TCaComponent* GetBeamOrSlabBelow();
    // The first top entry that is a beam but a ring beam, or a slab.
    TCaComponent* GetTopBeam();
    // The largest height in mm of the beams ("梁") below; 0 when none is positive.
    double GetMaxBelowBeamHeight();
    bool GetTopBeamHeight(double& Value)
    {
        Value = FTopBeamHeight;
        return true;
    }
    bool GenWallInfoList(const std::vector<TWallRelaCompInfo>& Records);
    const kvld::PageVector<TWallRelaCompInfo>& GetWallRelaCompInfoList() const { return FWallRelaCompInfoList; }
    // Value 0, 1 or 2 of the entry at Index; 0 outside the list or for another kind.
    std::int32_t GetWallRelaInfoValue(int Index, int Kind) const;
    // One relation info per wall relation record, in order, each naming the
    // components of the record (above, below, on top) by ID path; always true.
    bool GenWallInfoList(const std::vector<TWallRelaRecord>& Records) override;
    // kvld::IWallRelaComponent (with GenWallInfoList): the centre segments of
    // its drawn shape's polygons on its floor, the polygons from the last; the
    // first and last vertex of its drawn shape (false without one).
    std::vector<GLineSeg> GetCentreSegments() override;
    bool GetDrawnFirstLast(GPointF& First, GPointF& Last) override;
    // The component the relation info at Index names: Kind 0 the one above
    // (the upper wall), 1 the one below, 2 the slab or beam on top; nullptr
    // beyond the infos, for another kind, when none was named or it is gone.
    TCaComponent* GetWallRelatedComponent(int Index, int Kind);
    // Appends the cast-in-place slabs ("现浇板") of the component's floor that
    // belong to the drawn components its section shapes meet.
    void GetTouchingSlabs(std::vector<TCaComponent*>& List);
    // The expression of "跨数量"; the floor is not used.
    std::string GetCompSpanInfoByParam(std::string_view Floor, std::string& Text);

    // ---- Plan texts by its kind (unCaComponentPlanTexts.cpp) ----
    // The floors and the ID are not used. Without the kind rules installed
    // the answers are 0 and the texts stay as they were.
    // Its plan label: 0 when its kind has none.
    int GetCompLabel(TObject* Floor, std::string& Text, kvld::TLabelFont* Font, int& Flag);
    // The length text of one segment: 0 when its kind has none.
    int GetSegmentLengthText(TObject* Floor, std::string& Text, int SegmentIndex, kvld::TLabelFont* Font, int& Flag);
    // Its own label into Text and Flag; LineWidth is left as it is. The
    // component itself.
    TCaComponent* GetFloorCompLabel(TObject* Floor, std::string_view ID, kvld::TLabelFont* Font, double& LineWidth,
                                    int& Flag, std::string& Text);
    // The span count text of a beam ("0A", "2A" ...) into Text, and answered.
    std::string GetCompSpanInfo(std::string_view Floor, std::string& Text);

    // ---- Filling the neighbour lists from the drawings (unCaComponentRelations.cpp) ----
    // The first section's plan shape added to a drawing; nullptr without.
    TCaDigitizerShape* GetDrawnShape();
    // The plan shapes of every section (added or not); false without a
    // blueprint component or shapes.
    bool GetDrawnShapes(std::vector<TCaDigitizerShape*>& List);
    TCaDigitizerShape* GetFirstDigitizerShape();
    // Some section's plan shape is selected.
    bool IsSectionSelected();
    // The blueprint component (the top component's for a sub-component) is
    // hosted; false without one.
    bool IsBluePrintParasitic();
    // The current polygon of the current floor of the first section's plan
    // shape is named after the blueprint component (ignoring case); never
    // for a multi-polygon master.
    bool IsCurrentPolygonOwner();
    // The sheet names of the blueprint component; empty without one.
    std::string GetBluePrintNameStr() override;
    // The inter floor next above (below) floor FloorNo as text, FloorNo itself
    // at the end or without a project; whether no inter floor lies below (above).
    std::string GetUpperFloorNoText(int FloorNo);
    // The project's inter-floor list (a TCaInterFloorList); nullptr without a
    // project.
    TObject* GetInterFloorList();
    std::string GetLowerFloorNoText(int FloorNo);
    bool IsLowestInterFloor(int FloorNo);
    bool IsHighestInterFloor(int FloorNo);
    // Pillars ("柱", "端柱", "暗柱") and concrete walls ("砼墙") clear their three
    // lists and refill them for the floors of their floor text; a wall then
    // rebuilds its relation infos from them, stretch by stretch.
    void RefreshRelations();
    // A pillar: category "柱", or an end or hidden pillar ("端柱", "暗柱") of the walls.
    bool IsPillarLike();
    void RefreshPillarRelations();
    void RefreshWallRelations();
    // Append to the three lists the components of the floors next to
    // LowestFloor and HighestFloor that overlap the drawn component BluePrint.
    void FillPillarRelatedLists(double HighestFloor, TObject* BluePrint, double LowestFloor);
    void FillWallRelatedLists(double HighestFloor, TObject* BluePrint, double LowestFloor);
    // The first below that carries the component: a pillar, end or hidden
    // pillar, beam, slab, concrete wall or foundation; nullptr when none.
    TCaComponent* GetSupportBelow();
    // The candidates of the foundation under the component: the below ones of
    // that category whose elevations meet its own, of the best geometry kind
    // of their drawn shapes (point-like, then line-area, then the rest).
    bool CollectBelowFoundations(std::string_view Category, std::vector<TCaComponent*>& List);
    // Of those, the thickest by the kind rules (the first of equal ones); a
    // construction pillar keeps it only when its bottom lies below its top.
    TCaComponent* FindFoundationBelow();
    // Raises Value to the largest "板厚度" of the cast-in-place slabs over the
    // drawn component on its floor; always true.
    bool GetMaxSlabThickness(double& Value);
    // The largest height (mm) of the crossing beams at the pillar's top, then
    // the pillar's "柱高" less the larger of that and the slab thickness.
    double CalcTopBeamHeight();
    double CalcPillarClearHeight();
    // Keeps both heights; true when the clear height changed, which makes
    // the pillar and what read "柱净高" stale.
    bool UpdatePillarHeights();
    // Components of the drawings that meet the section shapes on the
    // component's floor (by floor name), appended: the first of each host, or
    // those crossing of the kinds each name says.
    void CollectSectionComponentsOnFloor(std::vector<TCaComponent*>& List);
    void CollectFoundationsOnFloor(std::vector<TCaComponent*>& List);
    void CollectBeamsOnFloor(std::vector<TCaComponent*>& List);
    void CollectSlabsAndBeamsOnFloor(std::vector<TCaComponent*>& List);
    void CollectSlabsOnFloor(std::vector<TCaComponent*>& List);
    // Each component once.
    void CollectRaftsOnFloor(std::vector<TCaComponent*>& List);
    void CollectRaftsAndFoundationBeamsOnFloor(std::vector<TCaComponent*>& List);
    // The first concrete wall of each crossing drawn component.
    void CollectFirstConcreteWalls(std::vector<TCaComponent*>& List);
    // Of each crossing drawn component, its first per-floor component of that
    // category and sub-class.
    void CollectFirstOfKindOnFloor(std::vector<TCaComponent*>& List, std::string_view Category,
                                   std::string_view SubClass);
    // Beams ("梁") other than ring beams.
    void CollectCrossingBeams(std::vector<TCaComponent*>& List);
    // The largest section value "a" of the crossing ring beams; 0 when none.
    double GetMaxRingBeamWidth();

    // ---- Plan geometry of the drawn shapes (unCaComponentOutlines.cpp) ----
    // The drawn shape's polygons of the component's floor; nullptr without.
    TCaMultiPolygonList* GetFloorPolygons();
    // A top component's first-section polygons of its floor (of no floor);
    // nullptr for a sub-component, which takes the polygon at its own index
    // in its top component's list.
    TCaMultiPolygonList* GetCompSectionPolygons();
    TCaMultiPolygonList* GetCompSectionPolygonsAnyFloor();
    TCaMultiPolygon* GetCompSectionPolygon(bool AnyFloor);
    // The outline of the polygon numbered PolygonID among the first section's
    // polygons of the component's floor (of no floor); false when none.
    bool GetSectionOutline(TArrayGPointF& Points);
    bool GetSectionOutlineAnyFloor(TArrayGPointF& Points);
    // Inside or on the outline (1e-6).
    bool ContainsPoint(double X, double Y);
    // A vertex of Other's outline lies inside or on Component's.
    static bool OutlinesMeet(TCaComponent& Component, TCaComponent& Other);
    // "墙净高" of the host, or of its last sub-component that the component's
    // outline meets; 0 without a host.
    double GetHostWallClearHeight();
    // The distance between the last and first points of the first polygon's
    // outer loop, to one decimal; 0 for a sub-component and without one.
    double GetFirstPolygonEndGap();
    // Along the line of the drawn shape's ends, the distance between the
    // first and the last crossing with the outline of the other drawn
    // component's shape, rounded; 0 with fewer than two crossings.
    double GetCrossingLength(TObject* BluePrint);
    // The centre of the first section's plan shape's image bounds taken back
    // to model coordinates; false without that shape or its sheet.
    bool GetShapeCentre(double& X, double& Y);
    // The centre of its unscaled bounds as offsets from the sheet's axis-net
    // origin; false without that shape or its sheet.
    bool GetShapeCentre2(double& X, double& Y);
    // The hosted point kept in that shape's data; true with a blueprint
    // component (Point untouched when it has no such shape).
    bool GetShapeAnchor(GPointF& Point);
    // The version of the project file read; empty without a project.
    std::string GetProjectFileVersion();
    // Of the first section's plan shape; 0 without.
    double GetPillarClearSpacing();
    // The drawn shape's free lengths and tagged ends; nothing (false) without.
    void GetFreeLengthTexts(TStrings* List, bool Total);
    void GetEndsTagged(bool& StartTagged, bool& EndTagged);
    // The ends of the first section's plan shape on the component's floor lie
    // in hidden pillars; both false without that shape.
    void GetEndsInHiddenPillars(bool& AtStart, bool& AtEnd);
    // "底层", "中间层" or "顶层" of the component's floor among the inter floors;
    // "中间层" without a project.
    std::string GetCompFloorPosition();
    // The label positions, which the pillar steel reads as its lap zones:
    // its bars lap at the top or its dowels at the bottom of the pillar.
    // Working state of a calculation, never stored.
    bool HasTopLapZone() const { return FCompBZPosition.GetFirst(); }
    bool HasBottomLapZone() const { return FCompBZPosition.GetSecond(); }
    // Kind 0 sets both flags, 1 the bottom one, 2 the top one.
    void SetLapZone(int Kind, bool Value) { FCompBZPosition.SetFlags(Kind, Value); }
    void SetLabelPositionFlags(int Kind, bool Value) { SetLapZone(Kind, Value); }
    TCaCompBZPosition* GetCompBZPosition() { return &FCompBZPosition; }
    // The first (top) and the second (bottom) flag.
    bool GetLabelPositionFlag1() const { return FCompBZPosition.GetFirst(); }
    bool GetLabelPositionFlag2() const { return FCompBZPosition.GetSecond(); }

    // The blueprint component's section measures; 0 without one.
    double Area();
    // What the digitizing tools ask: Area, and the section area of the
    // blueprint component its own path names (Area without one).
    double GetArea() { return Area(); }
    double GetOwnBluePrintArea();
    double LinearTotal();
    int PointCount();
    int SegmentCount();
    // The active supports of the drawn shape; 0 without one.
    int GetSupportCount();
    bool IsSectionHost();
    // A host, or a wall that components were made for.
    bool IsWallWithRelations();
    std::string GetDigitizerName() { return GetName(); }
    // The drawn measure the digitizer type counts, as a text; "0" for the others.
    std::string GetDigitalResult() override;
    std::string GetDigitalResultUnits();
    bool HasDigitalResult();
    // Name, CR LF, and for a drawn measure its value ("#,##0.00", a final
    // ".00" dropped) and unit symbol.
    std::string GetDigitalDisplayText();
    // "顶标高" − "底标高" (a text that is no number counts 0); the pillar's
    // less 1000 × "柱高扣减值".
    double GetHeightByElevations();
    double GetPillarHeightByElevations();
    // Strict: a text that is no number raises the conversion error.
    double GetWallThickness();
    double GetCoverThickness() override;
    // "梁长" of a coupling or hidden beam, else "墙净长".
    double GetNetLength();
    std::string GetConcreteGrade() { return GetParamText("砼强度等级"); }
    // 1000 × "梁长" in mm of the polygon's sub-component (of the component
    // itself without sub-components); always true.
    bool GetBeamLength(std::string_view PolygonNumber, double& Length, std::string& Units) override;
    bool IsOverHeightFormwork();
    bool IsTopCouplingBeam() override;
    bool IsParasiticOrRingBeam();
    // The four end elevations of the polygon's component in mm; always true,
    // the outputs untouched without such a component.
    bool GetSpanElevations(std::string_view PolygonNumber, double& StartTop, double& StartBottom, double& EndTop,
                           double& EndBottom);
    double GetSpanTopStep(std::string_view SpanA, std::string_view SpanB);
    // The joint of span A with the next span B: the tops (or bottoms) meeting
    // there, A's end (its start when A hangs from its start) against B's start,
    // differ by no more than |w − 50| / 6, w the crossing length of B's start
    // support. Differs: A's end top is the higher (its end bottom the lower);
    // Difference: of the tops only, A's end top against B's start top.
    bool CompareSpanJoint(std::string_view SpanA, std::string_view SpanB, bool Bottoms, bool& Differs,
                          double& Difference);
    // The same without tolerance, the outputs from the faces compared: any
    // difference answers false with its amount; Differs tells that A's face is
    // the higher (for A's end bottom: the lower).
    bool CompareSpanJointExact(std::string_view SpanA, std::string_view SpanB, bool Bottoms, bool& Differs,
                               double& Difference);

    // ---- ICaSteel: what its bars ask (unCaComponentSteelFace.cpp) ----
    // With GetCompSubClass, GetFoundationBeamKind, GetCoverThickness,
    // GetBeamLength and GetPolygonMinEndHeight above. Span numbers are texts
    // from 1; the span queries read the drawn shape's spans of its floor.
    bool IsSeismic() override { return TCaBasePrjComp::IsSeismic(); }
    double GetBeamWidth() override { return GetPolygonShapeB("1"); }
    void GetNetLengths(bool Whole, std::vector<std::string>& Lengths) override;
    void GetHiddenPillarEnds(bool& AtStart, bool& AtEnd) override { GetEndsInHiddenPillars(AtStart, AtEnd); }
    void GetJoinedEnds(bool& AtStart, bool& AtEnd) override { GetEndsTagged(AtStart, AtEnd); }
    bool GetSpanNetLength(std::string_view Span, double& Value, std::string& Unit) override;
    bool GetSpansLength(int First, int Last, double& Value) override;
    // From span First to span Last (texts converted strictly: the conversion
    // error otherwise): their net lengths and the crossing lengths of their
    // start supports, then the last span's end support width, in "mm"; false
    // when that comes to 0 or without a drawn shape.
    bool GetSpanRangeLength(std::string_view First, std::string_view Last, std::string& Units, double& Length);
    double GetSpanSectionHeight(std::string_view Span) override { return GetPolygonShapeH(Span); }
    TObject* GetSpanStartSupport(std::string_view Span) override;
    TObject* GetSpanEndSupport(std::string_view Span) override;
    int GetSpanStartSupportCode(std::string_view Span) override;
    int GetSpanEndSupportCode(std::string_view Span) override;
    double GetSpanStartSupportWidth(int Span) override;
    double GetSpanEndSupportWidth(int Span) override;
    bool GetSupportWidthAlongBeam(TObject* Support, double& Width) override;
    // The span of the component on its floor: the first of a top component,
    // the one at a sub-component's index in its top component; nullptr
    // without a drawn shape or such a span.
    TCaPrjCompSpan* GetOwnSpan();
    // Half the line width; a sub-component whose drawn shape has polygons of
    // its floor takes its span's offset when that span exists.
    double GetSteelOffsetValue();
    // 1000 × the net length of the concrete wall of the floor that holds the
    // start (or end) of the polygon's drawn line and runs parallel to it; 0
    // when none.
    double GetEndWallLength(bool AtStart, std::string_view PolygonNumber);
    // The span's start support is used by at most one span of the drawn
    // shape's spans on the floor; false without them. A span number that is no
    // integer raises the conversion error, as in the next one.
    bool IsSpanStartAtGirderEnd(std::string_view Span);
    // The drawn shape's end-support flag of the span, and the components at
    // its start and end supports; false and nullptr without a drawn shape or
    // such a span. A span number that is no integer raises the conversion
    // error (the steel face's GetSpanStartSupport and GetSpanEndSupport take
    // such a number for no span).
    bool GetSpanEndSupportFlag(std::string_view Span);
    TObject* GetSpanStartComponent(std::string_view Span);
    TObject* GetSpanEndComponent(std::string_view Span);
    // Across the component, the width of the span's start support when that
    // is a drawn component, else of the parallel wall at the polygon's end.
    double GetSpanStartCrossingLength(std::string_view Span);
    double GetWallLengthAtSpanEnd(int AtStart, std::string_view Span) override;
    int GetSpanTopStep(std::string_view LeftSpan, std::string_view RightSpan, double& Step,
                       bool& LeftIsHigher) override;
    int GetSpanBottomStep(std::string_view LeftSpan, std::string_view RightSpan, double& Step,
                          bool& LeftIsHigher) override;
    bool CheckSpanContinuity(std::string_view SpanA, std::string_view SpanB, double& Offset, bool& FirstIsBig,
                             bool Bottom) override;
    bool IsSpanEndAlongWall(std::string_view Span, bool AtStart) override;
    bool HasTorsionBars(std::string_view Span) override;
    // The side bars of the span's label, else of the collective label, hold "N".
    bool HasSideSteelN(std::string_view Span) { return HasTorsionBars(Span); }
    // The steel items of its data of exactly that type that its notations
    // made; 0 without steel.
    int CountNotatedSteel(std::string_view SteelType);
    // The environment type of the program's concrete cover table; empty
    // without one.
    std::string GetEnvironmentType();
    double SpanSupportWidth(int Span, bool AtStart);

    // ---- Interfaces the other subsystems reach it through (unCaComponentIntf.cpp) ----
    // ICaComponent
    double GetLineWidth() override;
    double GetHalfWidth() override { return GetLineWidth() / 2; }
    std::int32_t GetPolygonID() override { return FPolygonID; }
    double GetSpanValue(std::string_view) override { return 0; }
    bool IsSectionChanged() override { return false; }
    std::string GetCategory() override { return GetCompCategory(); }
    bool IsSumOverSubComponents(std::string_view Code) override { return IsQtySummed(Code); }
    double GetSumParamValue(std::string_view Code) override { return GetQtyRawValue(Code); }
    std::string GetSumParamExpr(std::string_view Code) override { return GetQtyExprWithAdjust(Code); }
    double GetOriginalParamValue(std::string_view Code) override { return GetQtyOriginalValue(Code); }
    double GetQtyNumber(std::string_view Code) override { return GetAdjustQty(Code); }
    double GetRuleDeductTotal(bool Quota, std::string_view Name) override;
    std::vector<TRuleResult> GetRuleResults(bool Quota) override;
    ICaComponentParameterizeShape* GetParameterizeShapeIntf() override;
    bool GetIsMultiPolygonMaster() override { return FIsMultiPolygonMaster; }
    void ReplaceParamReference(TCaCompParam* Param, std::string_view OldName, int Mode,
                               std::string_view NewName) override
    {
        TCaBasePrjComp::ReplaceParamReference(Param, OldName, Mode, NewName);
    }
    // ICaExprTransHandler: GetBuiltInVarText.
    TObject* GetSelfObject() override { return this; }
    void TranslateVar(std::string_view Name, std::uint8_t Kind, std::string& Text, std::string& ValueText,
                      bool WithValue, std::string_view Unit, bool Expand) override
    {
        GetBuiltInVarText(Name, Kind, Text, ValueText, WithValue, Unit, Expand);
    }
    // ICaComponentFloor
    TObject* GetComponentFloor() override;
    // ICaStorageItem: a component is never stored in a file of its own.
    bool GetModified() override { return false; }
    void SetModified(bool) override {}
    std::string GetFileName() override { return {}; }
    int SaveToFolder(const std::filesystem::path&) override { return 0; }
    int LoadFromFile(const std::filesystem::path&) override { return 0; }
    void BackupFiles(const std::filesystem::path&) override {}
    void RestoreBackupFiles(const std::filesystem::path&) override {}
    // kvld::IRuleLineComponent
    std::string GetCompName() override { return GetName(); }
    std::string GetCompCategory() override { return std::as_const(*this).GetCompCategory(); }
    std::string GetPositionText() override { return GetLocation(); }
    using TCaBasePrjComp::GetIDPath;
    std::string GetIDPath() override { return TCaBasePrjComp::GetIDPath(); }
    std::string GetMasterIDPath() override;
    std::string GetQDYear() override;
    bool GetParam(std::string_view Name, kvld::TRuleLineParam& Param) override;
    double GetShapeParamValue(std::string_view Name) override;
    // kvld::IRuleResultComponent
    TCaBaseRuleResultList* GetQDRuleResultList() override;
    TCaBaseRuleResultList* GetDERuleResultList() override;
    TObject* FindProjectObject(std::string_view IDPath) override;
    TCaResvLenRuleListBase* GetCompRuleList(bool Quota) override;
    TCaResvLenRuleListBase* GetProjectRuleList(bool Quota) override;
    // kvld::IRuleCollectComponent (unCaComponentRuleCollect.cpp): the holes are
    // the deducted sections of its sheet component, measured by their drawn
    // shapes; a section without one counts as an empty hole.
    int GetSlabHoleCount() override;
    void GetSlabHole(int Index, double& Area, double& Perimeter) override;
    bool IsLineAreaShaped() override { return GetDigitizerType() == DtLineArea; }
    std::vector<std::string> GetRelatedComponentIDPaths() override { return GetRelatedCompList(); }
    // kvld::IRuleBuildComponent (unCaComponentRuleBuild.cpp): its drawn shape
    // is its sheet component's (the top component's for a sub-component).
    void CalculateAllParams() override;
    void RecalculateAllParams() override;
    TObject* GetParamItem(std::string_view Name) override;
    TCaDigitizerShape* GetOwnDrawShape() override;
    TCaMultiPolygonList* GetDrawnFloorPolygons() override;
    double GetFloorBottom() override { return GetFloorBotElevation(); }
    std::vector<TObject*> GetSectionComponentsOnFloor() override;
    std::vector<std::string> GetQuantityParamNames() override;
    bool IsPointShaped() override { return GetDigitizerType() == DtPoint; }
    // kvld::IMediatorComponent
    bool HasParam(std::string_view Name) override { return ParamStateOf(Name).FExists; }
    std::string GetParamExpr(std::string_view Name) override { return ParamExprOf(Name); }
    void SetParamExpr(std::string_view Name, std::string_view Expr) override { SetParamExprOf(Name, Expr); }
    int GetParamPrecision(std::string_view Name) override;
    std::string GetParamUnit(std::string_view Name) override { return ParamStateOf(Name).FUnits; }
    void CalcParam(std::string_view Name) override;
    std::string GetParamGroup(std::string_view Name) override;
    TObject* GetSheetComponent() override { return GetBluePrintComponentObj(); }

    static constexpr int kChangeKinds = 56;

    // ICaGirderLableComponent (unCaComponentGirderLabels.cpp): what its girder
    // labels ask.
    std::string GetFoundationBeamKind() override;
    // "抗震等级".
    std::string GetSeismicGrade() override;
    // "b" of the span's section shape, else of its own parameterized shape.
    std::string GetSpanWidthText(std::string_view SpanNo) override;
    // The drawn plan shape's support state of span SpanNo ("1" for the first)
    // on the component's floor: 0 both ends supported, 1 the start unsupported,
    // 2 the end unsupported, 3 neither supported; 0 for a text that is no
    // integer or without a drawn shape.
    int GetSpanSupportKind(std::string_view SpanNo) override;
    // The labels of its steel data; nullptr when its kind keeps none.
    TCaGirderLableList* GetGirderLableList() override;
    // Every label of List handed to the steel of each floor instance of its
    // blueprint component (unCaComponentSteelRoad.cpp); nothing without one.
    void ApplyGirderLables(TCaGirderLableList* List) override;
    // ICaSectionShapeComponent (unCaComponentSections.cpp): the section
    // shapes of its sheet component (the top component's), which its rows of
    // "图形信息" measure; its own digitizer type.
    ICaSectionShapeList* GetSectionShapeListIntf() override;
    ICaSectionShapeList* FindSectionShapeListIntf() override;
    TDigitizerType GetDigitizerType() override { return TCaBasePrjComp::GetDigitizerType(); }
    // The arc query: the drawn shape of the first of those section shapes
    // holds arcs; false without section shapes. Its parameters "圆弧形梁" and
    // "圆弧形墙" answer "是" or "否" by it.
    bool IsArcShaped();
    bool IsFirstSectionShapeArc() override { return IsArcShaped(); }

    // ---- Deductions (unCaComponentDeduction.cpp) ----
    // kvld::IDeductionComponent (with GetTopBottomElevation and GetFloorNo):
    // the records the deduction calculators leave, made on first use.
    TCaDeductItemScratchpad* GetDeductScratchpad() override;
    // Empties the records; the sheet component does so before it deducts.
    void ClearDeductScratchpad();
    // A deduction record becomes the scratch pad's; anything else is ignored.
    void AddScratchpadItem(TObject* Item);
    // ICaComponentDeductionCalc (with SetMultiPolygonSubCount and
    // SetIsMultiPolygonMaster): its sub-components as the break hands them
    // the polygons left.
    using TCaBasePrjComp::GetChild;
    using TCaBasePrjComp::GetChildCount;
    int GetChildCount() override { return TCaBasePrjComp::GetChildCount(); }
    TCaBaseComponent* GetChild(int Index) override { return TCaBasePrjComp::GetChild(Index); }
    // The polygon takes its ID as component ID, PolygonID the polygon's ID,
    // and its length parameter the polygon's area over its line width.
    void AssignPolygon(TCaMultiPolygon* Polygon) override;
    // The same, by the name the deduction calculation gives it.
    void BindPolygon(TCaMultiPolygon* Polygon) { AssignPolygon(Polygon); }
    // Itself when its ID is ID, else its first sub-component of that ID.
    TObject* FindByID(std::string_view ID) override;
    // kvld::IGirderComponent (with ClearChildren, SetPolygonID and
    // SetIsMultiPolygonSub): a beam's floor instance as its spans divide it.
    std::string GetGirderID() override { return GetID(); }
    double GetGirderLineWidth() override { return GetLineWidth(); }
    void ClearChildren() override { TCaBasePrjComp::ClearChildren(); }
    void SetIsSpan(bool Value) override { FIfSpanBPComp = Value; }
    // The length parameter its kind names := Area / its line width.
    void SetLengthByArea(double Area) override { SetNetLengthFromArea(Area, GetLineWidth()); }
    // The length parameter its kind names := Area / Width in its units, by
    // the kind rules its sheet component answers; nothing without one.
    void SetNetLengthFromArea(double Area, double Width);

protected:
    // The common handling of a change of any kind but 9: recorded, no longer
    // calculated; towards the owners it reaches the owner (and stops there for
    // kind 3) and, for kinds 0, 4, 5 and 6, the blueprint component; towards
    // the children it reaches the parameters, the shape and the
    // sub-components from the last.
    void ApplyChangeMessage(TMessage& Message);
    // Kinds other than 9 go to ApplyChangeMessage; a calculated component
    // hearing from below no longer counts as dug unless a polygon
    // sub-component sent it.
    void HandleChangeNotify(TMessage& Message) override;
    bool DispatchMessage(TMessage& Message) override;
    // The attributes every component element starts with and cannot do
    // without: ID (the path registered), NM, CA, CD, CCD and the own CC and CSC.
    void ReadIdentityAttributes(const TCaSAXAttributes& Attributes);

private:
    // A template component that is no sub-template.
    static bool IsTopTemplate(TCaBaseComponent* Template);
    // Frees every sub-component (from the last); with KeepPolygonSubs the
    // polygon sub-components stay.
    void RemoveChildren(bool KeepPolygonSubs);
    // A new sub-component appended without the insertion hooks.
    TCaComponent* AppendNewChild();
    // The fields every variant of Assign takes from a project component.
    void AssignDefinitionFields(TCaComponent& Source);
    void AssignFlags(TCaComponent& Source);
    void AssignParams(TCaComponent& Source);
    // Its pictures take over Source's files; nothing while either has none.
    void AssignImageFrom(TCaBaseComponent& Source);
    // The shape becomes a copy of the source's unless they are equal.
    void AssignShapeFrom(TCaComponent& Source);
    // The fields Assign and AssignWithoutChildren share; the parameters when
    // WithParams.
    void AssignCommon(TCaComponent& Source, bool WithParams);
    // A parameter's value converted to Units; false without the parameter.
    bool ParamValueIn(std::string_view Code, std::string_view Units, double& Value);

    TCaBaseItem* FParams = nullptr;
    ICaCompParamAccess* FParamAccess = nullptr;
    kvld::PageString FCompFloorIDPath;
    kvld::PageString FOwnCompCategory;
    kvld::PageString FOwnCompSubClass;
    kvld::PageString FBluePrintComponentIDPath;
    kvld::PageString FTieInType;
    kvld::PageString FAxisDir;
    kvld::PageString FNoteText;
    kvld::PageString FOriginFloorNo;
    kvld::PageString FFloorsText;
    kvld::PageString FCompSummaryIDPath;
    kvld::PageVector<kvld::PageString> FPIDList;
    kvld::PageVector<kvld::PageString> FRelatedCompList;
    kvld::PageString FUpFloorCompIDPath;
    kvld::PageString FDownFloorCompIDPath;
    std::bitset<kChangeKinds> FChangedKinds;
    std::int32_t FPolygonID = 0;
    std::int32_t FGroupID = 0;
    bool FLocationModified = false;
    bool FIsChanged = false;
    bool FRegenConstructPillars = false;
    bool FRegenLintels = false;
    bool FIfSizeChange = false;
    bool FIfSpanBPComp = false;
    bool FIsBreakByBoard = false;
    bool FIsPrjBondVal = true;
    bool FIsMainEquipment = false;
    bool FIsMultiPolygonMaster = false;
    bool FIsMultiPolygonSub = false;
    bool FDigCalc = true;
    bool FDigCalcPending = true;
    bool FMainDigCalc = true;
    bool FStoredVisible = true;
    bool FShowLineHint = false;
    TCaCompBZPosition FCompBZPosition;

    // Its own rule lists and rule results, made on first use off the pages
    // (unCaComponentRuleLists.cpp).
    kvld::THeapChild<TCaQDRuleResultList> FQDRuleResult;
    kvld::THeapChild<TCaDERuleResultList> FDERuleResult;
    kvld::THeapChild<TCaResvLenQDRuleList> FCompQDRule;
    kvld::THeapChild<TCaResvLenRuleList> FCompDERule;
    kvld::THeapChild<TCaDeductItemScratchpad> FDeductItemScratchpad;
    // The lists made so far take the component as owner again.
    void OwnRuleLists();

protected:
    // The four lists' elements, in the order the component's element keeps them.
    void WriteRuleLists(kvld::TStream* Stream);
    // "CaCompQDRule", "CaCompDERule", "QDRuleResult" and "DERuleResult": the
    // list is emptied and reads the element; false for another name.
    bool StartRuleListElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child);

private:
    // Both rule result lists become copies of Source's.
    void AssignRuleResults(TCaComponent& Source);
    // Wall start, wall end, girder start, girder end; off the undo pages, as
    // each collection rebuilds them.
    // On the ordinary heap, made unrecorded: see kvld::THeapChild.
    kvld::THeapChild<TCaUndoRedoObject> FEndPointInfos[4];
    TObject* EndPointInfo(bool Girder, bool Start);
    double FTopBeamHeight = 0;
    double FPillarClearHeight = 0;
    kvld::PageVector<GPointF> FOutPoints;
    double FCenterX = 0;
    double FCenterY = 0;
    // The neighbour lists as ID paths, and the wall relation segments.
    kvld::PageVector<kvld::PageString> FBelowCompList;
    kvld::PageVector<kvld::PageString> FAboveCompList;
    kvld::PageVector<kvld::PageString> FTopInterSectCompList;
    kvld::PageVector<TWallRelaCompInfo> FWallRelaCompInfoList;
    // Three ID paths per relation info (empty for none), in slot order.
    kvld::PageVector<kvld::PageString> FWallRelaCompPaths;
    std::vector<TCaComponent*> ResolveComps(const kvld::PageVector<kvld::PageString>& Paths);
    TCaMultiPolygonList* SectionPolygonsFor(std::string_view FloorNo);
    bool SectionOutlineFor(std::string_view FloorNo, TArrayGPointF& Points);
    // The parameterized shape as a formula scope; nullptr without one.
    ICaScript* ShapeScript() const;
    // The result of a parameter (or of a shape parameter) read as a number; 0.
    double ParamResultNumber(std::string_view Code);
    // The quantity parts of Code summed over the polygon sub-components.
    template <class TPart> double SumOverPolygons(TPart Part);

    // The element's attributes, in the order they are read.
    void ReadOwnAttributes(const TCaSAXAttributes& Attributes);
    friend class TCaComponentMemenTo;
    // Before a change of the path to its blueprint component or of its
    // neighbour lists (the component lives outside the undo pages): the open
    // transaction keeps them, so that undo gives back what a detach cleared.
    void KeepLinksForUndo();
    class TKeptLinks;

    // ---- Steel (unCaComponentSteel.cpp) ----
public:
    // Its steel container (CaSteel), made on first use for its kind by the
    // class the steel layer registers; nullptr while none is registered.
    ICaComponentSteel* GetCaSteel();
    // The same container as an item (published as CaSteel).
    TCaBaseItem* GetCaSteelItem();
    // The bar list of its steel data; nullptr without data.
    TCaPersistentBaseItem* GetCompSteelList();
    // The steel takes the component's category and sub-class and makes its
    // data anew.
    void ResetSteelKind();
    // The item search, then its steel for a path below its own ID.
    TObject* FindByIDPath(std::string_view Path) override;
    // Its steel, its own shape and its sub-components take it as owner again.
    void SetOwner(TObject* Owner) override;

private:
    // Its steel when made and ID is its ID text; nullptr otherwise.
    TObject* FindSteelByID(std::string_view ID);
    // Kinds 0, 1, 2, 4, 5, 6 and 9 go on to the steel towards its data, when
    // the component stands in a project and steel changes are followed.
    void ForwardChangeToSteel(const TMessage& Message);
    // On removal: the steel's bars leave their summaries.
    void SteelBeforeRemove();
    // The steel of Source copied into its own; nothing while neither has made one.
    void AssignSteel(TCaComponent& Source);
    // After a kind change: a steel already made follows the new kind.
    void FollowKindChange(const std::string& OldCategory, const std::string& OldSubClass);

    // ---- Steel follow-up (unCaComponentSteelRoad.cpp) ----
public:
    // Nothing while the steel is calculated; else, with the steel calculated
    // with the model, RebuildSteel, without it the bars made again from the
    // notations only.
    void UpdateSteel();
    // The bars drawn again when the drawing settings show steel; nothing while
    // the steel is being built.
    void RefreshSteelDrawing();
    // 0 while the steel is calculated or not calculated with the model; else
    // the label positions are reset and the steel calculates: its result.
    int RecalcSteel();
    // The bars made again from the notations (new steel data when there is
    // none); then, with the steel calculated with the model and for a
    // component that is no note, the bars calculated anew.
    void RebuildSteel();
    void RebuildSteelAlt();
    // The label handed to its steel; true.
    bool ApplyGirderLable(TObject* Label);
    // The steel's bars made again from its notations; nothing before its
    // steel is made.
    void RefreshSteelAnalysis();

private:
    // The steel as the component's steel container sees it when it is made
    // and holds a calculation flag; nullptr otherwise.
    ICaCalculate* SteelCalculation();
    void RebuildAndRecalculate();

    // Last of the fields: freed first, while the component is still whole.
    kvld::THeapChild<TCaBaseItem> FCaSteel;
};
