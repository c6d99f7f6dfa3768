/*
 * Shows the picker tree and keeps the shape panel in step with it. FTree decides the nodes and
 * FillTreeControl copies them into the Qt tree, storing raw pointers to each node's set and item
 * in the tree items. A change of the current node runs through RefreshShapes, ShowShapes and
 * ShapeChosen, which refill the shape list, choose a row and set the sketch. Clicks and
 * double-clicks are passed to the host as set pointers. Setup binds the stores and has to come
 * before the tree can show their sets.
 */
#include "Forms/ComponentSet/fmSelCompSetView.h"

#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "Forms/Common/kvldPlainTables.h"
#include "Forms/Properties/kvldPropertyGrids.h"
#include "Forms/ShapeEditor/fmSketchMap.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Two roles are kept because a node can have an item but no set: the set pointer is then null,
// while the item pointer still leads to what the shape list needs.
constexpr int kSetRole = Qt::UserRole + 1;
constexpr int kItemRole = Qt::UserRole + 2;

// Fills the tree depth first: each node is created under Parent, or at the top level when Parent
// is null, and its children are then added under the new item.
void AddNodes(const std::vector<kvld::TPickerNode>& Nodes, QTreeWidgetItem* Parent, QTreeWidget& Tree)
{
    for (const kvld::TPickerNode& node : Nodes) {
        auto* item = Parent ? new QTreeWidgetItem(Parent) : new QTreeWidgetItem(&Tree);
        item->setText(0, QString::fromStdString(node.Item->Name));
        // The pointer goes in as void*, so SetOf has to read it as void* and cast back to the same
        // type. The tree item does not own the set.
        item->setData(0, kSetRole, QVariant::fromValue(static_cast<void*>(node.Item->Set)));
        item->setData(0, kItemRole, QVariant::fromValue(static_cast<const void*>(node.Item)));
        AddNodes(node.Children, item, Tree);
    }
}

// Null comes back both for no item and for a node whose stored set is null, so callers need one
// test for the two cases.
TCaSysComponentSet* SetOf(const QTreeWidgetItem* Item)
{
    return Item ? static_cast<TCaSysComponentSet*>(Item->data(0, kSetRole).value<void*>()) : nullptr;
}

// The picker's own item behind a node; the tree control is refilled with
// each rebuild of the items, so a node never outlives its item.
const fmSelCompSetView::TTreeViewItem* ItemOf(const QTreeWidgetItem* Node)
{
    return Node ? static_cast<const fmSelCompSetView::TTreeViewItem*>(Node->data(0, kItemRole).value<const void*>())
                : nullptr;
}

} // namespace

TfrmSelCompSetView::TfrmSelCompSetView(QWidget* Parent)
    : QWidget(Parent), FShapeProvider(std::make_unique<TThunderDataProvider>()), FTreeView(new QTreeWidget(this)),
      FBuilding(new QRadioButton("建筑工程")),
      FDecoration(new QRadioButton("装饰装修")), FShapePanel(new QWidget(this))
{
    setObjectName("frmSelCompSetView");
    FTreeView->setObjectName("tvStoreView");
    FTreeView->setHeaderHidden(true);
    FTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto* spec = new QGroupBox("构件专业", this);
    spec->setObjectName("rgSpec");
    auto* specLayout = new QHBoxLayout(spec);
    FBuilding->setObjectName("rgSpecBuilding");
    FDecoration->setObjectName("rgSpecDecoration");
    // The radio buttons were created without a parent; adding them to this layout makes the group
    // box their parent and so their owner.
    specLayout->addWidget(FBuilding);
    specLayout->addWidget(FDecoration);
    auto* group = new QButtonGroup(spec);
    group->addButton(FBuilding);
    group->addButton(FDecoration);
    FBuilding->setChecked(true);

    // The section-shape panel: the kind's shapes and the chosen one's sketch.
    // The picker leaves the section to the parameter-picture list, so the
    // panel stays hidden.
    FShapePanel->setObjectName("pnlShape");
    auto* shapeLayout = new QVBoxLayout(FShapePanel);
    FListTitle = new QLabel("     断面示意图", FShapePanel);
    FListTitle->setObjectName("lblShapeList");
    FShapeGrid = new TThunderGrid(FShapePanel);
    FShapeGrid->setObjectName("thgParameterizeShape");
    kvld::AddGridColumns(*FShapeGrid,
                         {{"Index", "序号", 30, false}, {"Name", "名称", 75}, {"TypeName", "类别", 75}});
    kvld::AddProviderFields(*FShapeProvider, {"Index", "Name", "TypeName"});
    FShapeProvider->OnGetProviderRowCount = [this](TThunderDataProvider*, int& Count) {
        Count = static_cast<int>(FShapes.Rows().size());
    };
    FShapeProvider->OnGetProviderText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                               std::string& Value, int& HRValue) {
        Value = FShapes.Text(ARow, FieldName);
        HRValue = 0;
    };
    FShapeGrid->SetDataProvider(FShapeProvider.get());
    FShapeProvider->SetComponentView(FShapeGrid);
    FShapeGrid->OnGetCellIsReadOnly = [](TThunderGrid*, int, int, const std::string&, bool& Value) { Value = true; };
    // Grid rows include the title rows, so the row is converted to a data row before it is used as
    // an index into FShapes.
    FShapeGrid->OnAfterSelectCell = [this](TThunderGrid* Grid, int, int ARow, int, int) {
        ShapeChosen(Grid->GridRowToDataRow(ARow));
    };
    FSketchTitle = new QLabel("     断面编辑器", FShapePanel);
    FSketchTitle->setObjectName("lblSketch");
    FSketch = new TframSketchMap(FShapePanel);
    FSketch->setObjectName("framSketchMap1");
    FNew = kvld::NewHintButton("btnNew", "新增", "", FShapePanel);
    FDel = kvld::NewHintButton("btnDel", "删除", "", FShapePanel);
    FNew->setEnabled(false);
    FDel->setEnabled(false);
    shapeLayout->addWidget(FListTitle);
    shapeLayout->addWidget(FShapeGrid, 1);
    shapeLayout->addWidget(FSketchTitle);
    shapeLayout->addWidget(FSketch, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FNew);
    buttons->addWidget(FDel);
    shapeLayout->addLayout(buttons);
    FShapePanel->hide();

    auto* left = new QVBoxLayout;
    left->addWidget(FTreeView, 1);
    left->addWidget(spec);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(left, 1);
    layout->addWidget(FShapePanel);

    // Watching one button is enough because the two exclude each other: On is true for a switch to
    // building and false for a switch to decoration. A second handler on FDecoration would rebuild
    // the tree twice for one switch.
    connect(FBuilding, &QRadioButton::toggled, this, [this](bool On) {
        FTree.SetSpec(On ? kvld::TPickerSpec::Building : kvld::TPickerSpec::Decoration);
        RebuildTree();
    });
    connect(FTreeView, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* Current, QTreeWidgetItem*) { RefreshShapes(Current); });
    connect(FTreeView, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* Item) {
        if (OnSetClicked)
            OnSetClicked(SetOf(Item));
    });
    connect(FTreeView, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* Item) {
        if (OnSetDoubleClicked)
            OnSetDoubleClicked(SetOf(Item));
    });
}

// Defined here, where TThunderDataProvider is a complete type; the header only declares it, and
// the unique_ptr needs the full type to delete it.
TfrmSelCompSetView::~TfrmSelCompSetView() = default;

void TfrmSelCompSetView::Setup(TCaComponentStore* SystemStore, TCaComponentStore* CustomStore, bool SketchEditable,
                               TCaProject* Project, std::string_view ShapeName)
{
    FTree.SetStores(SystemStore, CustomStore);
    FSketchEditable = SketchEditable;
    FProject = Project;
    {
        // Checking the button would otherwise run the toggled handler and rebuild the tree an
        // extra time. The handler would also stay silent if the button was already checked, so the
        // specialty is set explicitly below.
        const QSignalBlocker blocker(FBuilding);
        FBuilding->setChecked(true);
    }
    FTree.SetSpec(kvld::TPickerSpec::Building);
    RebuildTree();
    RefreshShapes(FTreeView->currentItem());
    // This has to follow RefreshShapes, which ends by choosing with an empty name and would
    // overwrite the named choice.
    FShapes.SelectByName(ShapeName);
    ShowShapes();
}

void TfrmSelCompSetView::RefreshShapes(const QTreeWidgetItem* Node)
{
    FShapes.Refresh(ItemOf(Node));
    FShapes.SelectByName({});
    ShowShapes();
}

// Brings the panel in line with FShapes: titles first, then the rows, then the cursor. The
// provider is bound again before the row is set, so that the row refers to the new list.
void TfrmSelCompSetView::ShowShapes()
{
    FListTitle->setText(QString::fromStdString(FShapes.ListTitle()));
    FSketchTitle->setText(QString::fromStdString(FShapes.SketchTitle()));
    FShapeProvider->DataBind();
    FShapeGrid->RefreshView();
    const int row = FShapes.GetSelected();
    if (row >= 0)
        FShapeGrid->SetRow(FShapeGrid->DataRowToGridRow(row));
    // Called directly so that the sketch and the delete button are also updated when no row is
    // chosen (row below 0) and SetRow is skipped.
    ShapeChosen(row);
}

void TfrmSelCompSetView::ShapeChosen(int Row)
{
    FShapes.Select(Row);
    // The second argument is the read-only flag, hence the negation of FSketchEditable.
    FSketch->SetShape(FShapes.SelectedShape(), !FSketchEditable);
    FDel->setEnabled(FShapes.IsDeleteEnabled());
}

void TfrmSelCompSetView::SetNewEnabled(bool Value) { FNew->setEnabled(Value); }

void TfrmSelCompSetView::RebuildTree()
{
    FTree.RebuildTree();
    FillTreeControl();
}

void TfrmSelCompSetView::LocateNodeBySearchWord(std::string_view Word)
{
    // The word is looked up in the nodes as they stand, and the result is used before RebuildTree
    // replaces them; node must not be touched after that call.
    const kvld::TPickerNode* node = FTree.FindNodeBySearchWord(Word);
    FShapes.Refresh(node ? node->Item : nullptr);
    FShapes.SelectByName({});
    ShowShapes();
    FTree.SetSearchText(Word);
    RebuildTree();
}

void TfrmSelCompSetView::FillTreeControl()
{
    // Clearing deletes the tree items, so a QTreeWidgetItem pointer taken earlier, for example
    // from FindSetNode, is invalid afterwards.
    FTreeView->clear();
    AddNodes(FTree.Nodes(), nullptr, *FTreeView);
    FTreeView->expandAll();
}

TCaSysComponentSet* TfrmSelCompSetView::SelectedSet() const { return SetOf(FTreeView->currentItem()); }

QTreeWidgetItem* TfrmSelCompSetView::FindSetNode(std::string_view SetName) const
{
    const QList<QTreeWidgetItem*> found =
        FTreeView->findItems(QString::fromUtf8(SetName.data(), static_cast<int>(SetName.size())),
                             Qt::MatchExactly | Qt::MatchRecursive);
    // A node without a set may carry the same text, so matches are skipped until one has a set.
    for (QTreeWidgetItem* item : found)
        if (SetOf(item))
            return item;
    return nullptr;
}
