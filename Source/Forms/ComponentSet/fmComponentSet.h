#pragma once
// The docked panel "工程构件": a toolbar over an owner-drawn list of the
// current floor's definitions grouped by sub-class, with an inline editor
// for renaming. What it decides lives in kvld::TComponentSetPanel; the
// dialogs it opens are reached through its kvld::IComponentSetDialogs.
#include "Forms/ComponentSet/kvldComponentSet.h"
#include "Forms/ComponentSet/kvldComponentSetDialogsIntf.h"

#include <QEvent>
#include <QWidget>

#include <functional>
#include <optional>

class QAction;
class QLineEdit;
class QScrollBar;
class QToolBar;
class QToolButton;
class TfrmCompSetPropShow;
class TfrmCopyBetweenFloors;

class TfrmComponentSet : public QWidget, public kvld::IComponentSetDialogs {
    Q_OBJECT

public:
    // Message 1126 of the quick-add form and 1224 of a rename: the current
    // definition is drawn.
    static const QEvent::Type kQuickAddDrawEvent;
    static const QEvent::Type kRenameDrawEvent;

    explicit TfrmComponentSet(QWidget* Parent = nullptr);
    ~TfrmComponentSet() override;

    kvld::TComponentSetPanel& Logic() { return FLogic; }
    QWidget& List();
    QLineEdit& Editor() { return *FEditor; }
    QAction& actAdd() { return *FAdd; }
    QAction& actNewNote() { return *FNewNote; }
    QAction& actDuplicate() { return *FDuplicate; }
    QAction& actDelete() { return *FDelete; }
    QAction& actBulkDelete() { return *FBulkDelete; }
    QAction& actToggleComponents() { return *FToggle; }
    QAction& actExpand() { return *FExpand; }
    QAction& actCollapse() { return *FCollapse; }
    QAction& actCopyToOtherBluePrints() { return *FCopyToOther; }
    QAction& actEditClass() { return *FEditClass; }

    // The rows shown again, the actions enabled for them.
    void ShowRows();
    void UpdateActions();
    // The line's top in the list for a line index (after the first shown).
    int LineTop(int Line) const;

    // The parameter pane "构件参数", lent once by the main window (nullptr: none).
    void SetParameterDock(TfrmCompSetPropShow* Form) { FParameterDock = Form; }
    TfrmCompSetPropShow* GetParameterDock() const { return FParameterDock; }
    // The copy-between-floors dialog, made once by the main window (nullptr: none).
    void SetCopyBetweenFloorsForm(TfrmCopyBetweenFloors* Form) { FCopyBetweenFloors = Form; }
    TfrmCopyBetweenFloors* GetCopyBetweenFloorsForm() const { return FCopyBetweenFloors; }
    // "跨楼层复制工程构件" from the main window.
    void CopyBetweenFloors() { FLogic.CopyBetweenFloors(); }

    // The colour dialog and "批量删除构件类"; replaced by tests.
    std::function<std::optional<std::uint32_t>(std::uint32_t Colour)> OnChooseColour;
    std::function<bool(TCaProject& Project, TCaComponentSet* Preselected)> OnShowBulkDelete;
    // The quick-add window "添加工程构件类", set by the main window.
    std::function<void(TCaProject& Project, TObject* SelectedRow, const std::string& FloorText)> OnShowQuickAdd;

    // kvld::IComponentSetDialogs
    bool ChooseColour(std::uint32_t& Colour) override;
    kvld::TLoadedDialogAnswer ShowComponentProperties(TCaComponent& Component) override;
    kvld::TLoadedDialogAnswer ShowNoteComponentProperties(TCaComponent& Component, TCaProject& Project,
                                                          TCaBaseShape* CurrentShape) override;
    kvld::TLoadedDialogAnswer ShowClassProperties(TCaComponentSet& Definition) override;
    bool HasQuickAdd() const override { return static_cast<bool>(OnShowQuickAdd); }
    void ShowQuickAdd(TCaProject& Project, TObject* SelectedRow, const std::string& FloorText) override
    {
        if (OnShowQuickAdd)
            OnShowQuickAdd(Project, SelectedRow, FloorText);
    }
    bool ShowBulkDelete(TCaProject& Project, TCaComponentSet* Preselected) override;
    void ShowCopyToOtherBluePrints(TCaProject& Project, const unCaCompSetPageView::TCaBasePageViewItem* Row) override;
    void ShowCopyBetweenFloors(TCaImageMediator& Mediator,
                               const unCaCompSetPageView::TCaBasePageViewItem* Row) override;

protected:
    bool event(QEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private:
    class TRowList;
    bool IsPanelShown() const;
    void ListClicked(int X, int Y);
    void ListDoubleClicked(int Y);
    void ListRightPressed(const QPoint& Global);
    void ScrollTo(int Top);
    void FinishRename();

    kvld::TComponentSetPanel FLogic;
    QToolBar* FToolBar;
    TRowList* FList;
    QScrollBar* FScroll;
    QLineEdit* FEditor;
    QAction* FAdd;
    QAction* FNewNote;
    QAction* FDuplicate;
    QAction* FCopyToOther;
    QToolButton* FCopyToOtherButton;
    QAction* FDelete;
    QAction* FBulkDelete;
    QToolButton* FBulkDeleteButton;
    QAction* FToggle;
    QAction* FExpand;
    QAction* FCollapse;
    QToolButton* FFoldButton;
    QAction* FEditClass;
    TfrmCopyBetweenFloors* FCopyBetweenFloors = nullptr;
    TfrmCompSetPropShow* FParameterDock = nullptr;
    bool FRenaming = false;
};
