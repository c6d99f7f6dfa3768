#pragma once
// The modal dialog "继续数字化": the project's components as a tree, of which
// the one to continue drawing is chosen; GetComponent after OK.
#include "Forms/BoardDialogs/kvldContinueWith.h"

#include <QDialog>

#include <vector>

class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class TfrmContinueWith : public QDialog {
    Q_OBJECT

public:
    explicit TfrmContinueWith(QWidget* Parent = nullptr);

    // The board shows the dialog only after a true answer.
    bool FillTree(TCaProject* Project);
    TCaBaseComponent* GetComponent() const { return FLogic.GetComponent(); }

    QTreeWidget* TreeView1;
    QLineEdit* edtSearch;
    QPushButton* btnOk;
    QPushButton* btnCancel;

private:
    void AddNodes(QTreeWidgetItem* Parent, const std::vector<kvld::TContinueWith::TNode>& Nodes);
    void Refresh();

    kvld::TContinueWith FLogic;
};
