#include "Forms/ComponentSet/fmSelCompSetView.h"

#include "BusiModel/ComponentSets/unCaSysComponentSet.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kSetRole = Qt::UserRole + 1;

void AddNodes(const std::vector<kvld::TPickerNode>& Nodes, QTreeWidgetItem* Parent, QTreeWidget& Tree)
{
    for (const kvld::TPickerNode& node : Nodes) {
        auto* item = Parent ? new QTreeWidgetItem(Parent) : new QTreeWidgetItem(&Tree);
        item->setText(0, QString::fromStdString(node.Item->Name));
        item->setData(0, kSetRole, QVariant::fromValue(static_cast<void*>(node.Item->Set)));
        AddNodes(node.Children, item, Tree);
    }
}

TCaSysComponentSet* SetOf(const QTreeWidgetItem* Item)
{
    return Item ? static_cast<TCaSysComponentSet*>(Item->data(0, kSetRole).value<void*>()) : nullptr;
}

} // namespace

TfrmSelCompSetView::TfrmSelCompSetView(QWidget* Parent)
    : QWidget(Parent), FTreeView(new QTreeWidget(this)), FBuilding(new QRadioButton("建筑工程")),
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
    specLayout->addWidget(FBuilding);
    specLayout->addWidget(FDecoration);
    auto* group = new QButtonGroup(spec);
    group->addButton(FBuilding);
    group->addButton(FDecoration);
    FBuilding->setChecked(true);

    // The section sketches are not edited from here: the panel stays hidden.
    auto* shapeLayout = new QVBoxLayout(FShapePanel);
    shapeLayout->addWidget(new QLabel("     断面示意图"));
    shapeLayout->addWidget(new QLabel("     断面编辑器"));
    shapeLayout->addWidget(new QPushButton("新增"));
    shapeLayout->addWidget(new QPushButton("删除"));
    FShapePanel->hide();

    auto* left = new QVBoxLayout;
    left->addWidget(FTreeView, 1);
    left->addWidget(spec);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(left, 1);
    layout->addWidget(FShapePanel);

    connect(FBuilding, &QRadioButton::toggled, this, [this](bool On) {
        FTree.SetSpec(On ? kvld::TPickerSpec::Building : kvld::TPickerSpec::Decoration);
        RebuildTree();
    });
    connect(FTreeView, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* Item) {
        if (OnSetClicked)
            OnSetClicked(SetOf(Item));
    });
    connect(FTreeView, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* Item) {
        if (OnSetDoubleClicked)
            OnSetDoubleClicked(SetOf(Item));
    });
}

TfrmSelCompSetView::~TfrmSelCompSetView() = default;

void TfrmSelCompSetView::Setup(TCaComponentStore* SystemStore, TCaComponentStore* CustomStore, bool SketchEditable,
                               TCaProject* Project)
{
    FTree.SetStores(SystemStore, CustomStore);
    FSketchEditable = SketchEditable;
    FProject = Project;
    {
        const QSignalBlocker blocker(FBuilding);
        FBuilding->setChecked(true);
    }
    FTree.SetSpec(kvld::TPickerSpec::Building);
    RebuildTree();
}

void TfrmSelCompSetView::RebuildTree()
{
    FTree.RebuildTree();
    FillTreeControl();
}

void TfrmSelCompSetView::LocateNodeBySearchWord(std::string_view Word)
{
    FTree.SetSearchText(Word);
    RebuildTree();
}

void TfrmSelCompSetView::FillTreeControl()
{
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
    for (QTreeWidgetItem* item : found)
        if (SetOf(item))
            return item;
    return nullptr;
}
