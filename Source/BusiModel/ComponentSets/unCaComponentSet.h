#pragma once
// A component definition: a named kind of component in a project (one beam
// type, one pillar type). It fixes discipline, category and sub-class, owns the
// template components every placed instance takes its parameters from (one per
// direction) and the section shape every instance gets a copy of, and keeps the
// colour, pictures, notes, floor and drawing command; it knows its instances
// without owning them. Stored as "COMPSET" inside its list's element.
#include "BusiModel/ComponentSets/unCaComponentImage.h"
#include "BusiModel/ComponentSets/unCaComponentSetIntf.h"
#include "BusiModel/ComponentSets/unCaTemplateComponentList.h"
#include "BusiModel/Components/unCaCatalogTypes.h"
#include "BusiModel/Components/unCaCompDirection.h"
#include "BusiModel/Components/unCaComponentIntf.h"
#include "BusiModel/Components/unCaDefinitionGlobalSyncIntf.h"
#include "BusiModel/Foundation/kvldHeapChild.h"
#include "BusiModel/Foundation/kvldReadCache.h"
#include "BusiModel/Foundation/unCaCalculateIntf.h"
#include "BusiModel/Foundation/unCaCustomList.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "Platform/Core/kvldPageMemory.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaBaseFloor;
class TCaBaseParameterizeShape;
class TCaBluePrintComponent;
class TCaComponent;
class TCaComponentSetList;
class TCaComponentStore;
class TCaSysComponentSet;
class TCaTemplateComponent;
class TCaTemplateParamList;

// Change kinds a definition sends about itself.
enum : int {
    ckComponentSetFloorChanged = 3,
    ckComponentSetFloorPathChanged = 42,
};

class TCaComponentSet : public TCaBaseItemNotify,
                        public ICaCalculate,
                        public ICaImageStore,
                        public ICaComponentSetAccess,
                        public ICaDefinitionSync,
                        public ICaDefinitionGlobalSync {
    KVLD_CLASS(TCaComponentSet, TCaBaseItemNotify)
    // Instances live in the undo pages, and so does the definition.
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaComponentSet();
    ~TCaComponentSet() override;

    // ---- Kind, names and plain fields ----
    std::string GetCompSpec() const { return FCompSpec.str(); }
    std::string GetCompCategory() const { return FCompCategory.str(); }
    std::string GetCompSubClass() const override { return FCompSubClass.str(); }
    // Store only when the value differs.
    void SetCompSpec(std::string_view Value);
    void SetCompCategory(std::string_view Value);
    void SetCompSubClass(std::string_view Value);
    std::uint32_t GetColor() const override { return FColor; }
    void SetColor(std::uint32_t Value) override { FColor = Value; }
    bool GetVisible() const override { return FVisible; }
    void SetVisible(bool Value) override { FVisible = Value; }
    std::string GetSpecialCode() const { return FSpecialCode.str(); }
    void SetSpecialCode(std::string_view Value) { FSpecialCode = Value; }
    std::string GetNotes() const { return FNotes.str(); }
    std::string GetCompModel() const { return FCompModel.str(); }
    // When the text differs: stored and handed to every template.
    void SetNotes(std::string_view Text);
    void SetCompModel(std::string_view Text);
    TCompSetSoure GetCompSetSoure() const override { return FCompSetSoure; }
    void SetCompSetSoure(TCompSetSoure Value) { FCompSetSoure = Value; }
    bool GetIMEFlag() const { return FIMEFlag; }
    void SetIMEFlag(bool Value) { FIMEFlag = Value; }
    bool GetIsNoteComp() const { return FIsNoteComp; }
    void SetIsNoteComp(bool Value) { FIsNoteComp = Value; }
    bool GetPXIsOwner() const { return FPXIsOwner; }
    void SetPXIsOwner(bool Value) { FPXIsOwner = Value; }
    void SetPX(double Value) { FPX = Value; }
    // Unless PXIsOwner: half the "线宽" of a line-area current template; else PX.
    double GetPX();
    // The stored name, else the drawing command of the sub-class.
    std::string GetCurCommandName() const;
    void SetCurCommandName(std::string_view Value) { FCurCommandName = Value; }
    std::string GetCreateCompSetCommand() const { return FCreateCompSetCommand.str(); }
    void SetCreateCompSetCommand(std::string_view Value) { FCreateCompSetCommand = Value; }
    // The published GUID and ParentID read empty; ParentID takes nothing.
    std::string GetGUID() const { return {}; }
    std::string GetParentID() const { return {}; }
    void SetParentID(std::string_view) {}
    // "连窗门", "门", "窗" or "飘窗" in any case.
    bool IsDoorOrWindow() const;
    // When the name differs: stored, every template renamed, the observer told.
    void SetName(std::string_view Value) override;

    // ---- Templates ----
    TCaTemplateComponentList& GetTemplateList() { return FTemplates; }
    int GetTemplateCount() const { return FTemplates.GetCount(); }
    TCaTemplateComponent* GetTemplate(int Index) const;
    std::int32_t GetTemplateIndex() const { return FTemplateIndex; }
    void SetTemplateIndex(std::int32_t Value) { FTemplateIndex = Value; }
    // nil when the index is -1 or out of range.
    TCaTemplateComponent* GetCurrentTemplate() const;
    TCaTemplateComponent* GetTemplateByDirection(TCaCompDirection Direction) const;
    TCaTemplateComponent* FindTemplateByGUID(std::string_view GUID) const;
    // Raises "不是模板构件不能添加到构件分类的模板构件列表中!" for other objects; a
    // template without GUID gets new ones; the first one becomes current.
    void AddTemplate(TObject* Template);
    void ClearTemplates() { FTemplates.Clear(); }
    void SelectTemplateByDigitizerType(TDigitizerType Type);
    bool HasTemplateOfDigitizerType(TDigitizerType Type) const;
    TDigitizerType GetDigitizerType() const;
    bool HasDirection(TCaCompDirection Direction) const { return (FDirections & (1u << Direction)) != 0; }
    // "类别" of the first template that has it, else "基础主梁".
    std::string GetBeamKind() const override;
    // ICaComponentSetAccess
    TCaBaseComponent* GetCurrentTemplateComponent() override;

    // Parameter synchronisation (unCaComponentSetSync.cpp): a template
    // parameter's counterparts on the floor components of every instance, a
    // shape steel parameter's in the shapes of the instances; a synchronised
    // template parameter tells every floor component, towards its children and
    // then its owners ("类别" of a beam, "暗柱" or "端柱" is the template's
    // sub-class too).
    std::vector<TCaCompParam*> FindPlacedParams(TCaCompParam* Param) override;
    std::vector<TCaParameterizeShapeParam*> FindPlacedShapeParams(TCaParameterizeShapeParam* Param) override;
    void NotifyInstances(std::uint8_t Kind) override;
    void NotifyInstanceParams(TObject* Template, std::string_view Code) override;
    TObject* GetSyncShape() override;
    void GlobalParamWritten(TCaCompParam* Param, std::string_view Value) override;
    bool IsCurrentOfList() const override;
    // The instances' drawn shapes are not kept here yet: nothing to select.
    void SelectInstancesOnBluePrint(TObject* /*Sheet*/) override {}
    std::string GetConcreteGrade() const;
    void SetConcreteGrade(std::string_view Grade);
    void SetTemplatesSectionForm(std::string_view Form);
    void SetTemplatesSectionSize(std::string_view Text);
    void SetTemplatesPileCount(int Count);
    void SetHoleTopExpr(std::string_view Code);
    // The definition takes the list's name, every template applies the list.
    void ApplyTemplateParamList(TObject* List);
    // The current template's project default for Code, or Default.
    std::string GetInheritedParamExpr(std::string_view Code, std::string_view Default, TCaBaseFloor* Floor) override;
    std::string GetBarSectionDefault(std::string_view Code, std::string_view Expr, TCaBaseFloor* Floor) override;

    // ---- Section shape ----
    TCaBaseParameterizeShape* GetParameterizeShape() const { return FShape.get(); }
    // Frees the old shape; the templates take section form, size and pile count.
    void SetParameterizeShape(std::unique_ptr<TCaBaseParameterizeShape> Shape);
    // From the definition's parameter editor: a copy of Shape becomes the
    // definition's shape (unless it is that shape); then the instances are reset
    // to fresh copies (ResetInstancesOnShapeChange, with "参数图已更改，所有子构件被
    // 初始化" when the class changed) or, with ApplyToInstances, take its values.
    void ChangeParameterizeShape(TObject* Shape, bool ApplyToInstances);
    bool GetResetInstancesOnShapeChange() const { return FResetInstancesOnShapeChange; }
    void SetResetInstancesOnShapeChange(bool Value) { FResetInstancesOnShapeChange = Value; }
    // Every template hands the section shape's values to its instances.
    void ApplyShapeToTemplates();
    // Every template hands its steel shapes to its instances; the definition
    // is marked modified.
    void PushSteelShapesToInstances();
    // Every template and each of its sub-templates take the limbs text as
    // their steel limbs (an empty text changes none); the definition is
    // marked modified.
    void ApplySteelLimbsToTemplates(std::string_view Limbs);

    // ---- Floors and pictures ----
    std::string GetFloorIDPath() const { return FFloorIDPath.str(); }
    // A changed path is stored and announced (kind 42); the floor cache is dropped.
    void SetFloorIDPath(std::string_view Path);
    int GetFloorIDPathCount() const { return static_cast<int>(FFloorIDPathList.size()); }
    std::string GetFloorIDPathAt(int Index) const;
    void AddFloorIDPath(std::string_view Path) { FFloorIDPathList.emplace_back(Path); }
    // Every entry equal to Path leaves the floor list.
    void RemoveFloorIDPath(std::string_view Path);
    // A different floor is cached, its path stored and announced (kind 3).
    void SetFloor(TCaBaseFloor* Floor);
    TCaBaseFloor* GetFloor() const;
    // The root's item at Path when it is a floor, else nil.
    TCaBaseFloor* FindFloorByIDPath(std::string_view Path) const;
    // The floor the project maps to the floor path: its floor here.
    TCaBaseFloor* GetMappedFloor() const { return GetFloor(); }
    std::string GetCompFloorName() const;
    // The project folder + "构件分类库", else the owner's store.
    std::string GetImageStorePath() override;
    TCaComponentImage& GetImage() { return FImage; }
    // The image, pointed at the picture folder (and the empty GUID).
    TCaComponentImage& GetComponentImage();

    // ---- Instances ----
    // Only blueprint components (-1 otherwise); appended when absent: its index.
    int AddInstance(TObject* Component);
    void InsertInstance(int Index, TObject* Component);
    // Out of Instances and every template's instance list, never freed.
    void DeleteInstance(int Index);
    int RemoveInstance(TObject* Component);
    TObject* ExtractInstance(TObject* Component);
    void MoveInstance(int CurIndex, int NewIndex);
    void ClearInstances();
    int GetInstanceCount();
    int IndexOfInstance(TObject* Component);
    TObject* GetInstance(int Index);
    void AddPendingInstancePath(std::string_view Path) { FPendingInstancePaths.emplace_back(Path); }
    // Pending paths resolved by the root, tried once.
    void ResolvePendingInstances();
    // A new instance of the current template; nil without one.
    TCaBluePrintComponent* AddNewInstance();
    // A new instance of the direction's template; nil without one.
    TCaBluePrintComponent* NewInstanceForDirection(TCaCompDirection Direction, bool AddToDefinition);
    // A fresh copy of the section shape for a component.
    void GiveShapeCopyTo(TObject* Component);
    // Applies the template of the component's direction again, keeping what the
    // component's own copy holds; registers it with the template and, with
    // AddToDefinition, with the definition. nil (component unchanged) when the
    // definition has no template for that direction.
    TCaBluePrintComponent* ApplyTemplateToComponent(TObject* Component, bool AddToDefinition);
    // The component's own section shape takes the definition shape's values.
    void SetInstanceShapeValues(TObject* Component);

    // ---- Model object ----
    void SetOwner(TObject* Owner) override;
    TObject* FindByIDPath(std::string_view Path) override;
    void BeforeInsert(TObject*, int) override {}
    void AfterInsert(TObject*, int) override {}
    // The owner check, then the observer hears that the definition goes.
    void BeforeRemove(TObject* Sender) override;
    void Assign(TObject* Source) override;
    bool Equals(TObject* Other) override;
    TCaComponentSetList* GetSetList() const;
    bool IsCurrent() const;

    // ---- From the library ----
    // Fills a new definition from a system set: names, kinds, the default
    // colour of its kind, pictures, source and one template per system
    // component; the current template is the first. A set without components
    // raises "TCaComponentSet.Assign: 系统构件没有模板构件不能添加到工程中!"
    // before anything changes; other objects are ignored.
    void AssignSysCompSet(TObject* SystemSet);

    // ---- Matching ----
    // Another definition or a project component of the same sub-class,
    // category and discipline (ASCII case ignored); false for anything else.
    bool IsSameKind(TObject* Other) const;
    // Some template has the component's direction, parasitic flag and
    // digitizer type (or its own template's), and for a parasitic component
    // host kinds that take the component's host.
    bool HasTemplateFor(TCaComponent* Component);
    // The floor contains the other floor; false when either is nil.
    static bool FloorContains(TCaBaseFloor* Floor, TCaBaseFloor* Other);
    // The same number of templates, and for each template the other's of the
    // same template GUID is the same template. Two definitions without
    // templates are not equal.
    bool TemplatesEqual(TCaComponentSet* Other);
    // Both without section shape, or both with equal shapes.
    bool ShapesEqual(TCaComponentSet* Other);
    // Another definition belongs here: same kind, equal shapes, same floor. A
    // project component: same kind, a template for it, its floor within the
    // definition's, and shapes of one class when both have one.
    bool CanTake(TObject* Other);
    // The fixed place of the kind in the merged lists of drawing sheets.
    int GetKindOrder() const;
    // The first set of Store with exactly this category and sub-class.
    TCaSysComponentSet* FindLibrarySet(const TCaComponentStore& Store) const;
    // The copy recorded in the target; else, in a target project, its
    // definition of the same name (ASCII case ignored) and floor number with
    // equal templates and shapes.
    TObject* FindCopyIn(TObject* Project) override;

    // A new definition, owned by List but not added to it, made from the
    // library set of this kind (special codes set to the names), with this
    // definition's name, floor and a copy of its section shape, and this
    // definition's instances moved to it; nullptr, with nothing changed, when
    // the library holds no set of the kind or anything on the way fails.
    TCaComponentSet* RebuildFromLibrary(TObject* List, TCaComponentStore& Store);
    // With the system store.
    TCaComponentSet* RebuildFromLibrary(TObject* List);
    // Hands every instance over to Target, from the last to the first: a new
    // instance of Target in the same list takes its sheets, floor instances
    // and section shapes with their plan shapes, and the old one is freed.
    // Then the instance lists of the definition and its templates are
    // emptied. Aborts (EAbort), changing nothing, when Target has no template
    // to make instances from.
    void MoveInstancesTo(TCaComponentSet* Target);

    // ---- Use, copy and paste ----
    // The catalog sub-class object of the definition's kind in its project;
    // nullptr outside a project.
    TObject* GetCompSubClassObj() const;
    // No instances, on the definition or its templates. A door or window
    // definition asks instead whether none of its instances lies on a sheet
    // of that floor mapping (ID path); with an empty path the answer is false.
    bool IsUnused(std::string_view FloorMappingPath);
    // IsUnused with an empty path; a door or window definition with the floor
    // mapping of Sheet (a TCaBluePrint), false without a sheet.
    bool CanDelete(TObject* Sheet);
    // The catalog sub-class object is the only object a definition refers to.
    TObject* GetNextRelative(TObject* After) override;
    // The counterpart in the target: the equal definition found there, else a
    // copy the owner places there (without instances; the clipboard's floor
    // mapping when it has one), recorded in the target's copy map. For a
    // template as Item the template joins the counterpart's templates; the
    // answer is the counterpart for nil or a template, else nullptr.
    TObject* CreateCopyFor(TObject* TargetProject, TObject* Context, TObject* Item) override;
    // A blueprint component becomes an instance of this definition.
    void LinkRelative(TObject* Copy) override;
    // Records the pair, then each template with the copy's template of its index.
    void RegisterCopyIn(TObject* Project, TObject* Copy) override;

    // ICaCalculate: Calculate is CalcIfNeeded.
    bool GetIsCalculated() override { return FCalculated; }
    int Calculate() override { return CalcIfNeeded(); }
    void SetIsCalculated(bool Value) override { FCalculated = Value; }
    int CalcIfNeeded();

    // ---- Element COMPSET ----
    std::string GetElementName() override { return "COMPSET"; }
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

protected:
    bool DispatchMessage(TMessage& Message) override;

private:
    void RebuildDirections();
    // Everything Assign copies except the instance list, which is left empty;
    // the source as a definition, nil (nothing changed) for anything else.
    TCaComponentSet* AssignAllButInstances(TObject* Source);
    // Template lists Component; with AddToDefinition so does the definition,
    // else the component has none.
    TCaBluePrintComponent* Register(TCaBluePrintComponent* Component, TCaTemplateComponent* Template,
                                    bool AddToDefinition);
    void ApplyShapeToTemplates(bool DoorWindowRules);
    void SetFoundationBeamExprs();
    void SetFoundationBodyExprs();

    kvld::PageString FSpecialCode;
    kvld::PageString FFloorIDPath;
    kvld::PageVector<kvld::PageString> FFloorIDPathList;
    kvld::PageString FCompSpec;
    kvld::PageString FCompCategory;
    kvld::PageString FCompSubClass;
    std::uint32_t FColor = 0;
    bool FVisible = true;
    std::int32_t FTemplateIndex = -1;
    std::uint8_t FDirections = 0;
    TCaTemplateComponentList FTemplates;
    TObjectList FInstances{false};
    kvld::PageVector<kvld::PageString> FPendingInstancePaths;
    bool FIMEFlag = false;
    TCaComponentImage FImage;
    kvld::PageString FNotes;
    kvld::PageString FCompModel;
    // The placement method last started for the definition: remembered when
    // a placement starts, between the transactions, so it lives outside the
    // undo pages and an undo keeps it (it is saved with the project).
    kvld::TViewText FCurCommandName;
    TCompSetSoure FCompSetSoure = ctProject;
    // On the ordinary heap: see kvld::THeapChild.
    kvld::THeapChild<TCaBaseParameterizeShape> FShape;
    kvld::TReadCache<TCaBaseFloor> FFloor;
    bool FCalculating = false;
    bool FCalculated = false;
    double FPX = 0;
    bool FPXIsOwner = false;
    bool FIsNoteComp = false;
    bool FResetInstancesOnShapeChange = false;
    kvld::PageString FCreateCompSetCommand;
};
