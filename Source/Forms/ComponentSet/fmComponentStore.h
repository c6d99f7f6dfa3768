#pragma once
// The component store manager "系统构件库" / "自定义构件库": the library as a
// tree grid with its tool bar and pop-up commands. What it decides lives in
// kvld::TComponentStore.
#include "Forms/ComponentSet/kvldComponentStore.h"

#include <QDialog>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRect;
class TThunderDataProvider;
class TThunderGrid;
class TMessageFormEx;
class TfrmCompStoreExImport;
class TfrmComponentStorePlugin;
class TfrmImportSysComp;
class TfrmInputBox;
class TfrmRadio;
class TfrmSysCompProperties;
class TfrmSysPropertyDlg;
class TfrmSysStoreQDDEGuid;

class TfrmComponentStore : public QDialog {
    Q_OBJECT

public:
    explicit TfrmComponentStore(QWidget* Parent = nullptr);
    ~TfrmComponentStore() override;

    kvld::TComponentStore& Logic() { return FLogic; }
    void SetStoreKind(int Kind, TCaComponentStore* Store = nullptr);
    void BindStore();
    void SetLocked(bool Value);
    // The data row of the grid's focused row (-1 for none).
    int CurrentDataRow() const;
    void ActionList1Update();
    void popMenuPopup();
    // Ctrl+Alt+Backspace (or Ctrl+Alt+U) on the locked system library.
    void Unlock();
    // "导出代号" (hidden): "ParamTable.txt" into the user's program data folder.
    void btnExportClick();
    // "导入导出": the archive window on the bound store, then the grid rebound
    // and the store saved.
    void actLibManagerExecute();
    // "批量设置": the property dialog in batch mode; its choice on every
    // component of the bound store, which is then saved.
    void AcBatchSetExecute();
    // "插件功能": the store tools' window, modally.
    void actPluginExecute();

    TThunderGrid& thgComponentStore() const { return *FGrid; }
    // Runs the loaded property dialog in place of its modal run (tests).
    std::function<int(TfrmSysCompProperties&)> RunProperties;
    std::function<int(TfrmInputBox&)> RunInputBox;
    std::function<int(TfrmRadio&)> RunRadio;
    std::function<int(TfrmImportSysComp&)> RunImportSysComp;
    std::function<int(TMessageFormEx&)> RunMessageForm;
    std::function<void(TfrmSysStoreQDDEGuid&)> RunQDDEGuid;
    std::function<void(TfrmCompStoreExImport&)> RunCompStoreExImport;
    std::function<void(TfrmComponentStorePlugin&)> RunComponentStorePlugin;
    std::function<int(TfrmSysPropertyDlg&)> RunSysPropertyDlg;

    QAction* actAddFromSysCompStore = nullptr;
    QAction* AcNewItem = nullptr;
    QAction* AcNewSubItem = nullptr;
    QAction* AcProperties = nullptr;
    QAction* AcDeleteItem = nullptr;
    QAction* actDeleteType = nullptr;
    QAction* actQDDEGuid = nullptr;
    QAction* actLibManager = nullptr;
    QAction* AcBatchSet = nullptr;
    QAction* actSaveAll = nullptr;
    QAction* actRepairSummary = nullptr;
    QAction* actMoveUp = nullptr;
    QAction* actMoveDown = nullptr;
    QAction* actPlugin = nullptr;
    QAction* AcCopy = nullptr;
    QAction* AcPaste = nullptr;
    // Held by the action list but shown by no control.
    QAction* AcPasteAsSubItem = nullptr;
    QAction* actChangeDigitizerType = nullptr;
    QAction* actChangeProjectType = nullptr;
    QAction* actHierarchy = nullptr;
    QAction* actCalcAll = nullptr;
    QAction* actBuildSummary = nullptr;
    QAction* acShowGuid = nullptr;
    QMenu* popMenu = nullptr;
    QPushButton* btnExport = nullptr;
    QPushButton* btnExit = nullptr;
    QLineEdit* edtSearch = nullptr;

private:
    // Over the grid's drawing of a data cell: a type or set row's name across
    // the row, a component's digitizer icon before its word.
    void PaintCell(int ACol, int ARow, const QRect& Rect);
    void Rebind();
    // "系统构件": the chooser on the system library, the ticked sets copied in.
    void AddFromSysCompStore();
    void Run(bool (kvld::TComponentStore::*Command)(int));
    // "向上" / "向下", the moved row kept current.
    void Move(int Delta);

    kvld::TComponentStore FLogic;
    std::unique_ptr<TThunderDataProvider> FProvider;
    TThunderGrid* FGrid = nullptr;
};
