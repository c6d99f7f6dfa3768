// Placing a recognised pillar: its section solved from the outline's box at
// the axis net's turn, and an instance at the outline's centre.
#include "BusiModel/Commands/CadRecognition/unCaPillarDistinguishCommand.h"

#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/AxisNet/unCaAxisPoint.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/CadRecognition/unCaPillarDistinguish.h"
#include "BusiModel/Commands/CadRecognition/unCaPillarDistinguishCommandSection.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Components/unCaBasePrjComp.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The notice of a placed shape's changed geometry.
constexpr int kShapePlaced = 6;
// The change kind of a section whose dimensions changed.
constexpr int kSectionChanged = 3;
// Model units; a smaller remainder is taken as arithmetic noise and does not move the shape.
constexpr double kMoveTolerance = 1e-6;

// Axis crossings and matched outlines give their angles in degrees, while the section solver and
// the shape's turn work in radians.
double Radians(double Degrees) { return Degrees / 180 * std::numbers::pi; }

// The points turned about (CX, CY) by Angle radians, as the shapes turn them.
std::unique_ptr<TCaPointList> Turned(const std::vector<GPointF>& Points, double CX, double CY, double Angle)
{
    std::unique_ptr<TCaPointList> turned = kvld::MakeObject<TCaPointList>();
    for (const GPointF& p : Points)
        turned->AddXYDirect(nullptr, p.X, p.Y);
    turned->RotateAndOffset(CX, CY, Angle, 0, 0);
    return turned;
}

// The lower left corner of the shape's outline turned back by Angle about the
// insertion point; none without an outline.
std::optional<GPointF> TurnedBackCorner(TCaDigitizerShape& Shape, const GPointF& Insertion, double Angle)
{
    // With no outline to measure, PlacePillar leaves the shape where the turn put it.
    TCaPointList* outline = Shape.GetPointList();
    if (!outline || outline->GetCount() == 0)
        return std::nullopt;
    std::vector<GPointF> points;
    for (int i = 0; i < outline->GetCount(); ++i)
        points.push_back(outline->GetPoint(i)->GetGPointF());
    double maxX = 0, minX = 0, minY = 0, maxY = 0;
    // Mind the argument order: the maximum comes first for X but the minimum first for Y.
    Turned(points, Insertion.X, Insertion.Y, Angle)->GetBounds(maxX, minX, true, minY, maxY);
    return GPointF{minX, minY};
}

// Moves the shape so that the insertion point lies DX from the left and DY
// from the lower edge (Corner, in the frame turned back by Angle); nothing
// when both are within the tolerance already.
void SetEdgeDistances(TCaDigitizerShape& Shape, const GPointF& Insertion, const GPointF& Corner, double Angle, int DX,
                      int DY)
{
    // The outline moves the other way than the distance grows.
    const double moveX = (Insertion.X - Corner.X) - DX;
    // A lower edge 301 below the insertion point with a wanted distance of 300 gives +1: the
    // outline has to rise by one while the insertion point stays.
    const double moveY = (Insertion.Y - Corner.Y) - DY;
    if (std::abs(moveX) <= kMoveTolerance && std::abs(moveY) <= kMoveTolerance)
        return;
    const TCaPoint* move = Turned({{moveX, moveY}}, 0, 0, -Angle)->GetPoint(0);
    Shape.MoveBy(move->GetX(), move->GetY());
}

} // namespace

// A crossing inside the outline's box wins without any distance test, and the first one collected
// is used if there are several. Otherwise the crossing nearest to the box centre counts, provided
// it is close enough. With no result, CreatePillar falls back on the outline's own angle.
std::optional<double> TCaPillarDistinguishCommand::GetAxisAngle(const GPointF& P1, const GPointF& P2) const
{
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = Sheet();
    if (!mediator || !sheet)
        return std::nullopt;
    if (TCaAxisNetListLink* link = mediator->GetAxisNetListLink()) {
        std::vector<std::unique_ptr<TCaAxisPoint>> inside;
        link->CollectIntersectionsInRect(P1, P2, false, inside);
        if (!inside.empty())
            return Radians(inside.front()->GetAngle());
    }
    const GPointF centre{(P1.X + P2.X) / 2, (P1.Y + P2.Y) / 2};
    double x = 0, y = 0, angle = 0;
    std::string netClass;
    if (!sheet->FindNearestAxisPoint(x, y, netClass, angle, centre.X, centre.Y))
        return std::nullopt;
    auto& self = const_cast<TCaPillarDistinguishCommand&>(*this);
    // The crossing was found in model units but FLabelDistance holds drawing units, so both points
    // are converted before they are compared.
    double crossingX = 0, crossingY = 0, centreX = 0, centreY = 0;
    self.ModelToCad(x, y, crossingX, crossingY);
    self.ModelToCad(centre.X, centre.Y, centreX, centreY);
    // Each axis is tested by itself, so the reach is a square: with a limit of 500, offsets of 400
    // and 400 pass although the straight distance is about 566. The test is strict, so a limit of
    // 0 accepts nothing.
    if (std::abs(crossingX - centreX) < FLabelDistance && std::abs(crossingY - centreY) < FLabelDistance)
        return Radians(angle);
    return std::nullopt;
}

bool TCaPillarDistinguishCommand::CreatePillar(const TCaPillarRect& Match, std::string_view Label)
{
    if (!Sheet())
        return false;
    GPointF centre, p1, p2;
    // Centre and corners are converted to model units first, because the section sizes and the
    // insertion point are model values.
    CadToModel((Match.MinX + Match.MaxX) / 2, (Match.MinY + Match.MaxY) / 2, centre.X, centre.Y);
    CadToModel(Match.MinX, Match.MinY, p1.X, p1.Y);
    CadToModel(Match.MaxX, Match.MaxY, p2.X, p2.Y);
    const double wx = std::abs(p2.X - p1.X);
    const double hy = std::abs(p2.Y - p1.Y);
    // The angle is snapped once, before its two uses, so that the section is solved for exactly
    // the turn the instance is given later.
    const double angle = kvld::pillar::SnapPillarAngle(GetAxisAngle(p1, p2).value_or(Radians(Match.Angle)));
    const kvld::pillar::TPillarSection section = kvld::pillar::SolvePillarSection(wx, hy, angle);
    TCaComponentSet* definition = FindOrCreatePillarSet(Label, section.B, section.H);
    return definition && PlacePillar(*definition, centre, section.B, section.H, angle);
}

// The order matters: the section gets its final size first, then the shape is inserted and turned,
// and only then are its edges measured and shifted. Measuring earlier would snap distances of an
// outline that still changes.
bool TCaPillarDistinguishCommand::PlacePillar(TCaComponentSet& Definition, const GPointF& C, int B, int H,
                                              double Angle)
{
    TCaImageMediator* mediator = GetMediator();
    if (!mediator || !Sheet() || !mediator->StartDrawComponentOfSetChecked(&Definition))
        return false;
    auto* shape = dynamic_cast<TCaDigitizerShape*>(mediator->GetCurrentShape());
    if (!shape)
        return false;
    auto* component = dynamic_cast<TCaBasePrjComp*>(shape->GetPrjComponent());
    auto* section = component ? dynamic_cast<TCaListParameterizeShape*>(component->GetParameterizeShape()) : nullptr;
    if (section) {
        auto* own = dynamic_cast<TCaListParameterizeShape*>(Definition.GetParameterizeShape());
        // The definition's own size is the yardstick; when it has no section of this type, the
        // solved size stands in for it.
        const double setB = own ? own->GetA() : B;
        const double setH = own ? own->GetB() : H;
        // A definition of 300 x 500 met by an outline solved as 500 x 300 is the same pillar lying
        // on its side. B and H are swapped back to 300 x 500 and the section is turned by 90
        // degrees below, so the instance does not count as differing from its definition.
        const bool quarterTurn = (setB != B || setH != H) && setB == H && setH == B;
        if (quarterTurn)
            std::swap(B, H);
        section->SetA(B);
        section->SetB(H);
        // Compared after the swap: 300 x 600 against a definition of 300 x 500 is a real
        // difference, and the instance's parameters are then marked as changed.
        const bool changed = section->GetA() != setB || section->GetB() != setH;
        if (changed)
            section->MarkAllParamsChanged(true);
        // Set in both cases, so an instance that matches its definition gets an explicit false.
        if (auto* placed = dynamic_cast<TCaBluePrintComponent*>(component))
            placed->SetICSP(changed);
        if (quarterTurn)
            section->SetAngle(section->GetAngle() + 90);
        // The size text is read last, after the notice and the recalculation, so that it is taken
        // from the new dimensions.
        SendChangeNotify(section, cdDownward, kSectionChanged);
        section->Calculate();
        component->SetSectionSize(section->GetSizeText());
    }
    // Whole model units, as the edge distances below are snapped as integers from this point.
    const GPointF insertion{static_cast<double>(kvld::Round(C.X)), static_cast<double>(kvld::Round(C.Y))};
    // An offset carried by the section is taken back first, so that it does not add to the edge
    // distances set below.
    if (section && (section->GetOffsetX() != 0 || section->GetOffsetY() != 0))
        section->ApplyOffset(-section->GetOffsetX(), -section->GetOffsetY());
    shape->AddPoint(&TCaDigitizerPoint::StaticClassInfo(), insertion.X, insertion.Y);
    // The shape is turned by -Angle and TurnedBackCorner turns its points by +Angle about the same
    // point. That undoes the turn, so the smallest X and Y are the pillar's true left and lower
    // edges.
    shape->RotateAndOffset(insertion.X, insertion.Y, -Angle, 0, 0);
    // A left edge 149.6 from the insertion point rounds to 150; if the snap keeps that, moveX is
    // -0.4 and the edge has to go 0.4 further left.
    if (const std::optional<GPointF> corner = TurnedBackCorner(*shape, insertion, Angle))
        SetEdgeDistances(*shape, insertion, *corner, Angle,
                         SnapOffset(static_cast<int>(kvld::Round(insertion.X - corner->X))),
                         SnapOffset(static_cast<int>(kvld::Round(insertion.Y - corner->Y))));
    // Sent last, so that listeners meet the shape in its final position.
    SendManagerChangeNotify(shape, cdUpward, kShapePlaced);
    return true;
}
