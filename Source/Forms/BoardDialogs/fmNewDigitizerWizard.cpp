/*
 * Leads the user through making a component definition by one of two routes: typing name and kind
 * and then editing properties, or choosing a set from the system library and then editing its
 * properties. The checkbox on the welcome page picks the route, which nextId turns into page ids.
 * The data lives in FLogic; validateCurrentPage hands it a page's result and can hold the user
 * there, while initializePage fills the next page from it. Colour and kind reach the logic at
 * once, the typed name and description when the page is left.
 */
#include "Forms/BoardDialogs/fmNewDigitizerWizard.h"

#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/Properties/kvldUserCompProperties.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "Forms/ComponentSet/fmShowAllSections.h"
#include "Forms/ComponentSet/fmSysCompSetView.h"
#include "Forms/Properties/fmCompSetProperties.h"
#include "Forms/Properties/fmUserCompProperties.h"
#include "Platform/Graphics/kvldQtColor.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWizardPage>

namespace {

// Gives null when no document is open, so code that uses the project has to allow for that.
TCaProject* DocumentProject()
{
    TCaDocument* document = kvld::AppContext()->GetDocument();
    return document ? document->GetProject() : nullptr;
}

QComboBox* KindBox(QWidget* Parent, const char* Name)
{
    auto* box = new QComboBox(Parent);
    box->setObjectName(Name);
    box->setMaxVisibleItems(20);
    return box;
}

void Fill(QComboBox& Box, const std::vector<std::string>& Names, const std::string& Chosen)
{
    Box.clear();
    for (const std::string& name : Names)
        Box.addItem(QString::fromStdString(name));
    // A name that is not in the list gives -1, which leaves the box with no choice. Both clear and
    // this call can emit currentTextChanged, which is why ShowKinds sets FFilling around the
    // filling.
    Box.setCurrentIndex(Box.findText(QString::fromStdString(Chosen)));
}

// The library's set list page goes on only with a set chosen.
class TLibrarySetPage : public QWizardPage {
public:
    using QWizardPage::QWizardPage;
    // Qt asks this again when completeChanged is emitted, which AddLibraryPages ties to the list's
    // row changes. Before List is set the page counts as incomplete.
    bool isComplete() const override { return List && List->currentRow() >= 0; }
    const QListWidget* List = nullptr;
};

} // namespace

TfrmNewDigitizerWizard::TfrmNewDigitizerWizard(QWidget* Parent)
    : QWizard(Parent), FLogic(std::make_unique<kvld::TNewDigitizerWizard>(DocumentProject()))
{
    setObjectName("frmNewDigitizerWizard");
    setWizardStyle(QWizard::ClassicStyle);
    // setOptions replaces the whole set of options, so the defaults not named here are switched
    // off.
    setOptions(QWizard::NoBackButtonOnStartPage);
    setButtonText(QWizard::BackButton, "< 后退");
    setButtonText(QWizard::NextButton, "下一步>");
    setButtonText(QWizard::FinishButton, "完成");
    setButtonText(QWizard::CancelButton, "取消");
    setButtonText(QWizard::HelpButton, "帮助");
    resize(520, 420);

    WelcomePage = new QWizardPage(this);
    WelcomePage->setObjectName("WelcomePage");
    auto* form = new QFormLayout(WelcomePage);
    txtName = new QLineEdit(WelcomePage);
    txtName->setObjectName("txtName");
    ceColor = new QPushButton(WelcomePage);
    ceColor->setObjectName("ceColor");
    txtDescription = new QPlainTextEdit(WelcomePage);
    txtDescription->setObjectName("txtDescription");
    cbbSpec = KindBox(WelcomePage, "cbbSpec");
    cbbCategory = KindBox(WelcomePage, "cbbCategory");
    cbbSubClass = KindBox(WelcomePage, "cbbSubClass");
    form->addRow(QString::fromUtf8(kvld::TNewDigitizerWizard::kNameCaption.data(),
                                   static_cast<int>(kvld::TNewDigitizerWizard::kNameCaption.size())),
                 txtName);
    form->addRow("颜色:", ceColor);
    form->addRow("说明:", txtDescription);
    form->addRow("专业类别：", cbbSpec);
    form->addRow("构件大类：", cbbCategory);
    form->addRow("构件小类：", cbbSubClass);
    chkFromLibrary = new QCheckBox("从系统构件库选择", WelcomePage);
    chkFromLibrary->setObjectName("chkFromLibrary");
    form->addRow(chkFromLibrary);
    addPage(WelcomePage);

    PropertiesPage = new QWizardPage(this);
    PropertiesPage->setObjectName("PropertiesPage");
    PropertiesPage->setTitle("构件属性");
    auto* properties = new QVBoxLayout(PropertiesPage);
    frmUserCompProperties = new TfrmUserCompProperties(PropertiesPage);
    properties->addWidget(frmUserCompProperties);
    // The id is kept because nextId has to return page ids, not pages.
    FPropertiesId = addPage(PropertiesPage);
    AddLibraryPages();

    // A new choice can change the lists of the other boxes, so the logic decides first and then
    // all three are filled again. The FFilling test stops the signals of that filling from being
    // taken for choices by the user.
    connect(cbbSpec, &QComboBox::currentTextChanged, this, [this](const QString& Text) {
        if (FFilling)
            return;
        FLogic->cbbSpecChange(Text.toStdString());
        ShowKinds();
    });
    connect(cbbCategory, &QComboBox::currentTextChanged, this, [this](const QString& Text) {
        if (FFilling)
            return;
        FLogic->cbbCategoryChange(Text.toStdString());
        ShowKinds();
    });
    // No refill follows, since no box depends on this one.
    connect(cbbSubClass, &QComboBox::currentTextChanged, this, [this](const QString& Text) {
        if (!FFilling)
            FLogic->cbbSubClassChange(Text.toStdString());
    });
    connect(ceColor, &QPushButton::clicked, this, [this] {
        const QColor chosen = QColorDialog::getColor(kvld::WinColorToQColor(FLogic->GetColor()), this, "颜色");
        if (chosen.isValid()) {
            FLogic->SetColor(kvld::QColorToWinColor(chosen));
            ShowColor();
        }
    });
    ShowKinds();
    ShowColor();
    setWindowTitle(QString::fromStdString(FLogic->GetCaption()));
    WelcomePage->setTitle(windowTitle());
}

// Members are destroyed before the base class deletes the child widgets, so without this the frame
// would outlive FLogic and the definition it points to. Deleting it here also takes it off its
// parent, so it is not deleted twice.
TfrmNewDigitizerWizard::~TfrmNewDigitizerWizard()
{
    // The frame shows the library definition, which goes with the logic.
    delete frmCompSetProperties;
}

void TfrmNewDigitizerWizard::AddLibraryPages()
{
    auto* library = new TLibrarySetPage(this);
    LibraryPage = library;
    LibraryPage->setObjectName("LibraryPage");
    LibraryPage->setTitle("系统构件库");
    auto* libraryLayout = new QVBoxLayout(LibraryPage);
    frmSysCompSetView = new TfrmSysCompSetView(LibraryPage);
    libraryLayout->addWidget(frmSysCompSetView);
    // The page reads the view's own list to decide whether it is complete, so the view must be
    // created first.
    library->List = frmSysCompSetView->lbComponent;
    connect(frmSysCompSetView->lbComponent, &QListWidget::currentRowChanged, LibraryPage,
            &QWizardPage::completeChanged);
    FLibraryId = addPage(LibraryPage);

    LibraryPropertiesPage = new QWizardPage(this);
    LibraryPropertiesPage->setObjectName("LibraryPropertiesPage");
    LibraryPropertiesPage->setTitle("构件属性");
    auto* propertiesLayout = new QVBoxLayout(LibraryPropertiesPage);
    frmCompSetProperties = new TfrmCompSetProperties(LibraryPropertiesPage);
    propertiesLayout->addWidget(frmCompSetProperties);
    FLibraryPropertiesId = addPage(LibraryPropertiesPage);
}

// Without the tick the way is WelcomePage, PropertiesPage, end; with it WelcomePage, LibraryPage,
// LibraryPropertiesPage, end. The -1 tells QWizard that the page is the last one and gets the
// finish button. A new page needs a branch here, or the wizard ends on it.
int TfrmNewDigitizerWizard::nextId() const
{
    const int current = currentId();
    if (page(current) == WelcomePage)
        return chkFromLibrary->isChecked() ? FLibraryId : FPropertiesId;
    if (current == FLibraryId)
        return FLibraryPropertiesId;
    return -1;
}

// Turns the chosen library set into the logic's working definition. False keeps the user on the
// page, whether no set is selected, the section list is cancelled or the logic refuses the set.
bool TfrmNewDigitizerWizard::TakeChosenLibrarySet()
{
    TCaSysComponentSet* chosen = frmSysCompSetView->GetSelectedSet();
    if (!chosen)
        return false;
    const kvld::TSectionChoice section = kvld::ChooseSectionFromList(this, FLogic->GetProject(), chosen);
    if (!section.Accepted)
        return false;
    // The kind's special code is the set's name, as the set picker makes it.
    chosen->SetSpecialCodesToNames();
    // A definition made before goes: the frame lets go of it first.
    frmCompSetProperties->SetComponentSet(nullptr);
    // Clears the view of the old definition before TakeLibrarySet replaces it.
    frmCompSetProperties->RebuildView();
    return FLogic->TakeLibrarySet(*chosen, section.Shape);
}

// Sets the logic's type first and then reads name, caption, kinds and colour back from it, so a
// name typed earlier is overwritten.
void TfrmNewDigitizerWizard::SetDigitizerType(int Type)
{
    FLogic->SetDigitizerType(Type);
    txtName->setText(QString::fromStdString(FLogic->GetName()));
    setWindowTitle(QString::fromStdString(FLogic->GetCaption()));
    WelcomePage->setTitle(windowTitle());
    WelcomePage->setSubTitle({});
    PropertiesPage->setSubTitle({});
    ShowKinds();
    ShowColor();
}

void TfrmNewDigitizerWizard::ShowKinds()
{
    // Covers all three boxes at once: a signal from the first one must not change the logic while
    // the others still show old lists.
    FFilling = true;
    Fill(*cbbSpec, FLogic->GetSpecs(), FLogic->GetSpec());
    Fill(*cbbCategory, FLogic->GetCategories(), FLogic->GetCategory());
    Fill(*cbbSubClass, FLogic->GetSubClasses(), FLogic->GetSubClass());
    FFilling = false;
}

void TfrmNewDigitizerWizard::ShowColor()
{
    const QColor colour = kvld::WinColorToQColor(FLogic->GetColor());
    // name() gives the form #rrggbb, which style sheets accept too; pure red shows as #ff0000 on a
    // button of that colour.
    ceColor->setText(colour.name());
    ceColor->setStyleSheet("background-color: " + colour.name());
}

// The edits have no change signals connected, so the logic knows the typed text only after this
// call.
void TfrmNewDigitizerWizard::TakeTypedValues()
{
    FLogic->SetName(txtName->text().toStdString());
    FLogic->SetDescription(txtDescription->toPlainText().toStdString());
}

// QWizard calls this on both next and finish, and false keeps the current page open. The checks
// that complete a definition therefore run here, before the wizard closes.
bool TfrmNewDigitizerWizard::validateCurrentPage()
{
    if (currentPage() == WelcomePage) {
        // The library route takes its name and kind from the library set.
        if (chkFromLibrary->isChecked())
            return true;
        // Has to come before the logic's check, which would otherwise judge the old name.
        TakeTypedValues();
        return FLogic->WelcomePageNextButtonClick();
    }
    if (currentPage() == PropertiesPage)
        return FLogic->PropertiesPageFinishButtonClick();
    if (currentPage() == LibraryPage)
        return TakeChosenLibrarySet();
    if (currentPage() == LibraryPropertiesPage)
        return FLogic->LibraryPageFinishButtonClick(frmCompSetProperties->GetTemplateName(),
                                                    frmCompSetProperties->TemplateParamList());
    return true;
}

// QWizard calls this when a page is reached by going forward, so its widgets are filled from what
// the earlier pages left in FLogic.
void TfrmNewDigitizerWizard::initializePage(int Id)
{
    QWizard::initializePage(Id);
    if (page(Id) == WelcomePage)
        txtName->setFocus();
    else if (page(Id) == PropertiesPage) {
        // The working definition joins the project only on "完成"; its name is
        // checked against the floor it is made for.
        TCaProject* project = FLogic->GetProject();
        // Without a project or a current floor the mapping is null and the target path is an empty
        // string.
        TCaBluePrintMapToFloor* mapping = project ? project->GetCurMapToFloor() : nullptr;
        frmUserCompProperties->Logic().SetTargetProject(project, mapping ? mapping->GetIDPath() : std::string());
        frmUserCompProperties->SetComponent(FLogic->GetResultTemplate());
    }
    else if (page(Id) == LibraryPage)
        frmSysCompSetView->Setup(FLogic->GetProject(), static_cast<TDigitizerType>(FLogic->GetDigitizerType()), true);
    else if (page(Id) == LibraryPropertiesPage) {
        frmCompSetProperties->SetReadOnly(false);
        // TakeChosenLibrarySet emptied the frame before this page was reached; the new definition
        // is attached first and the view is then built from it.
        frmCompSetProperties->SetComponentSet(FLogic->GetLibrarySet());
        frmCompSetProperties->RebuildView();
    }
}
