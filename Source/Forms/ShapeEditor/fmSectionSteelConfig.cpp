#include "Forms/ShapeEditor/fmSectionSteelConfig.h"

#include "Platform/Graphics/kvldBitmap32.h"

#include <QAction>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

// The canvas: paints the logic's picture and passes the mouse on.
class TSectionSteelImage final : public QWidget {
public:
    explicit TSectionSteelImage(TfrmSectionSteelConfig& Editor) : QWidget(&Editor), FEditor(Editor)
    {
        setObjectName("Image");
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        setMinimumSize(100, 100);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        kvld::TBitmap32 bitmap(width(), height());
        FEditor.Logic().CheckComponent();
        FEditor.Logic().Paint(bitmap, FEditor.View());
        QPainter painter(this);
        painter.drawImage(0, 0, bitmap.Image());
    }
    void mousePressEvent(QMouseEvent* Event) override
    {
        setFocus();
        FEditor.ImageMouseDown(Event->button(), Event->position().x(), Event->position().y());
    }
    void mouseMoveEvent(QMouseEvent* Event) override
    {
        FEditor.ImageMouseMove(Event->position().x(), Event->position().y());
    }

private:
    TfrmSectionSteelConfig& FEditor;
};

TfrmSectionSteelConfig::TfrmSectionSteelConfig(QWidget* Parent) : QWidget(Parent)
{
    setWindowTitle("截面钢筋配置");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    tlbTop = new QToolBar(this);
    tlbTop->setObjectName("tlbTop");
    actDeleteSteel = new QAction("删除", this);
    actDeleteSteel->setObjectName("actDeleteSteel");
    actDeleteSteel->setShortcut(QKeySequence::Delete);
    actDeleteSteel->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    tlbTop->addAction(actDeleteSteel);
    btnDeleteSteel = qobject_cast<QToolButton*>(tlbTop->widgetForAction(actDeleteSteel));
    addAction(actDeleteSteel);
    connect(actDeleteSteel, &QAction::triggered, this, [this] {
        FLogic.DeleteSelected();
        Refresh();
    });
    layout->addWidget(tlbTop);
    Image = new TSectionSteelImage(*this);
    layout->addWidget(Image, 1);
    auto* status = new QWidget(this);
    auto* statusLayout = new QHBoxLayout(status);
    statusLayout->setContentsMargins(2, 1, 2, 1);
    StatusPanel0 = new QLabel(status);
    StatusPanel0->setFixedWidth(180);
    StatusPanel1 = new QLabel(status);
    statusLayout->addWidget(StatusPanel0);
    statusLayout->addWidget(StatusPanel1, 1);
    layout->addWidget(status);
    Refresh();
}

bool TfrmSectionSteelConfig::LoadComponent(TCaBaseComponent* Component, bool IsCustomSection, bool FitView)
{
    const bool crowded = FLogic.LoadComponent(Component, IsCustomSection, FitView);
    Refresh();
    return crowded;
}

kvld::TViewTransform TfrmSectionSteelConfig::View() const
{
    return FLogic.FitView(Image->width(), Image->height());
}

void TfrmSectionSteelConfig::Refresh()
{
    actDeleteSteel->setEnabled(FLogic.CanDelete());
    Image->update();
}

void TfrmSectionSteelConfig::ImageMouseDown(Qt::MouseButton Button, double X, double Y)
{
    if (Button != Qt::LeftButton || !FLogic.CheckComponent())
        return;
    double x = 0;
    double y = 0;
    FLogic.ScreenToModel(View(), X, Y, x, y);
    FLogic.ClickAt(x, y);
    Refresh();
}

void TfrmSectionSteelConfig::ImageMouseMove(double X, double Y)
{
    FLogic.CheckComponent();
    double x = 0;
    double y = 0;
    FLogic.ScreenToModel(View(), X, Y, x, y);
    StatusPanel0->setText(QString::number(x, 'f', 1) + ", " + QString::number(y, 'f', 1));
}
