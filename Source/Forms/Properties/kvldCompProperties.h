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
class TCaComponent;
class TCaComponentCopy;
class TCaProject;
class TObject;

namespace kvld {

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
    // OK: the new definitions without instances are removed.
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
    // A question with Yes and No.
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

private:
    TCaComponent* CopyOf(TObject* Param) const;
    std::string SubClass() const;
    std::string Category() const;
    bool IsTop() const;
    void RemoveUnusedNewDefinitions();
    void TakeDefinitionIDs();
    void SetFirstParamExpr(std::string_view Code, std::string_view Expr);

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
};

} // namespace kvld
