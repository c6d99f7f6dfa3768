/*
 * Asks which wall nodes get pillars: Show ticks three boxes from a TAutoAdapKinds and Read copies
 * them back. OK and Cancel only end the dialog, as check boxes hold nothing to validate.
 */
#include "Forms/Placement/fmAutoAdap.h"

#include "Forms/Common/kvldModalSettings.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

TfmAutoAdap::TfmAutoAdap(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("fmAutoAdap");
    setWindowTitle("自适应布置柱");
    // The size is fixed because the children are placed by coordinates, with no layout to move
    // them; a new box needs room made by hand.
    setFixedSize(380, 200);
    grpRange = new QGroupBox("选择布置范围", this);
    grpRange->setGeometry(12, 10, 356, 136);
    chkWallCross = new QCheckBox("墙与墙交点", grpRange);
    chkWallCross->setGeometry(16, 24, 320, 22);
    chkWallEnd = new QCheckBox("孤墙端点", grpRange);
    chkWallEnd->setGeometry(16, 50, 320, 22);
    chkOpeningEnd = new QCheckBox("墙洞(门、窗、门联窗、墙洞、带形窗、带形洞)端点", grpRange);
    chkOpeningEnd->setGeometry(16, 76, 330, 22);
    // Neither Show nor Read touches this box, so it stays unticked.
    chkOpeningEnd->setEnabled(false);
    chkAxisCross = new QCheckBox("一字型墙与轴段的交点", grpRange);
    chkAxisCross->setGeometry(16, 102, 320, 22);
    btnOK = new QPushButton("确定", this);
    btnOK->setGeometry(180, 158, 80, 27);
    // Enter triggers OK.
    btnOK->setDefault(true);
    btnCancel = new QPushButton("取消", this);
    btnCancel->setGeometry(280, 158, 80, 27);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Must follow the creation of the boxes it ticks.
    Show(kvld::TAutoAdapKinds{});
}

void TfmAutoAdap::Show(const kvld::TAutoAdapKinds& Kinds)
{
    chkWallCross->setChecked(Kinds.WallCrossings);
    chkWallEnd->setChecked(Kinds.WallEnds);
    chkAxisCross->setChecked(Kinds.AxisCrossings);
}

void TfmAutoAdap::Read(kvld::TAutoAdapKinds& Kinds) const
{
    Kinds.WallCrossings = chkWallCross->isChecked();
    Kinds.WallEnds = chkWallEnd->isChecked();
    Kinds.AxisCrossings = chkAxisCross->isChecked();
}

namespace kvld {

void InstallAutoAdapDialog() { SetAutoAdapDialog(&RunModalSettings<TfmAutoAdap, TAutoAdapKinds>); }

} // namespace kvld
