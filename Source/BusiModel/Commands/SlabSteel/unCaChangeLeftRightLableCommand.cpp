/*
 * Each left click on a bar swaps its two labels and changes its drawn line to match. DoStart reads
 * the category and sub-class to look for, MouseDown picks a bar of that kind and runs Execute, and
 * SwapLabels writes the exchanged texts before ApplyGeometry chooses the change of shape by
 * sub-class. FBar carries the picked bar through these steps, so it must be set before Execute
 * runs. A negative bar takes its new leg lengths from the exchanged texts, while a span bar only
 * has its range points reordered.
 */
#include "BusiModel/Commands/SlabSteel/unCaChangeLeftRightLableCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/SlabSteel/kvldNegativeBar.h"
#include "BusiModel/Commands/SlabSteel/kvldPickShapeOfKind.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaShapeSteelLine.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>

KVLD_DEFINE_CLASS(TCaChangeLeftRightLableCommand, TCaBaseDrawShapeCommand,
                  &kvld::NewCommandObject<TCaChangeLeftRightLableCommand>, {})

namespace {

using TCommand = TCaChangeLeftRightLableCommand;

constexpr std::uint8_t kBarChanged = 6;
constexpr double kTolerance = 0.0001;

// Null when the component has no section shape of its own or that shape is not a list shape.
// SwapLabels relies on this to decide which component holds the labels.
TCaCompSteelParamList* OwnSteelParams(TCaBasePrjComp& Component)
{
    auto* shape = dynamic_cast<TCaListParameterizeShape*>(Component.GetOwnParameterizeShape());
    return shape ? shape->GetSteelParamList() : nullptr;
}

std::string LabelOf(TCaBasePrjComp& Component, std::string_view Code)
{
    std::string text;
    if (TCaCompSteelParamList* params = OwnSteelParams(Component))
        params->GetParamExprByCode(Code, text);
    return text;
}

void SetLabels(TCaBasePrjComp& Component, const std::string& Left, const std::string& Right)
{
    // A component without its own parameter list is passed over, so this can be called for every
    // floor instance without a check first.
    if (TCaCompSteelParamList* params = OwnSteelParams(Component)) {
        params->SetParamExprByCode("左标注", Left);
        params->SetParamExprByCode("右标注", Right);
    }
}

// Text that is not a number counts as length 0, which SwappedNegativeEnds then handles as a
// missing leg.
double LabelNumber(const std::string& Text)
{
    double value = 0;
    return kvld::TryStrToFloat(Text, value) ? value : 0;
}

// A value within 0.0001 of zero lies on neither side: 5 and -3 are apart, 5 and 0 are not.
bool StrictlyApart(double A, double B) { return (A > kTolerance && B < -kTolerance) || (A < -kTolerance && B > kTolerance); }

GPointF PointOf(const TCaPoint& Point) { return {Point.GetX(), Point.GetY()}; }

} // namespace

bool TCommand::DoStart()
{
    const bool started = TCaBaseDrawShapeCommand::DoStart();
    if (TCaImageMediator* mediator = GetMediator())
        if (TCaBluePrint* sheet = mediator->GetBluePrint())
            sheet->UnselectAllShapes();
    FBar = nullptr;
    // The kind is read once, here, so picking keeps to the definition that was current when the
    // command started.
    ReadCurrentKind();
    return started;
}

void TCommand::ReadCurrentKind()
{
    TCaProject* project = TCaBaseImageMediator::GetProject();
    TCaComponentSet* set = project && project->GetComponentSetList()
                               ? project->GetComponentSetList()->GetCurrentComponentSet()
                               : nullptr;
    FCategory = set ? set->GetCompCategory() : std::string();
    FSubClass = set ? set->GetCompSubClass() : std::string();
}

void TCommand::GetHint(std::string& Hint) { Hint = "请点击要交换标注的" + FSubClass; }

TCaDigitizerShape* TCommand::PickLabelledBar(const GPointF& At)
{
    TCaImageMediator* mediator = GetMediator();
    // The earlier bar is released before the new search, so after a click that hits nothing FBar
    // is null and not the bar of the click before.
    if (FBar && FBar->GetSelected())
        FBar->SetSelected(false);
    FBar = nullptr;
    if (!mediator)
        return nullptr;
    TCaBluePrint* sheet = mediator->GetBluePrint();
    const double zoom = GetProxy() ? GetProxy()->GetScale() : 1.0;
    // The tolerance is in model units and grows as the sheet's scale gets smaller: a proxy scale
    // of 1 and a horizontal scale of 0.5 give 2 * 1 / 0.5 = 4. The check for a positive scale
    // avoids a division by zero and falls back to 0.2.
    const double tolerance = sheet && sheet->GetHorzScale() > 0 ? 2 * zoom / sheet->GetHorzScale() : 0.2;
    FBar = kvld::PickShapeOfKind(*mediator, At, FSubClass, FCategory, tolerance);
    return FBar;
}

void TCommand::MouseDown(TCaMouseButton Button, int, int, int, TCaImagePoint ImagePoint)
{
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    if (Button != TCaMouseButton::Left || !sheet)
        return;
    GPointF at;
    sheet->ImageToModel(ImagePoint.X, ImagePoint.Y, at.X, at.Y);
    if (PickLabelledBar(at))
        Execute();
}

void TCommand::MouseUp(TCaMouseButton Button, int, int, int, TCaImagePoint)
{
    if (Button == TCaMouseButton::Right)
        Finish();
}

bool TCommand::DoExecute()
{
    SwapLabels();
    return true;
}

void TCommand::SwapLabels()
{
    TCaProject* project = TCaBaseImageMediator::GetProject();
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    auto* placed = FBar ? dynamic_cast<TCaBluePrintComponent*>(FBar->GetPrjComponent()) : nullptr;
    TCaBaseFloor* floor = sheet ? sheet->GetFloor() : nullptr;
    // The swap needs both the bar's sheet component and its instance on this sheet's floor. If
    // either is absent, labels and geometry both stay as they are.
    TCaComponent* instance = placed && floor ? placed->FindFloorComponentByNo(floor->GetFloorNo()) : nullptr;
    if (!project || !instance)
        return;
    if (TCaComponentList* components = project->GetComponentList())
        components->SetCurrentComponent(instance);
    // The floor's instance keeps its own labels when it has a section of
    // its own; else they are the sheet component's, as the bar reads them.
    TCaBasePrjComp& holder = OwnSteelParams(*instance) ? static_cast<TCaBasePrjComp&>(*instance) : *placed;
    // Both texts are read before anything is written, since the first write would otherwise
    // destroy the value the second one needs.
    const std::string oldLeft = LabelOf(holder, "左标注");
    const std::string oldRight = LabelOf(holder, "右标注");
    // The sheet component and its floor instances all receive the same pair, taken from the
    // holder. Labels 900 and 1200 become 1200 and 900 in each of them that has its own parameters.
    SetLabels(*placed, oldRight, oldLeft);
    for (TCaComponent* child : placed->GetFloorComponents())
        SetLabels(*child, oldRight, oldLeft);
    placed->Calculate();
    // The arguments are the new left and right texts, which is why the old right one comes first.
    ApplyGeometry(oldRight, oldLeft);
    SendManagerChangeNotify(FBar, cdUpward, kBarChanged);
    project->DoCalculate();
}

void TCommand::ApplyGeometry(const std::string& LeftText, const std::string& RightText)
{
    if (FSubClass == "板负筋" || FSubClass == "筏板负筋")
        SwapNegativeEnds(LeftText, RightText);
    else if (FSubClass == "跨板受力筋" || FSubClass == "跨筏板主筋")
        SwapSpanEnds();
}

void TCommand::SwapSpanEnds()
{
    auto* line = FBar ? dynamic_cast<TCaShapeSteelLine*>(FBar->GetShapeGraphic()) : nullptr;
    // Bringing the last point to the front turns a line A, B into B, A: the coordinates stay and
    // only the direction changes.
    if (TCaDigitizerPointList* range = line ? line->GetBarPoints() : nullptr; range && range->GetCount() > 1)
        range->MovePoint(range->GetCount() - 1, 0);
    if (FBar)
        FBar->RebuildPolygons();
    if (TCaImageMediator* mediator = GetMediator())
        mediator->UpdateProjectViews();
}

void TCommand::SwappedNegativeEnds(const GLineSeg& Support, const GPointF& OldLeft, const GPointF& OldRight,
                                   double Left, double Right, GPointF& NewLeft, GPointF& NewRight)
{
    // The bar keeps its place along the support because both new ends are built from the foot of
    // the old left end.
    const GPointF foot = GetPerpendicularFoot(OldLeft, Support);
    kvld::NegativeBarEnds(Support, foot, Left, Right, false, NewLeft, NewRight);
    // The sides are taken of the support's whole line, so that a bar at the
    // very end of its support (where a crossing would touch the end) turns
    // as one in its middle.
    bool flip = false;
    // With one leg, an end lies on the support and has no side, so the midpoints are compared. On
    // a support along y = 0, an old bar from (2000, 1000) to (2000, 0) has its middle at y = 500;
    // the new one must have its middle at y = -500, and a first try on the same side is mirrored.
    if (std::fabs(Left) <= kTolerance || std::fabs(Right) <= kTolerance) {
        const GPointF oldMiddle{(OldLeft.X + OldRight.X) / 2, (OldLeft.Y + OldRight.Y) / 2};
        const GPointF newMiddle{(NewLeft.X + NewRight.X) / 2, (NewLeft.Y + NewRight.Y) / 2};
        flip = !StrictlyApart(kvld::SideOfSupport(Support, oldMiddle), kvld::SideOfSupport(Support, newMiddle));
    } else {
        // With two legs only the lengths change places, so the new left end has to stay on the
        // side of the old left end. If the first try puts it across the support, the bar is
        // mirrored.
        flip = StrictlyApart(kvld::SideOfSupport(Support, NewLeft), kvld::SideOfSupport(Support, OldLeft));
    }
    if (flip)
        kvld::NegativeBarEnds(Support, foot, Left, Right, true, NewLeft, NewRight);
}

void TCommand::SwapNegativeEnds(const std::string& LeftText, const std::string& RightText)
{
    auto* line = FBar ? dynamic_cast<TCaShapeSteelLine*>(FBar->GetShapeGraphic()) : nullptr;
    TCaPointList* points = FBar ? FBar->GetPointList() : nullptr;
    TCaDigitizerPointList* range = line ? line->GetBarPoints() : nullptr;
    if (points && points->GetCount() >= 2 && range && range->GetCount() == 2) {
        const GLineSeg support{PointOf(*points->GetPoint(0)), PointOf(*points->GetPoint(1))};
        GPointF left, right;
        // The new ends are worked out from the old range points, so this has to come before the
        // range is cleared.
        SwappedNegativeEnds(support, PointOf(*range->GetPoint(0)), PointOf(*range->GetPoint(1)),
                            LabelNumber(LeftText), LabelNumber(RightText), left, right);
        range->Clear();
        // The left end goes in first because the next swap reads point 0 as the left end.
        FBar->AddExtendPoint(nullptr, left.X, left.Y);
        FBar->AddExtendPoint(nullptr, right.X, right.Y);
    }
    if (FBar)
        FBar->RebuildPolygons();
}
