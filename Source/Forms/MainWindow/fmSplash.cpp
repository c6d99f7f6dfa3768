/*
 * Builds the start-up window from a set of texts, centres it on the primary screen and later shows
 * progress messages in it. The texts are read during construction and the views themselves are not
 * stored.
 */
#include "Forms/MainWindow/fmSplash.h"

#include "Platform/Graphics/kvldQtText.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace {

QLabel* MakeLabel(QWidget* Parent, const char* Name, std::string_view Text)
{
    auto* label = new QLabel(kvld::ToQString(Text), Parent);
    label->setObjectName(Name);
    return label;
}

// A link label: a click opens the address with the desktop's handler.
QLabel* MakeLink(QWidget* Parent, const char* Name, std::string_view Address)
{
    auto* label = MakeLabel(Parent, Name, {});
    // The address goes into HTML, both as the link's target and as its visible text, so special
    // characters are escaped: "a&b" becomes "a&amp;b".
    const QString address = kvld::ToQString(Address).toHtmlEscaped();
    label->setText("<a href=\"" + address + "\">" + address + "</a>");
    label->setOpenExternalLinks(true);
    return label;
}

} // namespace

TfrmSplash::TfrmSplash(const TTexts& Texts, QWidget* Parent) : QWidget(Parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName("frmSplash");
    setWindowTitle("frmSplash");
    setAttribute(Qt::WA_TranslucentBackground);
    lblVersion = MakeLabel(this, "lblVersion", Texts.FVersion);
    lblVersionTag = MakeLabel(this, "lblVersionTag", Texts.FVersionTag);
    lbEdition = MakeLabel(this, "lbEdition", Texts.FEdition);
    lblYears = MakeLabel(this, "lblYears", Texts.FYears);
    lblMsg = MakeLabel(this, "lblMsg", {});
    lblWebsite = MakeLink(this, "lblWebsite", Texts.FWebsite);
    Label4 = MakeLink(this, "Label4", Texts.FContact);

    auto* layout = new QVBoxLayout(this);
    auto* version = new QHBoxLayout;
    version->addWidget(lblVersion);
    // The version tag sits 10 pixels right of the version.
    version->addSpacing(10);
    version->addWidget(lblVersionTag);
    version->addStretch();
    layout->addLayout(version);
    for (QLabel* label : {lbEdition, lblYears, lblMsg, lblWebsite, Label4})
        layout->addWidget(label);
    // The size must be settled before the position is computed from it. A 400 by 300 splash on a
    // 1920 by 1080 screen lands at (760, 390); without a primary screen the position is left to
    // the system.
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move((area.width() - width()) / 2, (area.height() - height()) / 2);
    }
}

void TfrmSplash::ShowProgressText(std::string_view Text)
{
    lblMsg->setText(kvld::ToQString(Text));
    // repaint() draws before it returns, whereas update() would wait for the event loop.
    repaint();
}
