#pragma once
// The template folder tree at the top of the print preview's left panel: the
// template folder's sub-folders under "工程数据"; a click collects the
// templates below the picked folder (kvld::TSpecList) and then tells the
// preview (Clicked).
#include "Forms/Summaries/kvldSpecList.h"

#include <QWidget>

#include <filesystem>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

class TfrmSpecList : public QWidget {
    Q_OBJECT

public:
    explicit TfrmSpecList(QWidget* Parent = nullptr);

    void LoadTree(const std::filesystem::path& Root);
    // The frame's own click handler for the selected node.
    void tvSpecListClick();
    kvld::TSpecList& Logic() { return FLogic; }
    // The node reached by child indexes from the top node.
    QTreeWidgetItem* NodeAt(const std::vector<int>& Path) const;

    QTreeWidget* tvSpecList;

signals:
    // After the frame's own handler, for the preview's.
    void Clicked();

private:
    kvld::TSpecList FLogic;
};
