#include "Forms/ShapeEditor/fmSectionEdit.h"

#include "Forms/ShapeEditor/fmSectionSteelConfig.h"

#include "BusiModel/SectionShapes/unCaCustomParameterizeShape.h"

#include <QTabWidget>
#include <QVBoxLayout>

TfrmSectionEdit::TfrmSectionEdit(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle("截面编辑");
    resize(712, 488);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName("RzPageControl1");
    tbsCustomParamShape = new QWidget;
    tbsCustomParamShape->setObjectName("tbsCustomParamShape");
    tbsSectionSteelConfig = new QWidget;
    tbsSectionSteelConfig->setObjectName("tbsSectionSteelConfig");
    RzPageControl1->addTab(tbsCustomParamShape, "截面");
    RzPageControl1->addTab(tbsSectionSteelConfig, "配筋");
    auto* steelLayout = new QVBoxLayout(tbsSectionSteelConfig);
    steelLayout->setContentsMargins(0, 0, 0, 0);
    SteelEditor = new TfrmSectionSteelConfig(tbsSectionSteelConfig);
    steelLayout->addWidget(SteelEditor);
    // The polygon of a user-drawn section cannot be edited here yet, so page
    // "截面" stays hidden for every section.
    RzPageControl1->setTabVisible(0, false);
    RzPageControl1->setCurrentWidget(tbsSectionSteelConfig);
    layout->addWidget(RzPageControl1);
}

TfrmSectionEdit::~TfrmSectionEdit() = default;

bool TfrmSectionEdit::LoadComponent(TCaBaseComponent* Component, bool Remember)
{
    if (Remember)
        FCurrentComponent = Component;
    const bool custom = dynamic_cast<TCaCustomParameterizeShape*>(kvld::SectionShapeOf(Component)) != nullptr;
    RzPageControl1->setCurrentWidget(tbsSectionSteelConfig);
    return SteelEditor->LoadComponent(Component, custom, Remember);
}

void TfrmSectionEdit::done(int Result)
{
    SteelEditor->Logic().Close();
    QDialog::done(Result);
}
