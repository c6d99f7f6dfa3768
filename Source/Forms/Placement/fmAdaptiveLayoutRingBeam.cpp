/*
 * Lays out the ring beam form, copies a settings value into its widgets and back, and checks typed
 * text as a field finishes editing. An exit handler hands the text to a TSettings check, then
 * either writes back the text the check left or ends in Refuse. The hoop and limb handlers also
 * rewrite each other's field. The chosen limb layout has no widget: it lives in two members that
 * Show and Read carry along. The limb button offers layouts only once
 * InstallAdaptiveRingBeamDialog, or another caller of SetLimbLayoutDialog, has supplied the
 * dialog.
 */
#include "Forms/Placement/fmAdaptiveLayoutRingBeam.h"

#include "Forms/Common/fmSelectLimbs.h"
#include "Forms/Common/kvldModalSettings.h"
#include "Platform/Core/kvldNotifier.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <utility>

namespace {

using TSettings = kvld::TAdaptiveRingBeamSettings;

QString Q(const std::string& Text) { return QString::fromStdString(Text); }
std::string S(const QLineEdit* Field) { return Field->text().toStdString(); }

// One callback shared by all instances of the form. Being a function-local static it is built on
// first use, so it can be set before any form exists; until then it is empty.
TfrmAdaptiveLayoutRingBeam::TLimbLayoutDialog& LimbLayoutDialog()
{
    static TfrmAdaptiveLayoutRingBeam::TLimbLayoutDialog dialog;
    return dialog;
}

} // namespace

void TfrmAdaptiveLayoutRingBeam::SetLimbLayoutDialog(TLimbLayoutDialog Dialog)
{
    LimbLayoutDialog() = std::move(Dialog);
}

TfrmAdaptiveLayoutRingBeam::TfrmAdaptiveLayoutRingBeam(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle("自动生成圈梁");
    resize(382, 362);

    auto* conditions = new QGroupBox("布置条件", this);
    // The height sits in the gap of the wall caption.
    rzchkWall = new QCheckBox("墙高大于", conditions);
    edtWallHeight = new QLineEdit(conditions);
    edtWallHeight->setFixedHeight(18);
    edtWallHeight->setFixedWidth(60);
    rzchkBase = new QCheckBox("在砖墙基础布置圈梁", conditions);
    auto* wallRow = new QHBoxLayout;
    wallRow->addWidget(rzchkWall);
    wallRow->addWidget(edtWallHeight);
    wallRow->addWidget(new QLabel("m时，在墙身布置圈梁", conditions));
    wallRow->addStretch();
    auto* conditionBox = new QVBoxLayout(conditions);
    conditionBox->addLayout(wallRow);
    conditionBox->addWidget(rzchkBase);

    auto* beam = new QGroupBox("圈梁属性(宽、高单位：mm)", this);
    lbledtRingBeamHeight = new QLineEdit(beam);
    lbledtRingBeamWidth = new QLineEdit(beam);
    // The user can't type here, but Show can still set the text and Read hands it back.
    lbledtRingBeamWidth->setReadOnly(true);
    lbledtUp = new QLineEdit(beam);
    lbledtDown = new QLineEdit(beam);
    lbledtHoop = new QLineEdit(beam);
    btnLimbs = new QLineEdit(beam);
    btnLimbsButton = btnLimbs->addAction(style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                                         QLineEdit::TrailingPosition);
    auto* beamGrid = new QGridLayout(beam);
    const std::pair<const char*, QLineEdit*> rows[] = {
        {"圈梁高：", lbledtRingBeamHeight}, {"圈梁宽：", lbledtRingBeamWidth}, {"上部钢筋：", lbledtUp},
        {"下部钢筋：", lbledtDown},         {"箍    筋：", lbledtHoop},        {"肢    数：", btnLimbs}};
    // The caption and its field share a row because only the second call advances the counter: the
    // beam height lands on row 0, the limb count on row 5.
    int row = 0;
    for (const auto& [caption, field] : rows) {
        beamGrid->addWidget(new QLabel(caption, beam), row, 0);
        beamGrid->addWidget(field, row++, 1);
    }

    rzchkCurBP = new QCheckBox("当前图纸", this);
    rzchkProject = new QCheckBox("整楼生成", this);
    bitBtnOK = new QPushButton("确  定", this);
    bitBtnCancel = new QPushButton("取  消", this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(rzchkCurBP);
    buttons->addWidget(rzchkProject);
    buttons->addStretch();
    buttons->addWidget(bitBtnOK);
    buttons->addWidget(bitBtnCancel);
    auto* panel = new QVBoxLayout(this);
    panel->addWidget(conditions);
    panel->addWidget(beam);
    panel->addWidget(new QLabel("注：1、墙高指墙净高", this));
    panel->addLayout(buttons);

    connect(bitBtnOK, &QPushButton::clicked, this, [this] { accept(); });
    connect(bitBtnCancel, &QPushButton::clicked, this, [this] { reject(); });
    // The exit handlers answer a bool for direct callers; a signal has no use for it, so these
    // lambdas drop it.
    connect(edtWallHeight, &QLineEdit::editingFinished, this, [this] { edtWallHeightExit(); });
    connect(lbledtRingBeamHeight, &QLineEdit::editingFinished, this, [this] { lbledtRingBeamHeightExit(); });
    connect(lbledtRingBeamWidth, &QLineEdit::editingFinished, this, [this] { lbledtRingBeamWidthExit(); });
    connect(lbledtUp, &QLineEdit::editingFinished, this, [this] { lbledtUpExit(); });
    connect(lbledtDown, &QLineEdit::editingFinished, this, [this] { lbledtDownExit(); });
    connect(lbledtHoop, &QLineEdit::editingFinished, this, [this] { lbledtHoopExit(); });
    connect(btnLimbs, &QLineEdit::editingFinished, this, [this] { btnLimbsExit(); });
    connect(btnLimbsButton, &QAction::triggered, this, [this] { btnLimbsButtonClick(); });
    // Show writes to nearly every widget, so it can run only after all of them are created.
    Show(TSettings{});
}

// Setting text from code doesn't emit editingFinished, so the values go in as given, with no check
// and no message.
void TfrmAdaptiveLayoutRingBeam::Show(const TSettings& Settings)
{
    rzchkWall->setChecked(Settings.OnWall);
    edtWallHeight->setText(Q(Settings.WallHeight));
    rzchkBase->setChecked(Settings.OnBase);
    lbledtRingBeamHeight->setText(Q(Settings.BeamHeight));
    lbledtRingBeamWidth->setText(Q(Settings.BeamWidth));
    lbledtUp->setText(Q(Settings.Up));
    lbledtDown->setText(Q(Settings.Down));
    lbledtHoop->setText(Q(Settings.Hoop));
    btnLimbs->setText(Q(Settings.Limbs));
    // A limb count means something only next to a hoop, so an empty hoop text locks the field.
    // lbledtHoopExit keeps the same rule after typing.
    btnLimbs->setEnabled(!Settings.Hoop.empty());
    rzchkCurBP->setChecked(Settings.CurrentSheet);
    rzchkProject->setChecked(Settings.WholeProject);
    LimbLayout = Settings.LimbLayout;
    LimbLayoutChosen = Settings.LimbLayoutChosen;
}

// Copies the fields as they stand: numbers stay text and nothing is checked here.
void TfrmAdaptiveLayoutRingBeam::Read(TSettings& Settings) const
{
    Settings.OnWall = rzchkWall->isChecked();
    Settings.WallHeight = S(edtWallHeight);
    Settings.OnBase = rzchkBase->isChecked();
    Settings.BeamHeight = S(lbledtRingBeamHeight);
    Settings.BeamWidth = S(lbledtRingBeamWidth);
    Settings.Up = S(lbledtUp);
    Settings.Down = S(lbledtDown);
    Settings.Hoop = S(lbledtHoop);
    Settings.Limbs = S(btnLimbs);
    Settings.CurrentSheet = rzchkCurBP->isChecked();
    Settings.WholeProject = rzchkProject->isChecked();
    Settings.LimbLayout = LimbLayout;
    Settings.LimbLayoutChosen = LimbLayoutChosen;
}

// Pressing Cancel takes the focus from the edited field and so triggers its exit handler. Without
// this test a half-typed value would raise a message and pull the focus back while the user is
// trying to leave.
bool TfrmAdaptiveLayoutRingBeam::LeavingForCancel() const
{
    return QApplication::widgetAt(QCursor::pos()) == bitBtnCancel;
}

// The constant false lets a handler return the call directly. The cancel test has to come before
// the message, since a message box would already get in the way of the cancel click. An empty
// message shows no box, but the field still takes the focus back with its text selected.
bool TfrmAdaptiveLayoutRingBeam::Refuse(QLineEdit* Field, const std::string& Message)
{
    if (LeavingForCancel())
        return false;
    if (!Message.empty())
        kvld::ShowInformation(Message);
    Field->setFocus();
    Field->selectAll();
    return false;
}

// Check receives a copy of the text by reference and may rewrite it. The field gets that copy only
// on acceptance; after a refusal it still shows what the user typed.
bool TfrmAdaptiveLayoutRingBeam::NumberExit(QLineEdit* Field, TCheck Check)
{
    std::string text = S(Field);
    std::string message;
    if (!Check(text, message))
        return Refuse(Field, message);
    Field->setText(Q(text));
    return true;
}

// Works as NumberExit does, but CheckSteel also needs the name of the steel parameter, which a
// TCheck pointer has no room for.
bool TfrmAdaptiveLayoutRingBeam::SteelExit(QLineEdit* Field, const char* ParamName)
{
    std::string text = S(Field);
    std::string message;
    if (!TSettings::CheckSteel(ParamName, text, message))
        return Refuse(Field, message);
    Field->setText(Q(text));
    return true;
}

bool TfrmAdaptiveLayoutRingBeam::edtWallHeightExit() { return NumberExit(edtWallHeight, &TSettings::CheckWallHeight); }

bool TfrmAdaptiveLayoutRingBeam::lbledtRingBeamHeightExit()
{
    return NumberExit(lbledtRingBeamHeight, &TSettings::CheckBeamHeight);
}

bool TfrmAdaptiveLayoutRingBeam::lbledtRingBeamWidthExit()
{
    return NumberExit(lbledtRingBeamWidth, &TSettings::CheckBeamWidth);
}

bool TfrmAdaptiveLayoutRingBeam::lbledtUpExit() { return SteelExit(lbledtUp, "上部通长筋"); }

bool TfrmAdaptiveLayoutRingBeam::lbledtDownExit() { return SteelExit(lbledtDown, "下部通长筋"); }

bool TfrmAdaptiveLayoutRingBeam::lbledtHoopExit()
{
    std::string text = S(lbledtHoop);
    std::string message;
    if (!TSettings::CheckSteel("箍筋", text, message))
        return Refuse(lbledtHoop, message);
    // A scratch settings value, seeded with the present limb count, lets TakeHoop settle hoop and
    // limbs together. Only these two members are read back; the others keep their defaults and
    // never reach the form.
    TSettings values;
    values.Limbs = S(btnLimbs);
    values.TakeHoop(text);
    lbledtHoop->setText(Q(values.Hoop));
    btnLimbs->setText(Q(values.Limbs));
    btnLimbs->setEnabled(!values.Hoop.empty());
    return true;
}

bool TfrmAdaptiveLayoutRingBeam::btnLimbsExit()
{
    if (!NumberExit(btnLimbs, &TSettings::CheckLimbs))
        return false;
    // The limb field is read again because NumberExit may have rewritten it. Setting the hoop text
    // from code doesn't run lbledtHoopExit, so the two handlers can't call each other in a loop.
    lbledtHoop->setText(Q(TSettings::HoopWithLimbs(S(lbledtHoop), S(btnLimbs))));
    return true;
}

void TfrmAdaptiveLayoutRingBeam::btnLimbsButtonClick()
{
    // The count is checked here directly, so the layouts are offered for an accepted number
    // whether or not the field has lost the focus.
    if (!btnLimbsExit())
        return;
    // Cleared before asking: a cancelled or absent dialog leaves no layout marked as chosen,
    // though LimbLayout keeps its earlier text. Picking layout 2 stores "2" and sets the flag.
    LimbLayoutChosen = false;
    std::string layout = "1";
    // The first test guards against an empty std::function, which would throw when called. The
    // answer goes into a local, so LimbLayout changes only on true.
    if (LimbLayoutDialog() && LimbLayoutDialog()(btnLimbs->text().toInt(), layout)) {
        LimbLayout = layout;
        LimbLayoutChosen = true;
    }
}

namespace kvld {

void InstallAdaptiveRingBeamDialog()
{
    SetAdaptiveRingBeamDialog(&RunModalSettings<TfrmAdaptiveLayoutRingBeam, TAdaptiveRingBeamSettings>);
    // The limb button offers the layouts of the count, the first chosen.
    TfrmAdaptiveLayoutRingBeam::SetLimbLayoutDialog([](int Limbs, std::string& Layout) {
        int number = 1;
        if (!ChooseLimbLayout(std::to_string(Limbs), number))
            return false;
        // Written only after a choice, so a cancelled dialog leaves the caller's text alone.
        // ChooseLimbLayout takes the count as text and the number as int, hence the conversion
        // both ways.
        Layout = std::to_string(number);
        return true;
    });
}

} // namespace kvld
