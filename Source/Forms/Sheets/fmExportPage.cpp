/*
 * Presents the sheets known to the export logic as a check list with a target folder, and runs the
 * export when confirmed. The logic owns the nodes, the folder and the checks; the widgets hold a
 * working copy. ShowChecks copies the ticks from the logic to the tree and TakeChecks copies them
 * back, both matching tree row and node by index.
 */
#include "Forms/Sheets/fmExportPage.h"
#include "Platform/Ui/unCaMessageShowEx.h"

#include "Platform/Ui/kvldMessageFormPlan.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The user's picture folder, else the home folder.
std::string PictureFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Qt returns an empty string when it cannot determine the location.
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    return folder.toStdString();
}

} // namespace

TfrmExportPage::TfrmExportPage(TCaProject* Project, const std::filesystem::path& SettingsFile, QWidget* Parent)
    : QDialog(Parent), FLogic(Project, SettingsFile, PictureFolder())
{
    setWindowTitle("导出图纸");
    RzCheckTree = new QTreeWidget(this);
    RzCheckTree->setHeaderHidden(true);
    // Row i must stay node i: sorting the tree or adding nodes later would put the ticks on the
    // wrong sheets.
    for (const auto& node : FLogic.Nodes())
        new QTreeWidgetItem(RzCheckTree, QStringList(QString::fromStdString(node.Text)));
    edtBrowseFolder = new QLineEdit(QString::fromStdString(FLogic.Folder), this);
    btnBrowse = new QPushButton("浏览", this);
    btnCheckAll = new QPushButton("全选", this);
    btnUncheckAll = new QPushButton("全不选", this);
    btnOk = new QPushButton("确定", this);
    btnCancel = new QPushButton("取消", this);
    auto* folder = new QHBoxLayout;
    folder->addWidget(edtBrowseFolder);
    folder->addWidget(btnBrowse);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnCheckAll);
    buttons->addWidget(btnUncheckAll);
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* panel = new QVBoxLayout(this);
    panel->addWidget(RzCheckTree);
    panel->addLayout(folder);
    panel->addLayout(buttons);
    // Also gives the new items their check boxes, which appear only once a check state is set.
    ShowChecks();
    // The third argument is true only for a question containing "覆盖" (overwrite), so rewording
    // that question in the logic changes how it is asked here.
    FLogic.Ask = [this](std::string_view Text) {
        return AskQuestion(Text, "提示", Text.find("覆盖") != std::string_view::npos, this);
    };
    // The buttons change the logic first and then redraw from it; ticks made by hand reach the
    // logic only through TakeChecks.
    connect(btnCheckAll, &QPushButton::clicked, this, [this] {
        FLogic.CheckAll(true);
        ShowChecks();
    });
    connect(btnUncheckAll, &QPushButton::clicked, this, [this] {
        FLogic.CheckAll(false);
        ShowChecks();
    });
    connect(btnBrowse, &QPushButton::clicked, this, [this] {
        const QString chosen = QFileDialog::getExistingDirectory(this, "浏览", edtBrowseFolder->text());
        // An empty path means the folder choice was cancelled, and the typed folder is kept.
        if (!chosen.isEmpty())
            edtBrowseFolder->setText(chosen);
    });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmExportPage::ShowChecks()
{
    for (int i = 0; i < RzCheckTree->topLevelItemCount(); ++i)
        RzCheckTree->topLevelItem(i)->setCheckState(
            0, FLogic.Nodes()[static_cast<std::size_t>(i)].Checked ? Qt::Checked : Qt::Unchecked);
}

void TfrmExportPage::TakeChecks()
{
    for (int i = 0; i < RzCheckTree->topLevelItemCount(); ++i)
        FLogic.Nodes()[static_cast<std::size_t>(i)].Checked = RzCheckTree->topLevelItem(i)->checkState(0) == Qt::Checked;
}

// Ticks and folder are copied into the logic before OK runs, because it does not see the widgets.
// If it returns false the dialog stays open, and the folder box takes the focus when the logic
// asks for that.
void TfrmExportPage::btnOkClick()
{
    TakeChecks();
    FLogic.Folder = edtBrowseFolder->text().toStdString();
    if (FLogic.OK())
        accept();
    else if (FLogic.FocusFolder())
        edtBrowseFolder->setFocus();
}
