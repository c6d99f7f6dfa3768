#pragma once
// The tree of the project's hand-entered components with their add, copy and
// delete commands and no tool bar: the parametric input dialog carries the
// commands on its own bar, enables them, and is told of each new selection.
#include "Forms/Properties/kvldInputCompTree.h"

class TfrmParametricInput;

class TfrmInputCompFrame : public kvld::TInputCompTree {
public:
    explicit TfrmInputCompFrame(QWidget* Parent = nullptr);

    void BindList(TCaManualInputCompList* List);
    // The dialog to notify; nullptr for none.
    TfrmParametricInput* ParametricInput = nullptr;

protected:
    void SelectMade(QTreeWidgetItem* Node, bool Copied) override;
    void BeforeDelete(TCaManualInputComp* Component) override;
    void AfterDelete() override;

private:
    void TellDialog();
};
