#pragma once
// The new component wizard "新<D>": the first page takes the name, colour,
// description and kind of a new component definition for a digitizer type,
// the second shows its template for editing; "完成" hands the definition to
// the drawing board, which adds a copy of it to the project. Ticking
// "从系统构件库选择" on the first page leads instead to the system library's
// set list and then to the input parameters of the definition made from the
// chosen set. What it decides lives in kvld::TNewDigitizerWizard.
#include "Forms/BoardDialogs/kvldNewDigitizerWizard.h"

#include <QWizard>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWizardPage;
class TfrmCompSetProperties;
class TfrmSysCompSetView;
class TfrmUserCompProperties;

class TfrmNewDigitizerWizard : public QWizard {
    Q_OBJECT

public:
    // Works on the project of the program's document.
    explicit TfrmNewDigitizerWizard(QWidget* Parent = nullptr);
    ~TfrmNewDigitizerWizard() override;

    kvld::TNewDigitizerWizard& Logic() { return *FLogic; }
    void SetDigitizerType(int Type);
    TCaComponentSet* GetResultSet() const { return FLogic->GetResultSet(); }
    TCaTemplateComponent* GetResultTemplate() const { return FLogic->GetResultTemplate(); }

    QWizardPage* WelcomePage;
    QWizardPage* PropertiesPage;
    QWizardPage* LibraryPage;
    QWizardPage* LibraryPropertiesPage;
    QCheckBox* chkFromLibrary;
    QLineEdit* txtName;
    QPushButton* ceColor;
    QPlainTextEdit* txtDescription;
    QComboBox* cbbSpec;
    QComboBox* cbbCategory;
    QComboBox* cbbSubClass;
    TfrmUserCompProperties* frmUserCompProperties;
    TfrmSysCompSetView* frmSysCompSetView;
    TfrmCompSetProperties* frmCompSetProperties;

    int nextId() const override;

protected:
    bool validateCurrentPage() override;
    void initializePage(int Id) override;

private:
    void ShowKinds();
    void ShowColor();
    void TakeTypedValues();
    void AddLibraryPages();
    // The chosen library set made the library definition, with the section
    // the user picks for its kind; false keeps the page.
    bool TakeChosenLibrarySet();

    std::unique_ptr<kvld::TNewDigitizerWizard> FLogic;
    bool FFilling = false;
    int FPropertiesId = -1;
    int FLibraryId = -1;
    int FLibraryPropertiesId = -1;
};
