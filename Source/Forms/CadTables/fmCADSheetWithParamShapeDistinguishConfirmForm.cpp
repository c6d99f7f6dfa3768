#include "Forms/CadTables/fmCADSheetWithParamShapeDistinguishConfirmForm.h"

#include "BusiModel/Commands/Framework/unCaRedoUndoHandleMessage.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "Forms/ComponentSet/fmShowAllSections.h"
#include "Forms/ShapeEditor/fmSketchMap.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

TfrmCADSheetWithParamShapeDistinguishConfirmForm::TfrmCADSheetWithParamShapeDistinguishConfirmForm(QWidget* Parent)
    : TfrmCADSheetDistinguishConfirmForm(Parent)
{
    setObjectName("frmCADSheetWithParamShapeDistinguishConfirmForm");
    setWindowTitle("带参数图的CAD表格识别");
    setModal(false);
    resize(1100, 560);
    lblNote->setText(kNote);
    auto* panel = new QWidget(this);
    auto* column = new QVBoxLayout(panel);
    framSketchMap = new TframSketchMap(panel);
    framSketchMap->setObjectName("framSketchMap");
    framSketchMap->setMinimumSize(240, 240);
    column->addWidget(framSketchMap, 1);
    btnChooseParamShape = new QPushButton("选择参数图", panel);
    btnChooseParamShape->setObjectName("btnChooseParamShape");
    column->addWidget(btnChooseParamShape);
    connect(btnChooseParamShape, &QPushButton::clicked, this, [this] { ChooseParamShape(); });
    // The picture panel stands right of the grid.
    auto* outer = qobject_cast<QVBoxLayout*>(layout());
    const int gridAt = outer->indexOf(thgSheetDistinguish);
    outer->removeWidget(thgSheetDistinguish);
    auto* row = new QHBoxLayout();
    row->addWidget(thgSheetDistinguish, 1);
    row->addWidget(panel);
    outer->insertLayout(gridAt, row, 1);
}

TfrmCADSheetWithParamShapeDistinguishConfirmForm::~TfrmCADSheetWithParamShapeDistinguishConfirmForm() = default;

void TfrmCADSheetWithParamShapeDistinguishConfirmForm::SetEditingEnabled(bool Enabled)
{
    tbTools->setEnabled(Enabled);
    actReplaceAll->setEnabled(Enabled);
    actMatchTitle->setEnabled(Enabled);
    actClearTitle->setEnabled(Enabled);
    thgSheetDistinguish->setEnabled(Enabled);
}

void TfrmCADSheetWithParamShapeDistinguishConfirmForm::ChooseParamShape()
{
    TfrmShowAllSections list(this);
    list.setWindowTitle("参数图列表");
    list.SetSet(dynamic_cast<TCaProject*>(GetProject()), LibraryEntry);
    list.bitBtnNew->hide();
    list.bitBtnDel->hide();
    const bool accepted = list.exec() == QDialog::Accepted;
    TakeChosenShape(accepted ? list.GetSelectedShape() : nullptr, accepted);
}

void TfrmCADSheetWithParamShapeDistinguishConfirmForm::TakeChosenShape(TCaListParameterizeShape* Chosen, bool Accepted)
{
    if (Accepted && Chosen && Chosen != FParamShape) {
        FParamShape = Chosen;
        framSketchMap->SetShape(Chosen, true);
        RefreshCaptions();
    }
    if (FParamShape)
        SetEditingEnabled(true);
}

void TfrmCADSheetWithParamShapeDistinguishConfirmForm::RefreshCaptions()
{
    Logic().LoadCaptionList();
    Logic().MatchCaptions();
    Reload();
}

void TfrmCADSheetWithParamShapeDistinguishConfirmForm::Confirm()
{
    EndEditing();
    using TAnswer = kvld::TCadSheetConfirm::TParamShapeConfirm;
    const TAnswer answer = Logic().ConfirmWithParamShape(
        FParamShape != nullptr, GetRedoUndoHandleMessage().GetCaption("TCaCADDLJCSheetDistinguishCommand"));
    thgSheetDistinguish->InvalidateGrid();
    if (answer != TAnswer::Stay)
        HideAndTell();
}

void TfrmCADSheetWithParamShapeDistinguishConfirmForm::reject() { HideAndTell(); }

void TfrmCADSheetWithParamShapeDistinguishConfirmForm::closeEvent(QCloseEvent* Event)
{
    Event->ignore();
    HideAndTell();
}

void TfrmCADSheetWithParamShapeDistinguishConfirmForm::HideAndTell()
{
    if (QWidget* main = parentWidget() ? parentWidget()->window() : nullptr)
        main->activateWindow();
    hide();
    // A copy: the listener may drop this form, and with it the event, while it runs.
    if (const std::function<void()> closed = OnClosed)
        closed();
}
