#pragma once
// "批量删除图纸": the project's drawings by kind under "所有图纸", with check
// boxes; "确定" deletes the ticked ones and saves the project.
#include "Forms/Settings/kvldDeleteBatchOfBluePrints.h"

#include <QDialog>

#include <vector>

class QTreeWidget;
class QPushButton;

class TfrmDeleteBatchOfBluePrints : public QDialog {
    Q_OBJECT

public:
    explicit TfrmDeleteBatchOfBluePrints(QWidget* Parent = nullptr);

    kvld::TDeleteBatchOfBluePrints& Logic() { return FLogic; }
    // False (nothing to show) without a project or drawings.
    bool LoadProject(TCaProject* Project);
    // The drawings whose boxes are ticked, in tree order.
    std::vector<TCaBluePrint*> TickedDrawings() const;
    // Ticks the box of the node with that text (a drawing, a kind or the root).
    void Tick(const QString& Text);

    QTreeWidget* rzchcktrBluePrint;
    QPushButton* btnOK;
    QPushButton* btnCancel;

private:
    kvld::TDeleteBatchOfBluePrints FLogic;
};
