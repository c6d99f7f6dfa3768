#pragma once
// The chooser "选择宿主构件小类" of a parasitic library component's host
// sub-classes: a tick tree with a filter box. What it decides lives in
// kvld::TCompSubClass.
#include "Forms/ComponentSet/kvldCompSubClass.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTreeWidget;

class TfrmCompSubClass : public QDialog {
public:
    explicit TfrmCompSubClass(QWidget* Parent = nullptr);

    kvld::TCompSubClass& Logic() { return FLogic; }
    // Over the system library's catalogue unless Kinds is given; true when
    // the tree has a node.
    bool Setup(TCaBaseComponent* Component, const TCaSimpleCompBusiType* Kinds = nullptr);
    void btnOkClick();

    QTreeWidget* tvSubClass = nullptr;
    QLineEdit* edtSearch = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void ShowTree();
    void TakeTicks();

    kvld::TCompSubClass FLogic;
};
