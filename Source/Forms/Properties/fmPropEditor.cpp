#include "Forms/Properties/fmPropEditor.h"

#include "Forms/Common/kvldGridCellColors.h"
#include "Forms/Properties/fmPropEditorDialogs.h"
#include "Forms/ShapeEditor/fmSketchMap.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"

#include <QColor>
#include <QLineEdit>
#include <QMetaObject>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

QPoint GPicturePosition;

} // namespace

QPoint TfrmPropEditor::PicturePosition() { return GPicturePosition; }

void TfrmPropEditor::SetPicturePosition(QPoint Position) { GPicturePosition = Position; }

TfrmPropEditor::TfrmPropEditor(QWidget* Parent) : QWidget(Parent)
{
    setObjectName("frmPropEditor");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // A hidden Panel1 takes its splitter handle with it, leaving the grid alone.
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName("Splitter");
    layout->addWidget(splitter);
    FGrid = new TThunderGrid(splitter);
    FGrid->setObjectName("thgParamList");
    splitter->addWidget(FGrid);
    FPanel1 = new QWidget(splitter);
    FPanel1->setObjectName("Panel1");
    auto* panelLayout = new QVBoxLayout(FPanel1);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    splitter->addWidget(FPanel1);
    FPanel1->hide();
    // The picture stays hidden here until it floats in its own window.
    FSketch = new TframSketchMap(FPanel1);
    FSketch->setObjectName("framSketchMap");
    panelLayout->addWidget(FSketch);
    FSketch->hide();
    FSketch->Logic().OnApplyDone = [this](kvld::TSketchMap&) { FLogic.SketchParamChanged(); };
    for (const auto& [field, title] : {std::pair{"Code", "属性"}, std::pair{"ParamExpr", "属性值"}}) {
        TThunderColumn* column = FGrid->Columns().Add();
        column->SetFieldName(field);
        column->Title().SetCaption(title);
        column->SetWidth(77);
    }
    FGrid->SetTitleRows(1);
    FGrid->SetDefaultRowHeight(18);
    FGrid->SetOptions(FGrid->Options().Include(goColSizing).Include(goRangeSelect));

    FGrid->OnGetCellCanEdit = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName, bool& Value) {
        Value = FLogic.CanEditCell(Grid->GridRowToDataRow(ARow), FieldName);
    };
    FGrid->OnGetCellIsReadOnly = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName, bool& Value) {
        Value = FLogic.IsCellReadOnly(Grid->GridRowToDataRow(ARow), FieldName);
    };
    FGrid->OnDrawCellText = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName, std::string& Text) {
        // The ring layout's bars read as the plain ones.
        if (FieldName == "Code" && FLogic.GetRowObject(Grid->GridRowToDataRow(ARow))) {
            if (Text == "环式纵向受力筋")
                Text = "纵向受力筋";
            else if (Text == "环式横向受力筋")
                Text = "横向受力筋";
        }
    };
    FGrid->OnGetCellParams = [this](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                    TThunderFont& AFont, QColor& Background) {
        GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
        if (FLogic.IsLockedLookingCell(Grid->GridRowToDataRow(ARow), FieldName, ARow == Grid->Row())) {
            Background = QColor(250, 250, 210);
            AFont.Color = Qt::black;
        }
    };
    FGrid->OnGetCanEditAcceptKey = [this](TThunderGrid* Grid, int, int ARow, const std::string&, QChar Key,
                                          bool& CanAccept) {
        if (FLogic.IgnoresKey(Grid->GridRowToDataRow(ARow), Key.unicode()))
            CanAccept = false;
    };
    FGrid->OnSelectCell = [this](TThunderGrid*, int, int, bool&) { ShowPictureOnSelect(); };
    FGrid->OnGetCellButtonStyle = [this](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                         TThunderButtonStyle& Style) {
        thgParamListGetCellButtonStyle(Grid, ACol, ARow, FieldName, Style);
    };
    FGrid->OnPickListGetOption = [this](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                        QStringList& PickList, unsigned& Rows) {
        thgParamListPickListGetOption(Grid, ACol, ARow, FieldName, PickList, Rows);
    };
    FGrid->OnEditButtonClick = [this](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                      std::string& Value, bool& SetDataChanged) {
        thgParamListEditButtonClick(Grid, ACol, ARow, FieldName, Value, SetDataChanged);
    };
    FOwnDialogs = MakePropEditorDialogs(this);
    FLogic.SetDialogs(FOwnDialogs.get());
    FLogic.OnShowEditor = [this] { FGrid->SetEditorMode(true); };
    FLogic.OnApplyEditing = [this](bool ReadOnly) { ApplyEditing(ReadOnly); };
    FLogic.OnCloseEditor = [this] {
        if (FGrid->EditorMode())
            FGrid->SetEditorMode(false);
    };
    FLogic.OnRefreshGrid = [this] { FGrid->RefreshView(); };
    FLogic.OnBindPicture = [this](TCaListParameterizeShape* Shape) { FSketch->SetShape(Shape, false); };
    FLogic.OnHidePicture = [this] { HidePicture(); };
    FLogic.PostAfterPaint = [this](std::function<void()> Step) {
        QMetaObject::invokeMethod(this, std::move(Step), Qt::QueuedConnection);
    };
    FGrid->SetDataProvider(&FLogic.Provider());
    FLogic.Provider().SetComponentView(FGrid);
    ApplyEditing(FLogic.GetReadOnly());
}

TfrmPropEditor::~TfrmPropEditor()
{
    FLogic.OnApplyEditing = nullptr;
    FLogic.OnCloseEditor = nullptr;
    FLogic.OnShowEditor = nullptr;
    FLogic.OnRefreshGrid = nullptr;
    FLogic.SetDialogs(nullptr);
    FLogic.PostAfterPaint = nullptr;
    FLogic.OnBindPicture = nullptr;
    FLogic.OnHidePicture = nullptr;
    FSketch->Logic().OnApplyDone = nullptr;
    FGrid->SetDataProvider(nullptr);
}

bool TfrmPropEditor::IsPictureShown() const { return FPictureWindow && FPictureWindow->isVisible(); }

void TfrmPropEditor::HidePicture()
{
    if (FPictureWindow)
        FPictureWindow->hide();
}

void TfrmPropEditor::DockPicture()
{
    if (FSketch->parentWidget() != FPanel1) {
        if (FPictureWindow)
            FPictureWindow->hide();
        FSketch->setParent(FPanel1);
        FPanel1->layout()->addWidget(FSketch);
    }
    FPanel1->show();
    FSketch->show();
}

void TfrmPropEditor::HideSketchEdit() { FSketch->edtParam->hide(); }

void TfrmPropEditor::ShowPictureOnSelect()
{
    switch (FLogic.PictureStepOnSelect()) {
    case kvld::TPropEditorFrame::TPictureStep::Leave:
        return;
    case kvld::TPropEditorFrame::TPictureStep::Hide:
        HidePicture();
        return;
    case kvld::TPropEditorFrame::TPictureStep::Show:
        break;
    }
    if (IsPictureShown())
        return;
    if (!FPictureWindow) {
        FPictureWindow = new TCaSketchMapDockForm(this);
        FPictureWindow->setModal(false);
        auto* layout = new QVBoxLayout(FPictureWindow);
        layout->setContentsMargins(0, 0, 0, 0);
        connect(FPictureWindow, &QDialog::finished, this, [this] { HideSketchEdit(); });
    }
    // A host may have docked the picture since it last floated.
    if (FSketch->parentWidget() != FPictureWindow) {
        FSketch->setParent(FPictureWindow);
        FPictureWindow->layout()->addWidget(FSketch);
        FSketch->show();
    }
    FPictureWindow->resize(kPictureWidth, kPictureHeight);
    if (OnPlacePicture)
        OnPlacePicture();
    if (!GPicturePosition.isNull())
        FPictureWindow->move(GPicturePosition);
    FPictureWindow->show();
}

void TfrmPropEditor::ApplyEditing(bool ReadOnly)
{
    TGridOptions options = FGrid->Options();
    if (ReadOnly)
        options.Exclude(goEditing);
    else
        options.Include(goEditing);
    FGrid->SetOptions(options);
}

void TfrmPropEditor::SetDialogs(kvld::IPropEditorDialogs* Dialogs)
{
    FLogic.SetDialogs(Dialogs ? Dialogs : FOwnDialogs.get());
}

void TfrmPropEditor::thgParamListGetCellButtonStyle(TThunderGrid* Sender, int, int ARow, const std::string& FieldName,
                                                    TThunderButtonStyle& Style)
{
    FLogic.thgParamListGetCellButtonStyle(Sender->GridRowToDataRow(ARow), FieldName, Style);
}

void TfrmPropEditor::thgParamListPickListGetOption(TThunderGrid* Sender, int, int ARow, const std::string& FieldName,
                                                   QStringList& PickList, unsigned&)
{
    std::vector<std::string> texts;
    if (!FLogic.thgParamListPickListGetOption(Sender->GridRowToDataRow(ARow), FieldName, texts))
        return;
    PickList.clear();
    for (const std::string& text : texts)
        PickList.append(QString::fromStdString(text));
}

void TfrmPropEditor::thgParamListEditButtonClick(TThunderGrid* Sender, int, int ARow, const std::string& FieldName,
                                                 std::string& Value, bool&)
{
    FLogic.thgParamListEditButtonClick(Sender->GridRowToDataRow(ARow), FieldName, Value);
}
