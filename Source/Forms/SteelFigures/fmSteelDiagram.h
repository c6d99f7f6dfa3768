#pragma once
// The figure management window "钢筋图形" of the standard steel store (the
// main window's "钢筋库"): browse, create, copy, delete, edit and re-file bar
// figures. Every change is written to the store's file at once.
#include <QDialog>

#include <functional>

class QAction;
class QToolBar;
class TCaSteelStore;
class TCaSysStoreSteel;
class TFrmSteelEdit;
class TFrmSteelProperty;
class TfrmSelSteelView;

class TFrmSteelDiagram : public QDialog {
    Q_OBJECT

public:
    explicit TFrmSteelDiagram(QWidget* Parent = nullptr);

    TCaSteelStore* GetStore() const { return FStore; }
    // Saves the store, then rebuilds the tree.
    void Refresh();

    void actAddSteelExecute();
    void actModifySteelExecute();
    void actDeleteSteelExecute();
    void actSteelPropertyExecute();
    void actCopyExecute();
    void actCloseExecute();

    // Run in place of the modal runs (tests); answer the dialog result.
    std::function<int(TFrmSteelProperty&)> RunSteelProperty;
    std::function<int(TFrmSteelEdit&)> RunSteelEdit;

    TfrmSelSteelView* frmSelSteelView;
    QToolBar* tbSteel;
    QAction* actAddSteel;
    QAction* actModifySteel;
    QAction* actDeleteSteel;
    QAction* actSteelProperty;
    QAction* actCopy;
    QAction* actClose;

protected:
    void closeEvent(QCloseEvent* Event) override;
    // A store whose file could not be read whole is told when the window opens.
    void showEvent(QShowEvent* Event) override;

private:
    // The selected figure; else "请选择钢筋图！" and nullptr.
    TCaSysStoreSteel* SelectedFigure() const;
    int Run(TFrmSteelProperty& Dialog);
    // The tree rebuilt with Figure picked.
    void RefreshAt(const TCaSysStoreSteel* Figure);
    // A store that cannot be written is told to the user; the edits stay.
    void SaveStore();
    // False, told, while the store refuses saving (its file could not be
    // read whole): an edit then would live only in memory.
    bool StoreEditable() const;

    TCaSteelStore* FStore = nullptr;
};
