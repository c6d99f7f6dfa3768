#pragma once
// The quick-add window "添加工程构件类": the set picker on the left, the
// current floor's project sets in the middle with the "新建" menu, copy,
// delete and bulk delete, and the parameters of the selected set on the
// right; "关闭" makes the set the project's current one. What it decides
// lives in kvld::TFastAddCompSet.
#include "Forms/ComponentSet/kvldFastAddCompSet.h"

#include <QWidget>

#include <functional>
#include <string>

class ICaProjectObserver;
class QAction;
class QCheckBox;
class QListWidget;
class QMenu;
class QPushButton;
class QToolButton;
class TfrmCompSetAddPropEdit;
class TfrmSelectSysComp;

class TfrmFastAddCompSet : public QWidget {
    Q_OBJECT

public:
    explicit TfrmFastAddCompSet(QWidget* Parent = nullptr);
    ~TfrmFastAddCompSet() override;

    kvld::TFastAddCompSet& Logic() { return FLogic; }
    TfrmSelectSysComp& Picker() { return *FPicker; }
    TfrmCompSetAddPropEdit& ParamEditor() { return *FParams; }
    QToolButton& btnNewCompSet() { return *FNewButton; }
    QMenu& pmNewCompSet() { return *FNewMenu; }
    QListWidget& lstSelectedCompSet() { return *FList; }
    QPushButton& btnOk() { return *FClose; }
    QAction& actCopyPaste() { return *FCopy; }
    QAction& actDelete() { return *FDelete; }
    QAction& actBlukDelCompSet() { return *FBulkDelete; }

    // The picker set up with the project and the panel's row, the row's set
    // current, the list filled; the undo store is suspended meanwhile.
    bool Setup(TCaProject* Project, TObject* SelectedRow, bool IncludeCustomStore, const std::string& FloorText);
    void Reset();
    void RefreshIfShowing() { FLogic.RefreshIfShowing(); }
    void SetPropertyPane(ICaProjectObserver* Pane) { FLogic.SetPropertyPane(Pane); }
    void SetSectionChooser(kvld::TSectionChooser Chooser) { FLogic.SetSectionChooser(std::move(Chooser)); }

    // "批量删除构件类"; the program's dialog unless a test sets one.
    std::function<bool(TCaProject& Project, TCaComponentSet* Preselected)> OnShowBulkDelete;
    // Told when the window hides: the board draws again.
    std::function<void()> OnHidden;

    void ShowRows();

protected:
    void closeEvent(QCloseEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;

private:
    // After the editor's values were applied: the project recalculated and
    // told, the set current, the pane, the list and the rows shown again.
    void ParamsChanged();
    void RebuildNewMenu();
    void DropNewMenu();
    void BulkDelete();
    void UpdateActions();

    kvld::TFastAddCompSet FLogic;
    TfrmSelectSysComp* FPicker;
    TfrmCompSetAddPropEdit* FParams;
    QWidget* FPickerPanel;
    QToolButton* FExpand;
    QToolButton* FNewButton;
    QMenu* FNewMenu;
    QListWidget* FList;
    QPushButton* FClose;
    QCheckBox* FCover;
    QAction* FCopy;
    QAction* FDelete;
    QAction* FBulkDelete;
};
