/*
 * Builds a small fixed-size dialog whose texts come from the settings and the program version, and
 * closes it with Accepted on any mouse release. A release on a label is caught by the event filter
 * installed on all three; a release on the bare background reaches mouseReleaseEvent.
 */
#include "Forms/MainWindow/fmAbout.h"

#include "Platform/Core/kvldProgramVersion.h"
#include "Platform/Core/kvldSettings.h"
#include "Platform/Core/kvldShell.h"
#include "Platform/Graphics/kvldQtText.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

TfrmAbout::TfrmAbout(QWidget* Parent, std::function<bool(const std::string&)> Opener)
    : QDialog(Parent), FOpener(std::move(Opener))
{
    // eventFilter calls FOpener without a test, and calling an empty std::function throws, so a
    // default is put in here.
    if (!FOpener)
        FOpener = [](const std::string& Address) { return kvld::OpenWithDefaultProgram(Address); };
    setObjectName("frmAbout");
    setWindowTitle("关于...");
    setFixedSize(420, 240);
    setStyleSheet("TfrmAbout { background: white; }");
    // The title and the address are presentation settings of the installation.
    lblTitle = new QLabel(kvld::ToQString(kvld::SettingValue(kvld::kAboutTitleSetting)), this);
    lblTitle->setGeometry(24, 60, 372, 30);
    QFont title = lblTitle->font();
    title.setPointSize(16);
    title.setBold(true);
    lblTitle->setFont(title);
    lblVersion = new QLabel(kvld::ProgramVersionText(), this);
    lblVersion->setGeometry(24, 110, 372, 20);
    lblWebsite = new QLabel(kvld::ToQString(kvld::SettingValue(kvld::kAboutWebsiteSetting)), this);
    lblWebsite->setGeometry(24, 190, 372, 20);
    lblWebsite->setStyleSheet("color: blue; text-decoration: underline;");
    lblWebsite->setCursor(Qt::PointingHandCursor);
    for (QLabel* label : {lblTitle, lblVersion, lblWebsite})
        label->installEventFilter(this);
    // Needs the fixed size set above: rect().center() is (209, 119), so an available area centred
    // on (959, 519) puts the top left corner at (750, 400).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TfrmAbout::mouseReleaseEvent(QMouseEvent* Event)
{
    QDialog::mouseReleaseEvent(Event);
    accept();
}

bool TfrmAbout::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::MouseButtonRelease) {
        // With an empty address setting the click only closes the box.
        if (Watched == lblWebsite && !lblWebsite->text().isEmpty())
            FOpener(lblWebsite->text().toStdString());
        accept();
        // Consumed here, so the release does not travel on to the dialog and accept a second time.
        return true;
    }
    return QDialog::eventFilter(Watched, Event);
}
