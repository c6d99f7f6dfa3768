/*
 * Moves a region shape's properties between the widgets and the logic object's value set. Edit
 * must succeed first: it loads the values and remembers the project, which OK later passes on.
 * btnOkClick copies the widgets back into the same value set, lets the logic apply it and closes
 * the dialog.
 */
#include "Forms/BoardDialogs/fmRegionShapeProperty.h"

#include "Platform/Core/kvldNumText.h"

#include <QFontComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

constexpr int kLargestFontSize = 999;

// Colours are shown and typed as plain integers, the form that StrToIntDef reads back on OK.
QString ColorText(kvld::TColor Color) { return QString::fromStdString(kvld::IntToStr(Color)); }

} // namespace

TfrmRegionShapeProperty::TfrmRegionShapeProperty(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmRegionShapeProperty");
    setWindowTitle("区域定义图形属性");
    auto* layout = new QFormLayout(this);
    edtShapeName = new QLineEdit(this);
    cbbFontName = new QFontComboBox(this);
    edtFontSize = new QSpinBox(this);
    // The spin box clamps to this range, so a stored size of 0 would show as 1 and be written back
    // as 1 on OK.
    edtFontSize->setRange(1, kLargestFontSize);
    edtFontColor = new QLineEdit(this);
    edtShapeColor = new QLineEdit(this);
    layout->addRow("位置名称：", edtShapeName);
    layout->addRow("字体：", cbbFontName);
    layout->addRow("字体大小：", edtFontSize);
    layout->addRow("字体颜色：", edtFontColor);
    layout->addRow("图形颜色：", edtShapeColor);
    btnOk = new QPushButton("确定", this);
    btnCancel = new QPushButton("取消", this);
    layout->addRow(btnOk, btnCancel);
    connect(edtShapeName, &QLineEdit::returnPressed, this, [this] { btnOkClick(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        FLogic.btnCancelClick();
        reject();
    });
}

bool TfrmRegionShapeProperty::Edit(TObject* Region, TCaProject* Project)
{
    // A refused object leaves the widgets and the remembered project as they were.
    if (!FLogic.Edit(Region))
        return false;
    FProject = Project;
    const kvld::TRegionShapeProperty::TValues& values = FLogic.Controls();
    edtShapeName->setText(QString::fromStdString(values.Name));
    cbbFontName->setCurrentFont(QFont(QString::fromStdString(values.FontName)));
    edtFontSize->setValue(static_cast<int>(values.FontSize));
    edtFontColor->setText(ColorText(values.FontColor));
    edtShapeColor->setText(ColorText(values.ShapeColor));
    return true;
}

void TfrmRegionShapeProperty::btnOkClick()
{
    // This is a reference into the logic, so the assignments below change the values that
    // btnOKClick works on; they have to come before that call.
    kvld::TRegionShapeProperty::TValues& values = FLogic.Controls();
    values.Name = edtShapeName->text().toStdString();
    values.FontName = cbbFontName->currentFont().family().toStdString();
    values.FontSize = edtFontSize->value();
    // Text that is not a number keeps the colour held so far: with 255 stored, typing "red" leaves
    // 255. The shape colour follows the same rule.
    values.FontColor = kvld::StrToIntDef(edtFontColor->text().toStdString(), values.FontColor);
    values.ShapeColor = kvld::StrToIntDef(edtShapeColor->text().toStdString(), values.ShapeColor);
    FLogic.btnOKClick(FProject);
    accept();
}
