/*
 * Lays out a frameless dialog from the fixed texts of unVrCommonInfo.h and centres it on the
 * primary screen. Mouse input comes in two ways, through an event filter on two of the labels and
 * through the dialog's own press handler. Both end in accept(), so exec() returns the same result
 * whichever one closed the box.
 */
#include "Reader/fmAbout.h"

#include "Platform/Graphics/kvldQtText.h"
#include "Reader/unVrCommonInfo.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

TfrmAbout::TfrmAbout(QWidget* Parent) : QDialog(Parent, Qt::FramelessWindowHint | Qt::Dialog)
{
    setObjectName("frmAbout");
    setWindowTitle("关于...");
    setStyleSheet("TfrmAbout { background-color: #dfe8f4; border: 1px solid #7a8ca6; }");
    // Lets the style sheet's background and border be painted on the dialog itself.
    setAttribute(Qt::WA_StyledBackground);
    auto* title = new QLabel(kvld::ToQString(vr::Title), this);
    title->setStyleSheet("font-size: 16pt; font-weight: bold;");
    lblVersion = new QLabel(kvld::ToQString(vr::Version), this);
    lblVersion->setObjectName("lblVersion");
    lblWeb = new QLabel(kvld::ToQString(vr::WebAddress), this);
    lblWeb->setObjectName("lblWeb");
    lblWeb->setCursor(Qt::PointingHandCursor);
    lblTelephone = new QLabel(kvld::ToQString(vr::Telephone), this);
    lblTelephone->setObjectName("lblTelephone");
    lblNotice = new QLabel(kvld::ToQString(vr::NoticeLine) + "  " + kvld::ToQString(vr::CompanyLine), this);
    lblNotice->setObjectName("lblNotice");
    lblNotice->setAlignment(Qt::AlignRight);
    // QLabel has no clicked signal, so eventFilter watches these two for mouse releases.
    for (QLabel* label : {lblVersion, lblWeb})
        label->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 30, 16);
    for (QLabel* label : {title, lblVersion, lblWeb, lblTelephone})
        layout->addWidget(label);
    layout->addStretch();
    layout->addWidget(lblNotice);
    resize(420, 240);
    // Needs the size set just above: on a 1920x1040 area at the origin, centre (959, 519) less
    // (209, 119) puts the corner at (750, 400).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

bool TfrmAbout::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::MouseButtonRelease) {
        if (Watched == lblWeb)
            QDesktopServices::openUrl(QUrl(lblWeb->text()));
        if (Watched == lblWeb || Watched == lblVersion) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(Watched, Event);
}

void TfrmAbout::mousePressEvent(QMouseEvent* Event)
{
    QDialog::mousePressEvent(Event);
    accept();
}
