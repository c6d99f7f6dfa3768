#pragma once
// What the component property frame decides: it edits one project component
// (or one of its segments, or a combined-parameter group) through a working
// copy, so that a cancel drops every change; which parameters its grid lists,
// which cells may be edited, the checks of a typed value and what follows a
// stored one, the enabling of its commands, and the memories every property
// frame of the run shares. The widget (TfrmCompProperties) shows it.
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaCompParam;
class TCaCompParamTreeView;
class TCaCompSteelParamList;
class TCaComponent;
class TCaComponentCopy;
class TCaComponentImage;
class TCaListParameterizeShape;
class TCaParamChangedList;
class TCaParameterizeShapeParam;
class TCaPictureSet;
class TCaPrjParamChangedList;
class TCaProject;
class TObject;

namespace kvld {

class IPropEditorDialogs;
class ISectionEditor;

// What the "..." of an expression cell did.
enum class TCompEditButton {
    None,        // no dialog, or it was cancelled: the cell keeps its text
    Taken,       // the cell shows Value, the parameter's expression now
    CloseEditor, // the choice is stored: the cell's editor closes
};

// What the property frames of one run remember: the last active page and
// the two check boxes of the property dialog. Fresh for every application
// context, stored nowhere.
struct TCompPropertiesMemory {
    int FPage = 0;
    bool FRememberPage = true;
    bool FAllFloors = true;
};
TCompPropertiesMemory& CompPropertiesMemory();

// The pages of the frame, in their order.
enum TCompPropertiesPage { cpProperty, cpDeduction, cpPicture, cpMap, cpSteel, cpQDRule, cpDERule, cpPageCount };

// The enabled commands of the page "属性".
struct TCompPropertiesActions {
    bool New = false;
    bool Edit = false;
    bool Insert = false;
    bool Delete = false;
    bool Expr = false;
    bool operator==(const TCompPropertiesActions&) const = default;
};

class TCompPropertiesFrame {
public:
    TCompPropertiesFrame();
    ~TCompPropertiesFrame();
    TCompPropertiesFrame(const TCompPropertiesFrame&) = delete;
    TCompPropertiesFrame& operator=(const TCompPropertiesFrame&) = delete;

    TThunderDataProvider& Provider() { return FProvider; }
    TCaCompParamTreeView& View() { return *FView; }

    // ---- Host's side ----
    // The copy the host assigns the component into; nullptr after a cancel.
    TCaComponentCopy* WorkingCopy() const { return FWorkingCopy.get(); }
    TCaComponent* CurrentCopy() const { return FCurrentCopy; }
    TCaComponent* SourceComponent() const;
    TCaComponent* TopComponent() const { return FTopComponent; }
    void SetTopComponent(TCaComponent* Component) { FTopComponent = Component; }
    void SetEditingTop(bool Value) { FEditingTop = Value; }
    TCaProject* GetProject() const { return FProject; }
    bool GetChangedForTop() const { return FChangedForTop; }
    bool GetChanged() const { return FChanged; }
    // 0 a component copy, 1 a combined-parameter group.
    int EditMode() const { return FMode; }
    TObject* LoadedGroup() const { return FGroup; }

    // Always true; nullptr does nothing. Mode 0 for a component, 1 for a group.
    bool LoadItem(TObject* Item, bool BindProject, bool RememberPage);
    // The page a load starts on, with the remembered page when asked and shown.
    int StartPage(bool RememberPage) const;
    bool IsPageVisible(int Page) const;
    void PageChanged(int Page);
    int ActivePage() const { return FActivePage; }
    // OK: the rule pages commit, the copy's kind is registered with the
    // project, the new definitions without instances are removed.
    void ApplyChanges();
    // Cancel: change notices stay suspended for its whole run, and are given
    // back also when it raises; the working copy is freed.
    void CancelChanges();
    void ReleaseData();
    void RecalcComponent();
    void RefreshAfterEdit();
    void MarkChanged(bool Flag);
    // The summary characteristics (and "墙体厚度") of Component go to the
    // current template of Definition after a rename.
    void PushSummaryToDefinition(TCaComponent* Component, TObject* Definition);

    // Host callbacks.
    std::function<void()> OnChanged;
    std::function<void(TCaComponent* Copy)> OnNameChanged;
    // Asked before "编辑表达式" renames the copy: -1 refuses the name.
    std::function<int(TCaComponent* Copy, const std::string& Name)> OnCheckName;
    std::function<void()> OnParamListChanged;
    // Set by the widget: the grid repaints; the rule pages commit their
    // settings at OK; whether either rule page changed something.
    std::function<void()> OnRefreshGrid;
    std::function<void()> OnApplyPages;
    std::function<bool()> RulesChanged;
    // Stands for the expression editor "编辑表达式": the text in, the new
    // expression out; false when cancelled. Nothing opens without it.
    std::function<bool(TCaComponent& Component, std::string& Expr)> OnEditExpression;
    // Stands for the property dialog "编辑属性" (mode 0 add, 1 edit); true on OK.
    std::function<bool(TCaCompParam& Param, int Mode)> OnPropertyDialog;
    // A question with Yes and No (also the rename offers'); none answers No.
    std::function<bool(const std::string& Text)> OnConfirm;

    // ---- Rows ----
    bool FilterParam(TObject* Item);
    bool IsFixedParam(TObject* Item);
    TObject* RowObject(int Row);
    TCaCompParam* RowParam(int Row);

    // ---- Cells ----
    bool ProviderText(int Row, const std::string& FieldName, std::string& Value);
    bool CanEditCell(int Row, const std::string& FieldName);
    bool IsCellReadOnly(int Row, const std::string& FieldName);
    // ---- Cell editors (kvldCompPropertiesCells.cpp) ----
    // The button of a cell, called with the column's style.
    TThunderButtonStyle ButtonStyle(int Row, const std::string& FieldName, TThunderButtonStyle Style);
    // False leaves the list as it came; true when it was filled.
    bool PickList(int Row, const std::string& FieldName, std::vector<std::string>& Items);
    // A click into "锁定": the lock toggles unless the row is fixed.
    void ToggleLock(int Row);

    // ---- Stores (kvldCompPropertiesStore.cpp) ----
    // The checks of a typed value of Param; Value comes back in the form to
    // store. False with the message to show (maybe empty: nothing shown).
    bool CheckValue(TCaCompParam& Param, std::string& Value, std::vector<std::string>& Messages);
    void BeforeStore(int Row, const std::string& FieldName, TVariant& Value, int& HRValue);
    void AfterStore(int Row, const std::string& FieldName, const TVariant& Value);
    void AfterParamStored(TCaCompParam& Param, const std::string& Value);

    // ---- Commands ----
    void SetCurrentRow(int Row);
    TCaCompParam* CurrentParam() const { return FCurrentParam; }
    TCompPropertiesActions Actions();
    void NewParam(bool Insert);
    void EditParam();
    void DeleteParam();
    // True when the editor applied a new expression.
    bool EditExpression();
    // The category, the sub-class and the current parameter's code for "规则帮助".
    std::vector<std::string> RuleHelpCodes() const;

    // ---- Edit buttons (kvldCompPropertiesButtons.cpp) ----
    // The dialogs behind the "..." buttons (not owned; none: no dialog opens).
    void SetDialogs(IPropEditorDialogs* Dialogs) { FDialogs = Dialogs; }
    // The "..." of "表达式" on Row; Value is the cell's text, in and out.
    TCompEditButton EditButton(int Row, const std::string& FieldName, std::string& Value);
    // Stands for the colour dialog opened on Colour (a colour number); true on OK.
    std::function<bool(int& Colour)> OnChooseColor;
    // The grid's cell editor closes (before the limbs and long-bars dialogs).
    std::function<void()> OnCloseEditor;
    // The section's parameter and result grids are bound again.
    std::function<void()> OnReloadShapeGrids;
    // Written into C's section, not through the grid: the shape recalculated,
    // its grids reloaded and "截面尺寸" given its size text.
    void ShapeValuesChanged();
    // Every shape parameter named in Set takes its value (nullptr: only the
    // recalculation and the refreshes).
    void ApplyPictureSet(TCaPictureSet* Set);
    // The colour the shape is drawn in while it is edited.
    int DrawnColor() const { return FDrawnColor; }
    // The painted cells: the image of "锁定" (35 fixed, 15 locked, 16 free;
    // -1 for other rows and columns) and the colour filling a cell of
    // "图形颜色" (false when the cell is painted as text).
    int LockImage(int Row, const std::string& FieldName);
    bool ColourCell(int Row, const std::string& FieldName, int& Colour);
    // The picture beside the result of "数字化类型": 0 point, 1 line, 2 line
    // segment, 3 area; -1 for other kinds, rows and columns.
    int DigitizerTypeImage(int Row, const std::string& FieldName);
    const std::vector<std::string>& NameChoices() const { return FNameChoices; }
    // Set while the shape grids reload after the long bars were edited.
    bool BarsReset() const { return FBarsReset; }

    // ---- "参数图" (kvldCompPropertiesMap.cpp) ----
    // The section the page shows: the copy's, none for a group.
    TCaListParameterizeShape* MapShape() const { return FMode == 0 ? Shape() : nullptr; }
    // Only "属性值" is typed, "板厚" only on an other than plain section of a
    // pillar or an isolated, equipment or pile-cap foundation.
    bool MapCanEdit(TCaParameterizeShapeParam* Param, const std::string& FieldName);
    // "板厚" that may not be typed is tinted while it is not the current cell.
    bool MapCellTinted(TCaParameterizeShapeParam* Param, const std::string& FieldName, bool Current);
    std::string MapValueText(TCaParameterizeShapeParam& Param);
    void MapBeforeStore(TCaParameterizeShapeParam& Param, TVariant& Value, int& HRValue);
    void MapAfterStore(const std::string& FieldName);
    // A dimension changed on the sketch.
    void SketchEdited();

    // ---- The hidden pages "图片" and "钢筋" (kvldCompPropertiesPages.cpp) ----
    // Set by the widget. The picture frame takes the copy's image with its
    // store path and GUID, or nothing (Image nullptr) when the copy has no
    // store path; it saves into Path at OK and lets its pictures go at a
    // cancel and when the window closes.
    std::function<void(TCaComponentImage* Image, const std::string& Path, const std::string& FileName)> OnBindPicture;
    std::function<void(const std::string& Path)> OnSavePicture;
    std::function<void()> OnReleasePicture;
    // The steel item list takes the copy after every edit (nullptr: forgets it).
    std::function<void(TCaComponent* Copy)> OnReloadSteel;
    // The folder of the copy's pictures; empty without one.
    std::string PictureStorePath() const;

    // ---- Change logs ----
    TCaParamChangedList& ParamChanges() const { return *FParamChanges; }
    TCaPrjParamChangedList& PositionChanges() const { return *FPositionChanges; }

private:
    TCaComponent* CopyOf(TObject* Param) const;
    std::string SubClass() const;
    std::string Category() const;
    bool IsTop() const;
    void RemoveUnusedNewDefinitions();
    // OK: the copy's discipline, category and sub-class are one of the project's kinds.
    void RegisterKind();
    void TakeDefinitionIDs();
    void SetFirstParamExpr(std::string_view Code, std::string_view Expr);
    TCaListParameterizeShape* Shape() const;
    // A change of kind 0 for C upward, C recalculated.
    void SteelChanged();
    void ChooseLimbs(TCaCompParam& Param, std::string& Value);
    void EditLongBars();
    void LogPosition(std::string_view Code, std::string_view Value);
    void ApplyDefaultsAtLoad();
    void BindPicture();
    void SavePicture();
    // The pages let the copy go before it is freed or forgotten.
    void ReleasePages();
    void ReloadSteel();
    // "截面尺寸" takes a rectangle's size text, else it is emptied.
    void UpdateSectionSize();
    void TakeNameChoices();
    // The hoop and limbs follow each other on the kinds that have limbs.
    bool HasLimbCoupling() const;
    void HoopStored(std::string_view Value);
    // Code in C's parameters, else in its own steel list.
    TCaCompParam* OwnOrSteelParam(std::string_view Code) const;
    // "截面编辑" on: the corner and side bars of Steel become its long bars.
    void MergeSectionBars(TCaCompSteelParamList* Steel);
    void LimbsStored(std::string_view Value);
    // The rename offers: true when C got a new name.
    bool OfferMaterialRename();
    void OfferSummaryRename();
    void Rename(std::string_view Name);

    TThunderDataProvider FProvider;
    std::unique_ptr<TCaCompParamTreeView> FView;
    std::unique_ptr<TCaComponentCopy> FWorkingCopy;
    TCaComponent* FCurrentCopy = nullptr;
    TObject* FGroup = nullptr;
    TCaComponent* FTopComponent = nullptr;
    TCaProject* FProject = nullptr;
    std::vector<std::string> FDefinitionIDs;
    TCaCompParam* FCurrentParam = nullptr;
    int FMode = 0;
    int FActivePage = cpProperty;
    bool FEditingTop = false;
    bool FChanged = false;
    bool FChangedForTop = false;
    bool FNameEdited = false;
    bool FNameApplied = false;
    bool FMaterialPending = false;
    // The names of the definitions the copy fits, and the atlas last named.
    std::vector<std::string> FNameChoices;
    std::string FAtlasName;
    bool FSummaryPromptStopped = false;
    bool FBarsReset = false;
    int FDrawnColor = 0;
    IPropEditorDialogs* FDialogs = nullptr;
    std::unique_ptr<ISectionEditor> FSectionEditor;
    std::unique_ptr<TCaParamChangedList> FParamChanges;
    std::unique_ptr<TCaPrjParamChangedList> FPositionChanges;
};

} // namespace kvld
