// The number box of the rebar editor: the offset and the scale commands show
// it beside the cursor with the distance or the ratio the cursor gives, the
// hoop-end command beside a clicked hoop end with its extension; typed
// digits, ".", "-" and backspace change it and Enter hands the text to the
// command.
#include "Forms/ShapeEditor/fmSectionSteelConfig.h"

#include "BusiModel/Commands/SectionSteel/unCaDisposeOffsetSteelCommand.h"
#include "BusiModel/Commands/SectionSteel/unCaDisposeScaleSteelCommand.h"
#include "BusiModel/Commands/SectionSteel/unCaHoopSteelEndFlexCommand.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

bool IsNumberKey(const QKeyEvent& Key)
{
    switch (Key.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        break;
    }
    const QString text = Key.text();
    return text.size() == 1 && (text[0].isDigit() || text[0] == '.' || text[0] == '-');
}

} // namespace

void TfrmSectionSteelConfig::CreateParamBox()
{
    edtParam = new QLineEdit(Image);
    edtParam->setObjectName("edtParam");
    edtParam->setFixedWidth(60);
    edtParam->hide();
    edtParam->installEventFilter(this);
}

bool TfrmSectionSteelConfig::ParamBoxEvent(QEvent* Event)
{
    if (Event->type() != QEvent::KeyPress)
        return false;
    const auto& key = *static_cast<QKeyEvent*>(Event);
    // Esc stops the command through "停止"; other keys outside the set are dropped.
    if (key.key() == Qt::Key_Escape)
        return false;
    if (!IsNumberKey(key))
        return true;
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        ParamBoxEnter();
        return true;
    }
    return false;
}

void TfrmSectionSteelConfig::ParamBoxEnter()
{
    const std::string text = edtParam->text().trimmed().toStdString();
    TCaBaseCommand* command = CurrentCommand();
    if (auto* offset = dynamic_cast<TCaDisposeOffsetSteelCommand*>(command))
        offset->SetDistance(text);
    else if (auto* scale = dynamic_cast<TCaDisposeScaleSteelCommand*>(command))
        scale->SetRatio(text);
    else if (auto* end = dynamic_cast<TCaHoopSteelEndFlexCommand*>(command)) {
        double value = 0;
        if (!kvld::TryStrToFloat(text, value) || value < -1000 || value > 1000) {
            kvld::ShowInformation("请输入[-1000,1000]之间的值！");
            return;
        }
        end->SetEndValue(text);
    } else
        return;
    ApplySteel();
}

void TfrmSectionSteelConfig::ShowParamBox(int X, int Y, const std::string& Text)
{
    edtParam->move(X + edtParam->width() / 3, Y);
    edtParam->setText(QString::fromStdString(Text));
    edtParam->show();
    edtParam->setFocus();
    edtParam->selectAll();
}

void TfrmSectionSteelConfig::ShowEndBox(int X, int Y, const std::string& Text)
{
    if (!Text.empty())
        edtParam->setText(QString::fromStdString(Text));
    // Shown first: the box has its own height only then.
    edtParam->show();
    edtParam->move(X + edtParam->width() / 3, Y + edtParam->height() / 2);
    edtParam->setFocus();
    edtParam->selectAll();
}

void TfrmSectionSteelConfig::HideParamBox()
{
    edtParam->hide();
    if (edtParam->hasFocus())
        FocusCanvas();
}
