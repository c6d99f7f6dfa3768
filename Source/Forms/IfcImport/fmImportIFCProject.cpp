/*
 * Builds the wizard's three pages in code and runs the import from its last one. The choices
 * gather in FLogic, which the boxes update as they change, while FJobInfo and FSurveyGrids drive
 * the widgets of the first two pages. SetDocument has to be called before showing, since it fills
 * the first page and gives the import its target. Qt's page hooks then steer the flow:
 * validateCurrentPage checks a page or starts the import, initializePage fills the survey and
 * cleanupPage refreshes the first page on the way back.
 */
#include "Forms/IfcImport/fmImportIFCProject.h"

#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/Project/unCaWorkDirReader.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldProgress.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <string_view>

namespace {

QString Q(const std::string& Text) { return QString::fromStdString(Text); }

// Turns a box index into its file. An index outside the list, such as the -1 of a box without a
// selection, gives an empty path instead of reading past the entries.
std::filesystem::path FileAt(const std::vector<kvld::TNamedFile>& Entries, int Index)
{
    return Index >= 0 && Index < static_cast<int>(Entries.size()) ? Entries[Index].FFile : std::filesystem::path();
}

QWizardPage* NewPage(QWidget* Parent, const char* Title, const char* Subtitle)
{
    auto* page = new QWizardPage(Parent);
    page->setTitle(Title);
    page->setSubTitle(Subtitle);
    return page;
}

} // namespace

TfrmImportIFCProject::TfrmImportIFCProject(QWidget* Parent, TCaWorkDirReader* Reader,
                                           std::optional<kvld::TNewProjectFolders> Folders)
    : QWizard(Parent), FLogic(Reader ? *Reader : GetWorkDirReader(), Folders ? *Folders : kvld::ProgramNewProjectFolders()),
      FFolders(Folders ? *Folders : kvld::ProgramNewProjectFolders())
{
    setObjectName("frmImportIFCProject");
    setWindowTitle("导入IFC数据向导");
    resize(589, 536);
    setWizardStyle(QWizard::ClassicStyle);
    setOption(QWizard::HaveHelpButton, true);
    setButtonText(QWizard::BackButton, "<上一步");
    setButtonText(QWizard::NextButton, "下一步>");
    setButtonText(QWizard::FinishButton, "完成");
    setButtonText(QWizard::CancelButton, "取消");
    setButtonText(QWizard::HelpButton, "帮助");
    setOption(QWizard::HaveCustomButton1, true);
    setOption(QWizard::HaveCustomButton2, true);
    setButtonText(QWizard::CustomButton1, "开始");
    setButtonText(QWizard::CustomButton2, "最后一步");
    setButtonLayout({QWizard::CustomButton1, QWizard::CustomButton2, QWizard::Stretch, QWizard::BackButton,
                     QWizard::NextButton, QWizard::FinishButton, QWizard::CancelButton, QWizard::HelpButton});
    // The two custom buttons have no behaviour of their own in QWizard, so their clicks are mapped
    // to the page jumps here.
    connect(this, &QWizard::customButtonClicked, this, [this](int Which) {
        if (Which == QWizard::CustomButton1)
            GoToFirstPage();
        else if (Which == QWizard::CustomButton2)
            GoToLastPage();
    });
    // The Make functions create the widgets that the rest of the constructor fills, so the pages
    // have to be set before any box is touched.
    setPage(wpJobInfo, MakeJobInfoPage());
    setPage(wpPrjSurvey, MakeSurveyPage());
    setPage(wpReady, MakeReadyPage());
    setStartId(wpJobInfo);

    tabSurvey->setCurrentIndex(0);
    lblProjectPath->clear();
    cbbSelectSubject->clear();
    for (const std::string& code : kvld::SpecialityCodes())
        cbbSelectSubject->addItem(Q(code));
    cbbSelectSubject->setCurrentIndex(0);
    // The library lists are loaded before the boxes are filled from them, and the selected indexes
    // are read from FLogic as well.
    FLogic.FillLibraries();
    FLogic.AppendNoLibrary();
    // Filling a box fires currentIndexChanged. With FFilling set, cbbResvLenQDLibChange returns at
    // once; otherwise it would select a bill library and refill the rule box in the middle of this
    // sequence.
    FFilling = true;
    kvld::FillNamedBox(cbbResvLenLib, FLogic.QuotaLibs(), FLogic.FQuotaLib);
    kvld::FillNamedBox(cbbResvLenQDLib, FLogic.BillLibs(), FLogic.FBillLib);
    kvld::FillNamedBox(ccbResvLenRule, FLogic.QuotaRules(), FLogic.FQuotaRule);
    kvld::FillNamedBox(ccbResvLenQDRule, FLogic.BillRules(), FLogic.FBillRule);
    FFilling = false;
}

TfrmImportIFCProject::~TfrmImportIFCProject() = default;

QWizardPage* TfrmImportIFCProject::MakeJobInfoPage()
{
    QWizardPage* page = NewPage(this, "新工程", "请输入工程名称和工程描述");
    auto* grid = new QGridLayout(page);
    lblInvalidFileNameChar = new QLabel(Q(kvld::JobNameCaption()), page);
    JobName = new QLineEdit(page);
    grid->addWidget(lblInvalidFileNameChar, 0, 0, 1, 3);
    grid->addWidget(JobName, 1, 0, 1, 3);
    rbDefaultPath = new QRadioButton("使用默认目录：", page);
    lblDefaultPath = new QLabel(Q(FLogic.DefaultFolderText()), page);
    rbCustomPath = new QRadioButton("自定义目录：", page);
    cbWorkDirList = new QComboBox(page);
    btnChangeWorkDir = new QPushButton("浏览", page);
    lblProjectPath = new QLabel(page);
    grid->addWidget(rbDefaultPath, 2, 0);
    grid->addWidget(lblDefaultPath, 2, 1, 1, 2);
    grid->addWidget(rbCustomPath, 3, 0);
    grid->addWidget(cbWorkDirList, 3, 1);
    grid->addWidget(btnChangeWorkDir, 3, 2);
    grid->addWidget(lblProjectPath, 4, 0, 1, 3);
    // Puts the caption in the given column and the box in the next one: row 5, column 0 gives a
    // label at (5, 0) and a box at (5, 1).
    const auto addBox = [&](const char* Caption, int Row, int Column) {
        auto* box = new QComboBox(page);
        grid->addWidget(new QLabel(Caption, page), Row, Column);
        grid->addWidget(box, Row, Column + 1);
        return box;
    };
    cbbSelectSubject = addBox("选择专业类别:", 5, 0);
    cbbResvLenQDLib = addBox("清单库", 6, 0);
    cbbResvLenLib = addBox("定额库", 7, 0);
    ccbResvLenQDRule = addBox("清单规则", 8, 0);
    ccbResvLenRule = addBox("定额规则", 9, 0);
    grid->addWidget(new QLabel("说明：程序将在工程文件目录下新建一个文件夹用来存储工程信息和图纸文件。", page), 10, 0,
                    1, 3);

    // Takes the widgets made above, so it is created after them, and before the connections below,
    // whose handlers go through FJobInfo without a null check.
    FJobInfo.reset(new kvld::TJobInfoControls{FLogic, JobName, lblProjectPath, rbDefaultPath, rbCustomPath,
                                              lblDefaultPath, cbWorkDirList, btnChangeWorkDir, cbbResvLenQDLib});
    connect(JobName, &QLineEdit::textChanged, this, [this] { FJobInfo->RefreshProjectPath(); });
    connect(rbDefaultPath, &QRadioButton::toggled, this, [this](bool UseDefault) { FJobInfo->UseDefaultChanged(UseDefault); });
    connect(cbWorkDirList, &QComboBox::activated, this, [this](int Index) { FJobInfo->WorkDirChosen(Index); });
    // BrowseFolder is read at the click, not here, so a replacement assigned after construction
    // still takes effect.
    connect(btnChangeWorkDir, &QPushButton::clicked, this, [this] { FJobInfo->BrowseWorkDir(this, BrowseFolder); });
    // The bill library is the one box with a handler of its own, because its choice also changes
    // the bill rules on offer. The other three just store their index in FLogic.
    connect(cbbResvLenQDLib, &QComboBox::currentIndexChanged, this, &TfrmImportIFCProject::cbbResvLenQDLibChange);
    connect(cbbResvLenLib, &QComboBox::currentIndexChanged, this, [this](int Index) { FLogic.FQuotaLib = Index; });
    connect(ccbResvLenQDRule, &QComboBox::currentIndexChanged, this, [this](int Index) { FLogic.FBillRule = Index; });
    connect(ccbResvLenRule, &QComboBox::currentIndexChanged, this, [this](int Index) { FLogic.FQuotaRule = Index; });
    return page;
}

QWizardPage* TfrmImportIFCProject::MakeSurveyPage()
{
    QWizardPage* page = NewPage(this, "工程概况", "请填写工程概况");
    tabSurvey = new QTabWidget(page);
    // FSurveyGrids stays owned by the wizard; thgSurvey and thgPrjSteelSetting are plain pointers
    // to its two grids, kept for setting the current cell later.
    FSurveyGrids = std::make_unique<kvld::TSurveyGrids>(tabSurvey, FLogic);
    thgSurvey = FSurveyGrids->FSurvey;
    thgPrjSteelSetting = FSurveyGrids->FSteel;
    tabSurvey->addTab(thgSurvey, "工程概况");
    tabSurvey->addTab(thgPrjSteelSetting, "钢筋设置");
    (new QVBoxLayout(page))->addWidget(tabSurvey);
    return page;
}

QWizardPage* TfrmImportIFCProject::MakeReadyPage()
{
    QWizardPage* page = NewPage(this, "准备导入IFC数据", "请先选择IFC文件， 并按“完成”继续。");
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel("请选择IFC文件：", page));
    auto* row = new QHBoxLayout();
    edtIFCFile = new QLineEdit(page);
    btnIFCFile = new QPushButton("...", page);
    row->addWidget(edtIFCFile);
    row->addWidget(btnIFCFile);
    layout->addLayout(row);
    chkKeepJson = new QCheckBox("保留IFC转换文件（.json）", page);
    layout->addWidget(chkKeepJson);
    layout->addStretch();
    // ChooseIfcFile replaces Qt's file dialog when it is set. Either way a cancelled choice leaves
    // chosen empty, and the path already in the edit stays as it was.
    connect(btnIFCFile, &QPushButton::clicked, this, [this] {
        const std::string start = edtIFCFile->text().toStdString();
        std::optional<std::string> chosen;
        if (ChooseIfcFile) {
            chosen = ChooseIfcFile(start);
        } else {
            const QString file = QFileDialog::getOpenFileName(this, "选择IFC文件", Q(start), "IFC文件 (*.ifc)");
            if (!file.isEmpty())
                chosen = file.toStdString();
        }
        if (chosen)
            edtIFCFile->setText(Q(*chosen));
    });
    return page;
}

void TfrmImportIFCProject::SetDocument(TCaDocument* Document)
{
    FLogic.SetDocument(Document);
    // The first page is entered by hand, because initializePage fills nothing but the survey page.
    // FLogic must have the document by then.
    wpJobInfoEnterPage();
}

// ---- Pages ----

void TfrmImportIFCProject::GoToFirstPage()
{
    // Each back() runs cleanupPage for the page it leaves. The check of visitedIds ends the loop
    // before the wizard has been shown, when there is no page to go back to and currentId() is -1.
    while (currentId() != startId() && !visitedIds().isEmpty())
        back();
}

void TfrmImportIFCProject::GoToLastPage()
{
    // Page by page, so that each page's checks run; a page that refuses stops.
    while (currentId() != wpReady) {
        // A refused next() leaves the id unchanged, and comparing it with the earlier one is what
        // keeps this loop from running forever. From the first page two successful steps are
        // needed, 0 to 1 and 1 to 2.
        const int before = currentId();
        next();
        if (currentId() == before)
            break;
    }
}

void TfrmImportIFCProject::initializePage(int Id)
{
    // QWizard calls this when moving forward, not on Back. Returning from the last page therefore
    // keeps the survey as it stands, while going back to the first page and forward again fills it
    // anew.
    if (Id == wpPrjSurvey)
        wpPrjSurveyEnterPage();
    QWizard::initializePage(Id);
}

void TfrmImportIFCProject::cleanupPage(int Id)
{
    // Id is the page being left, not the one being reached, so leaving the survey means arriving
    // at the first page.
    QWizard::cleanupPage(Id);
    // Back on the first page: the working folders as the store now holds them.
    if (Id == wpPrjSurvey)
        wpJobInfoEnterPage();
}

bool TfrmImportIFCProject::validateCurrentPage()
{
    switch (currentId()) {
    case wpJobInfo:
        return wpJobInfoNextButtonClick();
    case wpReady:
        // QWizard validates the last page before it accepts, so the import runs inside this check.
        // Returning FFinished keeps the wizard from closing with OK unless the project was built.
        JvWizard1FinishButtonClick();
        return FFinished;
    default:
        return true;
    }
}

// ---- Name and folder ----

void TfrmImportIFCProject::wpJobInfoEnterPage() { FJobInfo->Enter(); }

void TfrmImportIFCProject::cbbResvLenQDLibChange(int Index)
{
    // Ignores the signals that come from filling the box rather than from the user.
    if (FFilling)
        return;
    // SelectBillLib has to run before the refill, which reads the rules and the selected rule from
    // FLogic.
    FLogic.SelectBillLib(Index);
    FFilling = true;
    kvld::FillNamedBox(ccbResvLenQDRule, FLogic.BillRules(), FLogic.FBillRule);
    FFilling = false;
}

bool TfrmImportIFCProject::wpJobInfoNextButtonClick()
{
    // An index of -1 means that no speciality is selected. The list is opened for the user at
    // once, and the name and folder are not looked at until this passes.
    if (cbbSelectSubject->currentIndex() < 0) {
        kvld::ShowInformation("请选择专业类别！");
        cbbSelectSubject->setFocus();
        cbbSelectSubject->showPopup();
        return false;
    }
    return FJobInfo->Leave();
}

// ---- Survey ----

void TfrmImportIFCProject::wpPrjSurveyEnterPage()
{
    // The current cells are set after the grids are filled, so that they point into the new
    // content.
    FSurveyGrids->Fill();
    thgSurvey->SetRow(1);
    thgSurvey->SetCol(2);
    thgPrjSteelSetting->SetRow(1);
    thgPrjSteelSetting->SetCol(1);
}

// ---- Finish ----

void TfrmImportIFCProject::JvWizard1FinishButtonClick()
{
    // The wizard can stay open after an attempt, so the result of an earlier one is cleared before
    // any of the early returns.
    FFinished = false;
    const std::string text = edtIFCFile->text().toStdString();
    if (text.empty()) {
        kvld::Notifier().ShowMessage(kvld::TMessageKind::Warning, "请选择要导入的IFC文件", "提示");
        return;
    }
    // Quotation marks, as in a path pasted with them, are dropped and the edit shows the path
    // actually used: "D:/a.ifc" in quotes becomes D:/a.ifc.
    const std::string path = kvld::UnquotedIfcPath(text);
    edtIFCFile->setText(Q(path));
    TCaDocument* document = FLogic.GetDocument();
    // Without a document there is nothing to build into; FFinished is still false, so the wizard
    // stays open.
    if (!document)
        return;
    kvld::TIfcImportChoice choice;
    choice.FIfcFile = path;
    // The indexes in FLogic were kept current by the boxes' signals; a missing selection yields an
    // empty path through FileAt.
    choice.FBillRuleFile = FileAt(FLogic.BillRules(), FLogic.FBillRule);
    choice.FQuotaRuleFile = FileAt(FLogic.QuotaRules(), FLogic.FQuotaRule);
    choice.FProgramDataFolder = FFolders.FProgram;
    choice.FKeepExchangeFile = chkKeepJson->isChecked();
    // Stay leaves the wizard open for another try, for instance after a failed conversion. Done
    // lets validateCurrentPage return true, which closes it with OK.
    switch (kvld::RunIfcImport(*document, choice, Converter, BuildProjectFromJson)) {
    case kvld::TIfcImportResult::Done:
        FFinished = true;
        break;
    case kvld::TIfcImportResult::Stay:
        break;
    case kvld::TIfcImportResult::Failed:
        // By now RunIfcImport has put the project's folder in for recycling, so another try from
        // this page has nothing to build on. The wizard closes as cancelled, and FFinished stays
        // false so that it is not accepted afterwards.
        reject();
        break;
    }
}

// Builder and document are set before exec(), as the finish step needs both. An empty Builder
// makes the import fail after the conversion.
bool kvld::RunImportIfcWizard(TCaDocument& Document, TCaWorkDirReader& Reader,
                              const TIfcProjectBuilder& Builder)
{
    TfrmImportIFCProject wizard(nullptr, &Reader);
    wizard.BuildProjectFromJson = Builder;
    wizard.SetDocument(&Document);
    const bool accepted = wizard.exec() == QDialog::Accepted;
    // The import leaves its progress shown for the one who opened the wizard.
    kvld::Progress().HideProgressMessage(true);
    return accepted;
}
