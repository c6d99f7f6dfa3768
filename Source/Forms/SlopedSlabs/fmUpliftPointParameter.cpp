/*
 * Lets the user give the base edge's top elevation plus one of two values for the lifted point,
 * chosen by a pair of radio buttons. The radio handlers keep three things in step: the logic's
 * mode, the checked button and which of edt2 and edt3 is enabled. OK collects the edits through
 * GetTexts, lets FLogic judge them, and closes the dialog or focuses the edit at fault. Key
 * presses in the edits pass through the event filter first.
 */
#include "Forms/SlopedSlabs/fmUpliftPointParameter.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr const char* kLiftHint = "正值向上抬,负值向下压";

QLineEdit* Edit(QWidget* Parent, const char* Name, int Top)
{
    auto* edit = new QLineEdit(Parent);
    edit->setObjectName(Name);
    edit->setGeometry(150, Top, 110, 22);
    return edit;
}

} // namespace

TfrmUpliftPointParameter::TfrmUpliftPointParameter(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmUpliftPointParameter");
    setWindowTitle("抬起点参数设置");
    setFixedSize(280, 150);
    (new QLabel("基准边顶标高(m)：", this))->setGeometry(12, 14, 136, 20);
    edt1 = Edit(this, "edt1", 12);
    rb1 = new QRadioButton("抬起点高度(mm)：", this);
    rb1->setGeometry(12, 44, 136, 20);
    rb1->setToolTip(kLiftHint);
    rb1->setChecked(true);
    edt2 = Edit(this, "edt2", 42);
    edt2->setToolTip(kLiftHint);
    rb2 = new QRadioButton("抬起点顶标高(m):", this);
    rb2->setGeometry(12, 74, 136, 20);
    edt3 = Edit(this, "edt3", 72);
    // Matches rb1 being checked at the start: only the edit of the chosen mode can be typed into.
    edt3->setEnabled(false);
    btn1 = new QPushButton("确  定", this);
    btn1->setGeometry(100, 112, 75, 26);
    btn1->setDefault(true);
    btn2 = new QPushButton("取  消", this);
    btn2->setGeometry(186, 112, 75, 26);
    for (QLineEdit* edit : {edt1, edt2, edt3})
        edit->installEventFilter(this);
    // The clicked signal comes from the user's click and not from setChecked, so the handlers can
    // check the buttons themselves without being called again.
    connect(rb1, &QRadioButton::clicked, this, [this] { Onrb1Click(); });
    connect(rb2, &QRadioButton::clicked, this, [this] { Onrb2Click(); });
    connect(btn1, &QPushButton::clicked, this, [this] { btn1Click(); });
    connect(btn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmUpliftPointParameter::SetTexts(const TUpliftPointTexts& Texts)
{
    edt1->setText(QString::fromStdString(Texts.BaseTopElevation));
    edt2->setText(QString::fromStdString(Texts.LiftHeight));
    edt3->setText(QString::fromStdString(Texts.LiftedTopElevation));
    // Goes through the click handlers rather than setting the buttons directly, so the logic's
    // mode and the enabled edits follow the texts too.
    if (Texts.LiftHeightMode)
        Onrb1Click();
    else
        Onrb2Click();
}

TUpliftPointTexts TfrmUpliftPointParameter::GetTexts() const
{
    // The disabled edit is read as well, so its text survives a round trip through SetTexts; the
    // last field tells which of the two counts.
    return {edt1->text().toStdString(), edt2->text().toStdString(), edt3->text().toStdString(), rb1->isChecked()};
}

void TfrmUpliftPointParameter::Onrb1Click()
{
    FLogic.Onrb1Click();
    rb1->setChecked(true);
    edt2->setEnabled(true);
    edt3->setEnabled(false);
}

void TfrmUpliftPointParameter::Onrb2Click()
{
    FLogic.Onrb2Click();
    rb2->setChecked(true);
    edt2->setEnabled(false);
    edt3->setEnabled(true);
}

void TfrmUpliftPointParameter::btn1Click()
{
    // The logic checks its own copy of the texts, so they must be collected before its btn1Click
    // runs.
    FLogic.Texts = GetTexts();
    if (FLogic.btn1Click()) {
        accept();
        return;
    }
    using TField = kvld::TUpliftPointParameter::TField;
    switch (FLogic.GetFocusField()) {
    case TField::Lift: edt2->setFocus(); break;
    case TField::LiftedTop: edt3->setFocus(); break;
    default: edt1->setFocus(); break;
    }
}

bool TfrmUpliftPointParameter::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() != QEvent::KeyPress || (Watched != edt1 && Watched != edt2 && Watched != edt3))
        return QDialog::eventFilter(Watched, Event);
    auto* key = static_cast<QKeyEvent*>(Event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // From the base elevation Enter skips the disabled edit: in lift mode it goes to edt2,
        // otherwise to edt3. From either of those it goes on to OK.
        if (Watched == edt1)
            (edt2->isEnabled() ? edt2 : edt3)->setFocus();
        else
            btn1->setFocus();
        return true;
    }
    const QString text = key->text();
    if (text.isEmpty())
        return QDialog::eventFilter(Watched, Event);
    const char32_t typed = text.toUcs4().value(0);
    // Only the lift edit has its own key set; both elevation edits share the other.
    const bool accepted = Watched == edt2 ? kvld::TUpliftPointParameter::AcceptsLiftKey(typed)
                                          : kvld::TUpliftPointParameter::AcceptsElevationKey(typed);
    return accepted ? QDialog::eventFilter(Watched, Event) : true;
}
