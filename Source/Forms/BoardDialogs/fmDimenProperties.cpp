/*
 * Shows a dimension graphic's measures as labels and its colours and text height as editable
 * fields. Init fills the controls from FLogic and has to succeed before there are values to show.
 * Edited colours stay in their buttons until OK copies them with the height into FLogic and calls
 * Apply. The step buttons change the height through FLogic but do not call Apply.
 */
#include "Forms/BoardDialogs/fmDimenProperties.h"

#include "Forms/BoardDialogs/kvldColorButton.h"
#include "Forms/BoardDialogs/kvldDialogButtons.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>

#include <tuple>

TfrmDimenProperties::TfrmDimenProperties(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmDimenProperties");
    setWindowTitle("标尺属性");
    auto* grid = new QGridLayout(this);
    const auto row = [&](int Row, const char* Caption, QWidget* Field) {
        grid->addWidget(new QLabel(Caption, this), Row, 0);
        grid->addWidget(Field, Row, 1);
    };
    cbLineColor = new kvld::TColorButton(this);
    cbTextColor = new kvld::TColorButton(this);
    row(0, "线的颜色", cbLineColor);
    row(1, "文本颜色:", cbTextColor);
    auto* height = new QWidget(this);
    auto* heightRow = new QHBoxLayout(height);
    heightRow->setContentsMargins(0, 0, 0, 0);
    edtTextHeight = new QLineEdit(height);
    // At most five digits, as the masked edit takes them.
    edtTextHeight->setValidator(new QRegularExpressionValidator(QRegularExpression(" *[0-9]{0,5} *"), edtTextHeight));
    btnHeightUp = new QToolButton(height);
    btnHeightUp->setArrowType(Qt::UpArrow);
    btnHeightDown = new QToolButton(height);
    btnHeightDown->setArrowType(Qt::DownArrow);
    heightRow->addWidget(edtTextHeight);
    heightRow->addWidget(btnHeightUp);
    heightRow->addWidget(btnHeightDown);
    row(2, "文本高度:", height);
    lblLineLength = new QLabel(this);
    lblHorizontal = new QLabel(this);
    lblVertical = new QLabel(this);
    lblAngle = new QLabel(this);
    lblSlope = new QLabel(this);
    row(3, "线    长:", lblLineLength);
    row(4, "水平方向:", lblHorizontal);
    row(5, "垂直方向:", lblVertical);
    row(6, "角    度:", lblAngle);
    row(7, "斜    度:", lblSlope);
    // Rows 0 to 7 are taken, so the buttons go into row 8. The pair comes back with OK first.
    std::tie(btnOK, btnCancel) = kvld::AddDialogButtons(*this, *grid, 8);

    connect(btnHeightUp, &QToolButton::clicked, this, [this] { Step(1); });
    connect(btnHeightDown, &QToolButton::clicked, this, [this] { Step(-1); });
    connect(btnOK, &QPushButton::clicked, this, [this] {
        // Apply() takes no arguments, so the three editable values have to be in FLogic before the
        // call.
        FLogic.LineColor = cbLineColor->GetColor();
        FLogic.TextColor = cbTextColor->GetColor();
        FLogic.HeightText = edtTextHeight->text().toStdString();
        FLogic.Apply();
        accept();
    });
}

bool TfrmDimenProperties::Init(TObject* Graphic)
{
    // On failure the labels and fields keep what they showed.
    if (!FLogic.Init(Graphic))
        return false;
    const auto text = [](const std::string& Value) { return QString::fromStdString(Value); };
    lblLineLength->setText(text(FLogic.GetLineLengthText()));
    lblHorizontal->setText(text(FLogic.GetHorizontalText()));
    lblVertical->setText(text(FLogic.GetVerticalText()));
    lblAngle->setText(text(FLogic.GetAngleText()));
    lblSlope->setText(text(FLogic.GetSlopeText()));
    cbLineColor->SetColor(FLogic.LineColor);
    cbTextColor->SetColor(FLogic.TextColor);
    edtTextHeight->setText(text(FLogic.HeightText));
    return true;
}

void TfrmDimenProperties::Step(int Delta)
{
    // The typed text goes in first, so that the step starts from what is on the screen: after
    // typing 350, StepHeight works on "350" and not on the height Init loaded.
    FLogic.HeightText = edtTextHeight->text().toStdString();
    FLogic.StepHeight(Delta);
    edtTextHeight->setText(QString::fromStdString(FLogic.HeightText));
}
