#pragma once
// The frame of the set picker: the tree "tvStoreView" of the store sets with
// the specialty switch "构件专业" below it; the section-shape panel beside it
// is kept hidden. What the tree holds is decided by kvld::TSelCompSetTree,
// what the panel lists by kvld::TSelCompSetShapes.
#include "Forms/ComponentSet/kvldSelCompSetShapes.h"
#include "Forms/ComponentSet/kvldSelCompSetTree.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string_view>

class QLabel;
class QPushButton;
class QRadioButton;
class TThunderDataProvider;
class TThunderGrid;
class TframSketchMap;
class QTreeWidget;
class QTreeWidgetItem;
class TCaComponentStore;
class TCaProject;
class TCaSysComponentSet;

class TfrmSelCompSetView : public QWidget {
    Q_OBJECT

public:
    explicit TfrmSelCompSetView(QWidget* Parent = nullptr);
    ~TfrmSelCompSetView() override;

    kvld::TSelCompSetTree& Tree() { return FTree; }
    QTreeWidget& tvStoreView() { return *FTreeView; }
    QRadioButton& rgSpecBuilding() { return *FBuilding; }
    QRadioButton& rgSpecDecoration() { return *FDecoration; }

    // The hidden section-shape panel.
    kvld::TSelCompSetShapes& Shapes() { return FShapes; }
    QWidget& ShapePanel() const { return *FShapePanel; }
    TThunderGrid& thgParameterizeShape() const { return *FShapeGrid; }
    TframSketchMap& framSketchMap1() const { return *FSketch; }
    QPushButton& btnNew() const { return *FNew; }
    QPushButton& btnDel() const { return *FDel; }
    QLabel& lblShapeList() const { return *FListTitle; }
    QLabel& lblSketch() const { return *FSketchTitle; }

    // Binds the stores (CustomStore may be nil) and the project, puts the
    // switch on "建筑工程" and rebuilds the tree; the shape list is refreshed
    // and the shape named ShapeName (the current project set's section)
    // chosen in it, else its first row.
    void Setup(TCaComponentStore* SystemStore, TCaComponentStore* CustomStore, bool SketchEditable,
               TCaProject* Project, std::string_view ShapeName = {});
    TCaProject* GetProject() const { return FProject; }
    // The word becomes the search text and the tree is rebuilt.
    void LocateNodeBySearchWord(std::string_view Word);
    void RebuildTree();
    // The set of the selected node, nil for other nodes.
    TCaSysComponentSet* SelectedSet() const;
    // The first node showing the set (nil: none), for hosts and tests.
    QTreeWidgetItem* FindSetNode(std::string_view SetName) const;

    // The panel lists the shapes for the node's item (nil: none), the first
    // row chosen.
    void RefreshShapes(const QTreeWidgetItem* Node);
    // A row of the shape list chosen: its sketch shown, "删除" set.
    void ShapeChosen(int Row);
    // "新增" follows the host's "确定".
    void SetNewEnabled(bool Value);

    // Told on a click with the node's set (nil for other nodes) and on a
    // double-click.
    std::function<void(TCaSysComponentSet* Set)> OnSetClicked;
    std::function<void(TCaSysComponentSet* Set)> OnSetDoubleClicked;

private:
    void FillTreeControl();
    void ShowShapes();

    kvld::TSelCompSetTree FTree;
    kvld::TSelCompSetShapes FShapes;
    std::unique_ptr<TThunderDataProvider> FShapeProvider;
    TCaProject* FProject = nullptr;
    bool FSketchEditable = false;
    QTreeWidget* FTreeView;
    QRadioButton* FBuilding;
    QRadioButton* FDecoration;
    QWidget* FShapePanel;
    QLabel* FListTitle = nullptr;
    TThunderGrid* FShapeGrid = nullptr;
    QLabel* FSketchTitle = nullptr;
    TframSketchMap* FSketch = nullptr;
    QPushButton* FNew = nullptr;
    QPushButton* FDel = nullptr;
};
