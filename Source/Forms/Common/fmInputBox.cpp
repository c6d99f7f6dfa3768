#include "Forms/Common/fmInputBox.h"

#include "BusiModel/Commands/Placement/unCaDisposeWallInRoundCommand.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldNotifier.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TfrmInputBox::TfrmInputBox(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmInputBox");
    setWindowTitle(QString::fromUtf8("通用输入框"));
    lblPrompt = new QLabel(QString::fromUtf8("提示信息："), this);
    lblPrompt->setObjectName("lblPrompt");
    edtText = new QLineEdit(this);
    edtText->setObjectName("edtText");
    edtText->installEventFilter(this);
    lblUnit = new QLabel(this);
    lblUnit->setObjectName("lblUnit");
    lblUnit->hide();
    lblDecimal = new QLabel(QString::fromUtf8("单价小数位"), this);
    lblDecimal->setObjectName("lblDecimal");
    lblDecimal->hide();
    seDecimal = new QSpinBox(this);
    seDecimal->setObjectName("seDecimal");
    seDecimal->hide();
    btnOK = new QPushButton(QString::fromUtf8("确定"), this);
    btnOK->setObjectName("btnOK");
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QString::fromUtf8("取消"), this);
    btnCancel->setObjectName("btnCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblPrompt);
    auto* entry = new QHBoxLayout;
    entry->addWidget(edtText, 1);
    entry->addWidget(lblUnit);
    entry->addWidget(lblDecimal);
    entry->addWidget(seDecimal);
    layout->addLayout(entry);
    layout->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, [this] { OKClicked(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmInputBox::Setup(std::string_view Caption, std::string_view Prompt, const char* Unit, std::string_view Text)
{
    setWindowTitle(QString::fromUtf8(Caption.data(), static_cast<int>(Caption.size())));
    lblPrompt->setText(QString::fromUtf8(Prompt.data(), static_cast<int>(Prompt.size())));
    const bool unit = Unit && *Unit;
    lblUnit->setText(unit ? QString::fromUtf8("(%1)").arg(QString::fromUtf8(Unit)) : QString());
    lblUnit->setVisible(unit);
    edtText->setText(QString::fromUtf8(Text.data(), static_cast<int>(Text.size())));
    edtText->selectAll();
}

void TfrmInputBox::OKClicked()
{
    double value = 0;
    const std::string refusal = FLogic.Check(edtText->text().toStdString(), value);
    if (!refusal.empty()) {
        if (kvld::TInputBox::IsWarning(refusal))
            kvld::Notifier().ShowMessage(kvld::TMessageKind::Warning, refusal, "警告");
        else
            kvld::ShowInformation(refusal);
        edtText->setFocus();
        edtText->selectAll();
        return;
    }
    FValue = value;
    FText = std::string(TrimText(edtText->text().toStdString()));
    if (FLogic.GetKind() == kvld::TInputBox::ikFileName)
        edtText->setText(QString::fromStdString(FText));
    accept();
}

bool TfrmInputBox::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == edtText && Event->type() == QEvent::KeyPress) {
        const QList<uint> keys = static_cast<QKeyEvent*>(Event)->text().toUcs4();
        if (!keys.isEmpty() && !FLogic.KeyPress(keys.front()))
            return true;
    }
    return QDialog::eventFilter(Watched, Event);
}

namespace kvld {

void InstallWallRadiusDialog()
{
    TCaDisposeWallInRoundCommand::SetRadiusDialog([](double Lower, double Upper, double& Radius) {
        TfrmInputBox box;
        box.Setup("请输入半径", "半径(单位mm):", nullptr, "");
        box.Logic().SetKind(TInputBox::ikBounded);
        box.Logic().SetMinimum(Lower);
        box.Logic().SetMaximum(Upper);
        box.Logic().SetMaxLength(20);
        if (box.exec() != QDialog::Accepted)
            return false;
        Radius = box.Value();
        return true;
    });
}

bool AskNumberInInputBox(QWidget* Parent, const TNumberBoxAsk& Ask, std::string& Text)
{
    TfrmInputBox box(Parent);
    box.Setup(Ask.Caption, Ask.Prompt, Ask.Unit.empty() ? nullptr : Ask.Unit.c_str(), Text);
    box.Logic().SetMaximum(Ask.AtMost);
    if (Ask.Above == 0) {
        box.Logic().SetKind(TInputBox::ikPositive);
    } else {
        box.Logic().SetKind(TInputBox::ikBounded);
        box.Logic().SetMinimum(Ask.Above);
    }
    if (box.exec() != QDialog::Accepted)
        return false;
    Text = box.edtText->text().trimmed().toStdString();
    return true;
}

} // namespace kvld
