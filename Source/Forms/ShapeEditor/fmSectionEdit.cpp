/*
 * Builds a two-page window, the polygon editor on one page and the rebar editor on the other, and
 * hands a component to both. LoadComponent finds out from the component's section shape whether
 * the polygon page applies, then passes on what the rebar editor reports about the bars. Closing
 * goes through done, which lets the rebar editor finish its work first.
 */
#include "Forms/ShapeEditor/fmSectionEdit.h"

#include "Forms/ShapeEditor/fmCustomParameterizeShape.h"
#include "Forms/ShapeEditor/fmSectionSteelConfig.h"

#include "BusiModel/SectionShapes/unCaCustomParameterizeShape.h"

#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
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
    // The polygon editor of user-drawn sections, embedded without its own
    // tools and buttons.
    auto* shapeLayout = new QVBoxLayout(tbsCustomParamShape);
    shapeLayout->setContentsMargins(0, 0, 0, 0);
    ShapeEditor = new TfrmCustomParameterizeShape(tbsCustomParamShape);
    // Qt::Widget turns the dialog class into a plain child, so that it lies in the page's layout
    // instead of opening as a window of its own.
    ShapeEditor->setWindowFlags(Qt::Widget);
    ShapeEditor->ToolBar->setEnabled(false);
    ShapeEditor->ToolBar->hide();
    for (QPushButton* button : {ShapeEditor->btnOk, ShapeEditor->btnCancel})
        button->hide();
    shapeLayout->addWidget(ShapeEditor);
    auto* steelLayout = new QVBoxLayout(tbsSectionSteelConfig);
    steelLayout->setContentsMargins(0, 0, 0, 0);
    SteelEditor = new TfrmSectionSteelConfig(tbsSectionSteelConfig);
    steelLayout->addWidget(SteelEditor);
    RzPageControl1->setCurrentWidget(tbsSectionSteelConfig);
    layout->addWidget(RzPageControl1);
}

TfrmSectionEdit::~TfrmSectionEdit() = default;

bool TfrmSectionEdit::LoadComponent(TCaBaseComponent* Component, bool Remember)
{
    // Without Remember the window shows Component, but GetCurrentComponent goes on naming the
    // earlier one.
    if (Remember)
        FCurrentComponent = Component;
    TCaBaseParameterizeShape* section = kvld::SectionShapeOf(Component);
    const bool custom = dynamic_cast<TCaCustomParameterizeShape*>(section) != nullptr;
    // Page "截面" only for a section the user draws, showing its polygon.
    RzPageControl1->setTabVisible(RzPageControl1->indexOf(tbsCustomParamShape), !section || custom);
    // A component without a section counts as drawable, so its polygon can still be started here.
    if (!section || custom)
        ShapeEditor->LoadComponent(Component);
    if (!SteelEditor->isVisible())
        SteelEditor->show();
    RzPageControl1->setCurrentWidget(tbsSectionSteelConfig);
    // Remember doubles as the editor's FitView: a component that is only shown keeps the present
    // zoom and pan.
    const bool crowded = SteelEditor->LoadComponent(Component, custom, Remember);
    SteelEditor->Image->update();
    return crowded;
}

void TfrmSectionEdit::done(int Result)
{
    // CloseEditor has to come before QDialog::done, which hides the window and reports the result.
    SteelEditor->CloseEditor();
    QDialog::done(Result);
}
