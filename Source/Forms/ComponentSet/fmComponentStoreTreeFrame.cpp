/*
 * Shows the nodes of a component store tree in a widget and carries ticks between the two. Fill,
 * Refresh and CheckAll change the nodes first and then redraw the widget from them. The frame
 * holds the tree by reference, so the tree must outlive it.
 */
#include "Forms/ComponentSet/fmComponentStoreTreeFrame.h"

#include "Forms/ComponentSet/kvldCheckTreeItems.h"
#include "Forms/ComponentSet/kvldCompStoreExImport.h"

#include <QTreeWidget>
#include <QVBoxLayout>

TfrmComponentStoreTreeFrame::TfrmComponentStoreTreeFrame(kvld::TComponentStoreTree& Tree, QWidget* Parent)
    : QWidget(Parent), FTree(Tree)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    ctStoreView = new QTreeWidget(this);
    ctStoreView->setObjectName("ctStoreView");
    ctStoreView->setHeaderHidden(true);
    ctStoreView->setIndentation(19);
    layout->addWidget(ctStoreView);
}

void TfrmComponentStoreTreeFrame::Fill(TCaComponentStore* Store)
{
    FTree.Fill(Store);
    ShowNodes();
}

void TfrmComponentStoreTreeFrame::Refresh()
{
    FTree.Refresh();
    ShowNodes();
}

std::vector<TCaSysComponentSet*> TfrmComponentStoreTreeFrame::CheckedSets()
{
    // A click changes only the widget; without this step the nodes would answer with the ticks of
    // the last transfer.
    TakeChecks();
    return FTree.CheckedSets();
}

bool TfrmComponentStoreTreeFrame::AnyChecked()
{
    TakeChecks();
    return FTree.AnyChecked();
}

void TfrmComponentStoreTreeFrame::CheckAll(bool Value)
{
    FTree.CheckAll(Value);
    ShowNodes();
}

void TfrmComponentStoreTreeFrame::TakeChecks() { kvld::TakeCheckTree(ctStoreView); }

void TfrmComponentStoreTreeFrame::ShowNodes() { kvld::ShowCheckTree(ctStoreView, FTree.Root()); }
