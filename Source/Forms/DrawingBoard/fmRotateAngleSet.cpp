#include "Forms/DrawingBoard/fmRotateAngleSet.h"

#include "Platform/Core/kvldNumText.h"

#include <QDoubleValidator>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
constexpr double kAngleRange = 360;
}

TfrmRotateAngleSet::TfrmRotateAngleSet(QWidget* Parent) : QWidget(Parent, Qt::Tool)
{
    setObjectName("frmRotateAngleSet");
    setWindowTitle("旋转角度设置");
    auto* layout = new QHBoxLayout(this);
    lblAngle = new QLabel("偏转角度：", this);
    edtAngle = new QLineEdit(this);
    edtAngle->setObjectName("edtAngle");
    edtAngle->setToolTip("偏转角度范围：-360~360");
    edtAngle->setValidator(new QDoubleValidator(-kAngleRange, kAngleRange, 6, edtAngle));
    lblEnd = new QLabel("。", this);
    layout->addWidget(lblAngle);
    layout->addWidget(edtAngle);
    layout->addWidget(lblEnd);
    connect(edtAngle, &QLineEdit::textChanged, this, [this] { edtAngleValueChanged(); });
}

void TfrmRotateAngleSet::BindCommand(QWidget* Board, TCaCopyContinuouslyCommand* Command)
{
    FBoard = Board;
    {
        // Showing the bound angle is no change of it.
        FBinding = true;
        edtAngle->setText(QString::fromStdString(FLogic.BindCommand(Command)));
        FBinding = false;
    }
    QPoint origin;
    for (const QWidget* parent = Board ? Board->parentWidget() : nullptr; parent; parent = parent->parentWidget())
        origin += parent->pos();
    move(origin);
}

void TfrmRotateAngleSet::edtAngleValueChanged()
{
    double value = 0;
    if (FBinding || !edtAngle->hasAcceptableInput() || !kvld::TryStrToFloat(edtAngle->text().toStdString(), value))
        return;
    FLogic.AngleChanged(value);
}
