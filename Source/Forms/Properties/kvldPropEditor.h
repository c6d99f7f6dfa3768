#pragma once
// What the parameter grid frame decides: which object it lists (a definition's
// current template, one placed floor component, or several selected ones
// edited together), which rows it shows, the texts of its cells, which cells
// can be edited, the checks a typed value passes before it is stored and what
// follows a stored value. There is no OK or Cancel: an accepted value is in
// the model at once. The widget (TfrmPropEditor) shows it.
#include "Forms/Properties/kvldParamEditorView.h"
#include "Forms/Properties/kvldPropEditorDialogs.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaBaseComponent;
class TCaCompParam;
class TCaComponent;
class TCaComponentSet;
class TCaCompSteelParam;
class TCaCompSteelList;
class TCaCompSteelParamList;
class TCaListParameterizeShape;
class TCaPictureSet;
class TCaProject;
class TCaTemplateComponent;

namespace kvld {

class TPropEditorFrame {
public:
    TPropEditorFrame();
    ~TPropEditorFrame();
    TPropEditorFrame(const TPropEditorFrame&) = delete;
    TPropEditorFrame& operator=(const TPropEditorFrame&) = delete;

    TThunderDataProvider& Provider() { return FProvider; }
    TCaParamEditorView& View() { return FView; }
    // Set by the widget: the grid's editing option follows the read-only
    // flag; the in-place editor closes; the grid repaints.
    std::function<void(bool ReadOnly)> OnApplyEditing;
    std::function<void()> OnCloseEditor;
    std::function<void()> OnShowEditor;
    std::function<void()> OnRefreshGrid;
    // Runs a step after the paint in progress (the section size that a cell's
    // text asks for is written then); at once unless the widget sets it.
    std::function<void(std::function<void()> Step)> PostAfterPaint;
    // The project the frame works on; the open one unless a host sets it.
    std::function<TCaProject*()> ProjectSource;
    // Set by the main window: its quantity and summary panes are emptied
    // before a recalculation.
    std::function<void()> OnClearQuantityPanels;
    // Set by the docked panel "构件参数": hides its section editor when
    // "截面编辑" is stored as "否".
    std::function<void()> OnHideEditorPopup;
    // The dialogs of the "..." buttons (not owned); none opens without them.
    void SetDialogs(IPropEditorDialogs* Dialogs) { FDialogs = Dialogs; }

    // ---- Binding ----
    void SetReadOnly(bool Value) { FReadOnly = Value; }
    bool GetReadOnly() const { return FReadOnly; }
    bool BindComponent(TCaComponent* Component);
    bool BindComponentSet(TCaComponentSet* Definition, bool TemplateEditing);
    // The selected components of the current floor; the first is bound, or
    // the current definition when none is selected.
    void BindCurrentSelection();
    void Clear();
    void Refresh();
    void Rebind();
    // A number parameter of the user's own at the end of the definition's
    // section; "没有参数图，不能添加！" without a bound definition.
    void AddShapeParam();
    void SetSkipNextBinding(bool Value) { FSkipNextBinding = Value; }
    TCaProject* GetProject() const;
    TObject* GetRowObject(int Row) { return FView.GetRowObject(Row); }
    TCaComponent* GetBoundComponent() const { return FComponent; }
    TCaComponentSet* GetBoundDefinition() const { return FDefinition; }
    TCaTemplateComponent* GetTemplate() const { return FTemplate; }
    const std::vector<TCaComponent*>& GetSelection() const { return FSelection; }
    bool IsMultiEdit() const { return FSelection.size() > 1; }
    bool IsDefinitionMode() const { return !FComponent; }
    void SetShowTickedRows(bool Value) { FShowTickedRows = Value; }
    void SetTemplateEditing(bool Value) { FTemplateEditing = Value; }
    bool GetTemplateEditing() const { return FTemplateEditing; }
    const std::string& GetSubClass() const { return FSubClass; }

    // ---- Rows ----
    bool FilterRow(TObject* Item);
    bool IsRowShown(TObject* Item);
    bool IsRowShownForAll(TObject* Item);
    // The steel parameter Code of the bound component (else the template) is
    // "0"; with several components edited, of any of them.
    bool IsSideNotationZero(std::string_view Code);

    // ---- Cells ----
    bool ProviderText(int Row, const std::string& FieldName, std::string& Value);
    bool ProviderEditText(int Row, const std::string& FieldName, std::string& Value);
    // "?" when a selected component's value of the row's code differs.
    void MergeSelectionText(TObject* Item, std::string& Text, bool Results);
    bool CanEditCell(int Row, const std::string& FieldName);
    bool IsCellReadOnly(int Row, const std::string& FieldName);
    // Cells that may not be changed although they look editable.
    bool IsLockedLookingCell(int Row, const std::string& FieldName, bool Current);
    // "*" is no character of the long bars "全部纵筋".
    bool IgnoresKey(int Row, char32_t Key);

    // ---- Cell editors (kvldPropEditorCells.cpp) ----
    // The button of a cell, called with the column's style.
    void thgParamListGetCellButtonStyle(int Row, const std::string& FieldName, TThunderButtonStyle& Style);
    // False leaves the list as it came; true when it was cleared and filled.
    bool thgParamListPickListGetOption(int Row, const std::string& FieldName, std::vector<std::string>& PickList);
    // Value comes in as the editor's text and leaves as the text to store.
    void thgParamListEditButtonClick(int Row, const std::string& FieldName, std::string& Value);
    // Adds the steel parameter (read-only, unticked) when Component has none of that code.
    void SetSteelParamInt(TCaBaseComponent* Component, std::string_view Code, int Number);
    void ApplyPictureSet(TCaPictureSet* Set);
    // "图集名称" of Definition's current template takes the atlas last stored
    // for the category and sub-class (any case); ShapeName is not consulted.
    void RestoreAtlasName(TCaComponentSet* Definition, std::string_view Category, std::string_view SubClass,
                          std::string_view ShapeName);
    // Category-sub-class-shape name-atlas name of every atlas name stored, oldest first.
    const std::vector<std::string>& GetAtlasHistory() const { return FAtlasHistory; }
    void RecalcAndNotify();
    void CalcDefinition();
    const std::string& GetAtlasName() const { return FAtlasName; }
    const std::string& GetLastSteelLimbs() const { return FLastSteelLimbs; }
    // The steel items a new definition made beside the grid starts with.
    TCaCompSteelList& GetSteelItems() const { return *FSteelItems; }
    bool HasSectionEditor() const { return FSectionEditor != nullptr; }
    // Hides its section editor when it is showing.
    void HideSectionEditor();

    // ---- Parameter picture (kvldPropEditorPicture.cpp) ----
    // What a cell selection does to the floating picture "参数图".
    enum class TPictureStep { Leave, Hide, Show };
    // Whether a cell selection floats the picture; one switch for every
    // frame of the run, off at start, turned by the parameter panel.
    static bool GetAutoShowPicture();
    static void SetAutoShowPicture(bool Value);
    TPictureStep PictureStepOnSelect() const;
    // The section the picture shows: the bound component's, else the
    // definition's; none for other shapes.
    TCaListParameterizeShape* PictureShape() const;
    // After a value was typed into the picture: the rows again, and
    // "截面尺寸" of a rectangle follows.
    void SketchParamChanged();
    // Set by the widget: the picture shows a section (none: empty); the
    // floating picture hides.
    std::function<void(TCaListParameterizeShape* Shape)> OnBindPicture;
    std::function<void()> OnHidePicture;

    // ---- Stores (kvldPropEditorStore.cpp) ----
    // HRValue -1 refuses the value: the grid keeps the old text.
    void BeforeStore(int Row, const std::string& FieldName, TVariant& Value, int& HRValue);
    void AfterStore(int Row, const std::string& FieldName, const TVariant& Value);
    void AfterParamStored(TObject* Param, const std::string& FieldName, const std::string& Value);
    void StoreToSelection(TObject* Param, const std::string& FieldName, const std::string& Value);
    void ComposeAllLongSteel();
    void SetLimbsFromHoop(TCaCompParam* Hoop);
    void SetHoopLimbs(TCaCompParam* Limbs);
    // The text between the first "(" and the first ")" after it; empty without such a pair.
    static std::string GetParenText(std::string_view Text);
    // Text up to and including its first "(", then Inner and ")"; Text itself without a "(".
    static std::string ReplaceParenText(std::string_view Text, std::string_view Inner);
    // "截面尺寸" of the templates (definition) or of the component takes the
    // size text of a rectangular section; true when a text changed.
    bool UpdateSectionSize(std::string_view ShapeName);
    // The steel shape manager of the object that owns the steel (the bound
    // component's sheet component, else the template) told what a stored
    // section or steel value asks of it (kvldPropEditorSteelFlags.cpp).
    void SectionValueStoredForSteel();
    void SteelValueStoredForSteel(std::string_view Code, std::string_view Value);

private:
    TCaBaseComponent* SteelOwner() const;
    // The picture takes the section of what is bound.
    void BindSketch();
    void HidePicture();
    TCaBaseComponent* RowOwner() const;
    TCaCompSteelParamList* CurrentSteelList() const;
    TCaCompSteelParamList* OwnerSteelList() const;
    std::string DefinitionSubClass() const;
    bool IsShownWithBound(TObject* Item, TCaComponent* Component);
    bool HoopCouplingApplies() const;
    TCaCompParam* FindPartner(std::string_view Code) const;
    std::string ValueOf(TCaComponent* Component, TObject* Item, bool Results) const;
    // Why "构件名称" may not take Name; empty when it may.
    std::string NameRefusal(const std::string& Name) const;
    // The pick list of a component parameter's code; false for codes without one.
    bool FillPickList(TCaCompParam* Param, std::vector<std::string>& PickList);
    // The name of the bound component's section shape, else the definition's.
    std::string SectionShapeName() const;
    void SteelEllipsis(TCaCompSteelParam* Param, TCaCompSteelParamList* Steel, std::string& Value);
    void ChooseSteelLimbs(TCaCompSteelParam* Param, TCaCompSteelParamList* Steel, std::string& Value);
    void OpenSectionEditor();
    void ParamEllipsis(TCaCompParam* Param, std::string& Value);
    // "B" := BSide (and "H" := HSide unless negative) where the limb choosers write.
    void WriteLimbSides(int BSide, int HSide);

    TThunderDataProvider FProvider;
    TCaParamEditorView FView;
    TCaComponentSet* FDefinition = nullptr;
    TCaComponent* FComponent = nullptr;
    TCaTemplateComponent* FTemplate = nullptr;
    std::string FCategory;
    std::string FSubClass;
    std::vector<TCaComponent*> FSelection;
    bool FReadOnly = true;
    bool FShowTickedRows = false;
    bool FTemplateEditing = false;
    bool FSkipNextBinding = false;
    IPropEditorDialogs* FDialogs = nullptr;
    std::unique_ptr<ISectionEditor> FSectionEditor;
    std::string FAtlasName;
    std::vector<std::string> FAtlasHistory;
    std::string FLastSteelLimbs;
    std::unique_ptr<TCaCompSteelList> FSteelItems;
};

} // namespace kvld
