/*
 * Turns each axis net into line and text nodes under the bound container. Bind must come first,
 * since it supplies the nets, the container and the plan centre; DrawAt then settles the shared
 * Elevation and hands the nets on one by one. A straight or arc axis becomes a Lines node,
 * followed by a bubble and label at its number point. Nodes are only ever added here, so a second
 * DrawAt without clearing the container draws everything twice.
 */
#include "BusiModel/View3D/unCa3DAxisNetRender.h"

#include "BusiModel/AxisNet/unCaArcAxisNet.h"
#include "BusiModel/AxisNet/unCaAxisList.h"
#include "BusiModel/AxisNet/unCaAxisNetDrawSetting.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaAxisPoint.h"
#include "BusiModel/AxisNet/unCaBeeLineAxis.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/View3D/unCaBase3DObjectRender.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kDegree = std::numbers::pi / 180;

// The node's scale of 0.01 turns model millimetres into scene units, so callers push unscaled
// vertices: 2500 appears at 25. The reference stays valid as further children are added, because
// the parent holds each child through its own pointer.
kvld::TSceneNode& AddLines(kvld::TSceneNode& Container, std::int32_t Colour)
{
    kvld::TSceneNode& lines = Container.AddChild(kvld::TSceneNodeKind::Lines);
    lines.Diffuse = kvld::ColourNumberToScene(Colour);
    lines.Scale = {TCa3DAxisNetRender::kLineScale, TCa3DAxisNetRender::kLineScale, TCa3DAxisNetRender::kLineScale};
    return lines;
}

} // namespace

void TCa3DAxisNetRender::Bind(TCaAxisNetList* AxisNets_, TCaBluePrint* Sheet_, const GPointF& Centre,
                              kvld::TSceneNode* Container_)
{
    AxisNets = AxisNets_;
    Sheet = Sheet_;
    Container = Container_;
    CentreX = Centre.X;
    CentreY = Centre.Y;
}

void TCa3DAxisNetRender::DrawAt(std::uint8_t Mode)
{
    if (Mode == 0) {
        Elevation = 0;
    } else if (Mode == 1) {
        TCaBaseFloor* floor = Sheet ? Sheet->GetCurrentFloor() : nullptr;
        // Without a floor the previous Elevation is kept, and GetElevation still reports it.
        if (!floor)
            return;
        Elevation = floor->GetBotElevation();
    } else {
        return;
    }
    if (!AxisNets || !Container)
        return;
    for (int i = 0; i < AxisNets->GetCount(); ++i)
        if (TCaBaseAxisNet* net = AxisNets->EntryAt(i))
            DrawAxisNet(*net);
}

void TCa3DAxisNetRender::DrawAxisNet(TCaBaseAxisNet& Net)
{
    const kvld::TColor lineColour = kvld::GetAxisNetDrawSetting().AxisNetLineColor;
    double cx = 0, cy = 0, startAngle = 0, endAngle = 0;
    if (auto* arc = dynamic_cast<TCaArcAxisNet*>(&Net)) {
        double axisAngle = 0;
        arc->GetInsertPoint(cx, cy);
        // The arc centre is made relative to the scene centre here, before the rounding further
        // down, so it is the relative value that becomes whole.
        cx -= CentreX;
        cy -= CentreY;
        arc->GetAngles(startAngle, axisAngle);
        endAngle = arc->GetTotalAngle();
    }
    for (TCaAxisList* list : {&Net.GetDownAxisList(), &Net.GetLeftAxisList(), &Net.GetUpAxisList(),
                              &Net.GetRightAxisList()}) {
        for (int i = 0; i < list->GetCount(); ++i) {
            TCaBaseAxis* axis = list->AxisAt(i);
            if (!axis)
                continue;
            if (axis->Is<TCaBeeLineAxis>()) {
                kvld::TSceneNode& line = AddLines(*Container, lineColour);
                for (TCaAxisPoint* p : {axis->GetBeginPoint(), axis->GetEndPoint()})
                    line.Nodes.push_back({p->GetX() - CentreX, Elevation, p->GetY() - CentreY});
            } else if (axis->Is<TCaArcLineAxis>()) {
                kvld::TSceneNode& line = AddLines(*Container, lineColour);
                const double r = std::round(axis->GetPosition());
                // Both ends are rounded to whole degrees and both are drawn: 0 to 90 gives 91
                // points. If the end is below the start, the line node stays empty.
                const long first = std::lround(startAngle), last = std::lround(endAngle);
                for (long degree = first; degree <= last; ++degree) {
                    const double t = static_cast<double>(degree) * kDegree;
                    // The sine term is subtracted, so growing angles run towards smaller plan Y.
                    // With the centre at (0, 0) and r = 6000, degree 90 gives (0, -6000).
                    line.Nodes.push_back({std::round(cx) + std::round(r * std::cos(t)), Elevation,
                                          std::round(cy) - std::round(r * std::sin(t))});
                }
            } else {
                // An axis of another kind gets neither a line nor a bubble.
                continue;
            }
            DrawBubble(*axis);
        }
    }
}

void TCa3DAxisNetRender::DrawBubble(TCaBaseAxis& Axis)
{
    const kvld::TColor remarkColour = kvld::GetAxisNetDrawSetting().RemarkLineColor;
    const TCaAxisPoint* at = Axis.GetDrawNoPoint();
    const double lx = at->GetX() - CentreX, ly = at->GetY() - CentreY;
    kvld::TSceneNode& bubble = AddLines(*Container, remarkColour);
    for (int i = 1; i <= 360; ++i) {
        const double t = i * kDegree;
        // The circle starts next to the top and ends on it: i = 90 gives (lx + 250, ly) and i =
        // 360 gives (lx, ly - 250).
        bubble.Nodes.push_back(
            {lx + std::round(kBubbleRadius * std::sin(t)), Elevation, ly - std::round(kBubbleRadius * std::cos(t))});
    }
    kvld::TSceneNode& label = Container->AddChild(kvld::TSceneNodeKind::Text);
    label.Diffuse = kvld::ColourNumberToScene(remarkColour);
    // The text node does not go through AddLines and has no 0.01 scale, so its position is divided
    // by 100 here to meet the bubble.
    label.Position = {lx / 100, Elevation / 100, ly / 100};
    // The label lies flat, facing up the elevation axis, with the top of its text towards smaller
    // plan Y.
    label.Up = {0, 0, -1};
    label.Direction = {0, 1, 0};
    label.Text = Axis.GetAxisNo();
    label.TextScale = {kTextScale, kTextScale, 1};
}
