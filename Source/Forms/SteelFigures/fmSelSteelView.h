#pragma once
// The figure tree frame: the standard steel store's bend cases, hook cases
// and figures with a search box, and the picked figure's type, formula and
// sketch. Shown in the figure management window and the figure chooser.
#include "BusiModel/SteelShapes/kvldSteelFigureTree.h"

#include <QWidget>

#include <cstdint>

class QLabel;
class QLineEdit;
class QScrollArea;
class QTreeWidget;
class QTreeWidgetItem;
class TCaSteelStore;
class TObject;

class TfrmSelSteelView : public QWidget {
    Q_OBJECT

public:
    explicit TfrmSelSteelView(QWidget* Parent = nullptr);

    // Clears the search, shows the store and picks its first node.
    void SetStore(TCaSteelStore* Store);
    TCaSteelStore* GetStore() const { return FStore; }
    // The tree rebuilt for the search text, fully expanded.
    void Refresh();
    // The last selected node; nullptr when none.
    const fmSelSteelView::TTreeViewItem* SelectedNode() const;
    TObject* SelectedData() const;
    std::uint8_t SelectedKind() const;
    // Picks the node of that data (tests and callers after an edit).
    bool SelectData(const TObject* Data);
    bool DeleteSelected();
    const std::string& GetSearchText() const { return FSearchText; }
    // Whether the preview shows a sketch.
    bool HasPreview() const;

    QLineEdit* actSearchWords;
    QLabel* lblFormula;
    QLabel* lblSteelType;
    QScrollArea* sbExample;
    QLabel* imgExample;
    QTreeWidget* jvSteelList;

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    void AddNodes(QTreeWidgetItem* Parent, const fmSelSteelView::TTreeViewItem& Node);
    void SelectionChanged();
    void DrawPreview();

    TCaSteelStore* FStore = nullptr;
    std::string FSearchText;
    fmSelSteelView::TTreeViewItem FRoot;
};
