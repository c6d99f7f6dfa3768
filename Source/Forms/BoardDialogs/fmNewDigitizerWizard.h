#pragma once
// The new component wizard "新<D>": the first page takes the name, colour,
// description and kind of a new component definition for a digitizer type,
// the second shows its template for editing; "完成" hands the definition to
// the drawing board, which adds a copy of it to the project. What it decides
// lives in kvld::TNewDigitizerWizard.
#include "Forms/BoardDialogs/kvldNewDigitizerWizard.h"

#include <QWizard>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWizardPage;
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
    QLineEdit* txtName;
    QPushButton* ceColor;
    QPlainTextEdit* txtDescription;
    QComboBox* cbbSpec;
    QComboBox* cbbCategory;
    QComboBox* cbbSubClass;
    TfrmUserCompProperties* frmUserCompProperties;

protected:
    bool validateCurrentPage() override;
    void initializePage(int Id) override;

private:
    void ShowKinds();
    void ShowColor();
    void TakeTypedValues();

    std::unique_ptr<kvld::TNewDigitizerWizard> FLogic;
    bool FFilling = false;
};
