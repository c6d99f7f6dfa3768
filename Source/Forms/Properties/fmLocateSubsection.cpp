/*
 * Shows two pairs of length boxes, one pair for the clicked segment and one for the whole line,
 * and leaves the arithmetic to the dialog's logic. Setup must run before the dialog is shown,
 * because labels, tab visibility and box values all come from the logic it fills. After that, a
 * changed box is passed on as text and RefreshBoxes writes the answers into the boxes whose values
 * differ. OK hands the logic the tab in front and closes the dialog if it agrees.
 */
#include "Forms/Properties/fmLocateSubsection.h"

#include "Platform/Core/kvldNumText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using TLogic = kvld::TLocateSubsection;

namespace kvld {

TLengthSpinBox::TLengthSpinBox(QWidget* Parent) : QDoubleSpinBox(Parent)
{
    // The C locale fixes the decimal point as ".", matching the text that textFromValue writes,
    // whatever the system's regional settings are.
    setLocale(QLocale::c());
    setAlignment(Qt::AlignRight);
    // Decimals bound the precision of the stored value, not the display: setting 12.34567 keeps
    // all five places while textFromValue shows "12.35".
    setDecimals(5);
    // Wide enough that the dialog, not the box, answers a length below 0 or
    // beyond the total.
    setRange(-999999999.0, 999999999.0);
}

QString TLengthSpinBox::textFromValue(double Value) const { return QString::number(Value, 'f', 2); }

} // namespace kvld

namespace {

// Adds one row at height Top: caption, box and unit. The page owns all three, and the labels sit 3
// pixels lower to line up with the text in the box.
kvld::TLengthSpinBox* AddBox(QWidget& Page, const char* Name, const char* Caption, int Top)
{
    (new QLabel(Caption, &Page))->setGeometry(12, Top + 3, 50, 16);
    auto* box = new kvld::TLengthSpinBox(&Page);
    box->setObjectName(Name);
    box->setGeometry(64, Top, 120, 21);
    (new QLabel("mm", &Page))->setGeometry(188, Top + 3, 24, 16);
    return box;
}

} // namespace

TfrmLocateSubsection::TfrmLocateSubsection(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmLocateSubsection");
    setWindowTitle("定位分段点");
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    pgcBreakLine = new QTabWidget(this);
    pgcBreakLine->setObjectName("pgcBreakLine");
    layout->addWidget(pgcBreakLine);
    // Label is a reference to a member: the lambda creates the page's total length label and
    // stores it there, while the page itself is returned.
    const auto page = [this](const char* Name, const char* Caption, QLabel*& Label) {
        auto* tab = new QWidget;
        tab->setObjectName(Name);
        tab->setMinimumSize(230, 100);
        Label = new QLabel(tab);
        Label->setGeometry(12, 8, 200, 16);
        pgcBreakLine->addTab(tab, Caption);
        return tab;
    };
    tsSingleLine = page("tsSingleLine", "单段长", lblTotalLength);
    edtFirstLineXVerify = AddBox(*tsSingleLine, "edtFirstLineXVerify", "第一段", 34);
    edtSeconeLineXVerify = AddBox(*tsSingleLine, "edtSeconeLineXVerify", "第二段", 64);
    tsAllLine = page("tsAllLine", "总长", lblAllTotalLength);
    edtAllFirstLineXVerify = AddBox(*tsAllLine, "edtAllFirstLineXVerify", "第一段", 34);
    edtAllSeconeLineXVerify = AddBox(*tsAllLine, "edtAllSeconeLineXVerify", "第二段", 64);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOk = new QPushButton("确定", this);
    btnOk->setObjectName("btnOk");
    btnOk->setDefault(true);
    btn1 = new QPushButton("取消", this);
    btn1->setObjectName("btn1");
    buttons->addWidget(btnOk);
    buttons->addWidget(btn1);
    layout->addLayout(buttons);

    // This must follow the creation of the four boxes, since Box returns the members as they are
    // now. Tab and box are captured by value, giving each handler its own pair.
    for (const TLogic::TTab tab : {TLogic::tbSingle, TLogic::tbAll})
        for (const TLogic::TBox box : {TLogic::bxFirst, TLogic::bxSecond})
            connect(Box(tab, box), &QDoubleSpinBox::textChanged, this, [this, tab, box](const QString& Text) {
                // The partner is written without its own handler answering.
                if (FRefreshing)
                    return;
                // textChanged also fires when setValue changes the text, unlike a signal for
                // typing alone, which is why the FRefreshing test comes first.
                FLogic.BoxChanged(tab, box, Text.toStdString());
                RefreshBoxes();
            });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btn1, &QPushButton::clicked, this, &QDialog::reject);
}

kvld::TLengthSpinBox* TfrmLocateSubsection::Box(TLogic::TTab Tab, TLogic::TBox Box) const
{
    if (Tab == TLogic::tbSingle)
        return Box == TLogic::bxFirst ? edtFirstLineXVerify : edtSeconeLineXVerify;
    return Box == TLogic::bxFirst ? edtAllFirstLineXVerify : edtAllSeconeLineXVerify;
}

void TfrmLocateSubsection::Setup(TCaMultiPolygonLine& Line, double X, double Y)
{
    // First, because everything below reads from the logic.
    FLogic.Setup(Line, X, Y);
    lblTotalLength->setText(QString::fromStdString(FLogic.LengthLabel(TLogic::tbSingle)));
    lblAllTotalLength->setText(QString::fromStdString(FLogic.LengthLabel(TLogic::tbAll)));
    // The tab is hidden, not removed, so the page keeps its index and can be shown again by a
    // later Setup.
    pgcBreakLine->setTabVisible(pgcBreakLine->indexOf(tsAllLine), FLogic.HasAllTab());
    // Starts on the segment page, so that a dialog set up again does not open on a whole-line page
    // that has just been hidden.
    pgcBreakLine->setCurrentWidget(tsSingleLine);
    RefreshBoxes();
}

void TfrmLocateSubsection::RefreshBoxes()
{
    // A box is written only where its value differs: the one being typed in
    // keeps the text as typed.
    FRefreshing = true;
    for (const TLogic::TTab tab : {TLogic::tbSingle, TLogic::tbAll})
        for (const TLogic::TBox box : {TLogic::bxFirst, TLogic::bxSecond}) {
            double value = 0;
            // A text that is not a number leaves its box as it is. Values are compared, not texts:
            // with "300" typed and "300.00" held by the logic both are 300, so the typing is not
            // overwritten.
            if (kvld::TryStrToFloat(FLogic.Text(tab, box), value) && Box(tab, box)->value() != value)
                Box(tab, box)->setValue(value);
        }
    FRefreshing = false;
}

void TfrmLocateSubsection::btnOkClick()
{
    // The visible page decides which pair of lengths is confirmed. If Confirm answers false the
    // dialog stays open with its values, so another point can be entered.
    const TLogic::TTab tab = pgcBreakLine->currentWidget() == tsAllLine ? TLogic::tbAll : TLogic::tbSingle;
    if (FLogic.Confirm(tab))
        accept();
}
