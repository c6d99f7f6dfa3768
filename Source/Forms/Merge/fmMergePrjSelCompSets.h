#pragma once
// The chooser "要合并的构件类" of the merge guide: one ticked node per
// component kind of a source sheet; "确定" writes the ticks into the groups.
#include "BusiModel/Project/unCaBluePrintMergeView.h"

#include <QDialog>

#include <memory>
#include <vector>

class QPushButton;
class QTreeWidget;

class TfrmMergePrjSelCompSets : public QDialog {
    Q_OBJECT

public:
    using TGroups = std::vector<std::unique_ptr<TCaCompSetViewItem>>;

    explicit TfrmMergePrjSelCompSets(QWidget* Parent = nullptr);

    // One node per group (its sub-class), ticked for a chosen group. The
    // groups are written only by "确定".
    void SetGroups(TGroups& Groups);
    void btnOkClick();
    void MarkNodes(kvld::TMarkAll How);

    QTreeWidget* rzchcktrCompSets;
    QPushButton* btnAll;
    QPushButton* btnAllNot;
    QPushButton* btnOther;
    QPushButton* btnOk;
    QPushButton* btnCancel;

private:
    std::vector<bool> Ticks() const;

    TGroups* FGroups = nullptr;
};
