/*
 * Runs a two-step pick in which the form's visibility is the mode: while it is shown a left press
 * looks for a label, and once it is hidden a left press looks for a closed outline. The press only
 * decides and leaves its verdict in FReady; the release of the button executes. Execution builds
 * the pillar, recalculates and resets, which shows an emptied form again for the next label. The
 * label and area lists are borrowed pointers that may be null, and they must outlive their use
 * here.
 */
#include "BusiModel/Commands/PillarConversion/unCaAbnormityPillarDistinguishByPointCommand.h"

#include "BusiModel/Commands/PillarConversion/kvldRecognitionProgress.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>

KVLD_DEFINE_CLASS(TCaAbnormityPillarDistinguishByPointCommand, TCaDistinguishAbnormityPillarBaseCommand,
                  &kvld::NewCommandObject<TCaAbnormityPillarDistinguishByPointCommand>, {})

namespace {

constexpr double kSizeTolerance = 2.5;
// ChooseOutline takes any other result of PointInPolygon as a hit.
constexpr int kOutsidePolygon = 2;

double Distance(const GPointF& A, const GPointF& B) { return std::hypot(B.X - A.X, B.Y - A.Y); }

} // namespace

// The form gets this object while the fields declared after FForm are still unset, so it may keep
// the reference but must not call back during its creation.
TCaAbnormityPillarDistinguishByPointCommand::TCaAbnormityPillarDistinguishByPointCommand()
    : FForm(kvld::CreatePillarAttributeForm(*this))
{
}

TCaAbnormityPillarDistinguishByPointCommand::~TCaAbnormityPillarDistinguishByPointCommand() = default;

bool TCaAbnormityPillarDistinguishByPointCommand::DoStart()
{
    const bool started = TCaDistinguishAbnormityPillarBaseCommand::DoStart();
    FForm->Show();
    return started;
}

bool TCaAbnormityPillarDistinguishByPointCommand::DoReset()
{
    const bool done = TCaDistinguishAbnormityPillarBaseCommand::DoReset();
    // A hidden form means the outline step is over, so its texts are emptied for the next pillar;
    // a form still on screen keeps what the user has typed.
    if (!FForm->IsShown()) {
        FForm->SetTexts({});
        FForm->Show();
    }
    FChosen.clear();
    FReady = false;
    return done;
}

bool TCaAbnormityPillarDistinguishByPointCommand::DoFinish()
{
    const bool done = TCaBaseCommand::DoFinish();
    FHighlight.reset();
    FForm->Hide();
    if (TCaImageMediator* mediator = GetMediator())
        mediator->ClearSnapPoint();
    return done;
}

void TCaAbnormityPillarDistinguishByPointCommand::GetHint(std::string& Hint)
{
    Hint = FForm->IsShown() ? kLabelHint : kOutlineHint;
}

void TCaAbnormityPillarDistinguishByPointCommand::ClearAttributes() { kvld::ClearFormAttributes(*FForm); }

void TCaAbnormityPillarDistinguishByPointCommand::StoreAttributes(TCaComponentSet& Set) const
{
    kvld::StorePillarAttributes(FForm->GetTexts(), Set);
}

bool TCaAbnormityPillarDistinguishByPointCommand::IsInTextBox(const kvld::cad::TCadEntity& Text, const GPointF& Cad)
{
    return BoxHolds(Text.Extents, Cad);
}

bool TCaAbnormityPillarDistinguishByPointCommand::SizeMatches() const
{
    // Works on a copy because the points are converted in place, while FChosen must stay in
    // drawing units for RecognizeOutline. Too few points or a failed conversion refuse without the
    // message.
    TArrayGPointF outline = FChosen;
    if (outline.size() < 2 || !CadToModelPoints(outline))
        return false;
    const std::string size = FForm->GetTexts()[kvld::paSize];
    const auto off = [](double A, double B) { return std::fabs(A - B) > kSizeTolerance; };
    bool fits = true;
    double b = 0;
    double h = 0;
    if (kvld::SplitSectionSize(size, b, h)) {
        const double d1 = Distance(outline[0], outline[1]);
        const double d2 = outline.size() > 2 ? Distance(outline[1], outline[2]) : d1;
        // An edge fails only when it misses both numbers, which leaves the order of the sides
        // free: for "400*600" the edges 601 and 399 pass, while 601 and 500 fail because 500 is
        // 100 away from either.
        fits = !((off(b, d1) && off(h, d1)) || (off(b, d2) && off(h, d2)));
    } else {
        // One number is a round pillar's diameter: twice the distance from the
        // outline's centre to its first point.
        const GPointF centre = GetPolygonCentroid(outline.data(), static_cast<int>(outline.size()));
        // For "800" a first point 400.5 from the centre gives 801 and fits. Text that is no number
        // counts as 0 and so is refused for any outline beyond the tolerance.
        fits = !off(kvld::StrToFloatDef(size, 0), 2 * Distance(centre, outline[0]));
    }
    if (!fits)
        kvld::ShowInformation(kSizeMismatch);
    return fits;
}

void TCaAbnormityPillarDistinguishByPointCommand::PickLabel(const GPointF& Cad, int X, int Y,
                                                             TCaImagePoint ImagePoint)
{
    // A null list ends the loop at once. Where boxes overlap, the first label in list order wins.
    for (std::size_t i = 0; FLabels && i < FLabels->size(); ++i) {
        const kvld::cad::TCadEntity& label = (*FLabels)[i];
        if (!IsTextEntity(label) || !IsInTextBox(label, Cad))
            continue;
        // A copy of the box, so that Paint does not have to reach into the starter's list.
        FHighlight = label.Extents;
        SetState(2);
        AddPoint(0, X, Y, ImagePoint);
        kvld::LoadFormAttributes(*FForm, label.Text, FindSetOnSheetFloor(label.Text));
        SetPillarName(label.Text);
        return;
    }
}

void TCaAbnormityPillarDistinguishByPointCommand::ChooseOutline(const GPointF& Cad)
{
    // Cleared before the search, so a click outside all areas also cancels an earlier choice.
    FChosen.clear();
    FReady = false;
    for (std::size_t i = 0; FAreas && i < FAreas->size(); ++i) {
        const TArrayGPointF& area = (*FAreas)[i];
        if (area.size() < 3 ||
            PointInPolygon(area.data(), static_cast<int>(area.size()), Cad, 1e-6) == kOutsidePolygon)
            continue;
        // Has to be set before the check, because SizeMatches measures FChosen. An empty size box
        // accepts any outline.
        FChosen = area;
        FReady = FForm->GetTexts()[kvld::paSize].empty() || SizeMatches();
        if (!FReady)
            FChosen.clear();
        // The first area that holds the point decides, even when its size was refused; a nested
        // area later in the list is not tried.
        return;
    }
}

void TCaAbnormityPillarDistinguishByPointCommand::MouseDown(TCaMouseButton Button, int, int X, int Y,
                                                             TCaImagePoint ImagePoint)
{
    if (Button == TCaMouseButton::Right) {
        // Kept so that the release can tell a click from a drag: only a release on exactly the
        // same pixel counts.
        FRightPress = {static_cast<double>(X), static_cast<double>(Y)};
        return;
    }
    GPointF cad;
    if (Button != TCaMouseButton::Left || !ImageToCadPoint({ImagePoint.X, ImagePoint.Y}, cad))
        return;
    if (FForm->IsShown())
        PickLabel(cad, X, Y, ImagePoint);
    else
        ChooseOutline(cad);
}

void TCaAbnormityPillarDistinguishByPointCommand::MouseUp(TCaMouseButton Button, int, int X, int Y, TCaImagePoint)
{
    if (Button == TCaMouseButton::Left && FReady && !FForm->IsShown()) {
        // DoExecute resets the command to go on with the next label, so finishing is switched off
        // for the span of the call.
        SetCanFinish(false);
        Execute();
        SetCanFinish(true);
        FChosen.clear();
        FReady = false;
        return;
    }
    if (Button != TCaMouseButton::Right || FRightPress.X != X || FRightPress.Y != Y)
        return;
    // With the form hidden there is nothing to confirm, so a right click during the outline step
    // ends the command.
    if (FForm->IsShown() && !FForm->GetTexts()[kvld::paName].empty())
        FForm->Confirm();
    else
        EndSelf();
}

bool TCaAbnormityPillarDistinguishByPointCommand::DoExecute()
{
    {
        // The inner block destroys the progress object before the recalculation begins.
        kvld::TRecognitionProgress progress(1);
        // The name in the form names the pillar, typed or taken from a label.
        const std::string name = FForm->GetTexts()[kvld::paName];
        // At least four points and a name are needed; without them no pillar is made, but the
        // recalculation and the reset still follow.
        if (FChosen.size() > 3 && !name.empty())
            if (TCaComponentSet* set = RecognizeOutline(FChosen, name))
                StoreAttributes(*set);
    }
    RecalculateProject();
    // Must stay behind StoreAttributes, which reads the form's texts that the reset empties.
    Reset();
    return true;
}

void TCaAbnormityPillarDistinguishByPointCommand::Paint(kvld::TBitmap32& Buffer, int, int, TCaImagePoint)
{
    if (FHighlight)
        DrawEntityBox(Buffer, *FHighlight);
}
