#pragma once
// "预设布局管理": the layouts by group, with rename, delete, load and set as
// default from the toolbar and the popup menu.
#include "Forms/MainWindow/kvldMainLayoutDialogs.h"

#include <QDialog>

#include <filesystem>

class QAction;
class QTreeWidget;
class TCaLayoutManager;

class TfrmManageLayout : public QDialog {
    Q_OBJECT

public:
    TfrmManageLayout(QWidget* Parent, TCaLayoutManager& Manager);

    kvld::TManageLayoutModel& Model() { return FModel; }
    QTreeWidget* Tree() const { return tvLayout; }
    // The layout file chosen by "加载布局" (after OK).
    const std::filesystem::path& ChosenFile() const { return FChosen; }

    void FillTree();
    void UpdateActions();
    void actLoadExecute();
    void actRenameExecute();
    void actDeleteExecute();
    void actSetDefaultExecute();

private:
    void SelectionChanged();

    kvld::TManageLayoutModel FModel;
    QTreeWidget* tvLayout = nullptr;
    QAction* actRename = nullptr;
    QAction* actDelete = nullptr;
    QAction* actLoad = nullptr;
    QAction* actSetDefault = nullptr;
    std::filesystem::path FChosen;
    bool FFilling = false;
};
