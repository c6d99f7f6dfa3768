#pragma once
// What the note parameter frame decides: it edits the parameters of one placed
// note component in place (a memento taken at bind time gives them back on the
// host's cancel), which rows its tree grid lists, which cells may be edited,
// the earthwork pick lists and their couplings, and the parameter commands
// with the copy and paste of parameters. The widget (TfrmNoteCompProperties)
// shows it.
#include "Forms/Properties/kvldCompProperties.h"

#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TCaBaseComponent;
class TCaBaseItemMemoTo;
class TCaClipBoard;
class TCaCompParam;
class TCaCompParamTreeView;
class TCaComponent;
class TCaFartherCompSummary;
class TCaProject;
class TCaTemplateComponent;
class TObject;

namespace kvld {

// The enabled toolbar commands.
struct TNoteActions {
    bool New = false;
    bool Edit = false;
    bool Insert = false;
    bool Delete = false;
    bool Expr = false;
    bool Copy = false;
    bool Paste = false;
    bool Up = false;
    bool Down = false;
    bool operator==(const TNoteActions&) const = default;
};

// Where the two variants of the frame differ: the component variant edits a
// placed note, the template variant the template of a note definition.
struct TNoteFrameVariant {
    bool Template;
    // "构件名称" offers the fitting definitions' names in a list.
    bool NameList;
    // New and pasted parameters become the user's own (sCustom).
    bool MarksCustom;
    // "删除" only for the user's own parameters.
    bool DeleteNeedsCustom;
    // "编辑" invalidates the quantities after OK.
    bool EditInvalidatesQty;
    // The change kind "表达式" sends.
    int ExprChangeKind;
};
inline constexpr TNoteFrameVariant kNoteComponentVariant{false, true, true, true, true, 32};
inline constexpr TNoteFrameVariant kNoteTemplateVariant{true, false, false, false, false, 0};

class TNoteCompPropertiesFrame {
public:
    explicit TNoteCompPropertiesFrame(const TNoteFrameVariant& Variant = kNoteComponentVariant);
    ~TNoteCompPropertiesFrame();
    TNoteCompPropertiesFrame(const TNoteCompPropertiesFrame&) = delete;
    TNoteCompPropertiesFrame& operator=(const TNoteCompPropertiesFrame&) = delete;

    TThunderDataProvider& Provider() { return FProvider; }
    TCaCompParamTreeView& View() { return *FView; }

    // ---- Host's side ----
    // False for no component. With SaveMemento the name and state are kept for
    // RestoreComponent; HighlightMode 0 reddens every changed expression.
    bool BindComponent(TCaComponent* Component, bool SaveMemento, std::uint8_t HighlightMode, bool ShowKinds);
    // The template variant's bind.
    bool BindTemplate(TCaTemplateComponent* Template, bool SaveMemento, std::uint8_t HighlightMode, bool ShowKinds);
    const TNoteFrameVariant& Variant() const { return FVariant; }
    // The bound component or template.
    TCaBaseComponent* GetItem() const { return FItem; }
    TCaTemplateComponent* GetTemplate() const { return FTemplate; }
    // The template variant's name check, its message shown.
    bool CheckTemplateName(const std::string& Name);
    // Forgets the component: the grid empties.
    void Clear();
    TCaComponent* GetComponent() const { return FComponent; }
    TCaProject* GetProject() const { return FProject; }
    bool GetShowKinds() const { return FShowKinds; }
    const std::vector<std::string>& DefinitionIDs() const { return FDefinitionIDs; }
    // The names of the definitions that may take the component.
    const std::vector<std::string>& OfferedNames() const { return FOfferedNames; }
    std::int32_t FrameColour() const { return FColour; }
    // The name at bind time (when it differs, ignoring case), then the saved
    // state; the memento goes, so a second call does nothing.
    void RestoreComponent();
    bool HasMemento() const { return FMemento != nullptr; }
    void ReleaseAll();
    // Narrows rows and groups to the bill and quota quantities, hides
    // "清单定额"; a stored edit recalculates the component alone.
    bool SingleInputMode = false;
    // What "清单定额" opens over: the secondary summary of the bound note's
    // summary, with a project bound; nullptr otherwise and for a template.
    TCaFartherCompSummary* QDDESummary() const;

    // ---- Rows ----
    bool FilterParam(TObject* Item);
    bool IsFixedParam(TObject* Item);
    TObject* RowObject(int Row);
    TCaCompParam* RowParam(int Row);
    TObject* CurrentItem() { return FCurrentRow > 0 ? RowObject(FCurrentRow) : nullptr; }

    // ---- Cells ----
    bool ProviderText(int Row, const std::string& FieldName, std::string& Value);
    bool CanEditCell(int Row, const std::string& FieldName);
    bool IsCellReadOnly(int Row, const std::string& FieldName);
    TThunderButtonStyle ButtonStyle(int Row, const std::string& FieldName, TThunderButtonStyle Style);
    // False leaves the list as the grid gave it.
    bool PickList(int Row, const std::string& FieldName, std::vector<std::string>& Items);
    // The expression of Param painted red.
    bool IsExprRed(TCaCompParam* Param);
    // A click into "锁定": toggles unless fixed.
    void ToggleLock(int Row);
    void BeforeStore(int Row, const std::string& FieldName, TVariant& Value, int& HRValue);
    void AfterStore(int Row, const std::string& FieldName, const TVariant& Value);
    // "图形颜色" took a colour from the "..." button.
    void ColourChosen(std::int32_t Colour);

    // ---- Kind boxes ----
    void SpecChanged(const std::string& Text);
    void CategoryChanged(const std::string& Text);
    void SubClassChanged(const std::string& Text);
    bool KindsEditable() const;

    // ---- Commands ----
    void SetCurrentRow(int Row);
    int CurrentRow() const { return FCurrentRow; }
    TCaCompParam* CurrentParam() const { return FCurrentParam; }
    // The selected rows' objects in row order, else the current row's object.
    std::vector<TObject*> CollectedObjects();
    TNoteActions Actions();
    void NewParam(bool Insert);
    void EditParam();
    void DeleteParam();
    bool EditExpression();
    // "向上" (-1) / "向下" (+1): the row holding the parameter afterwards, -1 when nothing moved.
    int MoveParam(int Delta);
    void CopyParams();
    // The number pasted; the current row moves down by it.
    int PasteParams();

    // Host callbacks.
    std::function<bool(TCaCompParam& Param, int Mode, bool QuantityGroupsOnly)> OnPropertyDialog;
    std::function<bool(TCaBaseComponent& Component, std::string& Expr)> OnEditExpression;
    std::function<bool(const std::string& Text)> OnConfirm;
    std::function<void(const std::string& Text)> OnInfo;
    std::function<void()> OnRefreshGrid;

    // The clipboard of the parameter commands (the process-wide one unless set).
    void SetClipBoard(TCaClipBoard* ClipBoard) { FClipBoard = ClipBoard; }

private:
    TCaClipBoard& ClipBoard();
    bool MayCopy(TObject* Item);
    void Rebuild();
    void ChangedStep();
    void AfterValueStored();
    void RebuildOfferedNames();
    void SetLinkedExpr(const std::string& Code, const std::string& Value);
    bool CheckName(std::string& Value);

    bool Bind(TCaBaseComponent* Item, bool SaveMemento, std::uint8_t HighlightMode, bool ShowKinds);
    bool IsTop() const;

    const TNoteFrameVariant& FVariant;
    TThunderDataProvider FProvider;
    std::unique_ptr<TCaCompParamTreeView> FView;
    TCaBaseComponent* FItem = nullptr;
    TCaComponent* FComponent = nullptr;
    TCaTemplateComponent* FTemplate = nullptr;
    TCaProject* FProject = nullptr;
    TCaCompParam* FCurrentParam = nullptr;
    TCaClipBoard* FClipBoard = nullptr;
    std::unique_ptr<TCaClipBoard> FOwnClipBoard;
    std::unique_ptr<TCaBaseItemMemoTo> FMemento;
    std::string FSavedName;
    std::vector<std::string> FDefinitionIDs;
    std::vector<std::string> FOfferedNames;
    std::int32_t FColour = 0;
    int FCurrentRow = -1;
    int FPasteCount = 0;
    std::uint8_t FHighlightMode = 0;
    bool FShowKinds = true;
};

} // namespace kvld
