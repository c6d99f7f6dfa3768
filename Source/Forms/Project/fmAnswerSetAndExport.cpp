/*
 * Shows the scoring trees of a project on tabs and passes ticks, scores and texts to FLogic, which
 * holds the real state. The widgets are a mirror: after a change SyncFromLogic writes texts, ticks
 * and totals back from the logic. FSyncing marks these writes so that the signals they raise are
 * not taken for user input. FormShow must load a project before the trees have content, and done
 * releases it again.
 */
#include "Forms/Project/fmAnswerSetAndExport.h"

#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/kvldProjectExamSource.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "Library/Files/kvldFileFunc.h"
#include "Platform/Graphics/kvldQtText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>

using kvld::ToQString;
using TLogic = kvld::TAnswerSetAndExport;
using TState = kvld::TScoreCheckState;

namespace {

// Each tree item stores the index of its logic node under this role, which leads from a widget
// signal back to the node.
constexpr int kNodeRole = Qt::UserRole;

Qt::CheckState ToCheckState(TState State)
{
    switch (State) {
    case TState::Checked:
        return Qt::Checked;
    case TState::Partial:
        return Qt::PartiallyChecked;
    case TState::Unchecked:
        break;
    }
    return Qt::Unchecked;
}

QTreeWidget* MakeTree(QWidget* Parent, const char* Name)
{
    auto* tree = new QTreeWidget(Parent);
    tree->setObjectName(Name);
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    return tree;
}

} // namespace

TfrmAnswerSetAndExport::TfrmAnswerSetAndExport(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmAnswerSetAndExport");
    setWindowTitle(ToQString("标准答案设置与导出"));
    auto* layout = new QVBoxLayout(this);
    RzTabControl1 = new QTabBar(this);
    RzTabControl1->setObjectName("RzTabControl1");
    for (const char* caption : TLogic::SectionCaptions())
        RzTabControl1->addTab(ToQString(caption));
    layout->addWidget(RzTabControl1);
    RzCTFloorSetting = MakeTree(this, "RzCTFloorSetting");
    RzCTWorkArea = MakeTree(this, "RzCTWorkArea");
    RzCTAxisDefine = MakeTree(this, "RzCTAxisDefine");
    RzCTCompSum = MakeTree(this, "RzCTCompSum");
    RzCTFarSum = MakeTree(this, "RzCTFarSum");
    // The position in this array is the section number and also the tab index, so it must follow
    // the order of SectionCaptions, from which the tabs were made.
    FTrees = {RzCTFloorSetting, RzCTWorkArea, RzCTAxisDefine, RzCTCompSum, RzCTFarSum};
    for (int section = 0; section < TLogic::kSectionCount; ++section) {
        QTreeWidget* tree = Tree(section);
        layout->addWidget(tree, 1);
        // The section is captured by value, so one handler serves all trees and still knows which
        // of them sent the signal.
        connect(tree, &QTreeWidget::itemChanged, this,
                [this, section](QTreeWidgetItem* Item, int) { StateChanged(section, Item); });
        connect(tree, &QTreeWidget::currentItemChanged, this,
                [this, section](QTreeWidgetItem* Item, QTreeWidgetItem*) { Selected(section, Item); });
    }

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(ToQString("分值："), this), 0, 0);
    RzNumericEdit1 = new QLineEdit(this);
    RzNumericEdit1->setObjectName("RzNumericEdit1");
    grid->addWidget(RzNumericEdit1, 0, 1);
    grid->addWidget(new QLabel(ToQString("总分：100分"), this), 0, 2);
    grid->addWidget(new QLabel(ToQString("已设置的总分数："), this), 1, 0);
    Label4 = new QLabel(ToQString("0分"), this);
    Label4->setObjectName("Label4");
    grid->addWidget(Label4, 1, 1);
    grid->addWidget(new QLabel(ToQString("当前页签已设置的\n总分数："), this), 1, 2);
    lbCurTabPoint = new QLabel(ToQString("0分"), this);
    lbCurTabPoint->setObjectName("lbCurTabPoint");
    grid->addWidget(lbCurTabPoint, 1, 3);
    grid->addWidget(new QLabel(ToQString("偏差等级(用';'隔开)："), this), 2, 0);
    lbledtDegree = new QLineEdit(this);
    lbledtDegree->setObjectName("lbledtDegree");
    lbledtDegree->setToolTip(ToQString("格式如：3%;5%;10%;15%"));
    lbledtDegree->setPlaceholderText(ToQString("格式如：3%;5%;10%;15%"));
    grid->addWidget(lbledtDegree, 2, 1, 1, 3);
    grid->addWidget(new QLabel(ToQString("设置导出标准答案文件名"), this), 3, 0);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    grid->addWidget(Edit1, 3, 1, 1, 2);
    btnExport = new QPushButton(ToQString("导出"), this);
    btnExport->setObjectName("btnExport");
    grid->addWidget(btnExport, 3, 3);
    layout->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOK = new QPushButton(ToQString("确定"), this);
    btnOK->setObjectName("btnOK");
    btnCancle = new QPushButton(ToQString("取消"), this);
    btnCancle->setObjectName("btnCancle");
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancle);
    layout->addLayout(buttons);

    // Enter in the score box sets a score; it must not press a default button.
    btnOK->setAutoDefault(false);
    btnCancle->setAutoDefault(false);
    btnExport->setAutoDefault(false);
    connect(RzTabControl1, &QTabBar::currentChanged, this, [this](int) { RzTabControl1Change(); });
    connect(RzNumericEdit1, &QLineEdit::returnPressed, this, [this] { RzNumericEdit1KeyPress(); });
    connect(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancle, &QPushButton::clicked, this, [this] { reject(); });
    // The guard keeps setCurrentIndex from running the tab handler. It is called explicitly below
    // instead, because QTabBar sends no signal when the index is already the current one, and the
    // trees' visibility must be set in either case.
    FSyncing = true;
    RzTabControl1->setCurrentIndex(FLogic.ActiveTab());
    FSyncing = false;
    RzTabControl1Change();
}

// Defined here, where TProjectExamSource is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
TfrmAnswerSetAndExport::~TfrmAnswerSetAndExport() = default;

// A node outside the filled items gives nullptr, while a section outside the array throws from
// at().
QTreeWidgetItem* TfrmAnswerSetAndExport::Item(int Section, int Node) const
{
    const auto& items = FItems.at(static_cast<std::size_t>(Section));
    return Node >= 0 && Node < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(Node)] : nullptr;
}

bool TfrmAnswerSetAndExport::FormShow(TCaProject* Project)
{
    const kvld::TAppContext* context = kvld::AppContext();
    TCaDocument* document = context ? context->GetDocument() : nullptr;
    if (!Project)
        Project = document ? document->GetProject() : nullptr;
    if (!Project)
        return false;
    // The folder comes from the current document even when the caller passed a project; without a
    // document or a saved path it stays empty.
    const std::filesystem::path folder =
        document && !document->GetFolderPath().empty() ? kvld::PathWithSeparators(document->GetFolderPath())
                                                       : std::filesystem::path();
    // Kept as a member because the source has to live as long as the dialog shows; done lets it
    // go.
    FSource = std::make_unique<kvld::TProjectExamSource>(*Project);
    FormShow(*FSource, folder);
    return true;
}

void TfrmAnswerSetAndExport::FormShow(const kvld::IExamProject& Project, const std::filesystem::path& ProjectFolder)
{
    // The logic gets the degree text before Show, and FillTrees puts whatever the logic then holds
    // back into the edit.
    FLogic.FDegreeText = lbledtDegree->text().toStdString();
    FLogic.Show(Project, ProjectFolder);
    FillTrees();
}

int TfrmAnswerSetAndExport::ShowModalFor(TCaProject* Project)
{
    // Without a project the caller gets the same result as from a cancelled dialog.
    if (!FormShow(Project))
        return Rejected;
    return exec();
}

void TfrmAnswerSetAndExport::FillTrees()
{
    // Creating items and setting their data raises itemChanged, which would otherwise reach
    // StateChanged while the trees are half built.
    FSyncing = true;
    for (int section = 0; section < TLogic::kSectionCount; ++section) {
        QTreeWidget* tree = Tree(section);
        tree->clear();
        auto& items = FItems.at(static_cast<std::size_t>(section));
        items.clear();
        const kvld::TScoreTree& logic = FLogic.Tree(section);
        for (int i = 0; i < logic.Count(); ++i) {
            const int parent = logic.Node(i).FParent;
            // A parent must come before its children in the logic's list: a node with parent 0 is
            // hung under items[0], which has to exist already, or at() throws. A negative parent
            // makes a top-level item.
            auto* item = parent < 0 ? new QTreeWidgetItem(tree) : new QTreeWidgetItem(items.at(static_cast<std::size_t>(parent)));
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setData(0, kNodeRole, i);
            items.push_back(item);
        }
        tree->expandAll();
    }
    lbledtDegree->setText(ToQString(FLogic.FDegreeText));
    RzTabControl1->setCurrentIndex(FLogic.ActiveTab());
    // Cleared before the calls below, since RzTabControl1Change returns at once while the flag is
    // set.
    FSyncing = false;
    SyncFromLogic();
    RzTabControl1Change();
}

void TfrmAnswerSetAndExport::SyncFromLogic()
{
    // The former value is restored at the end rather than false, so a call made inside a guarded
    // stretch does not end that guard early.
    const bool syncing = FSyncing;
    FSyncing = true;
    for (int section = 0; section < TLogic::kSectionCount; ++section) {
        const kvld::TScoreTree& logic = FLogic.Tree(section);
        for (int i = 0; i < logic.Count(); ++i)
            if (QTreeWidgetItem* item = Item(section, i)) {
                item->setText(0, ToQString(logic.Node(i).FText));
                item->setCheckState(0, ToCheckState(logic.Node(i).FState));
            }
    }
    Label4->setText(ToQString(TLogic::TotalText(FLogic.GivenTotal())));
    lbCurTabPoint->setText(ToQString(TLogic::TotalText(FLogic.TabTotal())));
    FSyncing = syncing;
}

void TfrmAnswerSetAndExport::StateChanged(int Section, QTreeWidgetItem* Item)
{
    if (FSyncing || !Item)
        return;
    const int node = Item->data(0, kNodeRole).toInt();
    // itemChanged also reports changes other than ticks, so the node is toggled only if the item's
    // tick differs from the logic's state: logic Unchecked and item Checked toggles, equal states
    // do not.
    if (node < FLogic.Tree(Section).Count() &&
        ToCheckState(FLogic.Tree(Section).Node(node).FState) != Item->checkState(0))
        FLogic.ToggleNode(Section, node);
    // All trees are written again, so the item shows the state the logic settled on, even where
    // that is not what was clicked.
    SyncFromLogic();
}

void TfrmAnswerSetAndExport::Selected(int Section, QTreeWidgetItem* Item)
{
    if (FSyncing || !Item)
        return;
    FLogic.Select(Section, Item->data(0, kNodeRole).toInt());
    // Only the floor tree opens a node when it is selected.
    if (Tree(Section) == RzCTFloorSetting)
        Item->setExpanded(true);
}

void TfrmAnswerSetAndExport::RzTabControl1Change()
{
    if (FSyncing)
        return;
    const int tab = RzTabControl1->currentIndex();
    // The trees share one layout, and hiding all but the current one makes them act as tab pages.
    for (int section = 0; section < TLogic::kSectionCount; ++section)
        Tree(section)->setVisible(section == tab);
    // Set before the sync, because TabTotal takes no section and reports on the active tab.
    FLogic.SetActiveTab(tab);
    SyncFromLogic();
}

void TfrmAnswerSetAndExport::RzNumericEdit1KeyPress()
{
    // Only the text is passed; the node it belongs to is the logic's own selection, which Selected
    // keeps up to date.
    FLogic.EnterScore(RzNumericEdit1->text().toStdString());
    SyncFromLogic();
}

// These two edits are not followed while typing, so this has to run before Confirm or Export reads
// their texts.
void TfrmAnswerSetAndExport::TakeEditTexts()
{
    FLogic.FDegreeText = lbledtDegree->text().toStdString();
    FLogic.FExportName = Edit1->text().toStdString();
}

void TfrmAnswerSetAndExport::btnOKClick()
{
    TakeEditTexts();
    // When the logic does not confirm, the dialog stays open with the input kept.
    if (FLogic.Confirm())
        accept();
}

void TfrmAnswerSetAndExport::btnExportClick()
{
    TakeEditTexts();
    // A successful export closes the dialog as accepted, just as OK does.
    if (FLogic.Export())
        accept();
}

// QDialog brings both accept and reject through here, so the cleanup covers each way of closing.
// The logic is closed before the source is freed, because it was shown over that source.
void TfrmAnswerSetAndExport::done(int Result)
{
    FLogic.Close();
    FSource.reset();
    QDialog::done(Result);
}
