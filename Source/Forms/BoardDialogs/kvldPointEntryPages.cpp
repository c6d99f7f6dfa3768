/*
 * Creates the widgets shared by the point dialogs, places them at fixed pixel positions and hands
 * back raw pointers to them. Nothing is connected here, so reactions to typing and button clicks
 * are left to the caller. Each widget gets a Qt parent, which deletes it, so the returned struct
 * owns nothing and its pointers last only as long as the dialog.
 */
#include "Forms/BoardDialogs/kvldPointEntryPages.h"

#include <QCheckBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>

namespace {

constexpr double kSpinBound = 1e12;

QLineEdit* ExpressionEdit(QWidget* Parent, int Top)
{
    auto* edit = new QLineEdit("0", Parent);
    edit->setGeometry(60, Top, 120, 21);
    edit->setToolTip("可以输入类似3+5的表达式");
    return edit;
}

QDoubleSpinBox* SpinEdit(QWidget* Parent, int Top, double Max)
{
    auto* spin = new QDoubleSpinBox(Parent);
    spin->setGeometry(60, Top, 120, 21);
    spin->setRange(-Max, Max);
    spin->setDecimals(5);
    // The C locale keeps the decimal point a dot, so 2.5 reads the same whatever the system's
    // regional settings.
    spin->setLocale(QLocale::c());
    return spin;
}

QLabel* UnitLabel(QWidget* Parent, int Top)
{
    auto* label = new QLabel(Parent);
    label->move(185, Top);
    return label;
}

} // namespace

kvld::TPointEntryPages kvld::BuildPointEntryPages(QDialog& Dialog, const char* DontAskCaption)
{
    TPointEntryPages pages;
    Dialog.setFixedSize(300, 200);
    pages.Pages = new QTabWidget(&Dialog);
    pages.Pages->setGeometry(8, 8, 284, 120);
    // Created without a parent because addTab on the next line hands the page over to the tab
    // widget.
    pages.Distance = new QWidget;
    pages.Pages->addTab(pages.Distance, "水平/垂直距离");
    new QLabel("水平", pages.Distance);
    auto* vertical = new QLabel("垂直", pages.Distance);
    vertical->move(0, 36);
    pages.XEdit = ExpressionEdit(pages.Distance, 6);
    pages.YEdit = ExpressionEdit(pages.Distance, 42);
    pages.XNum = new QLabel("0", pages.Distance);
    // Sits directly under its edit: top 6 plus height 21 gives 27. The second row repeats this 36
    // pixels lower.
    pages.XNum->setGeometry(60, 27, 120, 14);
    pages.YNum = new QLabel("0", pages.Distance);
    pages.YNum->setGeometry(60, 63, 120, 14);
    pages.Units[0] = UnitLabel(pages.Distance, 8);
    pages.Units[1] = UnitLabel(pages.Distance, 44);
    pages.Angle = new QWidget;
    pages.Pages->addTab(pages.Angle, "角度和距离");
    pages.Length = SpinEdit(pages.Angle, 6, kSpinBound);
    pages.AngleEdit = SpinEdit(pages.Angle, 42, 360);
    // Overrides the five decimals SpinEdit sets, so angles run from -360 to 360 with two.
    pages.AngleEdit->setDecimals(2);
    pages.Units[2] = UnitLabel(pages.Angle, 8);
    pages.DontAsk = new QCheckBox(QString::fromUtf8(DontAskCaption), &Dialog);
    pages.DontAsk->move(8, 140);
    pages.Ok = new QPushButton("确定", &Dialog);
    pages.Ok->setGeometry(130, 165, 75, 27);
    pages.Cancel = new QPushButton("取消", &Dialog);
    pages.Cancel->setGeometry(213, 165, 75, 27);
    return pages;
}
