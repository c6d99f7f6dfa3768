#include "Forms/Placement/fmSetRingGirderParam.h"

#include "BusiModel/Commands/Generation/unCaDisposeTopPressureByWallCommand.h"
#include "Forms/Placement/fmSetTopPressure.h"
#include "Forms/Placement/kvldSetRingGirderParam.h"
#include "Platform/Core/kvldNotifier.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString Text(const char* Utf8) { return QString::fromUtf8(Utf8); }

QToolButton* SelectionButton(QWidget* Parent, const char* Name, const char* Hint)
{
    auto* button = new QToolButton(Parent);
    button->setObjectName(Name);
    button->setText(Text(Hint));
    button->setToolTip(Text(Hint));
    return button;
}

} // namespace

// ---- the shared part ---------------------------------------------------------------

TfrmWallGenerationBase::TfrmWallGenerationBase(const char* Caption, std::string What, QWidget* Parent)
    : QDialog(Parent), FWhat(std::move(What))
{
    setWindowTitle(Text(Caption));
    cbAreaEdit = new QComboBox(this);
    cbAreaEdit->setObjectName("cbAreaEdit");
    cbAreaEdit->addItem(Text("当前图纸"));
    lbhint = new QLabel(this);
    lbhint->setObjectName("lbhint");
    lbhint->setStyleSheet("color: red");
    lbhint->hide();
    btnSelectPonitWall = SelectionButton(this, "btnSelectPonitWall", "点选");
    btnSelectAreaWalls = SelectionButton(this, "btnSelectAreaWalls", "框选");
    btnSelectPatchWalls = SelectionButton(this, "btnSelectPatchWalls", "批量选择");
    btnOK = new QPushButton(Text("确定"), this);
    btnOK->setObjectName("btnOK");
    btnCancel = new QPushButton(Text("取消"), this);
    btnCancel->setObjectName("btnCancel");

    auto* range = new QHBoxLayout;
    range->addWidget(new QLabel(Text("生成范围"), this));
    range->addWidget(cbAreaEdit);
    range->addWidget(btnSelectPonitWall);
    range->addWidget(btnSelectAreaWalls);
    range->addWidget(btnSelectPatchWalls);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    FBody = new QVBoxLayout;
    layout->addLayout(range);
    layout->addLayout(FBody);
    layout->addWidget(lbhint);
    layout->addLayout(buttons);

    using TMode = TCaDisposeRingGirderByWallCommand::TSelectionMode;
    connect(btnSelectPonitWall, &QToolButton::clicked, this, [this] { Select(TMode::smPick); });
    connect(btnSelectAreaWalls, &QToolButton::clicked, this, [this] { Select(TMode::smBox); });
    connect(btnSelectPatchWalls, &QToolButton::clicked, this, [this] { Select(TMode::smBatch); });
    connect(btnOK, &QPushButton::clicked, this, [this] { OKClicked(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        if (FCommand)
            FCommand->SetSelectionMode(TMode::smNone);
        reject();
    });
}

TfrmWallGenerationBase::~TfrmWallGenerationBase() { FCommand = nullptr; }

void TfrmWallGenerationBase::ShowView(const TCaDisposeRingGirderByWallCommand::TDialogView& View)
{
    if (View.WithSelection) {
        if (cbAreaEdit->count() == 1)
            cbAreaEdit->addItem(Text("当前选择"));
        cbAreaEdit->setCurrentIndex(1);
    }
    lbhint->setText(QString::fromStdString(View.Hint));
    ShowHint(!View.Hint.empty());
}

void TfrmWallGenerationBase::ShowHint(bool Visible) { lbhint->setVisible(Visible); }

void TfrmWallGenerationBase::SetParamToCommand()
{
    if (FCommand)
        FCommand->SetRange(cbAreaEdit->currentText().toStdString());
}

void TfrmWallGenerationBase::Select(std::uint8_t Mode)
{
    if (FCommand)
        FCommand->SetSelectionMode(Mode);
    reject();
}

void TfrmWallGenerationBase::OKClicked()
{
    if (!CheckValues())
        return;
    const int walls = FCommand ? static_cast<int>(FCommand->GetWalls().size()) : 0;
    const std::string question = kvld::WallGenerationQuestion(cbAreaEdit->currentText().toStdString(), walls, FWhat);
    if (kvld::Notifier().ShowMessage(kvld::TMessageKind::Confirmation, question, "提示"))
        accept();
}

// ---- the ring-girder form ---------------------------------------------------------------

TfrmSetRingGirderParam::TfrmSetRingGirderParam(QWidget* Parent)
    : TfrmWallGenerationBase("自动生成圈梁", "圈梁", Parent)
{
    setObjectName("frmSetRingGirderParam");
    const auto check = [this](const char* Name, const char* Caption, bool Checked) {
        auto* box = new QCheckBox(Text(Caption), this);
        box->setObjectName(Name);
        box->setChecked(Checked);
        return box;
    };
    const auto edit = [this](const char* Name, const char* Value) {
        auto* field = new QLineEdit(Text(Value), this);
        field->setObjectName(Name);
        return field;
    };
    RingGirderWidtdSelect = check("RingGirderWidtdSelect", "随墙厚", true);
    TopSelected = check("TopSelected", "墙体净高 > ", true);
    TopRuleEdt = edit("TopRuleEdt", "2");
    CenterSelected1 = check("CenterSelected1", "墙体净高每>", true);
    CenterRuleEdt = edit("CenterRuleEdt", "4");
    CenterSelected2 = check("CenterSelected2", "墙体净高>2倍墙体长度", false);

    const auto row = [this](const char* Label, std::initializer_list<QWidget*> Widgets, bool Metres) {
        auto* line = new QHBoxLayout;
        line->addWidget(new QLabel(Text(Label), this));
        for (QWidget* widget : Widgets)
            line->addWidget(widget);
        if (Metres)
            line->addWidget(new QLabel("m", this));
        line->addStretch();
        Body()->addLayout(line);
    };
    row("圈梁宽度:", {RingGirderWidtdSelect}, false);
    row("墙顶圈梁:", {TopSelected, TopRuleEdt}, true);
    row("墙中圈梁:", {CenterSelected1, CenterRuleEdt}, true);
    row("", {CenterSelected2}, false);
}

bool TfrmSetRingGirderParam::CheckValues()
{
    const kvld::TRingGirderFormValues values{TopSelected->isChecked(), TopRuleEdt->text().toStdString(),
                                             CenterSelected1->isChecked(), CenterRuleEdt->text().toStdString(),
                                             CenterSelected2->isChecked()};
    const std::string refusal = kvld::CheckRingGirderForm(values, FRules);
    if (refusal.empty())
        return true;
    kvld::ShowInformation(refusal);
    return false;
}

void TfrmSetRingGirderParam::SetParamToCommand()
{
    TfrmWallGenerationBase::SetParamToCommand();
    if (!Command())
        return;
    Command()->SetRules(FRules);
    Command()->SetFollowWallThickness(RingGirderWidtdSelect->isChecked());
}

namespace kvld {

namespace {

template <class TForm>
bool ShowWallGenerationForm(TCaDisposeRingGirderByWallCommand& Command,
                            const TCaDisposeRingGirderByWallCommand::TDialogView& View)
{
    TForm form;
    form.SetCommand(&Command);
    form.ShowView(View);
    if (form.exec() != QDialog::Accepted)
        return false;
    form.SetParamToCommand();
    return true;
}

} // namespace

void InstallWallGenerationDialogs()
{
    TCaDisposeRingGirderByWallCommand::SetParamDialog(&ShowWallGenerationForm<TfrmSetRingGirderParam>);
    TCaDisposeTopPressureByWallCommand::SetTopPressureDialog(&ShowWallGenerationForm<TfrmSetTopPressure>);
}

} // namespace kvld
