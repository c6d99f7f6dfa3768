#include "Forms/AssociateImage/fmAssociateImage.h"

#include "BusiModel/Commands/Framework/unImageFormIntf.h"
#include "BusiModel/Render/unCaGeneralImageProxy.h"
#include "Forms/Summaries/kvldSummaryGrid.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/kvldBitmap32.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// Shift, Alt, Ctrl, left, right and middle button as the sheets' hit tests count them.
int ShiftState(Qt::KeyboardModifiers Keys, Qt::MouseButtons Buttons)
{
    int shift = 0;
    if (Keys & Qt::ShiftModifier)
        shift |= 1;
    if (Keys & Qt::AltModifier)
        shift |= 2;
    if (Keys & Qt::ControlModifier)
        shift |= 4;
    if (Buttons & Qt::LeftButton)
        shift |= 8;
    if (Buttons & Qt::RightButton)
        shift |= 16;
    if (Buttons & Qt::MiddleButton)
        shift |= 32;
    return shift;
}

} // namespace

// ---- The picture control ----

TAssociateImageView::TAssociateImageView(kvld::TAssociateImage& Logic, QWidget* Parent)
    : QAbstractScrollArea(Parent), FLogic(Logic)
{
    setObjectName("AssociateImage");
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
}

void TAssociateImageView::SyncScrollBars()
{
    const TCaGeneralImageProxy& proxy = FLogic.Proxy();
    const QSignalBlocker blockH(horizontalScrollBar()), blockV(verticalScrollBar());
    FSyncing = true;
    const int width = static_cast<int>(kvld::Round(proxy.GetCanvasWidth() * proxy.GetZoom()));
    const int height = static_cast<int>(kvld::Round(proxy.GetCanvasHeight() * proxy.GetZoom()));
    horizontalScrollBar()->setRange(0, std::max(width - viewport()->width(), 0));
    verticalScrollBar()->setRange(0, std::max(height - viewport()->height(), 0));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setPageStep(viewport()->height());
    horizontalScrollBar()->setValue(static_cast<int>(kvld::Round(-proxy.GetViewOffsetX())));
    verticalScrollBar()->setValue(static_cast<int>(kvld::Round(-proxy.GetViewOffsetY())));
    FSyncing = false;
}

void TAssociateImageView::paintEvent(QPaintEvent*)
{
    kvld::TBitmap32 buffer(viewport()->width(), viewport()->height());
    FLogic.Paint(buffer);
    QPainter painter(viewport());
    painter.drawImage(0, 0, buffer.Image());
}

void TAssociateImageView::resizeEvent(QResizeEvent* Event)
{
    QAbstractScrollArea::resizeEvent(Event);
    FLogic.Resize(viewport()->width(), viewport()->height());
}

void TAssociateImageView::wheelEvent(QWheelEvent* Event)
{
    const QPoint at = viewport()->mapFromGlobal(QCursor::pos());
    FLogic.Wheel(Event->angleDelta().y(), at.x(), at.y(), viewport()->width(), viewport()->height());
    Event->accept();
}

void TAssociateImageView::mousePressEvent(QMouseEvent* Event)
{
    const QPoint at = Event->position().toPoint();
    FLogic.MouseDown(at.x(), at.y(), ShiftState(Event->modifiers(), Event->buttons()));
}

void TAssociateImageView::mouseMoveEvent(QMouseEvent* Event)
{
    const QPoint at = Event->position().toPoint();
    FLogic.MouseMove(at.x(), at.y(), Event->buttons() == Qt::RightButton && Event->modifiers() == Qt::NoModifier);
}

void TAssociateImageView::enterEvent(QEnterEvent* Event)
{
    QAbstractScrollArea::enterEvent(Event);
    if (isEnabled() && isVisible())
        setFocus();
}

void TAssociateImageView::scrollContentsBy(int, int)
{
    if (!FSyncing)
        FLogic.Scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    viewport()->update();
}

// ---- The form ----

TfrmAssociateImage::TfrmAssociateImage(QWidget* Parent)
    : QWidget(Parent), FLogic(std::make_unique<kvld::TAssociateImage>())
{
    setObjectName("frmAssociateImage");
    setWindowTitle(QString::fromUtf8("缩略图"));
    RzToolbar1 = new QToolBar(this);
    RzToolbar1->setObjectName("RzToolbar1");
    ComboBox = new QComboBox(RzToolbar1);
    ComboBox->setObjectName("ComboBox");
    ComboBox->setFixedWidth(120);
    ComboBox->setEnabled(false);
    RzToolbar1->addWidget(ComboBox);
    CheckBox = new QCheckBox(QString::fromUtf8("同步移动"), RzToolbar1);
    CheckBox->setObjectName("CheckBox");
    CheckBox->setChecked(true);
    RzToolbar1->addWidget(CheckBox);
    AssociateImage = new TAssociateImageView(*FLogic, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(RzToolbar1);
    layout->addWidget(AssociateImage);

    kvld::TAssociateImage& logic = *FLogic;
    logic.IsShowing = [this] { return IsShowing(); };
    logic.OnRepaint = [this] {
        AssociateImage->SyncScrollBars();
        AssociateImage->viewport()->update();
    };
    logic.OnSheetsChanged = [this] { ShowSheets(); };
    logic.BoardCenter = [this]() -> std::optional<std::pair<double, double>> {
        double x = 0, y = 0;
        if (const std::shared_ptr<IImageForm> board = FImageForm.lock(); board && board->GetViewCentre(x, y))
            return std::pair{x, y};
        return std::nullopt;
    };
    logic.EnableForms = [this](bool Enabled) { setEnabled(Enabled); };
    logic.ReloadLater = [this] {
        QMetaObject::invokeMethod(this, [this] { FLogic->ReloadChosen(); }, Qt::QueuedConnection);
    };
    connect(ComboBox, &QComboBox::currentIndexChanged, this, [this](int Index) { FLogic->ChooseSheet(Index); });
    connect(CheckBox, &QCheckBox::toggled, this, [this](bool Checked) { FLogic->Follow = Checked; });
}

TfrmAssociateImage::~TfrmAssociateImage() = default;

bool TfrmAssociateImage::IsShowing() const { return kvld::IsShownWithPane(*this); }

void TfrmAssociateImage::ShowSheets()
{
    const QSignalBlocker blocker(ComboBox);
    ComboBox->clear();
    for (const std::string& name : FLogic->SheetNames())
        ComboBox->addItem(QString::fromStdString(name));
    ComboBox->setCurrentIndex(FLogic->GetItemIndex());
    ComboBox->setEnabled(FLogic->GetChoiceEnabled());
}
