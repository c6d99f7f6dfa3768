/*
 * Holds settings pages in a TKindTabWidget that fills the form, and forwards adding, showing by
 * kind and detaching to it.
 */
#include "Forms/Navigator/fmCalSetting.h"

#include "Platform/Graphics/kvldQtColor.h"
#include "Platform/Ui/kvldKindTabWidget.h"

#include <QVBoxLayout>

TFrmCalSetting::TFrmCalSetting(QWidget* Parent) : QWidget(Parent)
{
    setWindowTitle(QStringLiteral("计算设置"));
    setObjectName(QStringLiteral("FrmCalSetting"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PgCCalSet = new kvld::TKindTabWidget(this);
    // Qt paints a child's palette Window colour only when auto-fill is on, so the colour set below
    // depends on this line.
    PgCCalSet->setAutoFillBackground(true);
    QPalette background = PgCCalSet->palette();
    background.setColor(QPalette::Window, kvld::WinColorToQColor(0xA3D7FF));
    PgCCalSet->setPalette(background);
    layout->addWidget(PgCCalSet);
}

void TFrmCalSetting::AddPage(QWidget* Page, const std::string& Caption, int Kind)
{
    PgCCalSet->AddPage(Page, Caption, Kind);
}

void TFrmCalSetting::ShowKind(int Kind) { PgCCalSet->ShowKind(Kind); }

void TFrmCalSetting::DetachPages() { PgCCalSet->DetachPages(); }
