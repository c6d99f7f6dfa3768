#include "Forms/Properties/fmCompSetPropShow.h"

#include "BusiModel/Project/unCaProject.h"
#include "Forms/MainWindow/fmMain.h"
#include "Forms/Properties/fmPropEditor.h"
#include "Forms/ShapeEditor/fmSketchMap.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"

#include <QAction>
#include <QDockWidget>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QStringList>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

bool TfrmCompSetPropShow::AutoShowPicture() { return kvld::TPropEditorFrame::GetAutoShowPicture(); }

TfrmCompSetPropShow::TfrmCompSetPropShow(QWidget* Parent)
    : QWidget(Parent), FEditor(new TfrmPropEditor(this)), FLogic(FEditor->Logic())
{
    setObjectName("frmCompSetPropShow");
    setWindowTitle("构件参数");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    FCaptionPanel = new QFrame(this);
    FCaptionPanel->setObjectName("CaptionPanel");
    FCaptionPanel->setFixedHeight(22);
    FCaptionPanel->setFrameShape(QFrame::StyledPanel);
    FCaptionPanel->setStyleSheet("QFrame#CaptionPanel { background: #A3D6FF; border: 1px solid #8CB8DC; }");
    auto* captionLayout = new QHBoxLayout(FCaptionPanel);
    captionLayout->setContentsMargins(11, 0, 0, 0);
    FCaption = new QLabel(FCaptionPanel);
    FCaption->setObjectName("LCaption");
    FCaption->setAttribute(Qt::WA_TranslucentBackground);
    captionLayout->addWidget(FCaption, 1);
    FShowPic = new QAction("自动显示参数图", this);
    FShowPic->setObjectName("actShowPic");
    FShowPic->setToolTip("自动显示参数图");
    FShowPic->setCheckable(true);
    FShowButton = new QToolButton(FCaptionPanel);
    FShowButton->setObjectName("btnShow");
    FShowButton->setDefaultAction(FShowPic);
    FShowButton->setAutoRaise(true);
    captionLayout->addWidget(FShowButton);
    layout->addWidget(FCaptionPanel);

    auto* client = new QWidget(this);
    client->setObjectName("pnlClient");
    auto* clientLayout = new QVBoxLayout(client);
    clientLayout->setContentsMargins(0, 0, 0, 0);
    FEditor->setParent(client);
    clientLayout->addWidget(FEditor);
    layout->addWidget(client, 1);
    TThunderGrid& grid = FEditor->thgParamList();
    grid.Columns().GetColumn(0)->SetWidth(78);
    grid.Columns().GetColumn(1)->SetWidth(80);

    connect(FShowPic, &QAction::triggered, this, [this](bool Checked) {
        kvld::TPropEditorFrame::SetAutoShowPicture(Checked);
        if (!Checked)
            HidePicture();
    });
    FShowPic->setEnabled(false);
    FLogic.Editor().OnHideEditorPopup = [this] { HideEditorPopup(); };

    FLogic.IsShown = [this] { return IsPanelShown(); };
    FLogic.TextWidth = [this](const std::string& Text) {
        return QFontMetrics(FCaption->font()).horizontalAdvance(QString::fromStdString(Text));
    };
    FLogic.AvailableWidth = [this] { return FCaptionPanel->width() + 1 - 11 - FShowButton->width(); };
    // Only an open project's changes reach the caption: the panel takes input then.
    setEnabled(false);
    FLogic.ShowCaption = [this](const std::string& Text) {
        setEnabled(true);
        FCaption->setText(QString::fromStdString(Text));
        FShowPic->setEnabled(FLogic.Editor().GetProject() &&
                             (FLogic.Editor().GetBoundDefinition() || FLogic.Editor().GetBoundComponent()));
    };

    // The panel's own steps around the frame's.
    kvld::TPropEditorFrame& editor = FLogic.Editor();
    TThunderDataProvider& provider = editor.Provider();
    provider.OnBeforeSetProviderEidtText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                                  kvld::TVariant& Value, int& HRValue) {
        FLogic.BeforeStore(ARow, FieldName, Value, HRValue);
    };
    provider.OnAfterSetProviderEidtText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                                 kvld::TVariant& Value, int&) {
        FLogic.AfterStore(ARow, FieldName, Value);
    };
    grid.OnGetCellButtonStyle = [this](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                       TThunderButtonStyle& Style) {
        FEditor->thgParamListGetCellButtonStyle(Grid, ACol, ARow, FieldName, Style);
        if (FieldName == "ParamExpr" && FLogic.IsNameRow(Grid->GridRowToDataRow(ARow)))
            Style = FLogic.GetNameList().empty() ? tgbsNone : tgbsDropDown;
    };
    grid.OnPickListGetOption = [this](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                      QStringList& PickList, unsigned& Rows) {
        FEditor->thgParamListPickListGetOption(Grid, ACol, ARow, FieldName, PickList, Rows);
        if (FieldName != "ParamExpr" || !FLogic.HasNamePickList(Grid->GridRowToDataRow(ARow)))
            return;
        PickList.clear();
        for (const std::string& name : FLogic.GetNameList())
            PickList.append(QString::fromStdString(name));
    };
    // A press on the picture ends the grid's edit; a value typed into the
    // picture is followed like one stored in the grid.
    kvld::TSketchMap& sketch = FEditor->framSketchMap().Logic();
    sketch.OnBeforeEdit = [this](kvld::TSketchMap&) {
        TThunderGrid& paramGrid = FEditor->thgParamList();
        if (paramGrid.EditorMode())
            paramGrid.SetEditorMode(false);
    };
    sketch.OnKeepForUndo = [this](kvld::TSketchMap&) { FLogic.KeepPictureEditForUndo(); };
    sketch.OnApplyDone = [this](kvld::TSketchMap&) {
        FLogic.Editor().SketchParamChanged();
        FLogic.AfterEdit();
    };
    // Docked elsewhere since the last resize, the panel is where it is now.
    FEditor->OnPlacePicture = [this] { RecordPicturePosition(); };
    grid.OnSelectNextCell = [](TThunderGrid* Grid, int ACurCol, int ACurRow, int& ANextCol, int& ANextRow) {
        if (ACurRow < Grid->RowCount() - 1) {
            ANextCol = ACurCol;
            ANextRow = ACurRow + 1;
        }
    };
}

TfrmCompSetPropShow::~TfrmCompSetPropShow()
{
    FEditor->OnPlacePicture = nullptr;
    FEditor->framSketchMap().Logic().OnBeforeEdit = nullptr;
    FEditor->framSketchMap().Logic().OnApplyDone = nullptr;
    FEditor->framSketchMap().Logic().OnKeepForUndo = nullptr;
    FLogic.IsShown = nullptr;
    FLogic.ShowCaption = nullptr;
    FLogic.Editor().OnHideEditorPopup = nullptr;
}

void TfrmCompSetPropShow::HidePicture() { FEditor->HidePicture(); }

void TfrmCompSetPropShow::HideEditorPopup() { FLogic.Editor().HideSectionEditor(); }

void HideMainWindowEditorPopup()
{
    if (TfrmMain* main = GetMainForm())
        if (TfrmCompSetPropShow* props = main->GetCompSetPropForm())
            props->HideEditorPopup();
}

bool TfrmCompSetPropShow::IsPanelShown() const
{
    if (!isVisible())
        return false;
    for (QWidget* parent = parentWidget(); parent; parent = parent->parentWidget())
        if (qobject_cast<QDockWidget*>(parent))
            return parent->isVisible();
    return true;
}

void TfrmCompSetPropShow::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    RecordPicturePosition();
    FLogic.Resized();
}

void TfrmCompSetPropShow::RecordPicturePosition()
{
    // The picture opens level with the panel's top, just left of it.
    if (FEditor->IsPictureShown())
        return;
    const QPoint corner = mapToGlobal(QPoint(0, 0));
    TfrmPropEditor::SetPicturePosition(QPoint(std::max(0, corner.x() - TfrmPropEditor::kPictureWidth), corner.y()));
}
