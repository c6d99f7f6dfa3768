#pragma once
// The modal dialog "批量选中构件": the sheet's components in a check tree; on
// OK the visible shapes of the checked components become selected. The caller
// sets the shape filter, calls Init and shows the dialog.
#include "Forms/BoardDialogs/kvldSelComponents.h"

#include <QDialog>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class TfrmSelComponents : public QDialog {
    Q_OBJECT

public:
    explicit TfrmSelComponents(QWidget* Parent = nullptr);

    kvld::TSelComponents& Logic() { return FLogic; }
    // False for no sheet; else the tree shown fully expanded.
    bool Init(TCaBluePrint* Sheet, TFilterCond* Remembered);

    QTreeWidget* CtBusiType;
    QPushButton* btnOK;
    QPushButton* BitBtn1;

private:
    void AddNodes(QTreeWidgetItem* Parent, TTreeViewItem& Item);
    // OK follows the check states; each node's item takes its node's state.
    void ChecksChanged();
    void actOKExecute();

    kvld::TSelComponents FLogic;
};
