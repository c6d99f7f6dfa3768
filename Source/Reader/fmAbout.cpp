#include "Reader/fmAbout.h"

#include "Reader/unVrCommonInfo.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QString Text(std::string_view Value) { return QString::fromUtf8(Value.data(), static_cast<qsizetype>(Value.size())); }

} // namespace

TfrmAbout::TfrmAbout(QWidget* Parent) : QDialog(Parent, Qt::FramelessWindowHint | Qt::Dialog)
{
    setObjectName("frmAbout");
    setWindowTitle("关于...");
    setStyleSheet("TfrmAbout { background-color: #dfe8f4; border: 1px solid #7a8ca6; }");
    setAttribute(Qt::WA_StyledBackground);
    auto* title = new QLabel(Text(vr::Title), this);
    title->setStyleSheet("font-size: 16pt; font-weight: bold;");
    lblVersion = new QLabel(Text(vr::Version), this);
    lblVersion->setObjectName("lblVersion");
    lblWeb = new QLabel(Text(vr::WebAddress), this);
    lblWeb->setObjectName("lblWeb");
    lblWeb->setCursor(Qt::PointingHandCursor);
    lblTelephone = new QLabel(Text(vr::Telephone), this);
    lblTelephone->setObjectName("lblTelephone");
    lblNotice = new QLabel(Text(vr::NoticeLine) + "  " + Text(vr::CompanyLine), this);
    lblNotice->setObjectName("lblNotice");
    lblNotice->setAlignment(Qt::AlignRight);
    for (QLabel* label : {lblVersion, lblWeb})
        label->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 30, 16);
    for (QLabel* label : {title, lblVersion, lblWeb, lblTelephone})
        layout->addWidget(label);
    layout->addStretch();
    layout->addWidget(lblNotice);
    resize(420, 240);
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
