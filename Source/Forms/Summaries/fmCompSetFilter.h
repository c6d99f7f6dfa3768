#pragma once
// The frame in which the user ticks the component sets a summary or report is
// limited to: group box "构件名称" with the check tree CTV1 (speciality,
// category, sub-class, set).
#include "Forms/Summaries/kvldCompSetFilter.h"

#include <QGroupBox>

class QTreeWidget;
class QTreeWidgetItem;

class TfrmCompSetFilter : public QGroupBox {
    Q_OBJECT

public:
    explicit TfrmCompSetFilter(QWidget* Parent = nullptr);

    kvld::TCompSetFilter& Logic() { return FLogic; }
    // Fills the tree from the sets and the condition, all expanded.
    bool Init(const IList* Sets, const IList* Other, const TFilterCond* Condition);
    TFilterCond& FilterCond() { return FLogic.GetFilterCond(); }
    std::vector<TCaComponentSet*> SelectedCompSetList() const { return FLogic.SelectedCompSetList(); }

    QTreeWidget* CTV1;

private:
    void AddNodes(TTreeViewItem& Item, QTreeWidgetItem* Parent);

    kvld::TCompSetFilter FLogic;
    bool FFilling = false;
};
