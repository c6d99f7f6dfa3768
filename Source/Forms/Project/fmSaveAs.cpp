/*
 * Asks for a project name and a working folder, and closes with OK only when FLogic accepts both.
 * A browsed folder is not written into the box directly: it is added to FLogic and appears through
 * a refill from WorkDirEntries(). The OK button and Enter share actOKExecute. BrowseWorkFolder
 * also serves the open-project window.
 */
#include "Forms/Project/fmSaveAs.h"

#include "Forms/Project/unCaWorkDirReader.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// A given Browse replaces Qt's dialog altogether, and its answer is returned unchanged. Qt reports
// a cancelled choice as an empty string, which becomes an empty optional here, so callers test one
// condition for both.
std::optional<std::string> kvld::BrowseWorkFolder(
    QWidget* Parent, const std::string& Start, const std::function<std::optional<std::string>(const std::string&)>& Browse)
{
    if (Browse)
        return Browse(Start);
    const QString folder = QFileDialog::getExistingDirectory(Parent, "请选择目录", QString::fromStdString(Start));
    if (folder.isEmpty())
        return std::nullopt;
    return folder.toStdString();
}

TfrmSaveAs::TfrmSaveAs(QWidget* Parent, TCaWorkDirReader* Reader)
    : QDialog(Parent), FLogic(Reader ? *Reader : GetWorkDirReader())
{
    setObjectName("frmSaveAs");
    setWindowTitle("另存为");
    edtNewPrjName = new QLineEdit(this);
    edtNewPrjName->setObjectName("edtNewPrjName");
    cbWorkDirList = new QComboBox(this);
    cbWorkDirList->setObjectName("cbWorkDirList");
    // The folder may be typed and need not be in the list, which is why the actions read the text
    // and not the index.
    cbWorkDirList->setEditable(true);
    cbWorkDirList->setMinimumWidth(260);
    btnBrowse = new QPushButton("浏览", this);
    btnOk = new QPushButton("确定", this);
    btnCancel = new QPushButton("取消", this);
    // An auto-default button that has the focus takes Enter as its own click; switched off, the
    // key can reach keyPressEvent of the form.
    for (QPushButton* button : {btnBrowse, btnOk, btnCancel})
        button->setAutoDefault(false);

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(cbWorkDirList, 1);
    folderRow->addWidget(btnBrowse);
    auto* fields = new QFormLayout;
    fields->addRow("工程名称：", edtNewPrjName);
    fields->addRow("工作目录：", folderRow);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* panel = new QVBoxLayout(this);
    panel->addLayout(fields);
    panel->addLayout(buttons);

    connect(btnOk, &QPushButton::clicked, this, [this] { actOKExecute(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnBrowse, &QPushButton::clicked, this, [this] { actBrowseExecute(); });
    FillWorkDirs();
}

// Clearing the box also drops a typed folder. The first entry is then selected, or -1 when there
// is none, so FLogic's order decides which folder shows after browsing.
void TfrmSaveAs::FillWorkDirs()
{
    cbWorkDirList->clear();
    for (const std::string& folder : FLogic.WorkDirEntries())
        cbWorkDirList->addItem(QString::fromStdString(folder));
    cbWorkDirList->setCurrentIndex(cbWorkDirList->count() > 0 ? 0 : -1);
}

void TfrmSaveAs::actBrowseExecute()
{
    const std::optional<std::string> chosen =
        kvld::BrowseWorkFolder(this, cbWorkDirList->currentText().toStdString(), BrowseFolder);
    if (!chosen)
        return;
    FLogic.AddBrowsedFolder(*chosen);
    FillWorkDirs();
}

// Accept gets both texts as typed and answers with the field to correct. Only None closes the
// dialog; otherwise it stays open with the focus in that field.
void TfrmSaveAs::actOKExecute()
{
    switch (FLogic.Accept(edtNewPrjName->text().toStdString(), cbWorkDirList->currentText().toStdString())) {
    case kvld::TSaveAsDialog::TField::None: accept(); break;
    case kvld::TSaveAsDialog::TField::Name: edtNewPrjName->setFocus(); break;
    case kvld::TSaveAsDialog::TField::WorkDir: cbWorkDirList->setFocus(); break;
    }
}

void TfrmSaveAs::keyPressEvent(QKeyEvent* Event)
{
    // Enter anywhere on the form acts as "确定".
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
        // Returning without the base call keeps QDialog from handling Enter too. Other keys still
        // reach it, so Escape cancels.
        actOKExecute();
        return;
    }
    QDialog::keyPressEvent(Event);
}
