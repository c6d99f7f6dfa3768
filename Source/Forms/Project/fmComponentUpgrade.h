#pragma once
// The dialog "升级工程构件": the project's component sets under its discipline,
// category and sub-class; "升级" refills the ticked sets' templates and
// components from the system library and shows the log.
#include "BusiModel/Project/kvldComponentUpgrade.h"

#include <QDialog>

#include <vector>

class QListWidget;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

class TfrmComponentUpgrade : public QDialog {
    Q_OBJECT

public:
    // The system sets searched (nullptr: the program's system component store).
    explicit TfrmComponentUpgrade(QWidget* Parent = nullptr, std::vector<TCaSysComponentSet*>* SysSets = nullptr);

    // Keeps the project and fills the tree; nothing for none.
    void SetProject(TCaProject* Project);
    void btnOkClick();
    // The sets of the ticked set nodes, in tree order.
    std::vector<TCaComponentSet*> CheckedSets() const;

    QTabWidget* PageCtrlUpgrade;
    QTreeWidget* RzchkTree;
    QListWidget* lsbMsg;
    QPushButton* btnOk;
    QPushButton* btnCancel;

private:
    void FillTree();

    TCaProject* FProject = nullptr;
    kvld::TComponentUpgrade FLogic;
};
