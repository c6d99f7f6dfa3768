/*
 * Builds the dialog for automatic negative bars, moves its settings in and out, and holds OK back
 * until the length text passes its check. Show also sets the window title and the slab edge
 * caption, so one form serves several bar kinds. Read copies the widgets unchanged. OK goes
 * through btnOKClick to edtLengthRangeError and reaches accept only if that answers true; Cancel
 * skips the check.
 */
#include "Forms/Placement/fmAutoGenBoardBearingSteel.h"

#include "Forms/Common/kvldModalSettings.h"
#include "Platform/Core/kvldNotifier.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString Q(const std::string& Text) { return QString::fromStdString(Text); }

} // namespace

TfrmAutoGenBoardBearingSteel::TfrmAutoGenBoardBearingSteel(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle("自动布置");
    auto* range = new QGroupBox("布置范围选择", this);
    chkBoxByGirder = new QCheckBox("按梁布置", range);
    chkBoxByLL = new QCheckBox("按连梁布置", range);
    chkBoxByQL = new QCheckBox("按圈梁布置", range);
    chkBoxByWall = new QCheckBox("按墙布置", range);
    chkBoxByBoard = new QCheckBox("按板边布置", range);
    // Show and Read leave these three alone, so they must stay disabled: a tick here would reach
    // no setting.
    for (QCheckBox* unread : {chkBoxByLL, chkBoxByQL, chkBoxByWall})
        unread->setEnabled(false);
    auto* rangeGrid = new QGridLayout(range);
    rangeGrid->addWidget(chkBoxByGirder, 0, 0);
    rangeGrid->addWidget(chkBoxByLL, 0, 1);
    rangeGrid->addWidget(chkBoxByQL, 1, 0);
    rangeGrid->addWidget(chkBoxByWall, 1, 1);
    rangeGrid->addWidget(chkBoxByBoard, 2, 0);
    // Each note spans both columns of the grid, below the last row of boxes.
    rangeGrid->addWidget(new QLabel("墙：包括剪力墙、类型为承重墙的砌体墙。", range), 3, 0, 1, 2);
    rangeGrid->addWidget(new QLabel("梁：包括梁、基础梁。", range), 4, 0, 1, 2);

    ckBoxLength = new QCheckBox("布筋线长度≤", this);
    edtLength = new QLineEdit(this);
    Label3 = new QLabel("mm，不布置负筋。", this);
    ckBoxRepeat = new QCheckBox("重复布置已布置的范围", this);
    chkCurBluePrint = new QCheckBox("当前图纸", this);
    chkAllFloor = new QCheckBox("全部楼层", this);
    btnOK = new QPushButton("确定", this);
    btnCancle = new QPushButton("取消", this);
    btnOK->setDefault(true);

    auto* length = new QHBoxLayout;
    length->addWidget(ckBoxLength);
    length->addWidget(edtLength);
    length->addWidget(Label3);
    auto* scope = new QHBoxLayout;
    scope->addWidget(chkCurBluePrint);
    scope->addWidget(chkAllFloor);
    scope->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancle);
    auto* panel = new QVBoxLayout(this);
    panel->addWidget(range);
    panel->addLayout(length);
    panel->addWidget(ckBoxRepeat);
    panel->addLayout(scope);
    panel->addLayout(buttons);

    // clicked fires for the user's clicks only, not for setChecked, which is why Show has to call
    // the handler itself.
    connect(ckBoxLength, &QCheckBox::clicked, this, [this] { ckBoxLengthClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancle, &QPushButton::clicked, this, [this] { btnCancleClick(); });
    // Puts the form in a defined state before any caller shows its own settings; all widgets must
    // exist by now.
    Show(kvld::TAutoBoardBearingSteelSettings{});
}

void TfrmAutoGenBoardBearingSteel::Show(const kvld::TAutoBoardBearingSteelSettings& Settings)
{
    setWindowTitle(Q(Settings.Caption));
    chkBoxByBoard->setText(Q(Settings.ByBoardText));
    chkBoxByGirder->setChecked(Settings.ByGirder);
    chkBoxByBoard->setChecked(Settings.ByBoard);
    ckBoxLength->setChecked(Settings.LengthFilter);
    edtLength->setText(Q(Settings.Length));
    ckBoxRepeat->setChecked(Settings.Repeat);
    chkCurBluePrint->setChecked(Settings.CurBluePrint);
    chkAllFloor->setChecked(Settings.AllFloor);
    // setChecked emits no clicked signal, so without this call the length box would keep the
    // enabled state of the settings shown before.
    ckBoxLengthClick();
}

// The length is handed over as text, just as typed. The title and the slab edge caption are
// display only and are not read back.
void TfrmAutoGenBoardBearingSteel::Read(kvld::TAutoBoardBearingSteelSettings& Settings) const
{
    Settings.ByGirder = chkBoxByGirder->isChecked();
    Settings.ByBoard = chkBoxByBoard->isChecked();
    Settings.LengthFilter = ckBoxLength->isChecked();
    Settings.Length = edtLength->text().toStdString();
    Settings.Repeat = ckBoxRepeat->isChecked();
    Settings.CurBluePrint = chkCurBluePrint->isChecked();
    Settings.AllFloor = chkAllFloor->isChecked();
}

void TfrmAutoGenBoardBearingSteel::ckBoxLengthClick() { edtLength->setEnabled(ckBoxLength->isChecked()); }

// True means the text passed. The length is tested here and not while typing, so a partly typed
// number raises no message. By the range in force, "200000" passes and "200001" is refused.
bool TfrmAutoGenBoardBearingSteel::edtLengthRangeError()
{
    std::string message;
    if (kvld::TAutoBoardBearingSteelSettings::CheckLength(edtLength->text().toStdString(), message))
        return true;
    kvld::ShowInformation(message);
    edtLength->setFocus();
    edtLength->selectAll();
    return false;
}

void TfrmAutoGenBoardBearingSteel::btnOKClick()
{
    // On a refusal accept is not reached: the dialog stays open with its other entries intact and
    // the cursor in the length box.
    if (edtLengthRangeError())
        accept();
}

namespace kvld {

void InstallAutoGenBoardBearingSteelDialog()
{
    SetAutoBoardBearingSteelDialog(&RunModalSettings<TfrmAutoGenBoardBearingSteel, TAutoBoardBearingSteelSettings>);
}

} // namespace kvld
