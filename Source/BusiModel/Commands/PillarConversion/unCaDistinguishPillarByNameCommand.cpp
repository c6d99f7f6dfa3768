/*
 * Lets the user name one pillar and converts the outlines that carry the same label. A left click
 * only frames a label and loads the form; the pick itself is made by FindByName, which the form
 * reaches through the private interface, as it does Execute. Recognize then checks the typed size
 * against the picked outline, converts the matches and writes the form's values to their
 * definitions. FPicked is an index into the matched list, so it holds only while that list stays
 * the same.
 */
#include "BusiModel/Commands/PillarConversion/unCaDistinguishPillarByNameCommand.h"

#include "BusiModel/Commands/PillarConversion/kvldRecognitionProgress.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <cmath>

KVLD_DEFINE_CLASS(TCaDistinguishPillarByNameCommand, TCaDistinguishAbnormityPillarBaseCommand,
                  &kvld::NewCommandObject<TCaDistinguishPillarByNameCommand>, {})

namespace {

constexpr double kSizeTolerance = 2;

} // namespace

TCaDistinguishPillarByNameCommand::TCaDistinguishPillarByNameCommand()
    : FForm(kvld::CreatePillarAttributeForm(*this))
{
}

TCaDistinguishPillarByNameCommand::~TCaDistinguishPillarByNameCommand() = default;

bool TCaDistinguishPillarByNameCommand::DoStart()
{
    const bool started = TCaDistinguishAbnormityPillarBaseCommand::DoStart();
    // A form still on screen keeps what was typed; only a hidden one is emptied and shown.
    if (!FForm->IsShown()) {
        FForm->SetTexts({});
        FForm->Show();
    }
    // An index picked in an earlier run may not fit the list this start works on.
    DropPicked();
    return started;
}

bool TCaDistinguishPillarByNameCommand::DoFinish()
{
    const bool done = TCaBaseCommand::DoFinish();
    FForm->Hide();
    DropPicked();
    if (TCaImageMediator* mediator = GetMediator())
        mediator->ClearSnapPoint();
    return done;
}

void TCaDistinguishPillarByNameCommand::DropPicked()
{
    FPicked = -1;
    FPickedName.clear();
    FHighlight.reset();
}

void TCaDistinguishPillarByNameCommand::ClearAttributes() { kvld::ClearFormAttributes(*FForm); }

void TCaDistinguishPillarByNameCommand::LoadAttributes(std::string_view Label)
{
    kvld::LoadFormAttributes(*FForm, Label, FindSetOnSheetFloor(Label));
}

void TCaDistinguishPillarByNameCommand::StoreAttributes(TCaComponentSet& Set) const
{
    kvld::StorePillarAttributes(FForm->GetTexts(), Set);
}

bool TCaDistinguishPillarByNameCommand::FindLabelAt(const GPointF& Cad, int& Entity, int& Text) const
{
    const TCaMatchedEntityList* entities = GetMatchedEntities();
    // A missing list is caught by the loop condition and ends in false, like a point that hits no
    // label.
    for (std::size_t i = 0; entities && i < entities->size(); ++i) {
        const std::vector<kvld::cad::TCadEntity>& texts = (*entities)[i].Texts;
        for (std::size_t j = 0; j < texts.size(); ++j)
            if (IsTextEntity(texts[j]) && BoxHolds(texts[j].Extents, Cad)) {
                Entity = static_cast<int>(i);
                Text = static_cast<int>(j);
                return true;
            }
    }
    return false;
}

bool TCaDistinguishPillarByNameCommand::HasLabel(const TCaMatchedEntity& Entity, std::string_view Name) const
{
    for (const kvld::cad::TCadEntity& text : Entity.Texts)
        if (IsTextEntity(text) && kvld::SameText(text.Text, Name))
            return true;
    return false;
}

bool TCaDistinguishPillarByNameCommand::FindByName(std::string_view Name)
{
    const TCaMatchedEntityList* entities = GetMatchedEntities();
    // The comparison is exact here but not in HasLabel: typing "kz1" does not pick "KZ1", yet once
    // "KZ1" is picked, outlines labelled "kz1" are converted with it.
    for (std::size_t i = 0; entities && i < entities->size(); ++i)
        for (const kvld::cad::TCadEntity& text : (*entities)[i].Texts)
            if (IsTextEntity(text) && text.Text == Name) {
                FPicked = static_cast<int>(i);
                FPickedName = text.Text;
                FHighlight = text.Extents;
                return true;
            }
    return false;
}

bool TCaDistinguishPillarByNameCommand::SizeMatches() const
{
    const TCaMatchedEntityList* entities = GetMatchedEntities();
    if (FPicked < 0 || !entities || FPicked >= static_cast<int>(entities->size()))
        return false;
    const std::string size = FForm->GetTexts()[kvld::paSize];
    if (size.empty())
        return true;
    double b = 0;
    double h = 0;
    if (!kvld::SplitSectionSize(size, b, h))
        return false;
    TArrayGPointF outline = (*entities)[static_cast<std::size_t>(FPicked)].Outline;
    // This test follows the parsing, so a size text without "*" fails for outlines of other shapes
    // too.
    if (outline.size() != 4)
        return true;
    // The typed sizes are millimetres: the outline is measured on the sheet,
    // whatever unit the drawing was drawn in.
    if (!CadToModelPoints(outline))
        return false;
    // Two adjacent sides stand for the whole outline; the opposite ones are not measured.
    const double d1 = std::hypot(outline[1].X - outline[0].X, outline[1].Y - outline[0].Y);
    const double d2 = std::hypot(outline[2].X - outline[1].X, outline[2].Y - outline[1].Y);
    const auto near = [](double A, double B) { return std::fabs(A - B) <= kSizeTolerance; };
    // For "400*600" and sides of 601 and 399 the first pairing fails, but the swapped one is off
    // by 1 each way and passes. A side of 403 against 400 would fail, being off by more than 2.
    return (near(b, d1) && near(h, d2)) || (near(h, d1) && near(b, d2));
}

bool TCaDistinguishPillarByNameCommand::Recognize()
{
    if (FPicked < 0 || FPickedName.empty())
        return false;
    if (!SizeMatches()) {
        ShowWarning(kSizeMismatch);
        FForm->Show();
        return false;
    }
    // The dereference relies on SizeMatches, which has already answered false for a missing list
    // or an index past its end.
    const TCaMatchedEntityList& entities = *GetMatchedEntities();
    const std::string name = FPickedName;
    kvld::TRecognitionProgress progress(static_cast<int>(entities.size()));
    for (std::size_t i = 0; i < entities.size(); ++i) {
        const TCaMatchedEntity& entity = entities[i];
        // The picked outline qualifies by its index, the others by their label. The form's values
        // are written again for each outline that yields a definition, and one that yields none is
        // passed over.
        if (static_cast<int>(i) == FPicked || HasLabel(entity, name))
            if (TCaComponentSet* set = RecognizeOutline(entity.Outline, name))
                StoreAttributes(*set);
        progress.Step();
    }
    RecalculateProject();
    return true;
}

bool TCaDistinguishPillarByNameCommand::DoExecute()
{
    SetCanFinish(false);
    // After a failure the typed texts, the pick and the points are kept, so the user can correct
    // the size and confirm again.
    if (Recognize()) {
        FForm->SetTexts({});
        FForm->Show();
        DropPicked();
        GetPoints().Clear();
    }
    SetCanFinish(true);
    return true;
}

void TCaDistinguishPillarByNameCommand::MouseDown(TCaMouseButton Button, int, int X, int Y, TCaImagePoint ImagePoint)
{
    if (Button == TCaMouseButton::Right) {
        FRightPress = {static_cast<double>(X), static_cast<double>(Y)};
        return;
    }
    if (Button != TCaMouseButton::Left)
        return;
    const TCaMatchedEntityList* entities = GetMatchedEntities();
    // Without matched outlines there is nothing to click, so a left click ends the command.
    if (!entities || entities->empty()) {
        EndSelf();
        return;
    }
    GPointF cad;
    int entity = -1;
    int text = -1;
    // A point that cannot be converted, as when the view has no drawing, gets the same warning as
    // a click beside the labels.
    if (!ImageToCadPoint({ImagePoint.X, ImagePoint.Y}, cad) || !FindLabelAt(cad, entity, text)) {
        ShowWarning(kNotPicked);
        return;
    }
    const kvld::cad::TCadEntity& label =
        (*entities)[static_cast<std::size_t>(entity)].Texts[static_cast<std::size_t>(text)];
    // Set before the label is checked, so a text refused as a name is framed too and the user sees
    // what was hit.
    FHighlight = label.Extents;
    if (!IsUsableLabel(label.Text)) {
        ShowWarning(kPickName);
        return;
    }
    LoadAttributes(label.Text);
    FForm->Show();
}

void TCaDistinguishPillarByNameCommand::MouseUp(TCaMouseButton Button, int, int X, int Y, TCaImagePoint)
{
    // Only a release on the very pixel of the press confirms; a right drag does nothing here. The
    // comparison is exact because the stored doubles come from whole pixel numbers.
    if (Button == TCaMouseButton::Right && FRightPress.X == X && FRightPress.Y == Y)
        FForm->Confirm();
}

void TCaDistinguishPillarByNameCommand::Paint(kvld::TBitmap32& Buffer, int, int, TCaImagePoint)
{
    if (FHighlight)
        DrawEntityBox(Buffer, *FHighlight);
}
