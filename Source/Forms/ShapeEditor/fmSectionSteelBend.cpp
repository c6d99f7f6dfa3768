// The bend-angle panel of the rebar editor: the hoop-bend tool opens it next
// to a clicked hoop with the hoop's angle; a choice goes to the tool and is
// written back at once.
#include "Forms/ShapeEditor/fmSectionSteelConfig.h"

#include "BusiModel/Commands/SectionSteel/unCaEditHoopSteelBendCommand.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

void TfrmSectionSteelConfig::CreateBendPanel()
{
    pnlBend = new QWidget(Image);
    pnlBend->setObjectName("pnlBend");
    pnlBend->setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(pnlBend);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(new QLabel("弯钩角度", pnlBend));
    cbbBendAngle = new QComboBox(pnlBend);
    cbbBendAngle->setObjectName("cbbBendAngle");
    cbbBendAngle->addItems({"135°", "90°", "180°", "无弯钩", "默认值"});
    cbbBendAngle->setCurrentText("默认值");
    layout->addWidget(cbbBendAngle);
    pnlBend->adjustSize();
    pnlBend->hide();
    connect(cbbBendAngle, &QComboBox::currentTextChanged, this, [this](const QString& Text) {
        if (auto* bend = dynamic_cast<TCaEditHoopSteelBendCommand*>(CurrentCommand())) {
            bend->SetBendAngle(Text.toStdString());
            ApplySteel();
        }
    });
}

void TfrmSectionSteelConfig::ShowBendPanel(int X, int Y, const std::string& Angle)
{
    {
        // The hoop's own angle is no choice.
        const QSignalBlocker blocker(cbbBendAngle);
        const int index = cbbBendAngle->findText(QString::fromStdString(Angle));
        if (index >= 0)
            cbbBendAngle->setCurrentIndex(index);
        else
            cbbBendAngle->setCurrentText(QString::fromStdString(Angle));
    }
    pnlBend->move(X + pnlBend->width() / 12, Y);
    pnlBend->show();
    pnlBend->raise();
}

void TfrmSectionSteelConfig::HideBendPanel() { pnlBend->hide(); }
