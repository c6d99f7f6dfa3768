/*
 * Lets the user pick, from the working folders, the project to merge. FLogic holds the folders and
 * entries, and the widgets only mirror it: a change of folder, search text or documents rebuilds
 * the list from it. A single click just stores the row in FChosenRow; OK or a double click hands
 * that row's name to FLogic->Pick, and only a true result closes the dialog with accept().
 */
#include "Forms/Merge/fmMergeProject.h"

#include "Forms/Project/fmSaveAs.h"
#include "Forms/Merge/kvldMergeSourceLoader.h"
#include "Forms/Project/unCaWorkDirReader.h"
#include "Platform/Core/kvldAppFolders.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// FLogic is handed a bare pointer to FOwnLoader's loader. FOwnLoader is declared first, so it is
// built before FLogic and destroyed after it; keep that member order.
TfrmMergeProject::TfrmMergeProject(QWidget* Parent, TCaWorkDirReader* Reader, std::filesystem::path ProgramFolder)
    : QDialog(Parent), FOwnLoader(std::make_unique<kvld::TMergeSourceLoader>()),
      FLogic(std::make_unique<kvld::TMergeProjectChooser>(Reader ? *Reader : GetWorkDirReader(),
                                                           ProgramFolder.empty() ? kvld::ProgramFolder()
                                                                                 : ProgramFolder))
{
    setObjectName("frmMergeProject");
    setWindowTitle("合并工程");
    JobList = new QTreeWidget(this);
    JobList->setObjectName("JobList");
    JobList->setColumnCount(2);
    JobList->setHeaderLabels({"工程名称", "路径"});
    JobList->setRootIsDecorated(false);
    Search = new QLineEdit(this);
    Search->setObjectName("Search");
    btnCancel = new QPushButton("取消", this);
    btnOk = new QPushButton("确定", this);
    cbWorkDirList = new QComboBox(this);
    cbWorkDirList->setObjectName("cbWorkDirList");
    cbWorkDirList->setMinimumWidth(300);
    btnModify = new QPushButton("选择", this);
    // Push buttons in a QDialog are auto-default, so without this Enter in the search box would
    // press one of them.
    for (QPushButton* button : {btnCancel, btnOk, btnModify})
        button->setAutoDefault(false);

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(new QLabel("工程文件路径：", this));
    folderRow->addWidget(cbWorkDirList, 1);
    folderRow->addWidget(btnModify);
    auto* bottomRow = new QHBoxLayout;
    bottomRow->addWidget(new QLabel("搜索:", this));
    bottomRow->addWidget(Search, 1);
    bottomRow->addWidget(btnOk);
    bottomRow->addWidget(btnCancel);
    auto* panel = new QVBoxLayout(this);
    panel->addLayout(folderRow);
    panel->addWidget(JobList, 1);
    panel->addLayout(bottomRow);
    resize(560, 420);

    FLogic->SetLoader(FOwnLoader.get());
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnModify, &QPushButton::clicked, this, [this] { btnModifyClick(); });
    connect(JobList, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* Item) { JobListClick(JobList->indexOfTopLevelItem(Item)); });
    connect(JobList, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* Item) { JobListDblClick(JobList->indexOfTopLevelItem(Item)); });
    connect(Search, &QLineEdit::textChanged, this, [this] { ShowEntries(); });
    // QComboBox emits activated for a user's choice, not for setCurrentIndex, so rebuilding the
    // box does not come back here as a choice.
    connect(cbWorkDirList, &QComboBox::activated, this, [this](int Index) { cbWorkDirListChange(Index); });
    FillFolderBox();
    ShowEntries();
}

TfrmMergeProject::~TfrmMergeProject() = default;

void TfrmMergeProject::SetDocuments(TCaDocument* Source, TCaDocument* Main, std::string_view MainFolder)
{
    FLogic->SetDocuments(Source, Main, MainFolder);
    // No row counts as chosen for the new documents until the next click.
    FChosenRow = -1;
    ShowEntries();
}

// The loader passed in stays the caller's and has to live as long as it is set; null goes back to
// the dialog's own one.
void TfrmMergeProject::SetLoader(kvld::IMergeSourceLoader* Loader)
{
    FLogic->SetLoader(Loader ? Loader : FOwnLoader.get());
}

void TfrmMergeProject::FillFolderBox()
{
    FFilling = true;
    cbWorkDirList->clear();
    for (const std::string& entry : FLogic->FolderBoxItems())
        cbWorkDirList->addItem(QString::fromStdString(entry));
    // Entry 0 becomes current after each rebuild, so the folder in use shows here only when
    // FolderBoxItems lists it first; an empty box gets -1.
    cbWorkDirList->setCurrentIndex(cbWorkDirList->count() > 0 ? 0 : -1);
    FFilling = false;
}

void TfrmMergeProject::ShowEntries()
{
    JobList->clear();
    // The search text is trimmed first, so blanks alone filter like an empty search.
    for (const auto& entry : FLogic->VisibleEntries(Search->text().trimmed().toStdString())) {
        auto* item = new QTreeWidgetItem(JobList);
        item->setText(0, QString::fromStdString(entry.Name));
        item->setText(1, QString::fromStdString(entry.Path));
    }
}

// A row past the end is ignored, but a negative one still reaches the logic as "nothing selected".
// With three entries, row 3 returns at once while row -1 calls Pick("", false). The name is read
// back from column 0, so that column must hold the plain entry name.
void TfrmMergeProject::PickRow(int Row)
{
    if (Row >= JobList->topLevelItemCount())
        return;
    const std::string name = Row >= 0 ? JobList->topLevelItem(Row)->text(0).toStdString() : std::string();
    if (FLogic->Pick(name, Row >= 0))
        accept();
}

void TfrmMergeProject::JobListDblClick(int Row)
{
    FChosenRow = Row;
    // Unlike the OK button, a double click without a valid row does not reach Pick.
    if (Row >= 0)
        PickRow(Row);
}

void TfrmMergeProject::btnModifyClick()
{
    const std::optional<std::string> chosen =
        kvld::BrowseWorkFolder(this, cbWorkDirList->currentText().toStdString(), BrowseFolder);
    if (!chosen)
        return;
    FLogic->AddFolder(*chosen);
    FillFolderBox();
    ShowEntries();
}

void TfrmMergeProject::cbWorkDirListChange(int Index)
{
    if (FFilling)
        return;
    FLogic->ChooseFolder(Index);
    FillFolderBox();
    ShowEntries();
}

// QDialog's accept() and reject() both end in done(), so the logic is closed here once for OK,
// Cancel and the window's close button.
void TfrmMergeProject::done(int Result)
{
    FLogic->Close();
    QDialog::done(Result);
}
