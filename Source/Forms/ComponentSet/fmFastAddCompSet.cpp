/*
 * Joins a set picker, a list of project sets and a parameter editor in one tool window, with the
 * decisions left to FLogic. The constructor wires them by callbacks: a pick in FPicker goes to
 * FLogic and rebuilds the new-set menu, a press in the list goes to FLogic.ClickRow, and FLogic
 * answers through ShowRows and OnShowParams. A value stored in FParams is applied to the placed
 * components first; ParamsChanged then recalculates the project and shows the window's contents
 * again. Setup binds the project, and the destructor cuts the callbacks before the members go.
 */
#include "Forms/ComponentSet/fmFastAddCompSet.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/CadTables/kvldAddFromSheetTables.h"
#include "Forms/ComponentSet/fmBulkDelCompSet.h"
#include "Forms/ComponentSet/fmCompSetAddPropEdit.h"
#include "Forms/ComponentSet/fmSelectSysComp.h"
#include "Forms/Properties/fmPropEditor.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kPickerWidth = 200;

// setDefaultAction ties the button to the action's text and enabled state, so UpdateActions has to
// switch the action alone.
QToolButton* ActionButton(QWidget* Parent, QAction* Action, const char* Name)
{
    auto* button = new QToolButton(Parent);
    button->setObjectName(Name);
    button->setDefaultAction(Action);
    return button;
}

} // namespace

// FPicker and FParams are created without a parent and moved into their panels below. From then on
// their Qt parents delete them, and the raw pointers kept here must not be deleted.
TfrmFastAddCompSet::TfrmFastAddCompSet(QWidget* Parent)
    : QWidget(Parent, Qt::Tool), FPicker(new TfrmSelectSysComp), FParams(new TfrmCompSetAddPropEdit),
      FPickerPanel(new QWidget(this)), FExpand(new QToolButton(this)), FNewButton(new QToolButton(this)),
      FNewMenu(new QMenu(this)), FList(new QListWidget(this)), FClose(new QPushButton("关闭", this)),
      FCover(new QCheckBox("强制覆盖修改", this)), FCopy(new QAction("复制粘贴构件类", this)),
      FDelete(new QAction("删除", this)), FBulkDelete(new QAction("批量删除构建类", this))
{
    setObjectName("frmFastAddCompSet");
    setWindowTitle("添加工程构件类");
    resize(760, 520);

    FPickerPanel->setObjectName("pnlSelectSysComp");
    FPickerPanel->setFixedWidth(kPickerWidth);
    auto* pickerLayout = new QVBoxLayout(FPickerPanel);
    pickerLayout->setContentsMargins(0, 0, 0, 0);
    FPicker->setParent(FPickerPanel);
    pickerLayout->addWidget(FPicker);

    FExpand->setObjectName("npBtnExpandOrCollapse");
    FExpand->setText("<");
    FExpand->setToolTip("隐藏<构件库>列表");
    // The arrow follows the panel: "<" while it is visible and a press will hide it, ">" while it
    // is hidden.
    connect(FExpand, &QToolButton::clicked, this, [this] {
        const bool show = !FPickerPanel->isVisible();
        FPickerPanel->setVisible(show);
        FExpand->setText(show ? "<" : ">");
        FExpand->setToolTip(show ? "隐藏<构件库>列表" : "显示<构件库>列表");
    });

    auto* title = new QLabel("已选构件类", this);
    FNewButton->setObjectName("btnNewCompSet");
    FNewButton->setText("新建");
    FNewMenu->setObjectName("pmNewCompSet");
    FCopy->setObjectName("actCopyPaste");
    FDelete->setObjectName("actDelete");
    FBulkDelete->setObjectName("actBlukDelCompSet");
    auto* bulkButton = new QToolButton(this);
    bulkButton->setObjectName("btnBulkDelete");
    // InstantPopup opens the menu on the press itself, since the button has no action of its own.
    // setMenu does not take ownership, which is why the menu gets the button as its parent.
    bulkButton->setPopupMode(QToolButton::InstantPopup);
    bulkButton->setText("▾");
    auto* bulkMenu = new QMenu(bulkButton);
    bulkMenu->addAction(FBulkDelete);
    bulkButton->setMenu(bulkMenu);
    auto* tools = new QHBoxLayout;
    tools->addWidget(FNewButton);
    tools->addWidget(ActionButton(this, FCopy, "btnCopyPaste"));
    tools->addWidget(ActionButton(this, FDelete, "btnDelete"));
    tools->addWidget(bulkButton);
    tools->addStretch(1);

    FList->setObjectName("lstSelectedCompSet");
    FList->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* middle = new QVBoxLayout;
    middle->addWidget(title);
    middle->addLayout(tools);
    middle->addWidget(FList, 1);

    auto* container = new QWidget(this);
    container->setObjectName("pnlFormContainer");
    auto* containerLayout = new QVBoxLayout(container);
    containerLayout->setContentsMargins(0, 0, 0, 0);
    FParams->setParent(container);
    containerLayout->addWidget(FParams);
    // Embedded here, the editor has its values applied as they are stored, through OnParamChanged,
    // so its own OK and Cancel are not needed.
    FParams->btnOK().hide();
    FParams->btnCancel().hide();

    FClose->setObjectName("btnOk");
    // Starts hidden and unticked, so ApplyChanges is passed false as long as nothing ticks it.
    FCover->setObjectName("RCover");
    FCover->setChecked(false);
    FCover->hide();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(FCover);
    bottom->addStretch(1);
    bottom->addWidget(FClose);

    auto* body = new QHBoxLayout;
    body->addWidget(FPickerPanel);
    body->addWidget(FExpand);
    body->addLayout(middle, 1);
    body->addWidget(container, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(bottom);

    // ---- Partners ----
    FPicker->SetSelectedSet = [this](TCaSysComponentSet* Set) {
        // FLogic takes the set first, because RebuildNewMenu reads the entries back from FLogic.
        FLogic.SetPickedSet(Set);
        RebuildNewMenu();
    };
    FPicker->CreateProjectSet = [this](TCaSysComponentSet* Set) { return FLogic.CreateFromPicker(Set); };
    FPicker->OnCreatedSet = [this] { FLogic.PickerCreatedSet(FPicker->GetCreatedSet()); };
    // Every value the editor stored reaches the set's placed components at
    // once; the list and the rows are shown again once the grid has finished
    // storing, since showing them rebuilds the grid's rows.
    FParams->OnParamChanged = [this](TfrmCompSetAddPropEdit* Sender) {
        Sender->ApplyChanges(FCover->isChecked());
        // The zero timer fires once control is back in the event loop. As this is its context
        // object, the call is dropped if the window is destroyed before that.
        QTimer::singleShot(0, this, [this] { ParamsChanged(); });
    };
    FLogic.OnShowParams = [this](TCaComponentSet* Set, const std::string&) { FParams->SetCompSet(Set, false); };
    FLogic.RestoreAtlasName = [this](TCaComponentSet* Set, const std::string& ShapeName) {
        FParams->frmPropEditor().Logic().RestoreAtlasName(Set, Set->GetCompCategory(), Set->GetCompSubClass(),
                                                          ShapeName);
    };
    FLogic.ShowRows = [this] { ShowRows(); };
    // FLogic asks these at the moment it needs them, so the answers follow the present state of
    // the window and the application.
    FLogic.DialogParent = [this]() -> QWidget* { return this; };
    FLogic.IsShowing = [this] { return isVisible(); };
    FLogic.IsModalOpen = [] { return QApplication::activeModalWidget() != nullptr; };

    connect(FNewButton, &QToolButton::clicked, this, [this] { DropNewMenu(); });
    // itemPressed comes from the mouse and not from setCurrentRow, so ShowRows can select a row
    // without causing another ClickRow. A press with the right button held is passed over.
    connect(FList, &QListWidget::itemPressed, this, [this](QListWidgetItem* Item) {
        if (QApplication::mouseButtons() & Qt::RightButton)
            return;
        FLogic.ClickRow(FList->row(Item));
    });
    connect(FCopy, &QAction::triggered, this, [this] {
        // An edit still open in the grid is ended first, so that the copy does not miss a value
        // being typed.
        FParams->EndEditing();
        FLogic.CopySelected();
    });
    connect(FDelete, &QAction::triggered, this, [this] {
        // The edit is ended while its set still exists; later the grid could try to store into a
        // deleted one.
        FParams->EndEditing();
        FLogic.DeleteSelected();
    });
    connect(FBulkDelete, &QAction::triggered, this, [this] { BulkDelete(); });
    connect(FClose, &QPushButton::clicked, this, [this] {
        // FinishAdding is tied to this button: closing by the title bar goes straight to
        // closeEvent without it.
        FLogic.FinishAdding();
        close();
    });
    UpdateActions();
}

// FPicker and FParams are child widgets, which the QWidget base destroys after FLogic and the
// other members are gone. A callback fired that late would reach a dead FLogic, so the links are
// cut while it is still alive.
TfrmFastAddCompSet::~TfrmFastAddCompSet()
{
    FPicker->SetSelectedSet = nullptr;
    FPicker->CreateProjectSet = nullptr;
    FPicker->OnCreatedSet = nullptr;
    FParams->OnParamChanged = nullptr;
    FLogic.ShowRows = nullptr;
    FLogic.OnShowParams = nullptr;
    FLogic.RestoreAtlasName = nullptr;
}

// Returns the picker's answer; FLogic is bound whether that is true or false. SelectedRow may be
// null or of another type, and its data object may be no component set: the casts then yield null
// and no set is current.
bool TfrmFastAddCompSet::Setup(TCaProject* Project, TObject* SelectedRow, bool IncludeCustomStore,
                               const std::string& FloorText)
{
    bool answer = false;
    {
        const kvld::TUndoSuspendScope suspended;
        answer = FPicker->Setup(Project, IncludeCustomStore);
        auto* row = dynamic_cast<unCaCompSetPageView::TCaBasePageViewItem*>(SelectedRow);
        FLogic.SetCurrentSet(row ? dynamic_cast<TCaComponentSet*>(row->GetDataObject()) : nullptr);
    }
    // Stands outside the inner block, so the suspension made there has ended by the time Bind
    // runs.
    FLogic.Bind(Project, FloorText);
    return answer;
}

void TfrmFastAddCompSet::ParamsChanged()
{
    // Showing the stored value again recalculates and rebinds what the value's
    // own step left calculated: it adds a step only when that changed anything.
    const kvld::TTransactionScope step("修改构件类属性", kvld::TTransactionScope::TUnchanged::Dropped);
    // The project is recalculated before its observers are told, so that they read finished
    // values, and the set is made current before the pane is refreshed. Without a project, the
    // three display calls below still run.
    if (TCaProject* project = FLogic.GetProject()) {
        project->DoCalculate();
        project->NotifyObservers(nullptr);
        if (TCaComponentSet* set = FLogic.GetCurrentSet())
            project->GetComponentSetList()->SetCurrentComponentSet(set);
    }
    FLogic.RefreshPane();
    FLogic.FillList();
    FLogic.ShowCurrentParams();
}

void TfrmFastAddCompSet::Reset()
{
    FPicker->actSearchWords().clear();
    FLogic.Reset();
    RebuildNewMenu();
    FParams->SetCompSet(nullptr, false);
    // Closing comes last, so closeEvent finds the editor already without a set. A window that is
    // hidden already is not closed, and OnHidden is not called a second time.
    if (isVisible())
        close();
}

// The list and FLogic share one row index: the handler for a press passes the item's row number to
// ClickRow. Rows must therefore be neither skipped nor sorted here.
void TfrmFastAddCompSet::ShowRows()
{
    const QSignalBlocker blocker(FList);
    FList->clear();
    for (int i = 0; i < FLogic.GetRowCount(); ++i) {
        const kvld::TFastAddCompSet::TRow& row = *FLogic.GetRow(i);
        // Sets stand under their sub-class, 8 pixels further in per level.
        auto* item = new QListWidgetItem(QString::fromStdString(row.Name), FList);
        item->setSizeHint(QSize(0, 16));
        item->setData(Qt::UserRole, row.Level);
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Two spaces per level make the indent, so a name at Level 2 gets four in front. The
        // item's text is then no longer the plain name, which has to be read from FLogic.GetRow.
        if (row.Level > 0)
            item->setText(QString(row.Level * 2, QChar(' ')) + item->text());
    }
    // A negative index means that no row is selected; the list is then not scrolled either.
    if (FLogic.GetItemIndex() >= 0) {
        FList->setCurrentRow(FLogic.GetItemIndex());
        FList->scrollToItem(FList->item(FLogic.GetItemIndex()));
    }
    // The enabled states rest on the current set and the row count, and both may differ after a
    // refill.
    UpdateActions();
}

void TfrmFastAddCompSet::RebuildNewMenu()
{
    // Clearing deletes the actions the menu owns, and their connections go with them, so a rebuild
    // does not leave old handlers behind.
    FNewMenu->clear();
    const std::vector<kvld::TNewSetEntry>& entries = FLogic.GetMenuEntries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        QAction* action = FNewMenu->addAction(QString::fromStdString(entries[i].Caption));
        action->setData(entries[i].Tag);
        const kvld::TNewSetEntry::TAction kind = entries[i].Action;
        // The pillar table is read by the floors of the current sheet.
        action->setEnabled(kind != kvld::TNewSetEntry::TAction::FromPillarTable || FLogic.CanAddFromPillarTable());
        // The index is looked up in FLogic when the item is picked, so the menu has to be rebuilt
        // whenever the entries change. The entry is copied into the lambda because the reference
        // it comes from may not outlast the next pick in the picker.
        connect(action, &QAction::triggered, this, [this, i, kind, entry = entries[i]] {
            if (kind == kvld::TNewSetEntry::TAction::NewSet)
                FLogic.NewSetFromMenu(i);
            else
                kvld::AddFromSheetTable(FLogic, entry, this);
        });
    }
}

void TfrmFastAddCompSet::DropNewMenu()
{
    // FLogic can refuse the drop, and the menu then stays shut.
    if (!FLogic.CheckMenuBeforeDrop())
        return;
    // With a button 22 pixels high the point is (0, 22), its lower left corner, turned into screen
    // coordinates. popup returns at once; the chosen action runs later.
    FNewMenu->popup(FNewButton->mapToGlobal(QPoint(0, FNewButton->height())));
}

void TfrmFastAddCompSet::BulkDelete()
{
    TCaProject* project = FLogic.GetProject();
    if (!project)
        return;
    TCaComponentSet* preselected = FLogic.GetCurrentSet();
    bool accepted = false;
    if (OnShowBulkDelete) {
        accepted = OnShowBulkDelete(*project, preselected);
    } else {
        TfrmBulkDelCompSet dialog(this);
        dialog.SetPreselectedSet(preselected);
        dialog.Setup(project);
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (!accepted)
        return;
    project->SetDirty(true);
    // The current set may be among those just deleted, so the pointer is dropped before the
    // refresh can use it.
    FLogic.SetCurrentSet(nullptr);
    FLogic.RefreshIfShowing();
}

// Without a current set, copy and delete are off even when the list has rows. Bulk delete looks at
// the project and the row count instead, so it can be on with no set selected.
void TfrmFastAddCompSet::UpdateActions()
{
    const bool hasProject = FLogic.GetProject() != nullptr;
    const bool setRow = FLogic.GetCurrentSet() != nullptr;
    FCopy->setEnabled(setRow);
    FDelete->setEnabled(setRow);
    FBulkDelete->setEnabled(hasProject && FLogic.GetRowCount() > 0);
}

void TfrmFastAddCompSet::closeEvent(QCloseEvent* Event)
{
    // Ends an open edit before the window goes, which gives the grid the chance to store the
    // value.
    FParams->EndEditing();
    FPicker->actSearchWords().clear();
    QWidget::closeEvent(Event);
}

// Runs for a close as well as for a plain hide or setVisible(false), so OnHidden is called from
// here and not from closeEvent.
void TfrmFastAddCompSet::hideEvent(QHideEvent* Event)
{
    QWidget::hideEvent(Event);
    if (OnHidden)
        OnHidden();
}
