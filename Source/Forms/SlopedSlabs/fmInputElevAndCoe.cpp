/*
 * Shows two edits for the base elevation and the slope coefficient and hands every decision to
 * FLogic. SetTexts fills the edits, and btnOkClick copies them into the logic, runs its checks,
 * then either closes the dialog or moves the focus to the refused edit. The event filter sits
 * before both edits: it turns Enter into a move to the next control and swallows characters the
 * logic does not take.
 */
#include "Forms/SlopedSlabs/fmInputElevAndCoe.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfmInputElevAndCoe::TfmInputElevAndCoe(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("fmInputElevAndCoe");
    setWindowTitle("输入基准边标高和坡度系数");
    setFixedSize(300, 130);
    (new QLabel("基准边标高(m)：", this))->setGeometry(12, 14, 100, 20);
    edtElev = new QLineEdit(this);
    edtElev->setObjectName("edtElev");
    edtElev->setGeometry(112, 12, 120, 22);
    (new QLabel("输入坡度系数：", this))->setGeometry(12, 46, 100, 20);
    edtCoe = new QLineEdit(this);
    edtCoe->setObjectName("edtCoe");
    edtCoe->setGeometry(112, 44, 120, 22);
    (new QLabel("(正值向上台，负值向下压)", this))->setGeometry(112, 68, 180, 18);
    btnOk = new QPushButton("确定", this);
    btnOk->setGeometry(120, 96, 75, 26);
    btnOk->setDefault(true);
    btnCancle = new QPushButton("取消", this);
    btnCancle->setGeometry(208, 96, 75, 26);
    for (QLineEdit* edit : {edtElev, edtCoe})
        edit->installEventFilter(this);
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancle, &QPushButton::clicked, this, &QDialog::reject);
}

void TfmInputElevAndCoe::SetTexts(const std::string& Elevation, const std::string& Coefficient)
{
    edtElev->setText(QString::fromStdString(Elevation));
    edtCoe->setText(QString::fromStdString(Coefficient));
}

void TfmInputElevAndCoe::btnOkClick()
{
    FLogic.Elevation = edtElev->text().toStdString();
    FLogic.Coefficient = edtCoe->text().toStdString();
    const bool accepted = FLogic.btnOkClick();
    // The logic may have rewritten the coefficient, so it goes back into the edit: "1/2" becomes
    // 0.5 and an empty text becomes 0.
    edtCoe->setText(QString::fromStdString(FLogic.Coefficient));
    if (accepted) {
        accept();
        return;
    }
    (FLogic.GetFocusField() == kvld::TInputElevAndCoe::TField::Elevation ? edtElev : edtCoe)->setFocus();
}

bool TfmInputElevAndCoe::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() != QEvent::KeyPress || (Watched != edtElev && Watched != edtCoe))
        return QDialog::eventFilter(Watched, Event);
    auto* key = static_cast<QKeyEvent*>(Event);
    // Enter is consumed here. If it went on, the default OK button would answer it while the user
    // is still walking through the edits.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (Watched == edtElev)
            edtCoe->setFocus();
        else
            btnOk->setFocus();
        return true;
    }
    const QString text = key->text();
    // Keys that carry no text, such as the arrows, are not characters to judge and take the normal
    // route.
    if (text.isEmpty())
        return QDialog::eventFilter(Watched, Event);
    const char32_t typed = text.toUcs4().value(0);
    const bool accepted = Watched == edtElev ? kvld::TInputElevAndCoe::AcceptsElevationKey(typed)
                                             : kvld::TInputElevAndCoe::AcceptsCoefficientKey(typed);
    // Returning true ends the event, so a refused character never reaches the edit.
    return accepted ? QDialog::eventFilter(Watched, Event) : true;
}
