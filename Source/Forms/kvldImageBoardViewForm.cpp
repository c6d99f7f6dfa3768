// What the board's zoom, magnifier and sheet display show on the form: the
// zoom label, the zoom bar and the navigation pictures, the tool bar, the
// magnifier's cursor and clicks, and the link-error dialog.
#include "Forms/fmImage.h"
#include "Forms/fmLinkImageError.h"
#include "Forms/unCaMouseMoveController.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSlider>

#include <memory>

void TfrmImage::InitViewOperations()
{
    FBoard->SetMouseMoveController(std::make_unique<TCaMouseMoveController>(Image));
}

void TfrmImage::ShowScaleText(const std::string& Text) { lblScaleStatusBar->setText(QString::fromStdString(Text)); }

int TfrmImage::GetZoomBarMax() { return rzTrackBar->maximum(); }

void TfrmImage::SetZoomBarPosition(int Position)
{
    // Following the zoom is no move of the user's.
    const QSignalBlocker blocker(rzTrackBar);
    rzTrackBar->setValue(Position);
}

void TfrmImage::SetGoogleControlsVisible(bool Visible)
{
    rzTrackBar->setVisible(Visible);
    for (QLabel* picture : {rzGoogleBtnAdd, rzGoogleBtnDec, rzGoogleBtnUp, rzGoogleBtnHand, rzGoogleBtnRight,
                            rzGooglebtnDown, rzGoogleBtnLeft})
        picture->setVisible(Visible);
    update();
}

void TfrmImage::PostMagnifierClicks()
{
    const QPointF outside(-1, -1);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QCoreApplication::postEvent(Image, new QMouseEvent(type, outside, Image->mapToGlobal(outside), Qt::LeftButton,
                                                           buttons, Qt::NoModifier));
    }
}

void TfrmImage::EnableInput(bool Enabled) { window()->setEnabled(Enabled); }

void TfrmImage::SetToolbarVisible(bool Visible, bool CadControls)
{
    RzToolbar1->setVisible(Visible);
    BlackOrWhite->setVisible(CadControls);
    ObjSnap->setVisible(CadControls);
}

void TfrmImage::ShowLinkError(const std::string& Text)
{
    FrmLinkImageError->ShowError(Text);
    FrmLinkImageError->exec();
}
