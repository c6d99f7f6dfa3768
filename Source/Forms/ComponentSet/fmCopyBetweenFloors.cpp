/*
 * Lets the user pick a source floor and sheet, tick components and target sheets, and start the
 * copy. The choices and node trees live in FLogic; the widgets are redrawn from it by the Show
 * methods, and ticks go back to the nodes only when a button handler takes them. Setup must run
 * before the dialog is used, because it fills the lists and creates the target tree's top item
 * that the handlers read.
 */
#include "Forms/ComponentSet/fmCopyBetweenFloors.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "Forms/ComponentSet/kvldCheckTreeItems.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Adding Content and Extra to the box's layout makes the box their parent, though they were
// created on the dialog. Content takes the spare height and Extra sits below it.
QGroupBox* Group(QWidget* Parent, const char* Caption, QWidget* Content, QWidget* Extra = nullptr)
{
    auto* box = new QGroupBox(QString::fromUtf8(Caption), Parent);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(Content, 1);
    if (Extra)
        layout->addWidget(Extra);
    return box;
}

QTreeWidget* NewTree(QWidget* Parent)
{
    auto* tree = new QTreeWidget(Parent);
    tree->setHeaderHidden(true);
    return tree;
}

// Definitions (level 3) start collapsed so that their components are hidden.
void CollapseDefinitions(QTreeWidgetItem* Item, int Level)
{
    // Level starts at 0 for a top-level item, so its great-grandchildren are the ones collapsed,
    // and the walk stops there. It relies on expandAll having opened everything above them.
    if (Level == 3) {
        Item->setExpanded(false);
        return;
    }
    for (int i = 0; i < Item->childCount(); ++i)
        CollapseDefinitions(Item->child(i), Level + 1);
}

} // namespace

TfrmCopyBetweenFloors::TfrmCopyBetweenFloors(QWidget* Parent)
    : QDialog(Parent), FFloors(new QComboBox(this)), FSheets(new QComboBox(this)), FComponents(NewTree(this)),
      FTargets(NewTree(this)), FSelectCurrent(new QPushButton("选中当前图纸", this)),
      FOK(new QPushButton("确定", this))
{
    setObjectName("frmCopyBetweenFloors");
    setWindowTitle("跨楼层复制工程构件");
    setModal(true);
    FFloors->setObjectName("cbFloor");
    FSheets->setObjectName("cbBluePrint");
    auto* cancel = new QPushButton("取消", this);
    auto* left = new QVBoxLayout;
    left->addWidget(Group(this, "源楼层选择", FFloors));
    left->addWidget(Group(this, "源图纸选择", FSheets));
    left->addWidget(Group(this, "图元选择", FComponents), 1);
    auto* trees = new QHBoxLayout;
    trees->addLayout(left, 1);
    trees->addWidget(Group(this, "目标楼层选择", FTargets, FSelectCurrent), 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new QLabel("仅显示已设置比例尺、布置轴网、且关联了楼层的图纸", this));
    buttons->addStretch();
    buttons->addWidget(FOK);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(trees, 1);
    layout->addLayout(buttons);
    resize(640, 480);

    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Both trees' ticks must reach the nodes before Execute reads them. If Execute returns false
    // the dialog stays open with the choices intact.
    connect(FOK, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < FComponents->topLevelItemCount(); ++i)
            kvld::TakeCheckTreeChecks(FComponents->topLevelItem(i));
        kvld::TakeCheckTreeChecks(FTargets->topLevelItem(0));
        if (FLogic.Execute())
            accept();
    });
    connect(FSelectCurrent, &QPushButton::clicked, this, [this] {
        // Ticks are taken first because ShowTargets clears the widget and rebuilds it from the
        // nodes; any tick not yet stored there would be lost.
        kvld::TakeCheckTreeChecks(FTargets->topLevelItem(0));
        FLogic.SelectCurrentSheet();
        ShowTargets();
    });
    connect(FFloors, &QComboBox::currentIndexChanged, this, [this](int Index) {
        if (Index < 0)
            return;
        // The logic moves to the new floor before anything is redrawn. ShowSheets blocks the sheet
        // box's signals, so the sheet handler does not run and the components have to be redrawn
        // here.
        FLogic.SelectSourceFloor(Index);
        ShowSheets();
        ShowTargets();
        ShowComponents();
    });
    connect(FSheets, &QComboBox::currentIndexChanged, this, [this](int Index) {
        if (Index < 0)
            return;
        FLogic.SelectSourceSheet(Index);
        ShowComponents();
    });
}

bool TfrmCopyBetweenFloors::Setup(TCaImageMediator* Mediator, const unCaCompSetPageView::TCaBasePageViewItem* Row)
{
    // The lists are filled even when the result is false; whether to show the dialog is left to
    // the caller.
    const bool shown = FLogic.Setup(Mediator, Row);
    ShowFloors();
    ShowSheets();
    ShowTargets();
    ShowComponents();
    return shown;
}

void TfrmCopyBetweenFloors::SetMessageWindow(std::function<void(const std::string& Text)> Show)
{
    FLogic.ShowPasteMessages = std::move(Show);
}

void TfrmCopyBetweenFloors::ShowFloors()
{
    // Clearing, adding and selecting would each emit currentIndexChanged and run
    // SelectSourceFloor, changing the very index that is read back at the end.
    const QSignalBlocker blocked(FFloors);
    FFloors->clear();
    for (const std::string& floor : FLogic.SourceFloors())
        FFloors->addItem(QString::fromStdString(floor));
    FFloors->setCurrentIndex(FLogic.SourceFloorIndex());
}

void TfrmCopyBetweenFloors::ShowSheets()
{
    const QSignalBlocker blocked(FSheets);
    FSheets->clear();
    for (TCaBluePrint* sheet : FLogic.SourceSheets())
        FSheets->addItem(QString::fromStdString(sheet->GetName()));
    FSheets->setCurrentIndex(FLogic.SourceSheetIndex());
    FSelectCurrent->setEnabled(FLogic.CanSelectCurrentSheet());
}

void TfrmCopyBetweenFloors::ShowComponents()
{
    FComponents->clear();
    // Only the children of the root are added, so the root itself is not shown and they become
    // level 0 for CollapseDefinitions. ShowTargets, in contrast, shows its root as the single top
    // item.
    for (kvld::TCopyBetweenFloors::TNode& spec : FLogic.Components().Children)
        kvld::AddCheckTreeItem(nullptr, FComponents, spec);
    FComponents->expandAll();
    for (int i = 0; i < FComponents->topLevelItemCount(); ++i)
        CollapseDefinitions(FComponents->topLevelItem(i), 0);
}

void TfrmCopyBetweenFloors::ShowTargets()
{
    FTargets->clear();
    kvld::AddCheckTreeItem(nullptr, FTargets, FLogic.Targets());
    FTargets->expandAll();
}
