/*
 * Runs a dialog that takes a point either as horizontal and vertical distances or as a length and
 * an angle. FLogic holds the values that count: change signals push what the user enters into it,
 * and each show pulls its state back into the widgets through Refresh. OK lets the logic act and
 * then closes the dialog, while Cancel just rejects, leaving in FLogic whatever was already
 * pushed.
 */
#include "Forms/fmVerifyEntry.h"

#include "Forms/kvldExpressionKeys.h"
#include "Platform/Core/kvldNumText.h"

#include <QCheckBox>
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
    // The C locale fixes the point as decimal separator whatever the system language, so the text
    // sent on by textChanged has one form.
    spin->setLocale(QLocale::c());
    return spin;
}

} // namespace

TfrmVerifyEntry::TfrmVerifyEntry(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmVerifyEntry");
    setWindowTitle("线段终点定位");
    setFixedSize(300, 200);
    pgctlDistance = new QTabWidget(this);
    pgctlDistance->setGeometry(8, 8, 284, 120);
    // Created without a parent because addTab hands the page to the tab widget, which then deletes
    // it.
    tsDistance = new QWidget;
    pgctlDistance->addTab(tsDistance, "水平/垂直距离");
    new QLabel("水平", tsDistance);
    auto* vertical = new QLabel("垂直", tsDistance);
    vertical->move(0, 36);
    edtXVerify = ExpressionEdit(tsDistance, 6);
    edtYVerify = ExpressionEdit(tsDistance, 42);
    lblXNum = new QLabel("0", tsDistance);
    lblXNum->setGeometry(60, 27, 120, 14);
    lblYNum = new QLabel("0", tsDistance);
    lblYNum->setGeometry(60, 63, 120, 14);
    VerifyRight = new QCheckBox(tsDistance);
    VerifyRight->move(230, 6);
    VerifyDown = new QCheckBox(tsDistance);
    VerifyDown->move(230, 42);
    lblUnits[0] = new QLabel(tsDistance);
    lblUnits[0]->move(185, 8);
    lblUnits[1] = new QLabel(tsDistance);
    lblUnits[1]->move(185, 44);
    tsAngle = new QWidget;
    pgctlDistance->addTab(tsAngle, "角度和距离");
    edtVerify = SpinEdit(tsAngle, 6, kSpinBound);
    VerifyAngle = SpinEdit(tsAngle, 42, 360);
    // Replaces the five decimals from SpinEdit; a value of 45.678 is rounded to 45.68.
    VerifyAngle->setDecimals(2);
    lblUnits[2] = new QLabel(tsAngle);
    lblUnits[2]->move(185, 8);
    chkMiddlePoint = new QCheckBox("下次不再显示", this);
    chkMiddlePoint->move(8, 140);
    btnOk = new QPushButton("确定", this);
    btnOk->setGeometry(130, 165, 75, 27);
    btnCancel = new QPushButton("取消", this);
    btnCancel->setGeometry(213, 165, 75, 27);
    // Lets eventFilter see key events of both edits before the edits handle them.
    for (QLineEdit* edit : {edtXVerify, edtYVerify})
        edit->installEventFilter(this);
    // setText emits textChanged too when the text differs, so Refresh also updates the logic and
    // the label by this path.
    connect(edtXVerify, &QLineEdit::textChanged, this, [this](const QString& Text) {
        FLogic.edtXVerifyChange(Text.toStdString());
        lblXNum->setText(QString::fromStdString(FLogic.GetXLabel()));
    });
    connect(edtYVerify, &QLineEdit::textChanged, this, [this](const QString& Text) {
        FLogic.edtYVerifyChange(Text.toStdString());
        lblYNum->setText(QString::fromStdString(FLogic.GetYLabel()));
    });
    connect(VerifyRight, &QCheckBox::toggled, this, [this](bool On) { FLogic.SetVerifyRight(On); });
    connect(VerifyDown, &QCheckBox::toggled, this, [this](bool On) { FLogic.SetVerifyDown(On); });
    connect(edtVerify, &QDoubleSpinBox::valueChanged, this, [this](double Value) { FLogic.SetLength(Value); });
    // The logic gets the angle as displayed text rather than as a number, which is why Refresh has
    // to restore it.
    connect(VerifyAngle, &QDoubleSpinBox::textChanged, this,
            [this](const QString& Text) { FLogic.SetAngleText(Text.toStdString()); });
    connect(chkMiddlePoint, &QCheckBox::toggled, this, [this](bool On) { FLogic.SetDontAskAgain(On); });
    // Index 1 is the angle page only because it was added second. The connection follows both
    // addTab calls, so the signal sent for the first page does not reach FLogic.
    connect(pgctlDistance, &QTabWidget::currentChanged, this, [this](int Index) {
        FLogic.SetPage(Index == 1 ? kvld::TVerifyEntry::TPage::Angle : kvld::TVerifyEntry::TPage::Distance);
    });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmVerifyEntry::SetUnitText(std::string_view Text)
{
    FLogic.SetUnitText(Text);
    // The labels show the text as the logic returns it, not the argument.
    for (QLabel* label : lblUnits)
        label->setText(QString::fromStdString(FLogic.GetUnitText()));
}

void TfrmVerifyEntry::showEvent(QShowEvent* Event)
{
    // The logic must be filled before Refresh reads it, and both run before the base class handles
    // the event.
    FLogic.FillFromPoints();
    Refresh();
    QDialog::showEvent(Event);
}

void TfrmVerifyEntry::Refresh()
{
    edtXVerify->setText(QString::fromStdString(FLogic.GetXText()));
    edtYVerify->setText(QString::fromStdString(FLogic.GetYText()));
    VerifyRight->setChecked(FLogic.GetVerifyRight());
    VerifyDown->setChecked(FLogic.GetVerifyDown());
    // The length first: the angle's text is the logic's own.
    const std::string angle = FLogic.GetAngleText();
    // A changed value emits signals that write to FLogic, hence the copy of the angle taken
    // beforehand.
    edtVerify->setValue(FLogic.GetLength());
    VerifyAngle->setValue(kvld::StrToFloatDef(angle, 0));
    // Undoes the spin box's formatting: a logic text of "30" would otherwise come back through
    // textChanged as "30.00".
    FLogic.SetAngleText(angle);
}

void TfrmVerifyEntry::btnOkClick()
{
    // Runs before accept so that the logic has finished when the caller learns of the result.
    FLogic.actOKExecute();
    accept();
}

bool TfrmVerifyEntry::eventFilter(QObject* Watched, QEvent* Event)
{
    // Returning true swallows the key, so the edit does not receive it; other events take the
    // normal route.
    if ((Watched == edtXVerify || Watched == edtYVerify) && kvld::IsExpressionLetterKey(Event))
        return true;
    return QDialog::eventFilter(Watched, Event);
}
