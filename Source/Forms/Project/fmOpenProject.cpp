/*
 * Builds the open-project window in code and turns its clicks into calls on FLogic, which holds
 * the list, the filter and the folders; the widgets only mirror that state. Row numbers tie the
 * two together: ShowEntries adds one top-level item per entry of FLogic.Shown() in the same order,
 * so an item's index can be handed back as a row. A change of filter, folder or contents therefore
 * has to be followed by ShowEntries before a row is read again. Both accept and reject end in
 * done, which closes FLogic first.
 */
#include "Forms/Project/fmOpenProject.h"

#include "Forms/Project/fmSaveAs.h"
#include "Forms/Project/fmUnZipJob.h"
#include "Forms/Project/unCaWorkDirReader.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

namespace {

// Images of the list by kind: main file in a project folder, in the working
// folder, archive.
QIcon KindIcon(std::uint8_t Kind, const QWidget& Widget)
{
    // A kind other than the two main-file kinds falls through to the drive icon.
    switch (Kind) {
    case pfkMainFileInFolder: return Widget.style()->standardIcon(QStyle::SP_DirIcon);
    case pfkMainFileInWorkDir: return Widget.style()->standardIcon(QStyle::SP_FileIcon);
    default: return Widget.style()->standardIcon(QStyle::SP_DriveHDIcon);
    }
}

} // namespace

TfrmOpenProject::TfrmOpenProject(QWidget* Parent, TCaWorkDirReader* Reader)
    : QDialog(Parent), FLogic(Reader ? *Reader : GetWorkDirReader())
{
    setObjectName("frmOpenProject");
    setWindowTitle("打开工程");
    JobList = new QTreeWidget(this);
    JobList->setObjectName("JobList");
    JobList->setColumnCount(2);
    JobList->setHeaderLabels({"工程名称", "路径"});
    JobList->setRootIsDecorated(false);
    Search = new QLineEdit(this);
    Search->setObjectName("Search");
    btnCancel = new QPushButton("取消", this);
    btnOpen = new QPushButton("打开", this);
    btnDelete = new QPushButton("删除", this);
    cbWorkDirList = new QComboBox(this);
    cbWorkDirList->setObjectName("cbWorkDirList");
    cbWorkDirList->setMinimumWidth(300);
    btnModify = new QPushButton("修改", this);
    // QDialog lets Return click an auto-default button, so without this Return in the search edit
    // could open or delete a project.
    for (QPushButton* button : {btnCancel, btnOpen, btnDelete, btnModify})
        button->setAutoDefault(false);

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(new QLabel("工程文件目录：", this));
    folderRow->addWidget(cbWorkDirList, 1);
    folderRow->addWidget(btnModify);
    auto* bottomRow = new QHBoxLayout;
    bottomRow->addWidget(new QLabel("搜索:", this));
    bottomRow->addWidget(Search, 1);
    bottomRow->addWidget(btnDelete);
    bottomRow->addWidget(btnOpen);
    bottomRow->addWidget(btnCancel);
    auto* panel = new QVBoxLayout(this);
    panel->addLayout(folderRow);
    panel->addWidget(JobList, 1);
    panel->addLayout(bottomRow);
    resize(560, 420);

    // FLogic asks for a name through this callback, so it needs no widget of its own; an empty
    // optional means the question was cancelled.
    FLogic.AskProjectName = [this](const std::string& Name) { return TfrmUnZipJob::AskJobName(this, Name); };
    connect(btnOpen, &QPushButton::clicked, this, [this] { actOpenExecute(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { actDeleteExecute(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnModify, &QPushButton::clicked, this, [this] { actModifyExecute(); });
    connect(JobList, &QTreeWidget::itemDoubleClicked, this, [this] { actOpenExecute(); });
    // Tells FLogic which row was clicked last. Open and delete do not depend on it: they read the
    // tree's current item themselves.
    connect(JobList, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* Item) { FLogic.SetLastIndex(JobList->indexOfTopLevelItem(Item)); });
    connect(Search, &QLineEdit::textChanged, this, [this](const QString& Text) {
        FLogic.ApplyFilter(Text.toStdString());
        ShowEntries();
    });
    // activated is emitted for a choice made by the user, not when code sets the index.
    connect(cbWorkDirList, &QComboBox::activated, this, [this](int Index) { cbWorkDirListChange(Index); });
    FillFolderBox();
    ShowEntries();
}

TfrmOpenProject::~TfrmOpenProject() = default;

void TfrmOpenProject::FillFolderBox()
{
    // While the flag is set cbWorkDirListChange returns at once, so rebuilding the box cannot
    // switch the folder.
    FFilling = true;
    cbWorkDirList->clear();
    for (const std::string& entry : FLogic.FolderEntries())
        cbWorkDirList->addItem(QString::fromStdString(entry));
    // The first entry is selected whatever was selected before, so the order of FolderEntries()
    // decides which folder the box shows. An empty box gets -1.
    cbWorkDirList->setCurrentIndex(cbWorkDirList->count() > 0 ? 0 : -1);
    FFilling = false;
}

void TfrmOpenProject::ShowEntries()
{
    JobList->clear();
    for (int row = 0; row < static_cast<int>(FLogic.Shown().size()); ++row) {
        const TCaProjectFileItem* item = FLogic.ShownItem(row);
        // Passing the tree as parent appends the item at its end, which keeps its top-level index
        // equal to row. Sorting the tree would break that match.
        auto* entry = new QTreeWidgetItem(JobList);
        entry->setText(0, QString::fromStdString(item->GetCode()));
        // An archive leaves the path column blank.
        if (item->GetKind() != pfkArchive)
            entry->setText(1, QString::fromStdString(item->GetCaption()));
        entry->setIcon(0, KindIcon(item->GetKind(), *this));
    }
}

void TfrmOpenProject::SetControlsEnabled(bool Enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*>{btnCancel, btnOpen, btnDelete, btnModify, cbWorkDirList, Search})
        control->setEnabled(Enabled);
}

// A missing current item is passed on as row -1, so FLogic decides what an empty selection means.
// The dialog closes only when Choose returns true; otherwise it stays open with its controls
// enabled again.
void TfrmOpenProject::actOpenExecute()
{
    const int row = JobList->currentItem() ? JobList->indexOfTopLevelItem(JobList->currentItem()) : -1;
    SetControlsEnabled(false);
    const bool chosen = FLogic.Choose(row);
    SetControlsEnabled(true);
    if (chosen)
        accept();
}

// Takes the row as actOpenExecute does, -1 included. The list is redrawn without asking whether
// anything was deleted, since Shown() is the only source of its rows.
void TfrmOpenProject::actDeleteExecute()
{
    const int row = JobList->currentItem() ? JobList->indexOfTopLevelItem(JobList->currentItem()) : -1;
    SetControlsEnabled(false);
    FLogic.Delete(row);
    SetControlsEnabled(true);
    ShowEntries();
}

// Browsing starts at the folder shown in the box, and a cancelled browse changes nothing.
// Otherwise both box and list are rebuilt from FLogic.
void TfrmOpenProject::actModifyExecute()
{
    const std::optional<std::string> chosen =
        kvld::BrowseWorkFolder(this, cbWorkDirList->currentText().toStdString(), BrowseFolder);
    if (!chosen)
        return;
    FLogic.ModifyFolder(*chosen);
    FillFolderBox();
    ShowEntries();
}

// Index is a position in FolderEntries(), the order the box was filled in. The refill afterwards
// selects entry 0 again, so the box follows FLogic's new order and not the clicked position.
void TfrmOpenProject::cbWorkDirListChange(int Index)
{
    if (FFilling)
        return;
    FLogic.ChooseFolder(Index);
    FillFolderBox();
    ShowEntries();
}

// FLogic.Close() runs before QDialog::done hides the window and emits its signals, so whoever
// reacts to them finds FLogic already closed.
void TfrmOpenProject::done(int Result)
{
    FLogic.Close();
    QDialog::done(Result);
}
