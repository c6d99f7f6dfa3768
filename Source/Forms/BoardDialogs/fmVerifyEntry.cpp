/*
 * Runs the dialog that places a segment's end by two distances or by angle and length. The widgets
 * come from BuildPointEntryPages, their signals write each change into FLogic, and Refresh goes
 * the other way. On showing, FLogic derives its fields from the points set by the caller, so these
 * must be set first. OK lets FLogic work out the end point before the dialog closes.
 */
#include "Forms/BoardDialogs/fmVerifyEntry.h"

#include "Forms/Common/kvldExpressionKeys.h"
#include "Forms/BoardDialogs/kvldPointEntryPages.h"
#include "Platform/Core/kvldNumText.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <iterator>

TfrmVerifyEntry::TfrmVerifyEntry(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmVerifyEntry");
    setWindowTitle("线段终点定位");
    const kvld::TPointEntryPages pages = kvld::BuildPointEntryPages(*this, "下次不再显示");
    pgctlDistance = pages.Pages;
    tsDistance = pages.Distance;
    edtXVerify = pages.XEdit;
    edtYVerify = pages.YEdit;
    lblXNum = pages.XNum;
    lblYNum = pages.YNum;
    VerifyRight = new QCheckBox(tsDistance);
    VerifyRight->move(230, 6);
    VerifyDown = new QCheckBox(tsDistance);
    VerifyDown->move(230, 42);
    tsAngle = pages.Angle;
    edtVerify = pages.Length;
    VerifyAngle = pages.AngleEdit;
    // lblUnits has three places, so pages.Units must not hold more than three labels.
    std::copy(std::begin(pages.Units), std::end(pages.Units), std::begin(lblUnits));
    chkMiddlePoint = pages.DontAsk;
    btnOk = pages.Ok;
    btnCancel = pages.Cancel;
    for (QLineEdit* edit : {edtXVerify, edtYVerify})
        edit->installEventFilter(this);
    // textChanged also fires for setText, so the texts written by Refresh pass through FLogic too
    // and bring the number labels up to date.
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
    connect(VerifyAngle, &QDoubleSpinBox::textChanged, this,
            [this](const QString& Text) { FLogic.SetAngleText(Text.toStdString()); });
    connect(chkMiddlePoint, &QCheckBox::toggled, this, [this](bool On) { FLogic.SetDontAskAgain(On); });
    // Page 1 is the angle page; any other index counts as the distance page.
    connect(pgctlDistance, &QTabWidget::currentChanged, this, [this](int Index) {
        FLogic.SetPage(Index == 1 ? kvld::TVerifyEntry::TPage::Angle : kvld::TVerifyEntry::TPage::Distance);
    });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmVerifyEntry::SetUnitText(std::string_view Text)
{
    FLogic.SetUnitText(Text);
    for (QLabel* label : lblUnits)
        label->setText(QString::fromStdString(FLogic.GetUnitText()));
}

void TfrmVerifyEntry::showEvent(QShowEvent* Event)
{
    // The fields are filled before Refresh reads them, on each showing, so values typed earlier do
    // not survive a new pair of points.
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
    edtVerify->setValue(FLogic.GetLength());
    // Text that is not a number shows as 0 in the spin box.
    VerifyAngle->setValue(kvld::StrToFloatDef(angle, 0));
    // setValue may have fired textChanged and replaced the logic's text with the box's rounded
    // one. With two decimals, "33.3333" would have become "33.33"; the copy taken above restores
    // the full text.
    FLogic.SetAngleText(angle);
}

void TfrmVerifyEntry::btnOkClick()
{
    FLogic.actOKExecute();
    accept();
}

bool TfrmVerifyEntry::eventFilter(QObject* Watched, QEvent* Event)
{
    // Returning true swallows the key before the edit sees it; the filter is installed on the two
    // distance edits only.
    if ((Watched == edtXVerify || Watched == edtYVerify) && kvld::IsExpressionLetterKey(Event))
        return true;
    return QDialog::eventFilter(Watched, Event);
}
