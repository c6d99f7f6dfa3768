/*
 * Recognises one pile cap at a time in two steps, first the name and then the outline. The number
 * of command points is the step counter: at 0 a left click picks the name text, at 1 it picks the
 * cap, and reaching 2 makes DoPointAdded execute the command. The points are placeholders without
 * a real position, added by a right click or by the form's confirmation. The form holds the steel
 * texts that Recognize writes to the definition and the instance. After a success the picks are
 * cleared and the cycle starts again.
 */
#include "BusiModel/Commands/PillarConversion/unCaDistinguishZCTByPointCommand.h"

#include "BusiModel/Cad/kvldMTextPieces.h"
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Cad/unCaCadGraphic.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldNotifier.h"

KVLD_DEFINE_CLASS(TCaDistinguishZCTByPointCommand, TCaDistinguishZCTBaseCommand,
                  &kvld::NewCommandObject<TCaDistinguishZCTByPointCommand>, {})

namespace {

constexpr double kTolerance = 0.0001;
constexpr int kOutsidePolygon = 2;
// The frame of a picked pile cap reaches past its box by these drawing units.
constexpr double kFrameBefore = 65;
constexpr double kFrameAfter = 80;

} // namespace

TCaDistinguishZCTByPointCommand::TCaDistinguishZCTByPointCommand() : FForm(kvld::CreateZCTSteelInfoForm(*this)) {}

TCaDistinguishZCTByPointCommand::~TCaDistinguishZCTByPointCommand() = default;

bool TCaDistinguishZCTByPointCommand::DoStart()
{
    const bool started = TCaDistinguishZCTBaseCommand::DoStart();
    Forget();
    FForm->Show();
    return started;
}

void TCaDistinguishZCTByPointCommand::Forget()
{
    FPickedText.reset();
    // This points into the matched entity list and owns nothing, so it must not outlive that list.
    FPickedPileCap = nullptr;
}

bool TCaDistinguishZCTByPointCommand::DoFinish()
{
    const bool done = TCaDistinguishZCTBaseCommand::DoFinish();
    Forget();
    if (FForm->IsShown())
        FForm->Hide();
    if (TCaImageMediator* mediator = GetMediator())
        mediator->ClearSnapPoint();
    return done;
}

void TCaDistinguishZCTByPointCommand::GetHint(std::string& Hint)
{
    Hint = GetPoints().GetCount() == 0 ? kNameHint : kCapHint;
}

bool TCaDistinguishZCTByPointCommand::MeasuresSection(TCaListParameterizeShape& Shape, std::string_view KindName,
                                                      std::string_view PileCount) const
{
    // The section must be of the measured kind and have as many peg points as piles were counted:
    // a count of "4" needs four peg points. Otherwise the parameters are not measured from the
    // outline.
    return Shape.GetName().starts_with(KindName) &&
           std::to_string(Shape.GetSectionPegPointCount()) == std::string(PileCount);
}

void TCaDistinguishZCTByPointCommand::WarnMissing(const char* Message, const GPointF& Cad) const
{
    TCaCadImage* image = GetCadImage();
    if (!image)
        return;
    // A click outside the drawing's work area gets the hint to pick inside it instead of the
    // message for the current step.
    kvld::ShowInformation(image->GetCadGraphic().IsPointInWorkArea(Cad.X, Cad.Y) ? Message : kPickInWorkArea);
}

void TCaDistinguishZCTByPointCommand::LoadFormFromComponentSet(std::string_view Name)
{
    const TCaComponentSet* set = FindFloorComponentSet(Name);
    if (!set)
        return;
    // Starts from the form's current texts, so whatever the loader leaves alone keeps its value.
    kvld::TZCTSteelTexts texts = FForm->GetTexts();
    kvld::LoadZCTSteelTexts(*set, texts);
    FForm->SetTexts(texts);
}

void TCaDistinguishZCTByPointCommand::PickNameText(TCaImagePoint ImagePoint)
{
    GPointF cad;
    if (!ImageToCadPoint({ImagePoint.X, ImagePoint.Y}, cad))
        return;
    const TCaMatchedEntityList* entities = GetMatchedEntities();
    for (std::size_t i = 0; entities && i < entities->size(); ++i)
        for (const kvld::cad::TCadEntity& text : (*entities)[i].Texts) {
            if (!IsTextEntity(text) || !BoxHolds(text.Extents, cad))
                continue;
            const std::string name = kvld::cad::FirstTextLine(text);
            FConfirmedName = name;
            kvld::TZCTSteelTexts texts = FForm->GetTexts();
            texts.Name = name;
            // The name has to reach the form before LoadFormFromComponentSet runs, because that
            // reads the texts back from the form and would otherwise carry the old name on.
            FForm->SetTexts(texts);
            SetRecognisedName(name);
            FPickedText = text.Extents;
            LoadFormFromComponentSet(name);
            return;
        }
    WarnMissing(kPickName, cad);
}

void TCaDistinguishZCTByPointCommand::PickPileCap(TCaImagePoint ImagePoint)
{
    GPointF model;
    GPointF cad;
    // Both positions are needed: the model point for the hit test, the drawing point for the
    // warning.
    if (!ImageToModelPoint({ImagePoint.X, ImagePoint.Y}, model) || !ImageToCadPoint({ImagePoint.X, ImagePoint.Y}, cad))
        return;
    const TCaMatchedEntityList* entities = GetMatchedEntities();
    for (std::size_t i = 0; entities && i < entities->size(); ++i) {
        const TCaMatchedEntity& entity = (*entities)[i];
        TArrayGPointF outline = entity.Outline;
        if (outline.size() < 3 || !CadToModelPoints(outline))
            continue;
        // Anything but outside is a hit, so a click on the edge picks the cap too. Where outlines
        // overlap, the first in the list wins.
        if (PointInPolygon(outline.data(), static_cast<int>(outline.size()), model, kTolerance) != kOutsidePolygon) {
            FPickedPileCap = &entity;
            return;
        }
    }
    WarnMissing(kPickCap, cad);
}

void TCaDistinguishZCTByPointCommand::MouseDown(TCaMouseButton Button, int, int X, int Y, TCaImagePoint ImagePoint)
{
    if (Button == TCaMouseButton::Right) {
        // The press only records the position; MouseUp acts if the release comes at the same spot,
        // so a drag with the right button confirms nothing.
        FRightPressX = X;
        FRightPressY = Y;
        return;
    }
    if (Button != TCaMouseButton::Left)
        return;
    if (GetPoints().GetCount() == 0)
        PickNameText(ImagePoint);
    else if (GetPoints().GetCount() == 1)
        PickPileCap(ImagePoint);
}

// The coordinates carry no meaning; adding the point only advances the step.
void TCaDistinguishZCTByPointCommand::AddPlaceholderPoint() { AddPoint(0, 0, 0, TCaImagePoint{}); }

void TCaDistinguishZCTByPointCommand::MouseUp(TCaMouseButton Button, int, int X, int Y, TCaImagePoint)
{
    if (Button != TCaMouseButton::Right || FRightPressX != X || FRightPressY != Y)
        return;
    if (GetPoints().GetCount() == 0) {
        if (FConfirmedName.empty() || !FForm->ValidateInput())
            return;
        FForm->Hide();
        // Read again from the form, because the name may have been edited there since the pick.
        FConfirmedName = FForm->GetTexts().Name;
        AddPlaceholderPoint();
    } else if (GetPoints().GetCount() == 1) {
        // In the second step a right click confirms the picked cap, or ends the command if none is
        // picked.
        if (FPickedPileCap)
            AddPlaceholderPoint();
        else
            EndSelf();
    }
}

void TCaDistinguishZCTByPointCommand::FormConfirmed()
{
    // The form can confirm the first step only; later calls are ignored, so the count cannot
    // advance twice.
    if (GetPoints().GetCount() != 0)
        return;
    FConfirmedName = FForm->GetTexts().Name;
    AddPlaceholderPoint();
}

void TCaDistinguishZCTByPointCommand::DoPointAdded()
{
    if (GetPoints().GetCount() < 2)
        return;
    if (!FPickedPileCap || FConfirmedName.empty()) {
        // Dropping the last point takes the count from 2 back to 1, so the user stays in the cap
        // step.
        GetPoints().Delete(GetPoints().GetCount() - 1);
        return;
    }
    // Finishing is barred while the command executes and allowed again before the result is
    // handled.
    SetCanFinish(false);
    const bool done = Execute();
    SetCanFinish(true);
    if (done) {
        GetPoints().Clear();
        Forget();
        FForm->Show();
    } else {
        // After a failure the confirmed name stays and only the cap has to be picked again.
        GetPoints().Delete(GetPoints().GetCount() - 1);
        FPickedPileCap = nullptr;
    }
}

bool TCaDistinguishZCTByPointCommand::DoExecute() { return Recognize(); }

bool TCaDistinguishZCTByPointCommand::Recognize()
{
    kvld::TTransactionScope transaction(kCaption);
    if (!FPickedPileCap || FPickedPileCap->Outline.size() <= 2)
        return false;
    // A name typed without a pick names the pile cap.
    if (GetRecognisedName().empty())
        SetRecognisedName(FConfirmedName);
    TArrayGPointF outline;
    // The last argument keeps the picked or typed name instead of taking one from the entity's
    // texts.
    TCaComponentSet* set = BuildEntitySet(*FPickedPileCap, outline, false);
    if (!set)
        return false;
    const kvld::TZCTSteelTexts texts = FForm->GetTexts();
    // The section kind is known only after the definition has been built, so this check cannot
    // come earlier. An irregular section accepts the board layout only. A definition made in this
    // run is removed again, while a reused one stays because it was in the project before.
    if (GetSectionKind() == "异形" && texts.Reinforcement != kvld::kBoardLayout) {
        kvld::ShowInformation(kIrregularLayout);
        if (IsNewDefinition())
            if (TCaProject* project = GetProject())
                project->GetComponentSetList()->Remove(set);
        return false;
    }
    if (TCaBaseParameterizeShape* section = set->GetParameterizeShape())
        kvld::StoreZCTSteelParams(texts, *section);
    if (!PlaceAtOutline(set, outline))
        return false;
    TCaImageMediator* mediator = GetMediator();
    auto* shape = mediator ? dynamic_cast<TCaDigitizerShape*>(mediator->GetCurrentShape()) : nullptr;
    auto* placed = shape ? dynamic_cast<TCaBluePrintComponent*>(shape->GetPrjComponent()) : nullptr;
    if (placed) {
        // The height goes to the placed instance's own section, and an empty text leaves that
        // section's value alone.
        if (auto* own = dynamic_cast<TCaListParameterizeShape*>(placed->GetParameterizeShape());
            own && !texts.Height.empty())
            own->GetShapeParamList()->SetParamExprByCode("h", texts.Height);
        // The level is set on each floor instance of the placed component; those without a
        // parameter list are skipped.
        for (int i = 0; i < placed->GetFloorComponentCount(); ++i)
            if (TCaComponent* instance = placed->GetFloorComponent(i))
                if (TCaCompParamList* params = instance->GetParamList())
                    params->SetParamExprByCode("顶标高", texts.Ding);
    }
    RecalculateProject();
    return true;
}

void TCaDistinguishZCTByPointCommand::Paint(kvld::TBitmap32& Buffer, int, int, TCaImagePoint)
{
    if (FPickedText)
        DrawEntityBox(Buffer, *FPickedText);
    if (!FPickedPileCap)
        return;
    const kvld::cad::TCadBox box = FPickedPileCap->GetBoundingBox();
    if (box.IsEmpty())
        return;
    // The margins differ by side: a box from (0,0) to (1000,500) is framed from (-65,-80) to
    // (1080,565).
    DrawEntityBox(Buffer, kvld::cad::TCadBox{box.Left - kFrameBefore, box.Bottom - kFrameAfter,
                                             box.Right + kFrameAfter, box.Top + kFrameBefore});
}
