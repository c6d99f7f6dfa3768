/*
 * Runs five wizard pages over one logic object, which holds the choices while the controls show
 * them. The constructor builds the pages and fills the library and rule lists; SetDocument
 * supplies the document and fills the first page, so it belongs before exec. NextPage takes over a
 * page's input where needed and prepares the next one, and PriorPage refills the first two pages
 * when going back to them. FinishWizard closes the dialog only if the logic reports success. The
 * job, survey and drawing helpers work on this same logic.
 */
#include "Forms/Project/fmNewProject.h"

#include "BusiModel/BluePrint/unCaTempBluePrint.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaPrjSurvey.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/Project/fmJobInfoControls.h"
#include "Forms/Project/fmSaveAs.h"
#include "Forms/Project/unCaWorkDirReader.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldProgress.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <system_error>
#include <tuple>
#include <utility>

namespace fs = std::filesystem;

namespace {


QString Q(const std::string& Text) { return QString::fromStdString(Text); }

} // namespace

// FLogic is declared before FFiles, so its drawings exist when FFiles takes a reference to them.
// FFiles is a child of the dialog and is deleted with it.
TfrmNewProject::TfrmNewProject(QWidget* Parent, TCaWorkDirReader* Reader, std::optional<kvld::TNewProjectFolders> Folders)
    : kvld::TWizardDialog(Parent, "<上一步"),
      FLogic(Reader ? *Reader : GetWorkDirReader(), Folders ? *Folders : kvld::ProgramNewProjectFolders()),
      FFiles(new kvld::TDrawingFilesPages(this, FLogic.Drawings()))
{
    setObjectName("frmNewProject");
    setWindowTitle("新建工程向导");
    resize(620, 480);
    const QString title = QGuiApplication::applicationDisplayName();
    SetTitles({{"新工程", "请输入工程名称和工程描述"},
               {"工程概况", "请填写工程概况"},
               {"图纸", "选择要添加到工程中的图纸"},
               {"图纸比例", "设置图纸比例"},
               {"准备添加图纸", QString("<> 已经准备好添加图纸到工程中， 按“完成”继续。").replace("<>", title)}});
    // The order must match TPage, since page indexes are cast to and from it: wpSelectFiles is 2
    // and has to be the third widget.
    pages->addWidget(MakeJobInfoPage());
    pages->addWidget(MakeSurveyPage());
    pages->addWidget(MakeFilesPage());
    pages->addWidget(MakeScalePage());
    pages->addWidget(MakeReadyPage(title));

    btnHelp = new QPushButton("帮助", this);
    btnHelp->setAutoDefault(false);
    FButtons->insertWidget(0, btnHelp);
    connect(btnBack, &QPushButton::clicked, this, &TfrmNewProject::PriorPage);
    connect(btnNext, &QPushButton::clicked, this, &TfrmNewProject::NextPage);
    connect(btnFinish, &QPushButton::clicked, this, &TfrmNewProject::FinishWizard);

    // Needs the file page, whose folder box and tree exist only after MakeFilesPage.
    FFiles->StartWithHistory();
    tabSurvey->setCurrentIndex(0);
    FLogic.FillLibraries();
    // Holds off the bill library's handler. The first item added becomes current, so the handler
    // would otherwise call SelectBillLib(0) in passing and refill the rules before the wanted
    // index is set.
    FFilling = true;
    kvld::FillNamedBox(cbbResvLenLib, FLogic.QuotaLibs(), FLogic.FQuotaLib);
    kvld::FillNamedBox(cbbResvLenQDLib, FLogic.BillLibs(), FLogic.FBillLib);
    FillRuleBox(ccbResvLenRule, FLogic.QuotaRules(), FLogic.FQuotaRule);
    FillRuleBox(ccbResvLenQDRule, FLogic.BillRules(), FLogic.FBillRule);
    FFilling = false;
    ShowPage(wpJobInfo);
}

// Runs on cancel as well as on finish, so the folder history is saved either way.
TfrmNewProject::~TfrmNewProject() { FLogic.SaveFolderHistory(); }

QWidget* TfrmNewProject::MakeJobInfoPage()
{
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    lblJobName = new QLabel(Q(kvld::JobNameCaption()), page);
    JobName = new QLineEdit(page);
    grid->addWidget(lblJobName, 0, 0, 1, 3);
    grid->addWidget(JobName, 1, 0, 1, 3);
    grid->addWidget(new QLabel("说明：程序将在工程文件目录下新建一个文件夹用来存储工程信息和图纸文件。", page), 2, 0, 1, 3);
    grid->addWidget(new QLabel("工程文件保存目录：", page), 3, 0);
    lblProjectPath = new QLabel(page);
    grid->addWidget(lblProjectPath, 3, 1, 1, 2);
    auto* folderBox = new QGroupBox("设置工程文件目录：", page);
    auto* folders = new QGridLayout(folderBox);
    rbUseDefault = new QRadioButton("使用默认目录：", folderBox);
    lblDefaultFolder = new QLabel(Q(FLogic.DefaultFolderText()), folderBox);
    rbCustom = new QRadioButton("自定义目录：", folderBox);
    cbWorkDirList = new QComboBox(folderBox);
    btnBrowse = new QPushButton("浏览", folderBox);
    folders->addWidget(rbUseDefault, 0, 0);
    folders->addWidget(lblDefaultFolder, 0, 1, 1, 2);
    folders->addWidget(rbCustom, 1, 0);
    folders->addWidget(cbWorkDirList, 1, 1);
    folders->addWidget(btnBrowse, 1, 2);
    grid->addWidget(folderBox, 4, 0, 1, 3);
    // A group of two drop-down lists, each after its caption.
    const auto pair = [page](const char* Title, const char* First, const char* Second) {
        auto* box = new QGroupBox(Title, page);
        auto* layout = new QGridLayout(box);
        std::pair<QComboBox*, QComboBox*> lists{new QComboBox(box), new QComboBox(box)};
        layout->addWidget(new QLabel(First, box), 0, 0);
        layout->addWidget(lists.first, 0, 1);
        layout->addWidget(new QLabel(Second, box), 1, 0);
        layout->addWidget(lists.second, 1, 1);
        return std::pair{box, lists};
    };
    const auto [libBox, libs] = pair("定额库和清单库", "清单库", "定额库");
    // The caption order fixes the list order: first the bill library, second the quota library.
    // Swapping the captions in the call but not the names here would still compile and mix up the
    // two lists.
    std::tie(cbbResvLenQDLib, cbbResvLenLib) = libs;
    grid->addWidget(libBox, 5, 0, 1, 3);
    const auto [ruleBox, rules] = pair("计算规则", "清单规则", "定额规则");
    std::tie(ccbResvLenQDRule, ccbResvLenRule) = rules;
    grid->addWidget(ruleBox, 6, 0, 1, 3);

    // Initialised by position in the order of the struct's members, so the compiler would not
    // notice two controls of the same type being swapped. It is made before the connections
    // because their handlers call it.
    FJobInfo.reset(new kvld::TJobInfoControls{FLogic, JobName, lblProjectPath, rbUseDefault, rbCustom, lblDefaultFolder,
                                              cbWorkDirList, btnBrowse, cbbResvLenQDLib});
    connect(JobName, &QLineEdit::textChanged, this, [this] { FJobInfo->RefreshProjectPath(); });
    connect(rbUseDefault, &QRadioButton::toggled, this, [this](bool UseDefault) { FJobInfo->UseDefaultChanged(UseDefault); });
    connect(cbWorkDirList, &QComboBox::activated, this, [this](int Index) { FJobInfo->WorkDirChosen(Index); });
    // BrowseFolder is read at the click, so a replacement set after construction is used.
    connect(btnBrowse, &QPushButton::clicked, this, [this] { FJobInfo->BrowseWorkDir(this, BrowseFolder); });
    connect(cbbResvLenQDLib, &QComboBox::currentIndexChanged, this, [this](int Index) {
        if (FFilling)
            return;
        // Comes first, because the rules and the selected rule shown next are read from the logic
        // afterwards.
        FLogic.SelectBillLib(Index);
        FillRuleBox(ccbResvLenQDRule, FLogic.BillRules(), FLogic.FBillRule);
    });
    // Runs during filling too. With three libraries and FQuotaLib at 2, the first item added sets
    // it to 0 and the final setCurrentIndex brings it back to 2.
    connect(cbbResvLenLib, &QComboBox::currentIndexChanged, this, [this](int Index) { FLogic.FQuotaLib = Index; });
    connect(ccbResvLenQDRule, &QComboBox::currentIndexChanged, this, [this](int Index) { FLogic.FBillRule = Index; });
    connect(ccbResvLenRule, &QComboBox::currentIndexChanged, this, [this](int Index) { FLogic.FQuotaRule = Index; });
    return page;
}

QWidget* TfrmNewProject::MakeSurveyPage()
{
    tabSurvey = new QTabWidget(this);
    // The grids are built on the tab widget and work on FLogic; EnterSurvey fills them later.
    FSurveyGrids = std::make_unique<kvld::TSurveyGrids>(tabSurvey, FLogic);
    grdSurvey = FSurveyGrids->FSurvey;
    grdSteel = FSurveyGrids->FSteel;
    tabSurvey->addTab(grdSurvey, "工程概况");
    tabSurvey->addTab(grdSteel, "钢筋设置");
    return tabSurvey;
}

QWidget* TfrmNewProject::MakeFilesPage()
{
    QWidget* row = nullptr;
    QWidget* page = FFiles->MakeFilesPage(row);
    // Second pointers to the controls FFiles has just made; the widgets belong to the page's
    // widget tree.
    edtBrowseFolder = FFiles->edtBrowseFolder;
    btnSelect = FFiles->btnSelect;
    tvFiles = FFiles->tvFiles;
    btnSelectAll = FFiles->btnSelectAll;
    btnSelectNone = FFiles->btnSelectNone;
    chkImportCADScale = new QCheckBox("自动导入CAD图纸比例尺", row);
    row->layout()->addWidget(chkImportCADScale);
    connect(btnSelect, &QPushButton::clicked, this, [this] { FFiles->SelectFiles(ChooseDrawingFiles); });
    return page;
}

QWidget* TfrmNewProject::MakeScalePage()
{
    grdScale = FFiles->MakeScalePage();
    return grdScale;
}

QWidget* TfrmNewProject::MakeReadyPage(const QString& Title)
{
    lblReady = new QLabel(QString("<> 现在准备添加所选择的图片到工程中。\n\n当点击“完成”按钮后， <> "
                                  "将根据需要转化图形格式，并把文件拷贝到工程中。")
                              .replace("<>", Title),
                          this);
    lblReady->setWordWrap(true);
    lblReady->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    return lblReady;
}

void TfrmNewProject::SetDocument(TCaDocument* Document)
{
    FLogic.SetDocument(Document);
    EnterJobInfo();
}

TfrmNewProject::TPage TfrmNewProject::ActivePage() const { return static_cast<TPage>(pages->currentIndex()); }

void TfrmNewProject::ShowPage(TPage Page)
{
    pages->setCurrentIndex(Page);
    ShowTitle(Page);
    btnBack->setEnabled(Page != wpJobInfo);
    btnNext->setVisible(Page != wpReady);
    btnFinish->setEnabled(Page == wpReady);
    btnHelp->setVisible(Page != wpReady);
    // "下一步>" hides under the focus on the last page, which would pass the
    // focus, and with it Return, on to "取消".
    if (Page == wpReady)
        btnFinish->setFocus();
}

// ---- Page 1 ----

void TfrmNewProject::EnterJobInfo() { FJobInfo->Enter(); }

void TfrmNewProject::FillRuleBox(QComboBox* Box, const std::vector<kvld::TNamedFile>& Rules, int Selected)
{
    // The old value is restored instead of false, so a call inside the constructor's own fill does
    // not end that fill's guard early.
    const bool filling = FFilling;
    FFilling = true;
    kvld::FillNamedBox(Box, Rules, Selected);
    FFilling = filling;
}

bool TfrmNewProject::LeaveJobInfo() { return FJobInfo->Leave(); }

// ---- Page 2 ----

// ---- Page 3 ----

void TfrmNewProject::LeaveFiles()
{
    // The drawings are made before the grid, which shows one row for each. Leaving the page
    // forward again repeats both steps.
    FLogic.MakeTempDrawings(FFiles->FolderText(), FFiles->CheckedNames(), chkImportCADScale->isChecked());
    FFiles->FillScaleGrid();
}

// ---- Buttons ----

void TfrmNewProject::NextPage()
{
    switch (ActivePage()) {
    case wpJobInfo:
        // A refusal keeps this page in front, and Leave has already put the focus on the field
        // concerned.
        if (!LeaveJobInfo())
            return;
        EnterSurvey();
        ShowPage(wpPrjSurvey);
        break;
    case wpPrjSurvey:
        ShowPage(wpSelectFiles);
        break;
    case wpSelectFiles:
        LeaveFiles();
        ShowPage(wpBluePrintScaleSetting);
        break;
    case wpBluePrintScaleSetting:
        ShowPage(wpReady);
        break;
    case wpReady:
        break;
    }
}

void TfrmNewProject::PriorPage()
{
    if (ActivePage() == wpJobInfo)
        return;
    // The first page has returned above, so the result is never below wpJobInfo. From
    // wpSelectFiles, 2, the step gives 1, and the survey grids are filled again before that page
    // shows. The file and scale pages are shown again without a refill.
    const auto prior = static_cast<TPage>(ActivePage() - 1);
    if (prior == wpJobInfo)
        EnterJobInfo();
    else if (prior == wpPrjSurvey)
        EnterSurvey();
    ShowPage(prior);
}

void TfrmNewProject::EnterSurvey()
{
    FSurveyGrids->Fill();
}

void TfrmNewProject::FinishWizard()
{
    // Finish runs only on the ready page, as the && stops before it elsewhere; when it answers
    // false the dialog stays open.
    if (ActivePage() == wpReady && FLogic.Finish())
        accept();
}

std::optional<bool> kvld::RunNewProjectWizard(TCaDocument& Document, TCaWorkDirReader& Reader)
{
    TfrmNewProject wizard(nullptr, &Reader);
    wizard.SetDocument(&Document);
    const bool accepted = wizard.exec() == QDialog::Accepted;
    // The creation leaves its progress shown for the one who opened the wizard.
    kvld::Progress().HideProgressMessage(true);
    if (!accepted)
        return std::nullopt;
    // The wizard is closed but not yet destroyed, so the box still holds its state. False here
    // means accepted without the CAD scales, which a caller must tell apart from the empty
    // optional of a cancel.
    return wizard.chkImportCADScale->isChecked();
}
