#pragma once
// The system set chooser "选择构件": the store's business types on the left,
// the sets of the selected node as a check list on the right with
// "全选/全不选" below it. What it decides lives in kvld::TImportSysComp.
#include "Forms/ComponentSet/kvldImportSysComp.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class TfrmImportSysComp : public QDialog {
    Q_OBJECT

public:
    explicit TfrmImportSysComp(QWidget* Parent = nullptr);

    kvld::TImportSysComp& Logic() { return FLogic; }
    // Binds the chooser to the system store.
    void Setup();
    // Binds the chooser to Store (the system store in the program).
    void Bind(TCaComponentStore& Store);
    // The ticked sets of the list shown last.
    void GetCheckedSets(std::vector<TCaSysComponentSet*>& List) const;

    void tvStoreViewClick(QTreeWidgetItem* Item);
    void lstCompSetChange(QListWidgetItem* Item);
    void chkSelectClick();
    void btnOkClick();

    QTreeWidget* tvStoreView = nullptr;
    QListWidget* lstCompSet = nullptr;
    QCheckBox* chkSelect = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void ShowList();
    void AddNodes(QTreeWidgetItem* Parent, const kvld::TCaImportTreeViewItem& Node);

    kvld::TImportSysComp FLogic;
    bool FListing = false;
};
