#pragma once
// What the template property frame decides: it edits one template of a
// definition (or one of its combined-parameter groups) in place, records
// every change as a state on the parameter, the template and the entry of the
// host's view item, and keeps a saved state for the host's cancel. The widget
// (TfrmTemplateCompProperties) shows it.
#include "Forms/Properties/kvldCompProperties.h"

#include "BusiModel/Params/unCaParamTypes.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaCompParam;
class TCaCompParamTreeView;
class TCaCompViewItem;
class TCaListParameterizeShape;
class TCaParamViewItem;
class TCaParameterizeShapeParam;
class TCaPictureSet;
class TCaProject;
class TCaTemplateComponent;
class TCaTemplateComponentMemenTo;
class TObject;

namespace kvld {

class IPropEditorDialogs;
class ISectionEditor;

// What a "..." of the property grid did: nothing (cancelled or no dialog), a
// choice taken into the cell, the drawing colour chosen (the editor closes),
// or the expression editor is the row's dialog.
enum class TTemplateEllipsis { None, Taken, Colour, Expression };

// The names of the project's definitions the template fits: its kind, floor
// and section class; none without a project or a definition.
std::vector<std::string> CollectTemplateFittingNames(TCaProject* Project, TCaTemplateComponent* Template);

// Records a change state, never over stAdd: what was added in this dialog stays new.
template <class T> void RecordState(T& Target, TStateType State)
{
    if (Target.GetState() != stAdd)
        Target.SetState(State);
}

// The last page a template frame showed: one for the whole run.
int& TemplatePageMemory();

enum TTemplatePage { tpProperty, tpDeduction, tpPicture, tpMap, tpSteel, tpPageCount };

// The enabled commands of "属性", as in the placed component's frame.
using TTemplateActions = TCompPropertiesActions;

class TTemplateCompPropertiesFrame {
public:
    TTemplateCompPropertiesFrame();
    ~TTemplateCompPropertiesFrame();
    TTemplateCompPropertiesFrame(const TTemplateCompPropertiesFrame&) = delete;
    TTemplateCompPropertiesFrame& operator=(const TTemplateCompPropertiesFrame&) = delete;

    TThunderDataProvider& Provider() { return FProvider; }
    TCaCompParamTreeView& View() { return *FView; }

    // ---- Host's side ----
    // False (nothing done) for an item that is no group while ViewItem is nil.
    bool LoadTemplate(TObject* Item, TCaCompViewItem* ViewItem, bool RememberPage, bool SaveState);
    TCaTemplateComponent* GetTemplate() const { return FTemplate; }
    TCaProject* GetProject() const { return FProject; }
    TCaCompViewItem* GetViewItem() const { return FViewItem; }
    bool IsCollection() const { return FCollection != nullptr; }
    TObject* LoadedGroup() const { return FCollection; }
    bool GetModified() const { return FModified; }
    void SetModified() { FModified = true; }
    TCaTemplateComponent* GetTopTemplate() const { return FTopTemplate; }
    void SetTopTemplate(TCaTemplateComponent* Template) { FTopTemplate = Template; }
    void ApplyChanges();
    void CancelChanges();
    void ReleaseData();
    virtual void RecalcComponentSet();
    bool IsPageVisible(int Page) const;
    int ActivePage() const { return FActivePage; }
    void PageChanged(int Page);
    // The definition names the template fits, for the name check.
    const std::vector<std::string>& FittingNames() const { return FFittingNames; }
    // The drawing colour of "图形颜色".
    std::uint32_t DrawingColour() const { return FColour; }
    TCaListParameterizeShape* MapShape() const;

    // ---- Rows ----
    bool GetShowAll() const { return FShowAll; }
    // "显示全部" / "显示精简".
    void SetShowAll(bool Value);
    bool FilterParam(TObject* Item);
    bool IsFixedParam(TObject* Item);
    TObject* RowObject(int Row);
    TCaCompParam* RowParam(int Row);
    bool ProviderText(int Row, const std::string& FieldName, std::string& Value);
    bool CanEditCell(int Row, const std::string& FieldName);
    bool IsCellReadOnly(int Row, const std::string& FieldName);
    // What "锁定" paints: "■" for a fixed row, "●" locked, "○" open; empty on a group row.
    std::string LockSymbol(int Row);
    // A click into "锁定": nothing on a fixed row.
    void ToggleLock(int Row);

    // ---- Values (kvldTemplateCompPropertiesStore.cpp) ----
    bool PickList(int Row, const std::string& FieldName, std::vector<std::string>& Items);
    // False with the messages to show (maybe none); Value comes back as stored.
    bool CheckValue(TCaCompParam& Param, std::string& Value, std::vector<std::string>& Messages);
    void BeforeStore(int Row, const std::string& FieldName, TVariant& Value, int& HRValue);
    void AfterStore(int Row, const std::string& FieldName, const TVariant& Value);
    // "参数图": only "属性值" takes the editor, "板厚" only for the kinds that
    // may change it; such a locked "板厚" is painted $D2FAFA.
    bool MapCanEdit(TCaParameterizeShapeParam* Param, const std::string& FieldName) const;
    bool MapCellTinted(TCaParameterizeShapeParam* Param, const std::string& FieldName, bool Current) const;
    // A value typed on "参数图": the shape parameter check, its message shown.
    void MapBeforeStore(TCaParameterizeShapeParam& Param, TVariant& Value, int& HRValue);
    // A value stored on "参数图".
    void MapValueStored(TCaParameterizeShapeParam& Param, const std::string& Stored);
    // "截面尺寸" from the rectangle's size text, emptied for other shapes.
    void RefreshSectionSize();
    // After a sketch edit or a cancelled section editor: the shape is told and
    // recalculated, the section size and the "参数图" lists follow.
    void SectionEdited();

    // ---- "..." dialogs (kvldTemplateCompPropertiesDialogs.cpp) ----
    void SetDialogs(IPropEditorDialogs* Dialogs) { FDialogs = Dialogs; }
    TThunderButtonStyle ButtonStyle(int Row, const std::string& FieldName, TThunderButtonStyle Style);
    TTemplateEllipsis EditButton(int Row, const std::string& FieldName, std::string& Value);
    // The "表达式" cell of "图形颜色" is filled with the drawing colour.
    bool ColourCell(int Row, const std::string& FieldName, std::uint32_t& Colour);
    // The "结果" of "数字化类型" with the symbol of its shape kind on its left.
    bool DigitizerKindText(int Row, const std::string& FieldName, std::string& Text);
    // The "图集名称" the lists and "选择图集编号" go by.
    const std::string& AtlasName() const { return FAtlasName; }
    // Stands for the colour dialog opened on Colour (a colour number); true on OK.
    std::function<bool(std::uint32_t& Colour)> OnChooseColour;

    // ---- Commands ----
    void SetCurrentRow(int Row);
    TCaCompParam* CurrentParam() const { return FCurrentParam; }
    TTemplateActions Actions();
    void NewParam(bool Insert);
    void EditParam();
    void DeleteParam();
    bool EditExpression();
    // "向上" (-1) and "向下" (+1): the row that holds the parameter afterwards, -1 when nothing moved.
    int MoveParam(int Row, int Delta);

    // ---- Recorded states ----
    // The entry of Param: drawing-shape, then steel, then parameter entries.
    TCaParamViewItem* FindEntry(TObject* Param) const;
    // stEdit on the parameter, its entry and the template; never over stAdd.
    void MarkEdited(TCaCompParam* Param);
    // The view item and the template record stEdit (never over stAdd).
    void MarkTemplateEdited();

    // Stands for "编辑属性" (mode 0 add, 1 edit); true on OK.
    std::function<bool(TCaCompParam& Param, int Mode)> OnPropertyDialog;
    // Stands for "编辑表达式": the text in, the new expression out; false on cancel.
    std::function<bool(TCaTemplateComponent& Template, std::string& Expr)> OnEditExpression;
    std::function<bool(const std::string& Text)> OnConfirm;
    // The grid repaints; the "参数图" lists are bound again.
    std::function<void()> OnRefreshGrid;
    std::function<void()> OnRefreshMap;
    // After every load: the widget shows its pages, boxes and lists for it.
    std::function<void()> OnLoaded;

private:
    std::string Category() const;
    std::string SubClass() const;
    TCaCompParam* FindTemplateParam(std::string_view Code) const;
    void SetParamExpr(std::string_view Code, std::string_view Expr);
    void Rebuild();
    void RemoveNewEmptyDefinitions();
    void AfterParamStored(TCaCompParam& Param, const std::string& Value);
    std::string SectionShapeName() const;
    // The drawing colour taken from the template.
    void TakeColour();
    // The row offers a list of choices.
    bool HasChoices(TCaCompParam& Param) const;
    // The choices of "选择箍筋" and its limb layouts.
    TTemplateEllipsis ChooseLimbs(TCaCompParam& Param, std::string& Value);
    void ApplyPictureSet(TCaPictureSet& Set);
    void OpenSectionEditor();
    // A choice changed the template: it tells its owners and is recalculated.
    void ChoiceApplied();

    TThunderDataProvider FProvider;
    std::unique_ptr<TCaCompParamTreeView> FView;
    TCaTemplateComponent* FTemplate = nullptr;
    TCaCompViewItem* FViewItem = nullptr;
    TObject* FCollection = nullptr;
    TCaProject* FProject = nullptr;
    TCaTemplateComponent* FTopTemplate = nullptr;
    TCaCompParam* FCurrentParam = nullptr;
    std::vector<std::string> FDefinitionIDs;
    std::vector<std::string> FFittingNames;
    std::string FSavedName;
    // The state of the template loaded with the save option, which the host
    // may since have replaced in the frame by a sub-template or a group.
    TCaTemplateComponent* FSavedTemplate = nullptr;
    std::unique_ptr<TCaTemplateComponentMemenTo> FSaved;
    // Parameters deleted in this dialog whose entries still stand for them:
    // kept here, out of the template, until the dialog is done.
    std::vector<std::unique_ptr<TCaCompParam>> FDeleted;
    IPropEditorDialogs* FDialogs = nullptr;
    std::unique_ptr<ISectionEditor> FSectionEditor;
    std::string FAtlasName;
    std::uint32_t FColour = 0x007F00;
    int FActivePage = tpProperty;
    bool FShowAll = true;
    bool FModified = false;
};

} // namespace kvld
