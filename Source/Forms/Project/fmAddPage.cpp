/*
 * Leads the user through adding drawings to a project, along one of two paths that start at the
 * source page. Files go through selection, scales and the ready page, while a blank page is
 * finished directly on its own page. The widgets only collect input; FLogic accepts or refuses it,
 * and a refusal keeps the wizard on its page. FFiles supplies the file and scale pages and works
 * on the drawings held by FLogic.
 */
#include "Forms/Project/fmAddPage.h"

#include "Platform/Core/kvldAppFolders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {


// The default is a function, not a path, so that it is called only when no folder was given.
std::filesystem::path OrDefault(std::filesystem::path Folder, std::filesystem::path (*Default)())
{
    return Folder.empty() ? Default() : Folder;
}

} // namespace

// FFiles is built on FLogic.Drawings(), so FLogic has to stay declared before FFiles in the class:
// members are initialised in the order of declaration.
TfrmAddPages::TfrmAddPages(QWidget* Parent, TCaProject* Project, std::filesystem::path ProgramFolder,
                           std::filesystem::path UserFolder)
    : kvld::TWizardDialog(Parent, "< 上一步"),
      FLogic(Project, OrDefault(std::move(ProgramFolder), &kvld::ProgramDataFolder),
             OrDefault(std::move(UserFolder), &kvld::UserProgramFolder)),
      FFiles(new kvld::TDrawingFilesPages(this, FLogic.Drawings()))
{
    setObjectName("frmAddPages");
    setWindowTitle("添加图纸");
    resize(600, 440);
    const QString title = QGuiApplication::applicationDisplayName();
    // One title and subtitle for each page, in the order of TPage, since ShowTitle is given the
    // page number.
    SetTitles({{"添加图纸", "选择图纸来源"},
               {"新空白图纸", "输入空白图纸的信息"},
               {"图纸", "选择要添加到工程中的图纸"},
               {"图纸比例", "设置图纸比例"},
               {"准备添加图纸", QString("<>已经准备好添加图纸到工程中， 按“完成”继续。").replace("<>", title)}});
    // The pages must be added in the order of TPage: ShowPage uses the enum value as the stack
    // index and ActivePage casts it back. A page inserted here without its enum value would shift
    // the later ones, for example wpReady (4).
    pages->addWidget(MakeSourcePage());
    pages->addWidget(MakeBlankPage());
    QWidget* row = nullptr;
    pages->addWidget(FFiles->MakeFilesPage(row));
    edtBrowseFolder = FFiles->edtBrowseFolder;
    tvFiles = FFiles->tvFiles;
    pages->addWidget(thgBluePrint = FFiles->MakeScalePage());
    pages->addWidget(MakeReadyPage(title));

    connect(btnBack, &QPushButton::clicked, this, &TfrmAddPages::PriorPage);
    connect(btnNext, &QPushButton::clicked, this, &TfrmAddPages::NextPage);
    connect(btnFinish, &QPushButton::clicked, this, &TfrmAddPages::FinishWizard);
    // The chooser is read at the click, not here, so one assigned after construction is still
    // used.
    connect(FFiles->btnSelect, &QPushButton::clicked, this, [this] { FFiles->SelectFiles(ChooseDrawingFiles); });

    FFiles->StartWithHistory();
    ShowPage(wpSource);
}

// Runs however the wizard ended, so the folder history is saved after a cancel too.
TfrmAddPages::~TfrmAddPages() { FLogic.Drawings().SaveFolderHistory(); }

QWidget* TfrmAddPages::MakeSourcePage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    rbFromFiles = new QRadioButton("来自图形文件", page);
    rbBlankPage = new QRadioButton("空白页", page);
    rbFromFiles->setChecked(true);
    layout->addWidget(rbFromFiles);
    layout->addWidget(rbBlankPage);
    layout->addStretch();
    return page;
}

QWidget* TfrmAddPages::MakeBlankPage()
{
    auto* page = new QWidget(this);
    auto* form = new QFormLayout(page);
    edtName = new QLineEdit("新图纸", page);
    // Both size boxes share this setup: 0 to 100000 centimetres with two decimals.
    const auto centimetres = [page](double Value) {
        auto* box = new QDoubleSpinBox(page);
        box->setRange(0, 100000);
        box->setDecimals(2);
        box->setValue(Value);
        box->setSuffix(" 厘米");
        return box;
    };
    edtWidth = centimetres(72);
    edtHeight = centimetres(48);
    edtDPI = new QSpinBox(page);
    edtDPI->setRange(0, 100000);
    edtDPI->setValue(50);
    chkAutoScale = new QCheckBox("自动设置比例尺", page);
    chkAutoScale->setChecked(true);
    form->addRow("名称：", edtName);
    form->addRow("宽度：", edtWidth);
    form->addRow("高度：", edtHeight);
    form->addRow("DPI：", edtDPI);
    form->addRow(chkAutoScale);
    return page;
}

QWidget* TfrmAddPages::MakeReadyPage(const QString& Title)
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    lblReady = new QLabel(QString("<>现在准备添加所选择的图片到工程中。\n\n当点击“完成”按钮后， <>将根据需要转化图形格式，"
                                  "并把文件拷贝到工程中。")
                              .replace("<>", Title),
                          page);
    lblReady->setWordWrap(true);
    lblReady->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    chkImportCADScale = new QCheckBox("自动导入CAD图纸比例尺", page);
    chkImportCADScale->setChecked(true);
    layout->addWidget(lblReady);
    layout->addStretch();
    layout->addWidget(chkImportCADScale);
    return page;
}

TfrmAddPages::TPage TfrmAddPages::ActivePage() const { return static_cast<TPage>(pages->currentIndex()); }

void TfrmAddPages::ShowPage(TPage Page)
{
    pages->setCurrentIndex(Page);
    ShowTitle(Page);
    // The blank page and the ready page both end a path, so they offer Finish in place of Next.
    // Back is off only on the source page.
    btnBack->setEnabled(Page != wpSource);
    btnNext->setEnabled(Page != wpReady && Page != wpBlankPage);
    btnFinish->setEnabled(Page == wpReady || Page == wpBlankPage);
}

void TfrmAddPages::NextPage()
{
    switch (ActivePage()) {
    case wpSource:
        ShowPage(rbBlankPage->isChecked() ? wpBlankPage : wpSelectFiles);
        break;
    // Refused files leave the wizard on this page.
    case wpSelectFiles:
        // The check of CAD scales depends on the ready page's box, which is
        // read again at the finish.
        if (!FLogic.AcceptFiles(FFiles->FolderText(), FFiles->CheckedNames(), chkImportCADScale->isChecked()))
            return;
        // Filled each time the files are accepted, because the user may have gone back and chosen
        // others.
        FFiles->FillScaleGrid();
        ShowPage(wpBluePrintScaleSetting);
        break;
    case wpBluePrintScaleSetting:
        ShowPage(wpReady);
        break;
    // The ends of the two paths; Next is disabled there, and a direct call does nothing.
    case wpBlankPage:
    case wpReady:
        break;
    }
}

void TfrmAddPages::PriorPage()
{
    switch (ActivePage()) {
    case wpBlankPage:
    case wpSelectFiles:
        ShowPage(wpSource);
        break;
    case wpBluePrintScaleSetting:
        ShowPage(wpSelectFiles);
        break;
    // The ready page is reached only through the scales, so the way back needs no look at the
    // chosen source.
    case wpReady:
        ShowPage(wpBluePrintScaleSetting);
        break;
    case wpSource:
        break;
    }
}

void TfrmAddPages::FinishWizard()
{
    // Stays false on pages that are not the end of a path, so a call from there neither adds
    // anything nor closes the wizard.
    bool done = false;
    if (ActivePage() == wpBlankPage) {
        kvld::TAddPagesWizard::TBlankPage page;
        page.FName = edtName->text().toStdString();
        page.FWidth = edtWidth->value();
        page.FHeight = edtHeight->value();
        page.FDPI = edtDPI->value();
        page.FAutoScale = chkAutoScale->isChecked();
        // When the blank page is refused, the wizard stays open and the focus goes to the name.
        done = FLogic.FinishBlank(page);
        if (!done)
            edtName->setFocus();
    } else if (ActivePage() == wpReady) {
        done = FLogic.FinishFiles();
    }
    if (done)
        accept();
}
