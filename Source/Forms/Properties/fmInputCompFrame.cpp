#include "Forms/Properties/fmInputCompFrame.h"

#include "Forms/ShapeEditor/fmParametricInput.h"

#include <QTreeWidget>

TfrmInputCompFrame::TfrmInputCompFrame(QWidget* Parent) : kvld::TInputCompTree(Parent)
{
    setObjectName("frmInputCompFrame");
    FSkipSameName = true;
}

void TfrmInputCompFrame::BindList(TCaManualInputCompList* List)
{
    SetList(List);
    LoadTree();
}

void TfrmInputCompFrame::TellDialog()
{
    if (ParametricInput)
        ParametricInput->frmInputCompFrametvComponentClick();
}

void TfrmInputCompFrame::SelectMade(QTreeWidgetItem* Node, bool Copied)
{
    if (Node) {
        const QSignalBlocker quiet(&tvComponent());
        tvComponent().setCurrentItem(Node);
    }
    // A copy is selected without the dialog following: it keeps showing the
    // copied component until a node is clicked.
    if (!Copied)
        TellDialog();
}

void TfrmInputCompFrame::BeforeDelete(TCaManualInputComp* Component)
{
    // The dialog drops the deleted component's untaken texts without asking.
    if (ParametricInput && ParametricInput->Logic().GetCurrent() == Component)
        ParametricInput->Logic().SetCurrent(nullptr);
}

void TfrmInputCompFrame::AfterDelete()
{
    TellDialog();
    RecalculateAll();
}
