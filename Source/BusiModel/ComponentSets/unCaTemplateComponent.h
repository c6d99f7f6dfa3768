#pragma once
// A template component: one component pattern of a component definition, one
// per direction. It carries the parameters, sub-templates, steel shape manager,
// pictures and template GUID from which placed instances are made, knows those
// instances (not owning them), and answers the default expressions of the
// parameters whose value depends on the project.
#include "BusiModel/ComponentSets/unCaComponentImage.h"
#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaCompDirection.h"
#include "BusiModel/Components/unCaInheritedParamSourceIntf.h"
#include "BusiModel/Foundation/kvldHeapChild.h"
#include "BusiModel/Foundation/kvldReadCache.h"
#include "BusiModel/Foundation/unCaCustomList.h"
#include "BusiModel/Foundation/unCaMemento.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/Steel/kvldLapFactor.h"
#include "BusiModel/Steel/unCaSteelComponentIntf.h"
#include "BusiModel/SteelShapes/unCaSteelShapeManager.h"
#include "Platform/Core/kvldPageMemory.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaBaseFloor;
class TCaCompParam;
class TCaBaseParameterizeShape;
class TCaComponentSet;
class TCaTemplateParamList;

class TCaTemplateComponent : public TCaBaseComponent,
                             public ICaInheritedParamSource,
                             public ICaSteelComponent {
    KVLD_CLASS(TCaTemplateComponent, TCaBaseComponent)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaTemplateComponent();
    ~TCaTemplateComponent() override;

    // ---- Identity and kind ----
    // The template GUID.
    std::string GetGUID() override { return FTemplateGUID.str(); }
    // The target's copy of this template: the registered one, else the
    // template of the same GUID in the copy of its definition (registered).
    TObject* CreateCopyFor(TObject* TargetProject, TObject* Context, TObject* Item) override;
    void SetTemplateGUID(std::string_view Value) override { FTemplateGUID = Value; }
    // A new template GUID for the template and every sub-template.
    void NewTemplateGUID();
    TDigitizerType GetDigitizerType() override { return FDigitizerType; }
    void SetDigitizerType(TDigitizerType Value) override { FDigitizerType = Value; }
    bool GetFromSystem() const { return FFromSystem; }
    void SetFromSystem(bool Value) { FFromSystem = Value; }
    bool GetUserFlag() const { return FUserFlag; }
    void SetUserFlag(bool Value) { FUserFlag = Value; }
    // Always true: a template is a main component.
    bool IsMainComponent() const { return true; }
    // Whether the owner is not a component.
    bool IsTopTemplate() const;
    // What the class dialog did to the template (stDel: it is to be removed);
    // never stored in the project file.
    TStateType GetEditState() const { return FEditState; }
    void SetEditState(TStateType Value) { FEditState = Value; }

    // Discipline, category and sub-class are the definition's; a top-level template
    // also sets them there.
    std::string GetCompSpec() const override;
    std::string GetCompCategory() const override;
    std::string GetCompSubClass() override;
    void SetCompSpec(std::string_view Value) override;
    void SetCompCategory(std::string_view Value) override;
    void SetCompSubClass(std::string_view Value) override;

    // Renames the template and its definition; every instance gets a changed name.
    void SetName(std::string_view Value) override;
    // From a system component (its set's name for a top-level one), from the
    // system, with its GUID (new GUIDs when it has none), a copy of its
    // parameters with their changed flags cleared, its sub-components as
    // sub-templates and a copy of its pictures. Other objects are ignored.
    void AssignFromSysComponent(TObject* Component);
    // From a note library entry: name, codes, notes, from the system, its GUID
    // (new ones when empty) and a copy of its parameters; no sub-templates.
    void AssignFromSysNoteComponent(TObject* Entry);
    // Sets the name only.
    void ChangeName(std::string_view Value) { FName = Value; }
    void SetOwner(TObject* Owner) override;
    // The first definition up the owner chain, cached outside the pages.
    TCaComponentSet* GetOwnerComponentSet() const;
    // The inherited search, else the template itself for its own ID text.
    TObject* FindByIDPath(std::string_view Path) override;

    // ---- Parameters, sub-templates and shapes ----
    TCaCompParamList* GetParamList() override { return FParams.get(); }
    ICaCompParamAccess* GetParamAccess() override;
    int GetSubTemplateCount() const { return GetChildCount(); }
    TCaTemplateComponent* GetSubTemplate(int Index) const;
    // Owned by the template, appended.
    int AddSubTemplate(TCaTemplateComponent* Template);
    TCaSteelShapeManager& GetSteelShapeManager() { return FSteelShapeManager; }
    // ICaSteelComponent, what its own steel shapes are generated from
    // (unCaTemplateComponentSectionSteel.cpp): its "保护层厚度", the points,
    // main bars, hoops, hoop parameters and hoop limbs of its section shape,
    // and the project's seismic grade of its kind.
    std::string GetCoverText(std::string_view Default) override;
    TCaCustomParamPointList* GetCustomPointList() override;
    bool GetAllLongBars(std::string& Text) override;
    bool GetHoopText(std::string& Text) override;
    bool IsAllLongBarsEmpty() override;
    void SetAllLongBars(std::string_view Text) override;
    bool IsSeismic() override;
    bool IsRectangleSection() override;
    TObject* GetHoopParamList() override;
    bool GetHoopLimbTexts(std::vector<std::string>& Texts) override;
    void RebuildSectionOutline() override;
    bool GetExtendAreaOutlines(std::vector<std::vector<GPointF>>& Areas) override;
    TCaComponentImage& GetImage() { return FImage; }
    // The shape colour: the colour number "图形颜色" holds (0 without it).
    std::int32_t GetDigitizerColor();
    void SetDigitizerColor(std::int32_t Value);
    // The picture folder of the nearest owner that keeps one.
    std::string GetImageStorePath() const;
    // The image, pointed at the picture folder with the template GUID as name.
    TCaComponentImage& GetComponentImage() override;
    // The definition's section shape; setting it sets the definition's.
    TCaBaseParameterizeShape* GetParameterizeShape() const;
    // "参数图" names the definition's section shape, so that the template's
    // own figures (its line width, which places each drawn line area) read
    // the section as its instances do.
    ICaScript* ResolveObjectPath(std::string_view Path) override;
    void SetParameterizeShape(std::unique_ptr<TCaBaseParameterizeShape> Shape);

    // Every instance gets a fresh copy of Shape and drops its own state.
    void AssignParameterizeShape(TCaBaseParameterizeShape* Shape);
    // Every instance takes Shape's values into its own shape (same class only,
    // else a fresh copy).
    void ApplyShapeToInstances(TCaBaseParameterizeShape* Shape);
    // Every instance whose section shape is not a custom one takes the
    // template's steel shapes and the section's extend areas, and announces
    // the change both ways (unCaTemplateComponentSteelPush.cpp).
    void PushSteelShapesToInstances();
    // The template's parameter of that code takes the expression.
    void SetParamExprEverywhere(std::string_view Expr, std::string_view Code);

    // Parameter setters of the definition's pushes; nothing when the template
    // lacks the parameter.
    void SetSectionForm(std::string_view Form);
    void SetSectionSize(std::string_view Text);
    void SetPileCount(int Count);
    void SetHoleTopExpr(std::string_view Code);
    void SetConcreteGrade(std::string_view Grade);
    void SetNotes(std::string_view Text) override;
    void SetCompModel(std::string_view Text);
    void UpdatePileCount();
    void ClearParamChangedFlags();
    // Same template GUID, sub-template count, and Equals.
    bool IsSameTemplate(TCaTemplateComponent* Other);
    // From another template: base data, parameters and sub-templates copied,
    // instances and pending paths cleared, image files and steel shapes copied.
    void Assign(TObject* Source) override;
    // Name, code, kind fields, parameters and sub-templates pairwise.
    bool Equals(TObject* Other) override;

    // ---- Instances ----
    // Adds it when absent: its index.
    int AddInstance(TObject* Instance);
    // Its former index, -1 when absent.
    int RemoveInstance(TObject* Instance);
    void ClearInstances();
    int GetInstanceCount();
    TObject* GetInstance(int Index);
    const TObjectList& GetInstances();
    void AddPendingInstancePath(std::string_view Path);
    int GetPendingInstancePathCount() const { return static_cast<int>(FPendingPaths.size()); }
    // Each pending path resolved by the root; all are forgotten afterwards.
    void ResolveInstancePaths();
    // Every instance gets the name when Changed.
    void RenameInstances(bool Changed, std::string_view Name);

    // ---- Input parameters ----
    // When the list names this template: the name and the input values, not
    // "截面尺寸" or "工程默认"; sub-templates take their sub-lists, then the
    // instances apply the list too.
    void ApplyTemplateParamList(TCaTemplateParamList* List);

    // ---- Project defaults ----
    TCaBaseFloor* GetFloor() const;
    std::string GetFloorNameText() const;
    double GetFloorHeight() const;
    double GetFloorBottom() const;
    // "层高" the floor height, "板厚" 0, "楼地面标高" the floor bottom, "楼层号" the
    // floor number (0 when it is none) unless Name is the template's own name:
    // true with Value; false for other names, which the component answers.
    bool GetTemplateVariable(std::string_view Name, double& Value) const;
    // The default expression of the parameter named Name; Fallback when the
    // project, the floor or a setting is missing. The template's unchanged
    // inherited parameters show it.
    std::string GetInheritedParamExpr(std::string_view Name, std::string_view Fallback) override;
    // The same on a given floor.
    std::string GetDefaultOnFloor(std::string_view Name, std::string_view Fallback, TCaBaseFloor* Floor);
    // The lap length default: "35" outside a project or without floor.
    std::string GetLapDefault(std::string_view Name);
    // The anchorage default: "0" unless the project answers one.
    std::string GetAnchorDefault(std::string_view Name);
    std::string GetBendLength();
    // The expression of the steel parameter Code of the section shape; empty
    // when there is none.
    virtual std::string GetSteelParamExpr(std::string_view Code) const;
    // Each parameter of the template that follows a project default and that
    // the user did not change takes the template's inherited expression.
    void RefreshInheritedDefaults();
    // Diameter and grade of "钢筋信息" for the parameter name Name.
    void GetSteelInfoParts(std::string_view Name, std::string& Diameter, std::string& Grade) const;

    // ---- Element COMP ----
    std::string GetElementName() override { return ElementNameOr("COMP"); }
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

private:
    friend class TCaTemplateComponentMemenTo;
    std::string ConcreteGradeRule(std::string_view Kind, std::string_view Fallback);
    // The root's setting, empty without one.
    std::string SteelSetting(std::string_view Code, std::string_view CalcType = {});
    std::string CalcSetting(std::string_view Code);
    bool RootIsProject() const;

    // On the ordinary heap: see kvld::THeapChild.
    kvld::THeapChild<TCaCompParamList> FParams;
    TCaSteelShapeManager FSteelShapeManager;
    TCaComponentImage FImage;
    TObjectList FInstances{false};
    kvld::PageVector<kvld::PageString> FPendingPaths;
    kvld::PageString FTemplateGUID;
    TDigitizerType FDigitizerType = DtNone;
    bool FFromSystem = false;
    bool FUserFlag = false;
    bool FRebuildFlag = false;
    TStateType FEditState = stNone;
    kvld::TReadCache<TCaComponentSet> FDefinition;
};

namespace kvld {
// Reads a bar text from left to right: a run of digits gives the diameter, a
// run of upper-case letters A to Z the grade, the last run of each winning;
// other characters are skipped. What is not found keeps its value.
void ParseBarText(std::string_view Text, std::string& Diameter, std::string& Grade);
// The diameter and grade of a "钢筋信息" text for the parameter name Name:
// "12" and "B" without "@"; of the part before "@", the part after "/" for
// "钢筋锚固2" and "钢筋搭接2", else the part before it.
void SteelInfoParts(std::string_view SteelInfo, std::string_view Name, std::string& Diameter, std::string& Grade);
// A parameter of a template that the user did not change takes its template's
// inherited expression for its code; other parameters are left alone (the
// parameter's own RefreshFromTemplate).
void RefreshFromTemplate(TCaCompParam& Param);
} // namespace kvld

// The state of a template, its sub-templates as child mementos; it also puts
// back the instance lists and pending paths it saved.
class TCaTemplateComponentMemenTo : public TCaBaseItemMemoTo {
    KVLD_CLASS(TCaTemplateComponentMemenTo, TCaBaseItemMemoTo)

public:
    TCaTemplateComponentMemenTo();
    ~TCaTemplateComponentMemenTo() override;

    void SaveState(TObject* Object) override;
    void RestoreState(TObject* Object) override;
    int GetChildCount() const { return static_cast<int>(FChildren.size()); }

private:
    bool FCalculated = false;
    bool FUserFlag = false;
    bool FFromSystem = false;
    bool FParasitic = false;
    std::string FTemplateGUID;
    TCaCompDirection FDirection = cdHorizontal;
    std::unique_ptr<TCaMemenTo> FParams;
    TCaSteelShapeManagerMemenTo FSteelShapes;
    std::vector<std::string> FPendingPaths;
    std::vector<TObject*> FInstances;
    std::vector<std::unique_ptr<TCaTemplateComponentMemenTo>> FChildren;
};
