/*
 * Evaluates the typed text as arithmetic at each change and keeps the result in the value label,
 * which is also where the answer is stored. Edits run through edtTextChange; OK runs through
 * btnOkClick, which evaluates again, checks the label's number against the limits and only then
 * accepts. InstallPillarDistanceDialog registers a callback that fills a box through SetUp, runs
 * it modally and hands the label text back, so the label must hold the final number before accept.
 */
#include "Forms/BoardDialogs/fmPillarDistanceInputBox.h"

#include "BusiModel/Commands/PillarConversion/unCaCovertPillarDisposeByWallCommand.h"
#include "BusiModel/Expression/unCalcObj.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Calculate reports success as 0. Empty text is refused before the calculator sees it and leaves
// Value at 0; after a failed calculation callers go by the return value.
bool Evaluate(const std::string& Text, double& Value)
{
    Value = 0;
    return !Text.empty() && kvld::SharedNumericCalcObj().Calculate(nullptr, Text, Value) == 0;
}

// The live preview and OK both format through here, so the label gets the same text for the same
// value.
std::string ValueText(double Value) { return kvld::FloatToStr(RoundToDigit(Value, -5)); }

} // namespace

TfrmPillarDistanceInputBox::TfrmPillarDistanceInputBox(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("TfrmPillarDistanceInputBox");
    setWindowTitle("通用输入框");
    setFixedSize(320, 130);
    lblPrompt = new QLabel("提示信息：", this);
    lblPrompt->setObjectName("lblPrompt");
    lblPrompt->setGeometry(16, 12, 200, 20);
    lblUnits = new QLabel(this);
    lblUnits->setObjectName("lblUnits");
    lblUnits->setGeometry(220, 12, 80, 20);
    lblUnits->hide();
    edtText = new QLineEdit(this);
    edtText->setObjectName("edtText");
    edtText->setGeometry(16, 40, 180, 24);
    edtText->installEventFilter(this);
    lblValue = new QLabel("0", this);
    lblValue->setObjectName("lblValue");
    lblValue->setGeometry(206, 40, 100, 24);
    btnOk = new QPushButton("确定", this);
    btnOk->setObjectName("btnOk");
    btnOk->setGeometry(70, 86, 80, 27);
    btnOk->setDefault(true);
    btnCancel = new QPushButton("取消", this);
    btnCancel->setObjectName("btnCancel");
    btnCancel->setGeometry(170, 86, 80, 27);
    connect(edtText, &QLineEdit::textChanged, this, [this] { edtTextChange(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { reject(); });
}

void TfrmPillarDistanceInputBox::SetUp(const std::string& Caption, const std::string& Prompt, const std::string& Units,
                                       const std::string& Initial)
{
    setWindowTitle(QString::fromStdString(Caption));
    lblPrompt->setText(QString::fromStdString(Prompt));
    edtText->setText(QString::fromStdString(Initial));
    lblUnits->setVisible(!Units.empty());
    if (!Units.empty())
        lblUnits->setText(QString::fromStdString("(" + Units + ")"));
    // Qt emits textChanged only when the text differs, so an empty Initial in a fresh box raises
    // no signal; this call brings the label in line in any case.
    edtTextChange();
}

std::string TfrmPillarDistanceInputBox::GetValueText() const { return lblValue->text().toStdString(); }

bool TfrmPillarDistanceInputBox::eventFilter(QObject* Watched, QEvent* Event)
{
    // Letters are no part of a length.
    if (Watched == edtText && Event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(Event)->text();
        // Only a key press that yields one ASCII letter is swallowed. Digits, operators and
        // editing keys go through, and pasted text is judged by the evaluation instead.
        if (text.size() == 1 && text[0].unicode() < 128 && text[0].isLetter())
            return true;
    }
    return QDialog::eventFilter(Watched, Event);
}

// Too large a value is flagged while typing, too small a one is not: "100+200" shows 300, "60000"
// shows the error text, and "10" shows 10 but is refused on OK.
void TfrmPillarDistanceInputBox::edtTextChange()
{
    double value = 0;
    if (!Evaluate(edtText->text().toStdString(), value))
        lblValue->setText("0");
    else if (value > kMaxLength)
        lblValue->setText("非法输入！");
    else
        lblValue->setText(QString::fromStdString(ValueText(value)));
}

void TfrmPillarDistanceInputBox::btnOkClick()
{
    const std::string typed = edtText->text().toStdString();
    double value = 0;
    // Text that cannot be evaluated stops here; empty text also fails to evaluate but goes on to
    // its own message below.
    if (!Evaluate(typed, value) && !typed.empty()) {
        kvld::ShowInformation("请输入正确的数值！");
        edtText->setFocus();
        return;
    }
    // The preview may have left the error text in the label, so the number is written again: for
    // "60000" the label changes to the number, which the range check then refuses.
    if (!typed.empty())
        lblValue->setText(QString::fromStdString(ValueText(value)));
    const std::string shown = GetValueText();
    if (typed.empty() || shown.empty()) {
        kvld::ShowInformation("输入不能为空！");
        return;
    }
    double length = 0;
    // The check reads the label, not the unrounded value, so the number tested is the one the
    // caller receives. Both limits are included: 25 and 50000 pass, 24 and 50001 do not.
    if (kvld::TryStrToFloat(shown, length) && length >= kMinLength && length <= kMaxLength) {
        accept();
        return;
    }
    kvld::ShowInformation("请输入1/10墙厚和50000之间的整数!");
}

namespace kvld {

void InstallPillarDistanceDialog()
{
    SetPillarDistanceDialog([](std::string& Text) {
        TfrmPillarDistanceInputBox box(QApplication::activeWindow());
        box.SetUp("请输入长度值", "请输入柱段长度", "mm", Text);
        // On cancel Text keeps what the caller passed in.
        if (box.exec() != QDialog::Accepted)
            return false;
        Text = box.GetValueText();
        return true;
    });
}

} // namespace kvld
