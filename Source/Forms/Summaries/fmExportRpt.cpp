#include "Forms/Summaries/fmExportRpt.h"

#include "Platform/Core/kvldNotifier.h"
#include "Platform/Graphics/kvldQtText.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

TfrmExportRpt::TfrmExportRpt(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmExportRpt");
    setWindowTitle("导出报表选项");

    actNext = new QAction("下一步>", this);
    actNext->setObjectName("actNext");
    actGenFilename = new QAction(this);
    actGenFilename->setObjectName("actGenFilename");

    pgcStep = new QStackedWidget(this);
    pgcStep->setObjectName("pgcStep");
    tbsExportList = new QWidget(pgcStep);
    tbsExportList->setObjectName("tbsExportList");
    auto* formats = new QGroupBox(" 请选择导出的格式(&L)  ", tbsExportList);
    lvExportList = new QListWidget(formats);
    lvExportList->setObjectName("lvExportList");
    lvExportList->setViewMode(QListView::ListMode);
    for (const kvld::TExportFormat& format : kvld::kExportFormats)
        lvExportList->addItem(kvld::ToQString(format.FCaption));
    lvExportList->installEventFilter(this);
    (new QVBoxLayout(formats))->addWidget(lvExportList);
    (new QVBoxLayout(tbsExportList))->addWidget(formats);

    tbsOption = new QWidget(pgcStep);
    tbsOption->setObjectName("tbsOption");
    rgOptions = new QGroupBox(" 导出选项(&O) ", tbsOption);
    rgOptions->setObjectName("rgOptions");
    FOptionLayout = new QVBoxLayout(rgOptions);
    FOptionGroup = new QButtonGroup(this);
    gbPath = new QGroupBox(" 导出路径(&E) ", tbsOption);
    gbPath->setObjectName("gbPath");
    Label1 = new QLabel("导出到(&P):", gbPath);
    Label1->setObjectName("Label1");
    cbPath = new QComboBox(gbPath);
    cbPath->setObjectName("cbPath");
    cbPath->setEditable(true);
    cbPath->setInsertPolicy(QComboBox::NoInsert);
    Label1->setBuddy(cbPath);
    sbPath = new QToolButton(gbPath);
    sbPath->setObjectName("sbPath");
    sbPath->setText("...");
    Label2 = new QLabel("重命名(&N):", gbPath);
    Label2->setObjectName("Label2");
    edtName = new QLineEdit(gbPath);
    edtName->setObjectName("edtName");
    edtName->installEventFilter(this);
    Label2->setBuddy(edtName);
    chkAutoName = new QCheckBox("文件名按导出顺序生成", gbPath);
    chkAutoName->setObjectName("chkAutoName");
    chkAutoName->setVisible(false);
    chkOverwrite = new QCheckBox("有同名文件存在时自动覆盖", gbPath);
    chkOverwrite->setObjectName("chkOverwrite");
    rzchkExportOption = new QCheckBox("导出到同一份.xlsx文件", gbPath);
    rzchkExportOption->setObjectName("rzchkExportOption");
    mmExportList = new QPlainTextEdit(gbPath);
    mmExportList->setObjectName("mmExportList");
    mmExportList->setReadOnly(true);
    auto* pathLayout = new QGridLayout(gbPath);
    pathLayout->addWidget(Label1, 0, 0);
    pathLayout->addWidget(cbPath, 0, 1);
    pathLayout->addWidget(sbPath, 0, 2);
    pathLayout->addWidget(Label2, 1, 0);
    pathLayout->addWidget(edtName, 1, 1, 1, 2);
    pathLayout->addWidget(chkAutoName, 2, 1, 1, 2);
    pathLayout->addWidget(chkOverwrite, 3, 1, 1, 2);
    pathLayout->addWidget(rzchkExportOption, 4, 1, 1, 2);
    pathLayout->addWidget(mmExportList, 5, 0, 1, 3);
    auto* optionLayout = new QVBoxLayout(tbsOption);
    optionLayout->addWidget(rgOptions);
    optionLayout->addWidget(gbPath, 1);
    pgcStep->addWidget(tbsExportList);
    pgcStep->addWidget(tbsOption);

    sbCancel = new QPushButton("取消", this);
    sbCancel->setObjectName("sbCancel");
    sbPrev = new QPushButton("<上一步", this);
    sbPrev->setObjectName("sbPrev");
    btnNext = new QPushButton(actNext->text(), this);
    btnNext->setObjectName("btnNext");
    for (QPushButton* button : {sbCancel, sbPrev})
        button->setAutoDefault(false);
    btnNext->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(sbPrev);
    buttons->addWidget(btnNext);
    buttons->addWidget(sbCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pgcStep, 1);
    layout->addLayout(buttons);

    ChooseFolder = [](QWidget* Parent) {
        return QFileDialog::getExistingDirectory(Parent, "选择导出路径", "/", QFileDialog::ShowDirsOnly);
    };

    connect(actNext, &QAction::triggered, this, &TfrmExportRpt::actNextExecute);
    connect(btnNext, &QPushButton::clicked, actNext, &QAction::trigger);
    connect(sbPrev, &QPushButton::clicked, this, &TfrmExportRpt::sbPrevClick);
    connect(sbCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(sbPath, &QToolButton::clicked, this, &TfrmExportRpt::sbPathClick);
    connect(actGenFilename, &QAction::triggered, this, &TfrmExportRpt::actGenFilenameExecute);
    connect(FOptionGroup, &QButtonGroup::idClicked, this, &TfrmExportRpt::rgOptionsClick);
    connect(rzchkExportOption, &QCheckBox::clicked, this, &TfrmExportRpt::rzchkExportOptionClick);
    connect(lvExportList, &QListWidget::currentRowChanged, this, [this](int Row) {
        if (!FSyncing)
            FLogic.SetFormat(Row);
    });
    connect(lvExportList, &QListWidget::itemDoubleClicked, this, &TfrmExportRpt::actNextExecute);
    connect(cbPath, &QComboBox::editTextChanged, this, [this](const QString& Folder) {
        if (FSyncing)
            return;
        FLogic.SetFolder(Folder.toStdString());
        Sync();
    });
    connect(edtName, &QLineEdit::textEdited, this, [this](const QString& Name) {
        FLogic.SetName(Name.toStdString());
        Sync();
    });
    connect(chkOverwrite, &QCheckBox::toggled, this, [this](bool Checked) {
        if (FSyncing)
            return;
        FLogic.SetOverwrite(Checked);
        actGenFilenameExecute();
    });
    resize(460, 400);
}

TfrmExportRpt::~TfrmExportRpt()
{
    try {
        kvld::SaveExportFolders(FLogic.FoldersToKeep());
    } catch (const std::exception& Error) {
        kvld::ShowError(Error.what());
    }
}

bool TfrmExportRpt::Init(const std::vector<kvld::TExportEntry>& PrintList, int Selected, const std::string& StartFolder)
{
    if (!FLogic.Init(PrintList, Selected, kvld::LoadExportFolders(), StartFolder))
        return false;
    Sync();
    return true;
}

void TfrmExportRpt::Sync()
{
    FSyncing = true;
    const bool options = FLogic.Page() == kvld::TExportRpt::TPage::Options;
    pgcStep->setCurrentWidget(options ? tbsOption : tbsExportList);
    lvExportList->setCurrentRow(FLogic.Format());

    const std::vector<std::string>& captions = FLogic.Options();
    const QList<QAbstractButton*> buttons = FOptionGroup->buttons();
    if (buttons.size() != static_cast<qsizetype>(captions.size())) {
        for (QAbstractButton* button : buttons) {
            FOptionGroup->removeButton(button);
            delete button;
        }
        for (std::size_t i = 0; i < captions.size(); ++i) {
            auto* button = new QRadioButton(QString::fromStdString(captions[i]), rgOptions);
            FOptionGroup->addButton(button, static_cast<int>(i));
            FOptionLayout->addWidget(button);
        }
    }
    if (QAbstractButton* checked = FOptionGroup->button(FLogic.OptionIndex()))
        checked->setChecked(true);
    if (QAbstractButton* scope = FOptionGroup->button(1))
        scope->setEnabled(FLogic.CheckedScopeEnabled());

    QStringList folders;
    for (const std::string& folder : FLogic.Folders())
        folders << QString::fromStdString(folder);
    QStringList shown;
    for (int i = 0; i < cbPath->count(); ++i)
        shown << cbPath->itemText(i);
    const QString folder = QString::fromStdString(FLogic.Folder());
    if (shown != folders) {
        cbPath->clear();
        cbPath->addItems(folders);
    }
    if (cbPath->currentText() != folder)
        cbPath->setEditText(folder);

    const QString name = QString::fromStdString(FLogic.Name());
    if (edtName->text() != name)
        edtName->setText(name);
    edtName->setEnabled(FLogic.NameEnabled());
    chkAutoName->setChecked(false);
    chkOverwrite->setChecked(FLogic.Overwrite());
    rzchkExportOption->setVisible(FLogic.ExportOptionVisible());
    rzchkExportOption->setEnabled(FLogic.ExportOptionEnabled());
    rzchkExportOption->setChecked(FLogic.ExportOptionChecked());
    QStringList files;
    for (const std::string& file : FLogic.Files())
        files << QString::fromStdString(file);
    mmExportList->setPlainText(files.join('\n'));
    sbPrev->setEnabled(FLogic.PrevEnabled());
    actNext->setText(kvld::ToQString(FLogic.NextCaption()));
    btnNext->setText(actNext->text());
    FSyncing = false;
}

void TfrmExportRpt::actNextExecute()
{
    switch (FLogic.Next()) {
    case kvld::TExportRpt::TNext::Accept:
        Sync();
        accept();
        return;
    case kvld::TExportRpt::TNext::FocusName:
        edtName->setFocus();
        break;
    case kvld::TExportRpt::TNext::FocusFolder:
        cbPath->setFocus();
        break;
    case kvld::TExportRpt::TNext::ShowOptions:
    case kvld::TExportRpt::TNext::Stay:
        break;
    }
    Sync();
}

void TfrmExportRpt::sbPrevClick()
{
    FLogic.Prev();
    Sync();
}

void TfrmExportRpt::sbPathClick()
{
    const QString chosen = ChooseFolder(this);
    if (chosen.isEmpty())
        return;
    FLogic.SetFolder((chosen.endsWith('/') ? chosen : chosen + '/').toStdString());
    Sync();
}

void TfrmExportRpt::rgOptionsClick()
{
    FLogic.OptionsClick(FOptionGroup->checkedId());
    Sync();
}

void TfrmExportRpt::rzchkExportOptionClick()
{
    FLogic.ExportOptionClick(rzchkExportOption->isChecked());
    Sync();
}

void TfrmExportRpt::actGenFilenameExecute()
{
    FLogic.GenFilename();
    Sync();
}

bool TfrmExportRpt::edtNameExit()
{
    if (!FLogic.NameExit()) {
        edtName->setFocus();
        return false;
    }
    Sync();
    return true;
}

bool TfrmExportRpt::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == edtName && Event->type() == QEvent::KeyPress) {
        // A character a file name may not hold is never typed.
        const QString typed = static_cast<QKeyEvent*>(Event)->text();
        for (const char32_t ch : typed.toUcs4())
            if (kvld::TExportRpt::IsRefusedNameChar(ch))
                return true;
    } else if (Watched == edtName && Event->type() == QEvent::FocusOut && isVisible() && edtName->isEnabled()) {
        edtNameExit();
    } else if (Watched == lvExportList && Event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(Event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            actNextExecute();
            return true;
        }
    }
    return QDialog::eventFilter(Watched, Event);
}

void TfrmExportRpt::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    FormActivate();
}

void TfrmExportRpt::FormActivate()
{
    if (FLogic.Page() == kvld::TExportRpt::TPage::Formats)
        lvExportList->setFocus();
    else
        cbPath->setFocus();
}
