/*
 * Shows an arc vertex's split in two radio buttons with a number edit each, and hands the input to
 * FLogic. Init must succeed before the dialog is run, as it gives FLogic the vertex and fills the
 * widgets. On OK the widgets are copied back into FLogic, whose Apply decides whether the dialog
 * closes, stays open silently or shows a message.
 */
#include "Forms/BoardDialogs/fmArcProperties.h"

#include "Forms/BoardDialogs/kvldDialogButtons.h"
#include "Platform/Core/kvldNotifier.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <tuple>

namespace {

// The edits take 0 as typed, so that "确定" can refuse it with its message;
// the vertex keeps at least two segments itself.
constexpr int kMostSegments = 3600;
constexpr double kMostDegrees = 360;

} // namespace

TfrmArcProperties::TfrmArcProperties(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmArcProperties");
    setWindowTitle("弧形点属性");
    auto* grid = new QGridLayout(this);
    // Both radio buttons have the dialog as parent, which makes Qt treat them as one exclusive
    // pair.
    rbSegments = new QRadioButton("线段个数:", this);
    rbSegments->setObjectName("rbSegments");
    seSegments = new QSpinBox(this);
    seSegments->setObjectName("seSegments");
    seSegments->setRange(0, kMostSegments);
    rbDegrees = new QRadioButton("每点度数:", this);
    rbDegrees->setObjectName("rbDegrees");
    seDegrees = new QDoubleSpinBox(this);
    seDegrees->setObjectName("seDegrees");
    seDegrees->setRange(0, kMostDegrees);
    // The edit rounds to two decimals, and OK reads the rounded value: 360 / 7 = 51.42857 shows
    // and is applied as 51.43.
    seDegrees->setDecimals(2);
    grid->addWidget(rbSegments, 0, 0);
    grid->addWidget(seSegments, 0, 1);
    grid->addWidget(rbDegrees, 1, 0);
    grid->addWidget(seDegrees, 1, 1);
    std::tie(btnOK, btnCancel) = kvld::AddDialogButtons(*this, *grid, 2);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
}

bool TfrmArcProperties::Init(TCaDigitizerPoint* Point)
{
    // Without a vertex the widgets keep their state.
    if (!FLogic.Init(Point))
        return false;
    rbDegrees->setChecked(FLogic.Mode == kvld::TArcProperties::TMode::Degrees);
    rbSegments->setChecked(FLogic.Mode == kvld::TArcProperties::TMode::Segments);
    seSegments->setValue(static_cast<int>(FLogic.Segments));
    seDegrees->setValue(FLogic.Degrees);
    return true;
}

void TfrmArcProperties::btnOKClick()
{
    using TMode = kvld::TArcProperties::TMode;
    using TOkAnswer = kvld::TArcProperties::TOkAnswer;
    // With neither button checked the mode is None. Mode and both numbers must be in FLogic before
    // Apply, which takes no arguments.
    FLogic.Mode = rbSegments->isChecked() ? TMode::Segments : rbDegrees->isChecked() ? TMode::Degrees : TMode::None;
    FLogic.Segments = seSegments->value();
    FLogic.Degrees = seDegrees->value();
    const TOkAnswer answer = FLogic.Apply();
    if (answer == TOkAnswer::Closed) {
        accept();
        return;
    }
    // Stays open without a message.
    if (answer == TOkAnswer::NoChoice)
        return;
    kvld::ShowInformation(kvld::TArcProperties::MessageOf(answer));
    // The focus moves only after the message, to the edit that was refused.
    if (answer == TOkAnswer::SegmentsRefused)
        seSegments->setFocus();
    else
        seDegrees->setFocus();
}
