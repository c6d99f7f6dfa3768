/*
 * Builds the drawing-file page and the scale grid and moves data between them and the drawing-file
 * choice. A folder typed or picked in the box lists its files unchecked, while files picked in the
 * chooser replace the tree's content and start checked. The owner then reads FolderText and
 * CheckedNames, has the choice make its temporary drawings, and calls FillScaleGrid. The two Make
 * functions must run before the functions that use their controls, as the pointers are null until
 * then.
 */
#include "Forms/Project/fmDrawingFiles.h"

#include "BusiModel/BluePrint/unCaTempBluePrint.h"
#include "Forms/Project/kvldDrawingFiles.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace kvld {

namespace {

QString Q(const std::string& Text) { return QString::fromStdString(Text); }

const char* kDrawingFilter = "图形(*.dwg);;DXF(*.dxf);;位图(*.bmp);;JPEG(*.jpg *.jpeg *.jpe);;PNG(*.png);;"
                             "所有图形文件(*.dwg *.dxf *.bmp *.jpg *.jpeg *.jpe *.png)";

} // namespace

// Parent owns this object as a QObject child. Choice is kept by reference and must outlive the
// calls made here.
TDrawingFilesPages::TDrawingFilesPages(QWidget* Parent, TDrawingFilesChoice& Choice)
    : QObject(Parent), FParent(Parent), FChoice(Choice)
{
}

QWidget* TDrawingFilesPages::MakeFilesPage(QWidget*& Row)
{
    auto* page = new QWidget(FParent);
    auto* grid = new QGridLayout(page);
    edtBrowseFolder = new QComboBox(page);
    edtBrowseFolder->setEditable(true);
    // Left unconnected here, because the chooser that SelectFiles needs comes from the page's
    // owner.
    btnSelect = new QPushButton("选择", page);
    grid->addWidget(new QLabel("目录：", page), 0, 0);
    grid->addWidget(edtBrowseFolder, 0, 1);
    grid->addWidget(btnSelect, 0, 2);
    auto* tabs = new QTabWidget(page);
    tvFiles = new QTreeWidget(tabs);
    tvFiles->setHeaderHidden(true);
    tabs->addTab(tvFiles, "图纸文件");
    grid->addWidget(tabs, 1, 0, 1, 3);
    btnSelectAll = new QPushButton("全选", page);
    btnSelectNone = new QPushButton("全不选", page);
    // The row is handed out through the reference so that the owner can add its own controls. They
    // land after the stretch, at the far end from the two buttons.
    Row = new QWidget(page);
    auto* row = new QHBoxLayout(Row);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(btnSelectAll);
    row->addWidget(btnSelectNone);
    row->addStretch();
    grid->addWidget(Row, 2, 0, 1, 3);
    connect(edtBrowseFolder, &QComboBox::editTextChanged, this, &TDrawingFilesPages::ListFolder);
    connect(btnSelectAll, &QPushButton::clicked, this, [this] { CheckAll(true); });
    connect(btnSelectNone, &QPushButton::clicked, this, [this] { CheckAll(false); });
    return page;
}

QTableWidget* TDrawingFilesPages::MakeScalePage()
{
    grdScale = new QTableWidget(0, 3, FParent);
    grdScale->setHorizontalHeaderLabels({"序号", "图纸名称", "图纸比例"});
    grdScale->verticalHeader()->hide();
    grdScale->horizontalHeader()->setStretchLastSection(true);
    return grdScale;
}

void TDrawingFilesPages::StartWithHistory()
{
    FChoice.LoadFolderHistory();
    FillFolderBox(FChoice.FolderHistory().empty() ? QString() : Q(FChoice.FolderHistory().front()));
    // FillFolderBox blocks the box's signals, so the first folder has to be listed by a direct
    // call.
    if (edtBrowseFolder->count() > 0)
        ListFolder(edtBrowseFolder->itemText(0));
}

void TDrawingFilesPages::FillFolderBox(const QString& Text)
{
    // Clearing and refilling changes the edit text. Unblocked, that would emit editTextChanged and
    // run ListFolder, which calls back here.
    const QSignalBlocker blocker(edtBrowseFolder);
    edtBrowseFolder->clear();
    int widest = 0;
    const QFontMetrics metrics(edtBrowseFolder->font());
    for (const std::string& folder : FChoice.FolderHistory()) {
        edtBrowseFolder->addItem(Q(folder));
        widest = std::max(widest, metrics.horizontalAdvance(Q(folder)));
    }
    // The list shows whole folder names however narrow the box is.
    edtBrowseFolder->view()->setMinimumWidth(widest + 40);
    edtBrowseFolder->setEditText(Text);
}

void TDrawingFilesPages::ListFolder(const QString& Folder)
{
    tvFiles->clear();
    const std::vector<std::string> names = FChoice.ListDrawingFolder(Folder.toStdString());
    for (const std::string& name : names) {
        auto* node = new QTreeWidgetItem(tvFiles, {Q(name)});
        node->setCheckState(0, Qt::Unchecked);
    }
    // Typing runs this function on each change of the text. When no drawings are found, the box
    // and its list stay as they are, so a half-typed path is not disturbed.
    if (!names.empty())
        FillFolderBox(Folder);
}

void TDrawingFilesPages::SelectFiles(const TChooser& Chooser)
{
    const std::string folder = FolderText();
    std::error_code error;
    // The error_code overload answers false for a bad path instead of throwing; the chooser then
    // starts with an empty folder.
    const std::string start = fs::is_directory(fs::path(folder), error) ? folder : std::string();
    std::vector<fs::path> files;
    if (Chooser) {
        files = Chooser(start);
    } else {
        QFileDialog dialog(FParent, "请选择图形文件", Q(start), kDrawingFilter);
        dialog.setFileMode(QFileDialog::ExistingFiles);
        dialog.setDefaultSuffix("dwg");
        if (dialog.exec() == QDialog::Accepted)
            for (const QString& file : dialog.selectedFiles())
                files.emplace_back(file.toStdString());
    }
    if (files.empty())
        return;
    std::string chosenFolder;
    const std::vector<std::string> names = FChoice.TakeChosenFiles(files, chosenFolder);
    // The signals are blocked during this refill, so the folder is not listed in full and the tree
    // ends up with just the picked files.
    FillFolderBox(Q(chosenFolder));
    tvFiles->clear();
    for (const std::string& name : names) {
        auto* node = new QTreeWidgetItem(tvFiles, {Q(name)});
        node->setCheckState(0, Qt::Checked);
    }
}

void TDrawingFilesPages::CheckAll(bool Checked)
{
    for (int i = 0; i < tvFiles->topLevelItemCount(); ++i)
        tvFiles->topLevelItem(i)->setCheckState(0, Checked ? Qt::Checked : Qt::Unchecked);
}

std::vector<std::string> TDrawingFilesPages::CheckedNames() const
{
    std::vector<std::string> names;
    for (int i = 0; i < tvFiles->topLevelItemCount(); ++i)
        if (tvFiles->topLevelItem(i)->checkState(0) == Qt::Checked)
            names.push_back(tvFiles->topLevelItem(i)->text(0).toStdString());
    return names;
}

std::string TDrawingFilesPages::FolderText() const { return edtBrowseFolder->currentText().toStdString(); }

// Rows follow the choice's temporary drawings by index. Row i and drawing i must stay aligned,
// because the scale handler passes i back as the drawing's index.
void TDrawingFilesPages::FillScaleGrid()
{
    const auto& drawings = FChoice.TempDrawings();
    grdScale->clearContents();
    grdScale->setRowCount(static_cast<int>(drawings.size()));
    for (int i = 0; i < static_cast<int>(drawings.size()); ++i) {
        auto* number = new QTableWidgetItem(QString::number(i + 1));
        auto* name = new QTableWidgetItem(Q(drawings[i]->GetName()));
        auto* scale = new QTableWidgetItem(Q(drawings[i]->GetBluePrintScale()));
        for (QTableWidgetItem* item : {number, name, scale})
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        grdScale->setItem(i, 0, number);
        grdScale->setItem(i, 1, name);
        grdScale->setItem(i, 2, scale);
        if (!FChoice.IsScaleEditable(i)) {
            scale->setBackground(QColor(250, 250, 210));
            scale->setForeground(Qt::black);
            continue;
        }
        auto* box = new QComboBox(grdScale);
        box->setEditable(true);
        box->addItems({"1:1", "1:100", "1:200"});
        // Set before the signals are connected, so filling does not count as a change. The box is
        // editable and can show a scale outside the three presets, such as 1:50.
        box->setCurrentText(scale->text());
        const auto taken = [this, box, i] { ScaleChanged(i, box->currentText()); };
        connect(box, &QComboBox::activated, this, taken);
        connect(box->lineEdit(), &QLineEdit::editingFinished, this, taken);
        grdScale->setCellWidget(i, 2, box);
    }
}

// The table item under the box keeps the last accepted scale. Picking 1:200 over 1:100 fires
// activated and stores 1:200 if the choice accepts it; a later editingFinished with the same text
// finds no difference and returns. A refused text makes the box go back to the item's 1:100.
void TDrawingFilesPages::ScaleChanged(int Row, const QString& Text)
{
    QTableWidgetItem* item = grdScale->item(Row, 2);
    if (!item || Text == item->text())
        return;
    if (FChoice.SetScaleText(Row, Text.toStdString()))
        item->setText(Text);
    else if (auto* box = qobject_cast<QComboBox*>(grdScale->cellWidget(Row, 2)))
        box->setCurrentText(item->text());
}

} // namespace kvld
