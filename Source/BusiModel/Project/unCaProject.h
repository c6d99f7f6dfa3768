#pragma once
// The root of every model item. Items reach it by walking their owners and use it
// only through its interfaces: dirty flag, operation state, the ID generator, the
// ID-path registry, precision and the copy map of paste.
//
// The ID-path registry is a cache in front of the walk through the owned lists.
// Its pointers are trusted only while they can still be right: the cache is
// emptied whenever the undo store has written pages back (undo, redo, rollback
// make objects appear and vanish without constructors or destructors), and a hit
// counts only when the object still has that path and every list above it still
// holds it (an edit that may be undone unlinks removed objects without freeing
// them). Anything else falls back to the walk.
//
// On disk the project is its element in the main file, holding its settings as
// attributes, the lists written inline and references by GUID to the lists kept
// in files of their own in the sub-folders of the project folder.
#include "BusiModel/BluePrint/unCaBluePrintFileListenerIntf.h"
#include "BusiModel/BluePrint/kvldSheetFloorMapsIntf.h"
#include "BusiModel/Components/unCaCompSummaryFilerIntf.h"
#include "BusiModel/ComponentSets/unCaComponentSetIntf.h"
#include "BusiModel/ComponentSets/unCaComponentSetListOwnerIntf.h"
#include "BusiModel/Components/unCaComponentListOwnerIntf.h"
#include "BusiModel/Foundation/kvldCurrentProjectStateIntf.h"
#include "BusiModel/Foundation/kvldScriptHost.h"
#include "BusiModel/Components/unCaComponentProjectIntf.h"
#include "BusiModel/Components/unCaSteelRuleQueryIntf.h"
#include "BusiModel/Foundation/unCaCalculateIntf.h"
#include "BusiModel/Foundation/unCaIDGenerator.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/Expression/unCaExprTransHandlerIntf.h"
#include "BusiModel/Floors/unCaBuildingStoreysIntf.h"
#include "BusiModel/Geometry/unAddObjectList.h"
#include "BusiModel/LineArea/unCaCurrentComponentSetInfoIntf.h"
#include "BusiModel/Project/kvldProjectOptions.h"
#include "BusiModel/Project/unCaCompKindCatalogIntf.h"
#include "BusiModel/Render/unCaImageProxyProjectIntf.h"
#include "BusiModel/Rules/kvldRuleBuildModelIntf.h"
#include "BusiModel/Rules/kvldElevationModelIntf.h"
#include "BusiModel/Rules/kvldVerticalModelIntf.h"
#include "BusiModel/Statistics/unCaSummaryProjectIntf.h"

#include <chrono>
#include <filesystem>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace kvld {
template <class O> struct TAttribute;
}

class TCaCompBusiType;
class TCaCompCategory;
class TCaCompSpec;
class TCaCompSubClass;
class TCaAxisNetList;
class TCaBluePrintComponentList;
class TCaBaseFloor;
class TCaBluePrint;
class TCaBluePrintList;
class TCaBluePrintMapToFloor;
class TCaBookmarkList;
class TCaBuildingFloorList;
class TCaCompLabelKeyBoardList;
class TCaCompSummaryList;
class TCaComponentList;
class TCaComponentSetList;
class TCaFartherCompSummaryList;
class TCaFloorList;
class TCaItemIDPathHash;
class TCaManualInputCompList;
class TCaOverlapList;
class TCaPrecisionList;
class TCaPrjSurvey;
class TCaProjectSettingsMngrs;
class TCaQDDEItemList;
class TCaSteelSummaryList;
class TCaIndicatorList;
class TCaTabCompOperatorType;
class TcaBluePrintFileList;

namespace kvld {
class TGuidFileStorage;
}

// The main file of a project folder, and the sub-folders of the list files.
inline constexpr const char* kMainFileName = "Velcar土建工程主文件.ctf";
inline constexpr const char* kSurveyFolder = "工程概括";
inline constexpr const char* kBluePrintFolder = "图纸";
inline constexpr const char* kComponentFolder = "构件库";
inline constexpr const char* kManualInputFolder = "单构件输入";
inline constexpr const char* kComponentSetFolder = "构件分类库";
inline constexpr const char* kBluePrintCompFolder = "图纸构件库";
inline constexpr const char* kSummaryFolder = "汇总构件列表库";
// The version every main file is written with.
inline constexpr const char* kProjectFileVersion = "1.00.0015";

class TCaProject : public TCaBaseItemNotify,
                   public ICaProject,
                   public ICaIDGeneratorOwner,
                   public ICaPrecisionCtrl,
                   public ICaCopyMap,
                   public ICaCompKindCatalogOwner,
                   public ICaComponentSetListOwner,
                   public ICaScript,
                   public kvld::IScriptHost,
                   public ICaExprTransHandler,
                   public ICaComponentSetObserver,
                   public ICaCompHierarchyCodes,
                   public ICaTemplateSettings,
                   public ICaComponentListOwner,
                   public ICaImageProxyProject,
                   public ICaBluePrintFileListener,
                   public ICaSummaryProject,
                   public ICaCompSummaryFiler,
                   public ICaBuildingStoreys,
                   public ICaCurrentComponentSetInfo,
                   public kvld::IRuleListChangeNotify,
                   public kvld::IVerticalDeductionProject,
                   public kvld::IElevationProject,
                   public kvld::IRuleSettingsProject,
                   public kvld::ICurrentProjectState,
                   public ICaComponentProject,
                   public ICaSteelRuleQuery,
                   public ICaCalculate,
                   public kvld::ISheetFloorMaps {
    KVLD_CLASS(TCaProject, TCaBaseItemNotify)

public:
    TCaProject();
    // Frees what the project owns one object at a time; a failure while one is
    // freed does not keep the others.
    ~TCaProject() override;

    // Takes the project's own ID from its generator.
    void InitID() override;

    // Looks into the lists the project owns.
    TObject* FindByIDPath(std::string_view Path) override;
    TObject* FindChildByID(std::string_view ID) override;
    TObject* FindByID(std::string_view ID) override;
    // Itself, else the component definitions, the components, the drawing
    // sheets and the bill and quota items, up to the first that has any.
    bool CollectByClassName(std::string_view ClassName, std::vector<TObject*>& List) override;

    // ICaProject
    void SetDirty(bool Modified) override;
    int GetOperState() const override { return FOperState; }
    void SetOperState(int State) override;
    void RegisterIDPath(std::string_view Path, TObject* Item) override;
    void UnregisterIDPath(std::string_view Path) override;
    std::string GetProjectFolder() const override;
    std::string GetFileVersion() const override { return FFileVersion; }
    std::string GetUnit() const override { return FUnit; }
    // Of the component floors of the type list.
    int GetFloorCount() const override;
    int GetBasementFloorCount() const override;
    using TCaBaseItem::RegisterIDPath;
    using TCaBaseItem::UnregisterIDPath;

    // ICaIDGeneratorOwner; 0 once the generator has gone with the project.
    std::uint32_t NextID() override { return FIDGenerator ? FIDGenerator->NextID() : 0; }
    std::uint32_t CurrentID() override { return 0; }
    TCaIDGenerator& IDGenerator() { return *FIDGenerator; }
    ICaProject* ProjectIntf() override { return this; }
    ICaIDGeneratorOwner* IDGeneratorIntf() override { return this; }

    // ICaPrecisionCtrl: the digits of the project's precision list.
    int GetPrecision(TObject* Item, std::string_view PrecisionName, std::string_view UnitName) override;
    TCaPrecisionList* GetPrecisionList() const { return FPrecisionList.get(); }

    // The label toggles of the drawing board; all off for a new project.
    TCaCompLabelKeyBoardList* GetCompLabelKeyBoardList() const { return FCompLabels.get(); }
    // ICaProject: what the toggles show.
    bool IsLabelShown(std::string_view Category, std::string_view Subclass) const override;
    // ICaProject: the switch that keeps the point labels off the drawing
    // board; off for a new project and not stored with it.
    bool GetSuppressPointLabels() const override { return FSuppressPointLabels; }
    void SetSuppressPointLabels(bool Value) { FSuppressPointLabels = Value; }
    // ICaProject: the drawing board's switch for the lengths of pieces; off for a new
    // project and not stored with it.
    bool GetShowPieceLengths() const override { return FShowPieceLengths; }
    void SetShowPieceLengths(bool Value) { FShowPieceLengths = Value; }
    bool IsMovingAxisNetList() const override { return FIsMovingAxisNetList; }
    // ICaProject: the current component of the component list.
    TObject* GetCurrentComponentItem() const override;
    // ICaProject: the current definition of the definition list.
    TObject* GetCurrentComponentSetItem() const override;

    // The ID-path cache (1024 slots at creation).
    TCaItemIDPathHash& IDPathHash();
    // The search through the owned lists, without the cache.
    TObject* WalkByIDPath(std::string_view Path);
    using TCaBaseItem::GetPrecision;

    // ICaCopyMap
    void RegisterCopy(TObject* Source, TObject* Copy) override;
    TObject* FindCopy(TObject* Source) override;

    // The project's settings manager, created with the project.
    TCaProjectSettingsMngrs* GetProjectSettingsMngrs() const { return FProjectSettingsMngrs.get(); }

    // The type list, made on first use.
    TCaCompBusiType& GetCompTypeList();
    // ICaCompKindCatalogOwner: the type list's catalogue.
    TCaSimpleCompBusiType* GetCompKindCatalog() override;
    // ICaComponentSetObserver (unCaProjectComponentSets.cpp): a renamed
    // definition re-sorts the definition list; one that leaves it takes its
    // placed instances along (DropComponentSetReferences) and loses its
    // expansion state.
    void ComponentSetRenamed(TCaComponentSet* Definition) override;
    void ComponentSetRemoving(TCaComponentSet* Definition) override;
    // ICaCompHierarchyCodes: the catalogue's sort text of a kind.
    std::string GetHierarchyCode(std::string_view Spec, std::string_view Category,
                                 std::string_view SubClass) override;
    // ICaTemplateSettings: the settings manager's steel and quantity settings.
    std::string GetSteelSetting(std::string_view Code, std::string_view CalcType) override;
    std::string GetCalcSetting(std::string_view Code) override;
    // The kinds of the type list's catalogue by name (ASCII case ignored);
    // nullptr when missing.
    TCaCompSpec* FindCompSpec(std::string_view Spec);
    TCaCompCategory* FindCompCategory(std::string_view Spec, std::string_view Category);
    TCaCompSubClass* FindCompSubClass(std::string_view Spec, std::string_view Category, std::string_view SubClass);
    // A project without building storeys gets the foundation floor "基础层" and
    // the first storey "1层"; then the floors are synchronised. A project that
    // has storeys is left as it is.
    void CreateDefaultFloors();

    bool Modified() const { return FModified; }
    // The project is calculated since its last change (stored).
    bool GetCalculated() const { return FOptions.Calculated; }
    void SetCalculated(bool Value) { FOptions.Calculated = Value; }
    // As a calculable owner: its lists pass their changes up to it.
    bool GetIsCalculated() override { return GetCalculated(); }
    void SetIsCalculated(bool Value) override { SetCalculated(Value); }
    // The last save went wrong (or the state became "save failed" since): the
    // ".bak" copies are not refreshed from what is on disk.
    bool SaveFailed() const { return !FLastSaveSucceeded; }
    bool GetLastSaveSucceeded() const { return FLastSaveSucceeded; }
    void SetLastSaveSucceeded(bool Value) { FLastSaveSucceeded = Value; }
    // The project folder; the list files lie in its sub-folders, the status file
    // in "TmpData".
    void SetProjectFolder(const std::filesystem::path& Folder) { FProjectFolder = Folder; }
    void SetProjectDir(const std::filesystem::path& Folder) { FProjectFolder = Folder; }
    const std::filesystem::path& GetProjectDir() const { return FProjectFolder; }
    void SetFileVersion(std::string Version) { FFileVersion = std::move(Version); }
    void SetUnit(std::string Unit) { FUnit = std::move(Unit); }
    // The unit text; a different text fires OnUnitsChanged.
    std::string GetUnitsText() const { return FUnit; }
    void SetUnitsText(std::string_view Value);
    std::string GetExeVersion() const { return FOptions.ExeVersion; }

    // Plain reads of the settings and of what the owned lists keep.
    std::string GetCurPrjSpec() const override { return FOptions.CurPrjSpec; }
    void SetCurPrjSpec(std::string_view Spec) override { FOptions.CurPrjSpec = Spec; }
    // Into the catalogue of component kinds, each level only when not empty.
    void RegisterCompKind(std::string_view Spec, std::string_view Category, std::string_view SubClass) override;
    std::string GetDELibName() const override { return FOptions.DELibName; }
    bool GetAutoSysJZAndPrjListing() const override { return FOptions.AutoSysJZAndPrjListing; }
    std::string GetQDLibName() const override { return FOptions.QDLibName; }
    void SetQDLibName(std::string_view Name) { FOptions.QDLibName = Name; }
    std::string GetCostPattern() const { return FOptions.CostPattern; }
    // The notations and options of the automatic placement of hanging bars and
    // additional hoops.
    std::string GetHangSteelInfo() const { return FOptions.HangSteelInfo; }
    void SetHangSteelInfo(std::string_view Value) { FOptions.HangSteelInfo = Value; }
    std::string GetAdditionalHoopSteelCount() const { return FOptions.AdditionalHoopSteelCount; }
    void SetAdditionalHoopSteelCount(std::string_view Value) { FOptions.AdditionalHoopSteelCount = Value; }
    bool GetGenFrameAndNotFrameHangSteel() const { return FOptions.GenFrameAndNotFrameHangSteel; }
    void SetGenFrameAndNotFrameHangSteel(bool Value) { FOptions.GenFrameAndNotFrameHangSteel = Value; }
    bool GetGenNotFrameAndNotFrameHangSteel() const { return FOptions.GenNotFrameAndNotFrameHangSteel; }
    void SetGenNotFrameAndNotFrameHangSteel(bool Value) { FOptions.GenNotFrameAndNotFrameHangSteel = Value; }
    // The survey's bill standard year; empty without a survey.
    std::string GetQDYear() const override;
    std::string GetKzGrade() const override;
    // The drawing settings as they were last loaded or saved.
    bool GetShowPxHint() const override;
    // Of the calculation settings of the settings managers.
    const ICaWallThickTable* GetWallThickTable() const override;
    // The quota and the bill reserved-length rule lists of the settings
    // managers; nullptr while their class is not installed.
    TCaBaseItem* GetResvLenRuleList() const;
    TCaBaseItem* GetResvLenQDRuleList() const;
    // Of the type list.
    TCaFloorList* GetFloorList();
    TCaBuildingFloorList* GetBuildingFloorList();
    // ICaBuildingStoreys (unCaProjectStoreys.cpp): the building storeys in
    // floor order.
    int GetStoreyCount() override;
    std::string GetStoreyFloorNo(int Index) override;
    std::string GetStoreyFloorType(int Index) override;
    // ICaComponentProject (unCaProjectComponentQueries.cpp): the inter floors
    // of the type list, the seismic grades and the current steel calculation
    // settings.
    TObject* GetInterFloorList() override;
    std::string GetUpperInterFloorNoText(std::int32_t SeqNo) override;
    std::string GetLowerInterFloorNoText(std::int32_t SeqNo) override;
    bool IsLowestInterFloor(std::int32_t SeqNo) override;
    bool IsHighestInterFloor(std::int32_t SeqNo) override;
    std::string GetFloorPositionText(std::string_view FloorNo) override;
    std::string GetSeismicGradeOfKind(std::string_view Kind) override;
    std::string GetSteelCalcSettingValue(std::string_view Code) override;
    // ICaSteelRuleQuery (unCaProjectSteelRules.cpp): the program's rule
    // mediator answers; false when it gives no answer or an argument does not
    // convert to what the question needs.
    bool QuerySteelRule(int Kind, const std::vector<std::string>& Arguments, kvld::TVariant& Answer) override;
    // The lintel height (mm) the type list's lintel table gives an opening of
    // that width (mm).
    double GetLintelHeight(double OpeningWidth);
    // The current drawing sheet and its floor mapping; nullptr when none.
    TCaBluePrint* GetCurBluePrint() const;
    TCaBluePrintMapToFloor* GetCurMapToFloor() const;
    // The ID path of the current sheet; empty when none.
    std::string GetCurBluePrintIDPath() const;
    // The current sheet's floor, else the floor at CurFloorIndex, else nullptr.
    TCaBaseFloor* GetCurFloor();
    // unCaProjectCurrentState.cpp
    void FollowCompSpec(TObject* Component) override;
    std::string GetCurFloorNo() override;
    // The floor of the sheet whose floor ID path is FloorIDPath, else the floor
    // at CurFloorIndex.
    TCaBaseFloor* GetBluePrintFloor(std::string_view FloorIDPath);
    // ICaProject (unCaProjectSnapPoints.cpp): the floor list's snap-point
    // lists of a floor and of the current floor.
    TCaSnapPointList* GetCompSnapPointsOf(TObject* Floor) override;
    TCaSnapPointList* GetNetSnapPointsOf(TObject* Floor) override;
    TCaSnapPointList* GetCompSnapPoints() override;
    TCaSnapPointList* GetNetSnapPoints() override;

    // Run-time state, not stored.
    // The job name the main window shows and offers for copies.
    std::string GetSaveDirName() const { return FSaveDirName; }
    void SetSaveDirName(std::string_view Name) { FSaveDirName = Name; }
    int GetCurFloorIndex() const { return FCurFloorIndex; }
    void SetCurFloorIndex(int Index) { FCurFloorIndex = Index; }
    bool GetBeingCalced() const { return FBeingCalced; }
    bool GetRecalculatingAll() const { return FRecalculatingAll; }
    // A change arrived while everything was recalculated.
    bool GetChangedWhileRecalculating() const { return FChangedWhileRecalculating; }
    bool GetIsMovingAxisNetList() const { return FIsMovingAxisNetList; }
    void SetIsMovingAxisNetList(bool Value) { FIsMovingAxisNetList = Value; }
    bool GetIfSnapLineInsertPoint() const { return FIfSnapLineInsertPoint; }
    void SetIfSnapLineInsertPoint(bool Value) { FIfSnapLineInsertPoint = Value; }

    // The settings stored as attributes of the project's element.
    kvld::TProjectOptions& Options() { return FOptions; }
    const kvld::TProjectOptions& Options() const { return FOptions; }
    // Keeps the salted digest of Password (empty: no password).
    void SetPrjPassword(std::string_view Password);
    // Whether Password opens the project: checked against the digest, or against
    // the plain password of a file written before digests were kept.
    bool CheckPrjPassword(std::string_view Password) const;
    // Made from a new GUID on first use, then kept.
    std::string GetGUID();

    // The lists the project owns.
    TCaPrjSurvey* GetPrjSurvey() const { return FPrjSurvey; }
    TCaBluePrintList* GetBluePrintList() const override { return FBluePrintList; }
    TcaBluePrintFileList* GetBluePrintFileList() const override { return FBluePrintFileList; }
    // The loaded CAD drawings kept for switching between sheets, and the saved
    // views of drawing files; neither is stored.
    TCaCadPictureList& GetCadPictureList() override { return *FCadPictureList; }
    TCaCadBufferList& GetCadBufferList() override { return *FCadBufferList; }
    // Saves the current document when it holds this project.
    bool SaveDocument() override;
    // The loaded drawing of a deleted drawing file leaves the picture cache.
    void BluePrintFileDeleted(const std::filesystem::path& FileName) override;
    TCaAxisNetList* GetAxisNetList() const { return FAxisNetList; }
    TObject* GetAxisNetListItem() const override;
    TObject* GetBluePrintListItem() const override;
    TObject* GetSteelProportionListItem() const override;
    TObject* GetManualInputCompListItem() const override;
    // The second storey of the building storey list (unCaProjectRules.cpp).
    std::string GetSecondStoreyNo() override;
    TCaComponentList* GetComponentList() const { return FComponentList; }
    TCaManualInputCompList* GetManualInputCompList() const { return FManualInputCompList; }
    TCaComponentSetList* GetComponentSetList() const override { return FComponentSetList; }
    // ICaCurrentComponentSetInfo (unCaProjectComponentSets.cpp): the sub-class
    // of the definition list's current definition.
    std::optional<std::string> GetCurrentComponentSubClass() override;
    TCaComponentList* GetPrjComponentList() const override { return FComponentList; }
    TObject* FindCompSubClassObj(std::string_view Spec, std::string_view Category,
                                 std::string_view SubClass) override;
    TCaBluePrintComponentList* GetBluePrintComponentList() const { return FBluePrintComponentList; }
    TCaTabCompOperatorType* GetTabCompType() const { return FTabCompType; }
    TCaCompSummaryList* GetCompSummaryList() const { return FCompSummaryList; }
    TCaFartherCompSummaryList* GetFarCompSummaryList() const { return FFarCompSummaryList; }
    TCaSteelSummaryList* GetSteelSummaryList() const override { return FSteelSummaryList; }
    // The quantity indicators and building area; not stored with the project.
    TCaIndicatorList* GetIndicatorList() const { return FIndicatorList; }
    TCaQDDEItemList* GetQDDEItemList() const { return FQDDEItemList; }
    TCaBookmarkList* GetBookmarkList() const { return FBookmarkList; }

    // ---- the summaries ----
    // The component joins its component summary (or leaves every one).
    void AddComponentToSummary(TCaBaseComponent* Component);
    // ICaCompSummaryFiler: a component whose quantities were stale is filed again.
    void RefileComponent(TCaBaseComponent* Component) override { AddComponentToSummary(Component); }
    // ICaSummaryProject: the secondary-summary list regroups the summary.
    void RegroupCompSummary(TCaCompSummary* CompSummary, TCaBaseComponent* Component) override;
    TCaQDDEItemList* GetSummaryItemList() const override { return FQDDEItemList; }
    // Empty component, secondary and steel summaries leave, after every
    // project calculation.
    void RemoveEmptySummaries();

    // The bill exchange files: everything inside GCZJWJ of the provincial file
    // (editions 08 and 06), and the inner document of the project information
    // exchange file; each builds its exchange tree for the one write.
    void ExportSZ08(kvld::TStream* Stream);
    void ExportSZ06(kvld::TStream* Stream);
    void ExportQueltoDoc(kvld::TStream* Stream);

    // The project's element, with every list kept in a file of its own written
    // into its sub-folder of the project folder meanwhile. A failing step marks
    // the save failed and the next step follows.
    int SaveToStream(kvld::TStream* Stream) override;
    // Read as the root of the main file: the frame elements are passed over,
    // TCAPROJECT reads the settings, the lists read their elements or load their
    // files by the GUIDs of their references.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    // The end of CALCEXPRDOC ends the main file.
    int EndElement(std::string_view Name, int& Action) override;

    // ".bak" copies of the list files, and their return.
    void BackupListFiles();
    void RestoreListBackups();
    // Deletes, in the folders of the components, the definitions and the
    // summaries, the list files of no list of the project.
    void RemoveStaleListFiles();

    // The inter floors of the type list made again from the building storeys.
    void RebuildInterFloors();
    // Files that kept their summaries in the older form lose them: the
    // component and the farther summaries and the bill and quota items are
    // emptied, the project and its lists become uncalculated and the bill
    // correspondences are rebuilt, between OnBeforeFarCompSumCompatible and
    // OnAfterFarCompSumCompatible.
    void UpgradeOldSummaries();
    // Outside the undo history, sends the change notice down through every list
    // while the recalculating-all flag is up, so that everything is calculated
    // anew. The project does not calculate itself yet: it stays uncalculated.
    // Answers 0.
    int RecalculateAll();
    // Sends the change notice from the project down to every owned list.
    void NotifyRecalc();

    // ---- variables, rules and calculation ----
    TObject* GetSelfObject() override { return this; }
    // ICaScript: the project variables in mm (elevations are kept in m) and
    // the base parameters of the current quantity calculation settings.
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override;
    // "主梁单计" and the wall-thickness and construct-pillar section-height
    // rules of the bill and quota reserved-length rule lists ("是", "墙厚" and
    // "柱截面高" while a list is not there).
    bool GetRuleText(std::string_view Name, std::string& Text) override;
    // The project itself for "xm" (any case) and exactly "项目"; else nullptr.
    ICaScript* GetNamespaceObject(std::string_view Name) override;
    // ICaExprTransHandler: kind 3 shows the value, or "[name]" for a name the
    // project does not know; any other kind the name itself.
    void TranslateVar(std::string_view Name, std::uint8_t Kind, std::string& Text, std::string& ValueText,
                      bool WithValue, std::string_view Unit, bool Expand) override;
    void ResolverNoOp() {}
    // The page size in pixels of a paper name ("A3": 1754 x 2480); other names
    // leave the outputs.
    static void MakePaperSize(std::string_view PaperName, int& Width, int& Height);
    // The components' total pile count; 0 without a component list.
    double GetTotalPegCount() const;
    // The drawing sheets whose work area is skewed.
    int CountSkewedWorkAreas() const;
    // The anchorage length of a bar of a steel grade letter ("C") and a
    // diameter text in a component of that category and sub-class on a floor:
    // the diameter times the multiple the program's anchorage table gives for
    // the grade's steel group, the seismic level and the concrete grade of the
    // type list; 0 when either is no number. Non-seismic: the level "非抗震";
    // seismic: the level of the seismic-grade table for the sub-class and the
    // floor, else the survey's grade.
    double GetNonAntiAnchorLength(std::string_view Category, std::string_view SubClass, std::string_view FloorNo,
                                  std::string_view SteelGrade, std::string_view Diameter);
    double GetAntiAnchorLength(std::string_view Category, std::string_view SubClass, std::string_view FloorNo,
                               std::string_view SteelGrade, std::string_view Diameter);
    // ICaProject: the bars' anchorage lookups (unCaProjectAnchorage.cpp). The
    // coefficient comes from the material list of the kind at the survey's
    // seismic grade: pillars (construction pillars apart), ring beams, copings
    // and lintels, beams and slabs (by sub-class), walls, foundation works.
    double GetAnchorLengthByKind(std::string_view Diameter, std::string_view SteelGrade,
                                 std::string_view ConcreteGrade, std::string_view FloorNo, std::string_view SubClass,
                                 std::string_view Category) override;
    double GetAnchorLengthEByKind(std::string_view Diameter, std::string_view SteelGrade,
                                  std::string_view ConcreteGrade, std::string_view FloorNo, std::string_view SubClass,
                                  std::string_view Category) override;
    double GetAnchorCoefficient(std::string_view Diameter, std::string_view SteelGrade, std::string_view ConcreteGrade,
                                std::string_view FloorNo, std::string_view SubClass,
                                std::string_view Category) override;
    double GetBasicAnchorLengthE(std::string_view Diameter, std::string_view SteelGrade, std::string_view FloorNo,
                                 std::string_view SubClass, std::string_view Category) override;
    double GetBasicAnchorLength(std::string_view Diameter, std::string_view SteelGrade, std::string_view FloorNo,
                                std::string_view SubClass, std::string_view Category) override;

    // Calculates what is not calculated yet, in full while AutoCalcEnabled or
    // while everything is recalculated, else incrementally; a calculated
    // project only refreshes its settings and its summary lists. Answers 0.
    int Calculate() override;
    int DoCalculate() { return Calculate(); }
    // With Force or AutoCalcEnabled: the current sheet, when there is one.
    void RecalculateCurrentBluePrint(bool Force);
    // Recalculates the sheet and marks its placed instances and those of the
    // sheets related to it not calculated; then the project calculates.
    void RecalculateBluePrint(TCaBluePrint* BluePrint);
    bool GetBluePrintRecalculating() const { return FBluePrintRecalculating; }

    // The overlap findings (not stored with the project), filled anew by
    // CheckOverlaps: one finding per pair of placed instances that overlap.
    TCaOverlapList* GetOverlapList() const { return FOverlapList.get(); }
    void CheckOverlaps();

    // ---- the copy map and the list services ----
    // The copy already kept for Source, else Copy after keeping the pair.
    TObject* AddCopyPair(TObject* Source, TObject* Copy);
    TObject* FindCopiedObject(TObject* Source) const { return FCopyMap.FindItem(Source); }
    TObject* FindOriginalObject(TObject* Copy) const { return FCopyMap.FindObject(Copy); }
    void ClearCopiedObjects() { FCopyMap.Clear(); }
    // A copy the paste made and deleted again is no copy to hand out anymore.
    void ForgetCopiedObject(TObject* Copy) { FCopyMap.RemoveItem(Copy); }
    // The end of the copy chain of this project's items: Item, a new copy,
    // goes to the list of TargetProject that keeps its kind (drawing sheets,
    // placed instances, definitions, components, disciplines). Answers Item,
    // or nullptr when the target is no project or no list keeps the kind.
    TObject* CreateCopyFor(TObject* TargetProject, TObject* Context, TObject* Item) override;
    // Empties every list the clipboard fills and resets the type list.
    void ResetAllLists();
    // Takes the placed instance out of its definition and template, its
    // per-floor components out of the component list, then the instance out
    // of its list.
    void RemoveBluePrintComponent(TObject* BluePrintComponent);
    // Drawing sheets on that component floor get no floor.
    void DetachFloorFromBluePrints(TObject* Floor);
    // The definition's placed instances leave the placed-instance list
    // (freed), the list forgets it as current or page definition, then the
    // definition list deletes the definition with its ID.
    void RemoveComponentSet(TCaComponentSet* Definition);
    // Deletes every definition whose floor path is the drawing sheet's floor
    // path (BPFIP); each takes its placed instances along.
    void RemoveFloorComponentSets(TObject* BluePrint);
    void SortComponentSets();
    // With a non-empty discipline: the discipline, its category and its sub-class, as far
    // as they are given, are added to the type list.
    void AddSpecCategorySubClass(std::string_view Spec, std::string_view Category, std::string_view SubClass);
    // The script host of everything the project owns: OnRunScript's answer;
    // 1 (the script cannot run) without a handler.
    int RunScript(TObject* Sender, std::string_view Script, std::int32_t& ScriptResult) override;
    void FireBeforeCadPictureDelete(TObject* Picture, int Index);
    void FireAfterQDDEItemDelete(int Index);
    // Whether the database of the project's bill (quota) library is there, in
    // the library folder of the run-time data.
    bool BillLibraryExists() const;
    bool QuotaLibraryExists() const;
    // kvld::ISheetFloorMaps (unCaProjectFloorMaps.cpp). A new floor mapping
    // in the type list's mapping list; its ID path.
    std::string NewFloorMapping() override;
    void RemoveFloorMapping(std::string_view Path) override;
    void RemoveComponentSetsOfFloorMap(std::string_view Path) override;
    void CollectComponentSetsOfFloorMap(std::string_view Path, std::vector<TObject*>& Sets) override;
    void RebindFloorMap(std::string_view OldPath, std::string_view NewPath) override;

    // The published property, else the survey's.
    int GetProp(std::string_view Name, kvld::TVariant& Value) override;

    // The settings, the counter of IDs, the survey and the script handler of
    // another project.
    void Assign(TObject* Source) override;
    // The calculated flag, the batch and characteristic flags, the texts, the
    // elevations and dimensions, the library names, the hanging-bar flags, the
    // survey and the lists.
    bool Equals(TObject* Other) override;

    // Called with the new flag when the modified flag changes.
    std::function<void(bool)> OnCheckDirty;
    // Called with the project while it is modified, at every change.
    std::function<void(TCaProject*)> OnDataChanged;
    // Called with the password text of the file while it is read; a refusal
    // stops the load.
    std::function<void(std::string_view Password, bool& Accepted)> OnCheckPrjPassWord;
    // Called at every step of reading and writing.
    std::function<void(TCaProject*, std::string_view Text, int Step)> OnStepSysBar;
    std::function<void(std::string_view Units)> OnUnitsChanged;
    // Answers scripts run through the project with two values.
    std::function<int(TObject* Sender, std::string_view Script, std::int32_t& ScriptResult)> OnRunScript;
    // After a drawing sheet has been recalculated.
    std::function<void(TCaProject*)> OnAfterBluePrintCalc;
    // A component's rule result list lost lines (kvld::IRuleListChangeNotify).
    std::function<void(TCaProject*, TObject* List)> OnChange;
    void RuleListChanged(TObject* List) override
    {
        if (OnChange)
            OnChange(this, List);
    }
    // kvld::IVerticalDeductionProject (unCaProjectRules.cpp): the sheets of
    // its sheet list; at the end every sheet component calculated.
    int GetBluePrintCount() override;
    TObject* GetBluePrint(int Index) override;
    void SetAllComponentsCalculated() override;
    // kvld::IElevationProject: the first of its building floors once sorted.
    bool GetFirstBuildingFloorNo(std::string& FloorNo) override;
    // kvld::IRuleSettingsProject: its settings manager.
    kvld::ISettingsChange* GetRuleSettingsChange() override;
    // Its settings manager's quota or bill rule list.
    TCaResvLenRuleListBase* GetCalcRuleList(bool Quota) override;
    std::function<void(TObject* Picture, int Index)> OnBeforeCadPictureDelete;
    std::function<void(TCaProject*, int Index)> OnAfterQDDEItemDelete;
    // Around UpgradeOldSummaries.
    std::function<void(TCaProject*)> OnBeforeFarCompSumCompatible;
    std::function<void(TCaProject*)> OnAfterFarCompSumCompatible;

    // Takes ownership of a list the project keeps; the list gets the project as owner.
    TCaBaseItem* AdoptList(TCaBaseItem* List);
    int OwnedListCount() const { return static_cast<int>(FOwnedLists.size()); }
    TCaBaseItem* OwnedList(int Index) const { return FOwnedLists.at(static_cast<std::size_t>(Index)).get(); }

    // The observing forms: a form is added once; NotifyObservers tells every
    // observer but Sender that the project changed (undo recording suspended
    // meanwhile), then posts message 1226 to the main form.
    void AddObserver(TObject* Form);
    void RemoveObserver(TObject* Form);
    void NotifyObservers(TObject* Sender);

    // Placement by box picking:
    // With Force, change message 2026 (kind 6) for the current sheet.
    void NotifyCurrentBluePrintChanged(bool Force);

protected:
    // Change message 2026: ignored while loading; otherwise the project and its
    // component lists lose their calculated flags and the project is modified.
    bool DispatchMessage(TMessage& Message) override;

private:
    std::vector<TObject*> FObservers;
    // From the last instance to the first, the definition's placed instances
    // leave it and the placed-instance list; instances its templates keep on
    // their own leave the templates and their owning lists; the list has it
    // no longer as current or page definition.
    void DropComponentSetReferences(TCaComponentSet& Definition, TCaComponentSetList& List);
    // A cached object that still lies at Path in this project.
    bool IsLiveAt(TObject* Item, std::string_view Path) const;
    bool IsOwnChild(const TObject* Child) const;
    template <class T> T* OwnList();
    void Step(std::string_view Text, int Step);
    void ReadProjectAttributes(const TCaSAXAttributes& Attributes, int& Result);
    // The attributes of the project element, in their stored order; the reading
    // steps are kFirstAttributes, then PS and PW (read together by the password
    // check), then kAfterPassword.
    static std::span<const kvld::TAttribute<TCaProject>> Attributes();
    // Files older than their rule settings get the program's default rules
    // (by the survey's bill year) as the project's bill and quota rule files.
    void ReplaceRuleFiles();
    // Writes the reference to a list kept in a file, then the file.
    void WriteListReference(kvld::TStream* Stream, const char* Element, kvld::TGuidFileStorage& Storage,
                            const char* Folder);
    // Reads the list's file named by the GUID of its reference.
    void LoadListFile(const TCaSAXAttributes& Attributes, kvld::TGuidFileStorage& Storage, const char* Folder);
    // The lists kept in files, each with its folder.
    struct TListFile {
        TCaBaseItem* FList;
        kvld::TGuidFileStorage* FStorage;
        const char* FFolder;
        bool FBacked; // takes part in the ".bak" copies
    };
    std::vector<TListFile> ListFiles() const;
    // Frees one list kept in FStoredLists and forgets its field.
    template <class T> void FreeStoredList(T*& List);

    // First: items unregister with it until the last owned object has gone.
    std::unique_ptr<TCaItemIDPathHash> FIDPathHash;
    std::uint64_t FIDPathRestoreSerial = 0;
    std::unique_ptr<TCaIDGenerator> FIDGenerator;
    std::unique_ptr<TCaPrecisionList> FPrecisionList;
    std::unique_ptr<TCaCompLabelKeyBoardList> FCompLabels;
    std::unique_ptr<TCaProjectSettingsMngrs> FProjectSettingsMngrs;
    std::vector<std::unique_ptr<TCaBaseItem>> FOwnedLists;
    std::unique_ptr<TCaCompBusiType> FCompTypeList;
    // The lists of the project's element, in the order of the lookups.
    std::vector<std::unique_ptr<TCaBaseItem>> FStoredLists;
    TAddObjectList FCopyMap;
    std::unique_ptr<TCaOverlapList> FOverlapList;
    TCaPrjSurvey* FPrjSurvey = nullptr;
    TCaBluePrintList* FBluePrintList = nullptr;
    TcaBluePrintFileList* FBluePrintFileList = nullptr;
    TCaBluePrintList* FSecondBluePrintList = nullptr; // not stored
    std::unique_ptr<TCaCadPictureList> FCadPictureList;
    std::unique_ptr<TCaCadBufferList> FCadBufferList;
    TCaAxisNetList* FAxisNetList = nullptr;
    TCaBluePrintComponentList* FBluePrintComponentList = nullptr;
    TCaComponentSetList* FComponentSetList = nullptr;
    TCaComponentList* FComponentList = nullptr;
    TCaManualInputCompList* FManualInputCompList = nullptr;
    TCaQDDEItemList* FQDDEItemList = nullptr;
    TCaBookmarkList* FBookmarkList = nullptr; // not stored by the project
    TCaCompSummaryList* FCompSummaryList = nullptr;
    TCaSteelSummaryList* FSteelSummaryList = nullptr;
    TCaFartherCompSummaryList* FFarCompSummaryList = nullptr;
    TCaTabCompOperatorType* FTabCompType = nullptr;
    TCaIndicatorList* FIndicatorList = nullptr; // not stored by the project
    kvld::TProjectOptions FOptions;
    std::string FGUID;
    std::chrono::steady_clock::time_point FTimeStamp = std::chrono::steady_clock::now();
    std::string FSaveDirName;
    int FCurFloorIndex = -1;
    bool FBeingCalced = false;
    bool FBluePrintRecalculating = false;
    // The placed instances of the sheets being recalculated; not owned.
    std::vector<TObject*> FRecalcBluePrintComps;
    bool FRecalculatingAll = false;
    bool FChangedWhileRecalculating = false;
    bool FIsMovingAxisNetList = false;
    bool FIfSnapLineInsertPoint = false;
    bool FSuppressPointLabels = false;
    bool FShowPieceLengths = false;
    bool FDestroying = false;
    bool FModified = false;
    int FOperState = posIdle;
    bool FLastSaveSucceeded = true;
    std::filesystem::path FProjectFolder;
    std::string FFileVersion = kProjectFileVersion;
    std::string FUnit = "mm";
};
