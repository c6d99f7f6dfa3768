#include "Forms/ShapeEditor/fmCustomParameterizeShape.h"

#include "BusiModel/Commands/ShapeEditor/unCaParamShapeImageProxy.h"
#include "BusiModel/SectionShapes/unCaCustomParameterizeShape.h"
#include "Forms/ShapeEditor/fmCustomShapeProperties.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/Common/fmInputBox.h"
#include "Forms/ShapeEditor/fmSetGridPropertyPage.h"
#include "Forms/ShapeEditor/fmVerifyCustomShape.h"
#include "Forms/ShapeEditor/kvldSectionSteelConfig.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Core/kvldBoardCursors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <functional>

namespace kvld {

// The drawing surface: every event goes to the window's handlers.
class TCustomShapeImage final : public QWidget {
public:
    explicit TCustomShapeImage(QWidget* Parent) : QWidget(Parent)
    {
        setObjectName("Image");
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        setMinimumSize(200, 200);
    }

    std::function<void(QPainter&)> OnPaint;
    std::function<void(QMouseEvent&)> OnMouseDown;
    std::function<void()> OnDblClick;
    std::function<void(QMouseEvent&)> OnMouseMove;
    std::function<void(QMouseEvent&)> OnMouseUp;
    std::function<bool(QWheelEvent&)> OnWheel;
    std::function<void(QKeyEvent&)> OnKeyDown;
    std::function<void()> OnKeyUp;
    std::function<void()> OnResize;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (OnPaint)
            OnPaint(painter);
    }
    void mousePressEvent(QMouseEvent* Event) override { Call(OnMouseDown, *Event); }
    void mouseDoubleClickEvent(QMouseEvent* Event) override
    {
        // The press that follows does the work.
        if (OnDblClick)
            OnDblClick();
        Call(OnMouseDown, *Event);
    }
    void mouseMoveEvent(QMouseEvent* Event) override { Call(OnMouseMove, *Event); }
    void mouseReleaseEvent(QMouseEvent* Event) override { Call(OnMouseUp, *Event); }
    void wheelEvent(QWheelEvent* Event) override
    {
        if (OnWheel && OnWheel(*Event))
            Event->accept();
    }
    void keyPressEvent(QKeyEvent* Event) override { Call(OnKeyDown, *Event); }
    void keyReleaseEvent(QKeyEvent*) override
    {
        if (OnKeyUp)
            OnKeyUp();
    }
    void enterEvent(QEnterEvent*) override { setFocus(); }
    void resizeEvent(QResizeEvent*) override
    {
        if (OnResize)
            OnResize();
    }

private:
    template <class TEvent> static void Call(const std::function<void(TEvent&)>& Handler, TEvent& Event)
    {
        if (Handler)
            Handler(Event);
    }
};

} // namespace kvld

namespace {

constexpr int kMinWidth = 800;
constexpr int kMinHeight = 600;

kvld::TEditorMouse MouseOf(const QMouseEvent& Event)
{
    kvld::TEditorMouse mouse;
    mouse.Shift = Event.modifiers().testFlag(Qt::ShiftModifier);
    mouse.Left = Event.buttons().testFlag(Qt::LeftButton);
    mouse.Right = Event.buttons().testFlag(Qt::RightButton);
    mouse.Middle = Event.buttons().testFlag(Qt::MiddleButton);
    return mouse;
}

kvld::TEditorButton ButtonOf(const QMouseEvent& Event)
{
    switch (Event.button()) {
    case Qt::RightButton:
        return kvld::TEditorButton::Right;
    case Qt::MiddleButton:
        return kvld::TEditorButton::Middle;
    default:
        return kvld::TEditorButton::Left;
    }
}

int PointX(const QMouseEvent& Event) { return static_cast<int>(Event.position().x()); }
int PointY(const QMouseEvent& Event) { return static_cast<int>(Event.position().y()); }

} // namespace

TfrmCustomParameterizeShape::TfrmCustomParameterizeShape(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmCustomParameterizeShape");
    setWindowTitle("多边形编辑器");
    setMinimumSize(kMinWidth, kMinHeight);
    auto* layout = new QVBoxLayout(this);
    ToolBar = new QToolBar(this);
    actGridDefine = ToolBar->addAction("定义网格");
    ToolBar->addSeparator();
    actDrawLine = ToolBar->addAction("画直线");
    actClearPolygon = ToolBar->addAction("清除多边形");
    actBack = ToolBar->addAction("回退");
    ToolBar->addSeparator();
    actInsertPoint = ToolBar->addAction("设置插入点");
    ToolBar->addSeparator();
    actProperties = ToolBar->addAction("属性");
    actMoveBackGroud = ToolBar->addAction("移动底图");
    layout->addWidget(ToolBar);

    auto* view = new QGridLayout;
    Image = new kvld::TCustomShapeImage(this);
    HorzScroll = new QScrollBar(Qt::Horizontal, this);
    VertScroll = new QScrollBar(Qt::Vertical, this);
    view->addWidget(Image, 0, 0);
    view->addWidget(VertScroll, 0, 1);
    view->addWidget(HorzScroll, 1, 0);
    layout->addLayout(view, 1);

    auto* bottom = new QHBoxLayout;
    lblChoose = new QLabel("选择底图：", this);
    cxComboBox1 = new QComboBox(this);
    const QString hint = "展示当前工程已经设置了比例尺的图纸及\"无\"";
    cxComboBox1->setToolTip(hint);
    lblChooseHint = new QLabel(hint, this);
    chkShowHint = new QCheckBox("线长提示", this);
    chkShowHint->setChecked(true);
    btnOk = new QPushButton("确定", this);
    btnOk->setDefault(true);
    btnCancel = new QPushButton("取消", this);
    for (QWidget* widget : std::initializer_list<QWidget*>{lblChoose, cxComboBox1, lblChooseHint, chkShowHint})
        bottom->addWidget(widget);
    bottom->addStretch();
    bottom->addWidget(btnOk);
    bottom->addWidget(btnCancel);
    layout->addLayout(bottom);

    auto* status = new QHBoxLayout;
    const int widths[] = {300, 180, 60, 0, 100};
    for (int i = 0; i < 5; ++i) {
        StatusPanels[i] = new QLabel(this);
        if (widths[i] > 0)
            StatusPanels[i]->setFixedWidth(widths[i]);
        status->addWidget(StatusPanels[i], widths[i] > 0 ? 0 : 1);
    }
    layout->addLayout(status);

    pmMenuImage = new QMenu(this);
    actStop = pmMenuImage->addAction("停止");
    pmMenuImage->addSeparator();
    actDeletePoint = pmMenuImage->addAction("删除点");
    actAddPoint = pmMenuImage->addAction("增加点");
    pmMenuImage->addSeparator();
    actStopMove = pmMenuImage->addAction("停止移动");

    FLogic = std::make_unique<kvld::TCustomShapeEditor>(MakeHost());
    Image->setCursor(kvld::BoardCursor(kvld::kCrossHairCursor));

    const auto run = [this](QAction* Action, void (kvld::TCustomShapeEditor::*Handler)()) {
        connect(Action, &QAction::triggered, this, [this, Handler] {
            ((*FLogic).*Handler)();
            UpdateActions();
            Image->update();
        });
    };
    run(actGridDefine, &kvld::TCustomShapeEditor::actGridDefineExecute);
    run(actDrawLine, &kvld::TCustomShapeEditor::actDrawLineExecute);
    run(actClearPolygon, &kvld::TCustomShapeEditor::actClearPolygonExecute);
    run(actBack, &kvld::TCustomShapeEditor::actBackExecute);
    run(actInsertPoint, &kvld::TCustomShapeEditor::actInsertPointExecute);
    run(actProperties, &kvld::TCustomShapeEditor::actPropertiesExecute);
    run(actMoveBackGroud, &kvld::TCustomShapeEditor::actMoveBackGroudExecute);
    run(actStop, &kvld::TCustomShapeEditor::actStopExecute);
    run(actDeletePoint, &kvld::TCustomShapeEditor::actDeletePointExecute);
    run(actAddPoint, &kvld::TCustomShapeEditor::actAddPointExecute);
    run(actStopMove, &kvld::TCustomShapeEditor::actStopMoveExecute);
    connect(chkShowHint, &QCheckBox::toggled, this, [this](bool On) { FLogic->chkShowHintClick(On); });
    connect(cxComboBox1, &QComboBox::currentIndexChanged, this, [this](int Index) {
        if (Index != FLogic->GetBackgroundIndex())
            FLogic->SelectBackground(Index);
        Image->update();
    });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(HorzScroll, &QScrollBar::valueChanged, this, [this] {
        if (!FSyncingScroll)
            FLogic->ImageScroll(HorzScroll->value(), VertScroll->value());
    });
    connect(VertScroll, &QScrollBar::valueChanged, this, [this] {
        if (!FSyncingScroll)
            FLogic->ImageScroll(HorzScroll->value(), VertScroll->value());
    });

    Image->OnPaint = [this](QPainter& Painter) {
        kvld::TBitmap32 buffer(Image->width(), Image->height());
        // The first stage: opaque black.
        buffer.Clear(0xFF000000);
        const QPoint cursor = Image->mapFromGlobal(QCursor::pos());
        FLogic->PaintStage(buffer, cursor.x(), cursor.y());
        Painter.drawImage(0, 0, buffer.Image());
    };
    Image->OnMouseDown = [this](QMouseEvent& Event) {
        FLogic->ImageMouseDown(ButtonOf(Event), MouseOf(Event), PointX(Event), PointY(Event));
        UpdateActions();
    };
    Image->OnDblClick = [this] { FLogic->ImageDblClick(); };
    Image->OnMouseMove = [this](QMouseEvent& Event) {
        FLogic->ImageMouseMove(MouseOf(Event), PointX(Event), PointY(Event));
    };
    Image->OnMouseUp = [this](QMouseEvent& Event) {
        FLogic->ImageMouseUp(ButtonOf(Event), MouseOf(Event), PointX(Event), PointY(Event));
        UpdateActions();
    };
    Image->OnWheel = [this](QWheelEvent& Event) {
        return FLogic->ImageMouseWheel(Event.angleDelta().y(), static_cast<int>(Event.position().x()),
                                       static_cast<int>(Event.position().y()));
    };
    Image->OnKeyDown = [this](QKeyEvent& Event) { FLogic->ImageKeyDown(Event.key()); };
    Image->OnKeyUp = [this] { FLogic->ImageKeyUp(); };
    Image->OnResize = [this] { FLogic->ImageResize(Image->width(), Image->height()); };
    UpdateActions();
}

TfrmCustomParameterizeShape::~TfrmCustomParameterizeShape() = default;

kvld::TCustomShapeEditor::THost TfrmCustomParameterizeShape::MakeHost()
{
    kvld::TCustomShapeEditor::THost host;
    host.Repaint = [this] { Image->update(); };
    host.SetCursor = [this](int Cursor) { Image->setCursor(kvld::BoardCursor(Cursor)); };
    host.LocateVertex = [this](const kvld::TVertexLocateAsk& Ask, GPointF& Vertex) {
        TfrmVerifyCustomShape dialog(this);
        const kvld::TVerifyCustomShape::TPlace place = kvld::TVerifyCustomShape::PlaceBeside(Ask.ScreenX, Ask.ScreenY);
        dialog.move(place.Left, place.Top);
        dialog.SetReferencePoint(Ask.Point);
        dialog.SetResultPoint(Ask.Point);
        dialog.SetScaleX(Ask.Scale);
        dialog.SetScaleY(Ask.Scale);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        Vertex = dialog.GetResultPoint();
        return true;
    };
    host.Popup = [this](int X, int Y) { ShowPopup(X, Y); };
    host.AskName = [this](std::string& Name) {
        TfrmInputBox box(this);
        box.Setup("自定义参数图名称", "请输入参数图名称", nullptr, Name);
        box.Logic().SetKind(kvld::TInputBox::ikFileName);
        if (box.exec() != QDialog::Accepted)
            return false;
        Name = box.Text();
        return true;
    };
    host.AskGrid = [this](kvld::TSetGridPropertyPage& Page) {
        using TField = kvld::TSetGridPropertyPage::TField;
        TfrmSetGridPropertyPage dialog(this);
        dialog.SetValues(Page.GetValue(TField::HorizontalLength, 0), Page.GetValue(TField::HorizontalSpacing, 0),
                         Page.GetValue(TField::VerticalLength, 0), Page.GetValue(TField::VerticalSpacing, 0));
        if (dialog.exec() != QDialog::Accepted)
            return false;
        Page = dialog.Logic();
        return true;
    };
    host.ShowProperties = [this](TCaCustomParameterizeShape& Shape) {
        TfrmSetCustomShapePropertyPage page(this);
        page.SetShape(&Shape);
        page.exec();
    };
    host.ViewOrigin = [this](int& Left, int& Top) {
        const QPoint origin = Image->mapToGlobal(QPoint(0, 0));
        Left = origin.x();
        Top = origin.y();
    };
    host.ShowPosition = [this](std::string_view Text) {
        StatusPanels[0]->setText(QString::fromUtf8(Text.data(), static_cast<int>(Text.size())));
    };
    host.UpdateScrollBars = [this] { UpdateScrollBars(); };
    return host;
}

void TfrmCustomParameterizeShape::OpenForComponent(TCaProject* Project, TCaSysComponent* Component)
{
    FLogic->OpenForComponent(Project, Component);
    FillChooser();
}

void TfrmCustomParameterizeShape::OpenForNewShape(TCaProject* Project, std::string_view Category,
                                                  std::string_view SubClass)
{
    FLogic->OpenForNewShape(Project, Category, SubClass);
    FillChooser();
}

void TfrmCustomParameterizeShape::SetHostComponent(TCaComponent* Component, bool ShowEditedShape)
{
    FLogic->SetHostComponent(Component, ShowEditedShape);
    Image->update();
}

void TfrmCustomParameterizeShape::LoadComponent(TCaBaseComponent* Component)
{
    FLogic->LoadSection(dynamic_cast<TCaCustomParameterizeShape*>(kvld::SectionShapeOf(Component)));
    if (isVisible())
        FLogic->FitToView();
    Image->update();
}

void TfrmCustomParameterizeShape::FillChooser()
{
    const QSignalBlocker blocker(cxComboBox1);
    cxComboBox1->clear();
    for (const auto& item : FLogic->GetBackgroundItems())
        cxComboBox1->addItem(QString::fromStdString(item.Text));
    cxComboBox1->setCurrentIndex(FLogic->GetBackgroundIndex());
}

void TfrmCustomParameterizeShape::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    FLogic->ImageResize(Image->width(), Image->height());
    const bool chooser = !FLogic->GetHideBackgroundChooser();
    lblChoose->setVisible(chooser);
    lblChooseHint->setVisible(chooser);
    cxComboBox1->setVisible(chooser);
    FLogic->FormShow();
    UpdateActions();
}

void TfrmCustomParameterizeShape::resizeEvent(QResizeEvent* Event)
{
    QDialog::resizeEvent(Event);
    FLogic->GetProxy().UpdateZoomLimits();
}

void TfrmCustomParameterizeShape::UpdateActions()
{
    const kvld::TCustomShapeEditor::TActionStates states = FLogic->UpdateActions();
    actGridDefine->setEnabled(states.GridDefine);
    actDrawLine->setEnabled(states.DrawLine);
    actClearPolygon->setEnabled(states.ClearPolygon);
    actInsertPoint->setEnabled(states.InsertPoint);
    actProperties->setEnabled(states.Properties);
    actMoveBackGroud->setEnabled(states.MoveBackground);
    actBack->setEnabled(states.Back);
}

void TfrmCustomParameterizeShape::UpdateScrollBars()
{
    // The editor reports its first canvas while it is being made.
    if (!FLogic)
        return;
    const TCaParamShapeImageProxy& proxy = FLogic->GetProxy();
    const QSignalBlocker horizontal(HorzScroll);
    const QSignalBlocker vertical(VertScroll);
    FSyncingScroll = true;
    HorzScroll->setRange(0, static_cast<int>(proxy.GetCanvasWidth() * proxy.GetZoom()));
    VertScroll->setRange(0, static_cast<int>(proxy.GetCanvasHeight() * proxy.GetZoom()));
    HorzScroll->setValue(static_cast<int>(-proxy.GetViewOffsetX()));
    VertScroll->setValue(static_cast<int>(-proxy.GetViewOffsetY()));
    FSyncingScroll = false;
}

void TfrmCustomParameterizeShape::ShowPopup(int X, int Y)
{
    const kvld::TCustomShapeEditor::TPopupStates states = FLogic->pmMenuImagePopup();
    actStopMove->setVisible(states.StopMove);
    actStop->setVisible(states.Stop);
    actDeletePoint->setVisible(states.DeletePoint);
    actAddPoint->setVisible(states.AddPoint);
    pmMenuImage->popup(Image->mapToGlobal(QPoint(X, Y)));
}

void TfrmCustomParameterizeShape::btnOkClick()
{
    if (FLogic->btnOkClick())
        accept();
}
