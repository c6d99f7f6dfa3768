// The axis nets of the exchange file's grids: rectangular grids become
// orthogonal nets, radial grids arc nets, their sorted axes giving the
// spacings and the IFC labels the axis numbers.
#include "BusiModel/Ifc/unCaIFCProjectMaker.h"

#include "BusiModel/AxisNet/unCaArcAxisNet.h"
#include "BusiModel/AxisNet/unCaAxisList.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/AxisNet/unCaBaseAxis.h"
#include "BusiModel/AxisNet/unCaOrthoAxisNet.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Ifc/kvldIfcJson.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldStableSort.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>

namespace {

// The axis names are passed to AddAxis as class names. kArcNet also decides in AddAxisNet which
// net type is created.
constexpr const char* kStraightAxis = "TCaBeeLineAxis";
constexpr const char* kRadialAxis = "TCaRadialLineAxis";
constexpr const char* kArcAxis = "TCaArcLineAxis";
constexpr const char* kArcNet = "TCaArcAxisNet";

// An axis as read: the segment through the first two points of its polyline,
// and where it stands in the file.
struct TGridAxis {
    GLineSeg Segment;
    std::size_t Index = 0;
};

// Points after the second are ignored; a missing polyline, or one with fewer than two points,
// gives nullopt.
std::optional<GLineSeg> ReadSegment(const nlohmann::json& Axis)
{
    const nlohmann::json* polyline = kvld::IfcOptional(Axis, "Polyline");
    if (!polyline || !polyline->is_array() || polyline->size() < 2)
        return std::nullopt;
    const nlohmann::json& a = (*polyline)[0];
    const nlohmann::json& b = (*polyline)[1];
    return GLineSeg{{kvld::IfcNumber(a, "x"), kvld::IfcNumber(a, "y")}, {kvld::IfcNumber(b, "x"), kvld::IfcNumber(b, "y")}};
}

// One unreadable axis rejects the whole side. Leaving it out would merge two spacings: axes at 0,
// 3000 and 6000 without the middle one would give a single 6000.
std::optional<std::vector<TGridAxis>> ReadAxes(const nlohmann::json& Axes)
{
    std::vector<TGridAxis> read;
    for (std::size_t k = 0; k < Axes.size(); ++k) {
        const std::optional<GLineSeg> segment = ReadSegment(Axes[k]);
        if (!segment)
            return std::nullopt;
        read.push_back({*segment, k});
    }
    return read;
}

// The spacings of consecutive sorted axes, each the distance from the start
// of one to the line of the next, in whole millimetres; nullopt when two are
// not parallel.
std::optional<std::vector<std::string>> Spacings(const std::vector<TGridAxis>& Axes)
{
    // The axes must be sorted already. Parallel axes at 0, 3000 and 7200.4 give "3000" and "4200",
    // one entry fewer than there are axes; a single axis gives an empty list, which is not a
    // failure.
    std::vector<std::string> spacings;
    for (std::size_t k = 1; k < Axes.size(); ++k) {
        if (!IsSegmentsParallel(Axes[k - 1].Segment, Axes[k].Segment, 0.01))
            return std::nullopt;
        spacings.push_back(kvld::FloatToStr(RoundToDigit(GetPointLineDistance(Axes[k - 1].Segment.P0, Axes[k].Segment), 0)));
    }
    return spacings;
}

// The "AxisTag" of the element whose first polyline point is the segment's
// start within 1; empty when none has one.
std::string FindAxisTag(const nlohmann::json& Axes, const GLineSeg& Segment)
{
    // Searches by coordinates because the sorted axes no longer stand in file order. The first
    // match ends the search, even when it has no tag, and elements without a readable polyline are
    // passed over.
    for (const nlohmann::json& axis : Axes) {
        const std::optional<GLineSeg> read = ReadSegment(axis);
        if (read && std::abs(read->P0.X - Segment.P0.X) <= 1 && std::abs(read->P0.Y - Segment.P0.Y) <= 1) {
            const nlohmann::json* tag = kvld::IfcOptional(axis, "AxisTag");
            return tag ? kvld::IfcValueText(*tag) : std::string();
        }
    }
    return {};
}

void NumberAxis(TCaAxisList& List, int Index, const std::string& Tag)
{
    // A missing axis or an empty tag changes nothing, so the axis keeps the number the net gave
    // it.
    if (TCaBaseAxis* axis = List.AxisAt(Index); axis && !Tag.empty())
        axis->SetAxisNo(Tag);
}

// Looks up by file index, for the arc nets: their arcs are read from "Position" and "Radius" and
// need no polyline, which FindAxisTag would depend on.
std::string AxisTagAt(const nlohmann::json& Axes, std::size_t Index)
{
    const nlohmann::json* tag = Index < Axes.size() ? kvld::IfcOptional(Axes[Index], "AxisTag") : nullptr;
    return tag ? kvld::IfcValueText(*tag) : std::string();
}

// Holds references into the grid's JSON, not copies, so it must not outlive the grid it was read
// from.
struct TGridSides {
    const nlohmann::json& U;
    const nlohmann::json& V;
};

// The two sides of a grid that may be of Kind ("GridType" absent or Kind in
// any case); nullopt for another kind and for a side without axes, which
// makes no net while the other grids still do.
std::optional<TGridSides> SidesOf(const nlohmann::json& Grid, std::string_view Kind)
{
    const nlohmann::json* type = kvld::IfcOptional(Grid, "GridType");
    // A grid without a type passes for either kind, so ReadGrids can try it as rectangular first
    // and as radial after that.
    if (type && !kvld::SameText(kvld::IfcValueText(*type), Kind))
        return std::nullopt;
    const nlohmann::json& u = kvld::IfcArray(Grid, "UAxes");
    const nlohmann::json& v = kvld::IfcArray(Grid, "VAxes");
    if (u.empty() || v.empty())
        return std::nullopt;
    return TGridSides{u, v};
}

} // namespace

int kvld::InsertSortedNumber(std::vector<double>& Numbers, double Value)
{
    // Values within 0.1 of each other count as equal and keep their order of arrival, and
    // duplicates stay. In {1000, 3000}, 2000 goes to index 1, but 2999.95 goes to index 2, since
    // 3000 is not greater than 3000.05.
    auto place = Numbers.begin();
    while (place != Numbers.end() && !(*place > Value + 0.1))
        ++place;
    // The index before the insertion, which may move the list.
    const auto index = place - Numbers.begin();
    Numbers.insert(place, Value);
    return static_cast<int>(index);
}

std::string TCaIFCProjectMaker::UniqueAxisNetName(std::string_view Name) const
{
    std::string candidate(Name);
    long long number = 1;
    // A number between the first '[' and the last character of the name becomes the starting
    // count; otherwise counting starts at 1.
    if (const std::size_t open = Name.find('['); open != std::string_view::npos && Name.size() > open + 1) {
        std::int64_t written = 0;
        if (kvld::TryStrToInt64(Name.substr(open + 1, Name.size() - open - 2), written))
            number = written;
    }
    const auto taken = [this](const std::string& Text) {
        for (TCaBaseAxisNet* net : FProject->GetAxisNetList()->GetAxisNets())
            if (net->GetName() == Text)
                return true;
        return false;
    };
    // A free name is returned unchanged. If "Net" and "Net[1]" are taken, the loop tries "Net[1]",
    // then settles on "Net[2]". Names are compared exactly, case included.
    while (taken(candidate))
        candidate = std::string(Name) + "[" + kvld::IntToStr(number++) + "]";
    return candidate;
}

std::string TCaIFCProjectMaker::GridNetName(const nlohmann::json& Grid) const
{
    const nlohmann::json* name = kvld::IfcOptional(Grid, "Name");
    return UniqueAxisNetName(name ? kvld::IfcValueText(*name) : FProject->GetName() + "轴网");
}

void TCaIFCProjectMaker::ReadGrids(const nlohmann::json& GridList)
{
    // A grid that neither method takes makes no net and raises no error. The grids share the
    // origin fields, so a later grid can replace the origin set by an earlier one.
    for (const nlohmann::json& grid : GridList)
        if (!MakeRectangularGrid(grid))
            MakeRadialGrid(grid);
}

// Sorts the U axes by Y and the V axes by X, turns the gaps into spacings, and makes an orthogonal
// net with V as the down axes and U as the left axes. The IFC labels are put on afterwards.
bool TCaIFCProjectMaker::MakeRectangularGrid(const nlohmann::json& Grid)
{
    const std::optional<TGridSides> sides = SidesOf(Grid, "Rectangular");
    if (!sides)
        return false;
    const nlohmann::json& uAxes = sides->U;
    const nlohmann::json& vAxes = sides->V;
    const std::string name = GridNetName(Grid);
    std::optional<std::vector<TGridAxis>> u = ReadAxes(uAxes);
    std::optional<std::vector<TGridAxis>> v = ReadAxes(vAxes);
    if (!u || !v)
        return false;
    // Spacings measures neighbours, so the axes must be sorted first: starts at Y 6000, 0 and 3000
    // become 0, 3000 and 6000. Starts no more than 0.001 apart keep their file order through the
    // stable sort.
    kvld::StableSort(u->begin(), u->end(),
                     [](const TGridAxis& A, const TGridAxis& B) { return A.Segment.P0.Y < B.Segment.P0.Y - 0.001; });
    kvld::StableSort(v->begin(), v->end(),
                     [](const TGridAxis& A, const TGridAxis& B) { return A.Segment.P0.X < B.Segment.P0.X - 0.001; });
    GPointF origin;
    // The origin is where the lowest U axis crosses the leftmost V axis; without a crossing the
    // fields keep their former values.
    if (GetLinesIntersection(GetLineEquation(u->front().Segment.P0, u->front().Segment.P1),
                             GetLineEquation(v->front().Segment.P0, v->front().Segment.P1), origin)) {
        FGridOriginX = RoundToDigit(origin.X, -2);
        FGridOriginY = RoundToDigit(origin.Y, -2);
    }
    const std::optional<std::vector<std::string>> uSpacings = Spacings(*u);
    const std::optional<std::vector<std::string>> vSpacings = Spacings(*v);
    // Tested before AddAxisNet, so a grid with axes that are not parallel leaves no net in the
    // project.
    if (!uSpacings || !vSpacings)
        return false;
    AddAxisNet("TCaOrthoAxisNet", &*vSpacings, kStraightAxis, 0, &*uSpacings, kStraightAxis, name);
    // AddAxisNet makes its new net the current one, which is how the net is reached here for
    // numbering.
    if (TCaBaseAxisNet* net = FProject->GetAxisNetList()->GetCurrentAxisNet()) {
        // The labels are set by index, so they go on only when the list has exactly one axis per V
        // axis: three axes give two spacings, and the list must then hold three. On a mismatch the
        // net's own numbers stay.
        if (net->GetDownAxisList().GetCount() == static_cast<int>(v->size()))
            for (std::size_t k = 0; k < v->size(); ++k)
                NumberAxis(net->GetDownAxisList(), static_cast<int>(k), FindAxisTag(vAxes, (*v)[k].Segment));
        if (net->GetLeftAxisList().GetCount() == static_cast<int>(u->size()))
            for (std::size_t k = 0; k < u->size(); ++k)
                NumberAxis(net->GetLeftAxisList(), static_cast<int>(k), FindAxisTag(uAxes, (*u)[k].Segment));
    }
    return true;
}

// Builds an arc net from concentric arcs and the lines through their centre. The arcs' radii
// become the left spacings and the lines' angles the down spacings, each sorted together with the
// file indexes needed to find the labels again.
bool TCaIFCProjectMaker::MakeRadialGrid(const nlohmann::json& Grid)
{
    const std::optional<TGridSides> sides = SidesOf(Grid, "Radial");
    if (!sides)
        return false;
    const nlohmann::json& uAxes = sides->U;
    const nlohmann::json& vAxes = sides->V;
    const std::string name = GridNetName(Grid);
    // The first U axis alone decides which side holds the arcs; SidesOf has already refused empty
    // sides, so index 0 exists.
    const bool uHoldsArcs = kvld::IfcOptional(uAxes[0], "Radius") != nullptr;
    const nlohmann::json& arcs = uHoldsArcs ? uAxes : vAxes;
    const nlohmann::json& lines = uHoldsArcs ? vAxes : uAxes;
    const nlohmann::json* centre = kvld::IfcOptional(arcs[0], "Position");
    if (!centre)
        return false;
    const double cx = kvld::IfcNumber(*centre, "x");
    const double cy = kvld::IfcNumber(*centre, "y");
    FGridOriginX = cx;
    FGridOriginY = cy;

    // The two lists grow in step: arcPlaces[i] is the file index of the arc whose radius is
    // radii[i]. Radii 6000, 3000 and 4500 in the file end as 3000, 4500, 6000 with places 1, 2, 0.
    std::vector<double> radii;
    std::vector<std::size_t> arcPlaces;
    for (std::size_t k = 0; k < arcs.size(); ++k) {
        const nlohmann::json& arc = arcs[k];
        const nlohmann::json* position = kvld::IfcOptional(arc, "Position");
        // Each arc needs a radius and a centre within 5 of the first arc's in both x and y; one
        // that fails refuses the whole grid.
        if (!kvld::IfcOptional(arc, "Radius") || !position || std::abs(kvld::IfcNumber(*position, "x") - cx) > 5 ||
            std::abs(kvld::IfcNumber(*position, "y") - cy) > 5)
            return false;
        const int at = kvld::InsertSortedNumber(radii, RoundToDigit(kvld::IfcNumber(arc, "Radius"), 0));
        arcPlaces.insert(arcPlaces.begin() + at, k);
    }
    std::vector<std::string> radiusSpacings;
    // The first spacing is the smallest radius itself, measured from the centre: 3000, 4500 and
    // 6000 give 3000, 1500 and 1500.
    for (std::size_t k = 0; k < radii.size(); ++k)
        radiusSpacings.push_back(kvld::FloatToStr(k == 0 ? radii[0] : radii[k] - radii[k - 1]));

    std::vector<double> angles;
    std::vector<std::size_t> linePlaces;
    bool firstAtZero = false;
    const GPointF c{cx, cy};
    for (std::size_t j = 0; j < lines.size(); ++j) {
        std::optional<GLineSeg> segment = ReadSegment(lines[j]);
        if (!segment)
            return false;
        GPointF foot;
        // A line that does not come within 10.1 of the centre is no radial axis, and the grid is
        // refused.
        if (GetPointSegmentDistance(c, *segment, foot) > 10 + 0.1)
            return false;
        // Moves the centre to (0, 0) and flips y, which reverses the sense of the angles: with the
        // centre at (1000, 1000), the point (1000, 4000) becomes (0, -3000).
        GLineSeg moved{{segment->P0.X - cx, -(segment->P0.Y - cy)}, {segment->P1.X - cx, -(segment->P1.Y - cy)}};
        // A line drawn towards the centre is turned round, so that its angle is taken outwards and
        // not from the opposite direction.
        if (IsSamePoint(moved.P1, GPointF{0, 0}))
            std::swap(moved.P0, moved.P1);
        double angle = GetSegmentAngle(moved);
        // An angle just under 360 is the same direction as 0 but would sort last; storing 0 puts
        // this line at the front.
        if (j == 0 && (std::abs(angle) <= 0.0001 || std::abs(angle - 360) <= 0.0001)) {
            firstAtZero = true;
            angle = 0;
        }
        // linePlaces follows angles as arcPlaces follows radii, so both inserts must use the same
        // index.
        const int at = kvld::InsertSortedNumber(angles, angle);
        linePlaces.insert(linePlaces.begin() + at, j);
    }
    std::vector<std::string> angleSpacings;
    if (!angles.empty()) {
        // With no line at zero, the first spacing leads from zero to the first line. Angles 30,
        // 120 and 210 give 30, 90, 90 and the closing 150; angles 0, 90 and 180 give 90, 90 and
        // the closing 180. A single line gets no closing spacing.
        if (!firstAtZero)
            angleSpacings.push_back(kvld::FloatToStr(RoundToDigit(angles[0], -2)));
        for (std::size_t k = 1; k < angles.size(); ++k)
            angleSpacings.push_back(kvld::FloatToStr(RoundToDigit(angles[k] - angles[k - 1], -2)));
        if (angles.size() > 1)
            angleSpacings.push_back(kvld::FloatToStr(RoundToDigit(360 - angles.back(), -2)));
    }
    AddAxisNet(kArcNet, &angleSpacings, kRadialAxis, 0, &radiusSpacings, kArcAxis, name);
    if (TCaBaseAxisNet* net = FProject->GetAxisNetList()->GetCurrentAxisNet()) {
        TCaAxisList& left = net->GetLeftAxisList();
        // The list must hold one axis more than there are arcs; the labels start at index 1
        // because index 0 stands before the first radius.
        if (left.GetCount() == static_cast<int>(arcs.size()) + 1)
            for (std::size_t place = 0; place < arcPlaces.size(); ++place)
                NumberAxis(left, static_cast<int>(place) + 1, AxisTagAt(arcs, arcPlaces[place]));
        TCaAxisList& down = net->GetDownAxisList();
        // The index of the first labelled line. With a line at zero, n lines give n spacings and n
        // + 1 axes, so labels start at 0. Otherwise the extra first spacing makes n + 2 axes and
        // the labels start at 1. Other counts give -1 and leave the net's own numbers.
        const int shift = firstAtZero && down.GetCount() == static_cast<int>(lines.size()) + 1   ? 0
                          : !firstAtZero && down.GetCount() == static_cast<int>(lines.size()) + 2 ? 1
                                                                                                 : -1;
        if (shift >= 0)
            for (std::size_t place = 0; place < linePlaces.size(); ++place)
                NumberAxis(down, static_cast<int>(place) + shift, AxisTagAt(lines, linePlaces[place]));
    }
    return true;
}

bool TCaIFCProjectMaker::AddAxisNet(std::string_view NetClass, const std::vector<std::string>* DownSpacings,
                                    std::string_view DownAxisClass, double RotateAngle,
                                    const std::vector<std::string>* LeftSpacings, std::string_view LeftAxisClass,
                                    std::string_view Name)
{
    if (!DownSpacings || !LeftSpacings)
        return false;
    TCaAxisNetList* list = FProject->GetAxisNetList();
    TCaBluePrint* sheet = FProject->GetCurBluePrint();
    auto* link = sheet ? dynamic_cast<TCaAxisNetListLink*>(sheet->GetAxisNetListLink()) : nullptr;
    list->SetViewSheet(sheet);
    const bool arc = NetClass == kArcNet;
    // An arc net goes to the middle of the image, an orthogonal one to x 0 at full image height:
    // in an image of 1000 by 800, (500, 400) and (0, 800). Without a link the insert point keeps
    // its former value.
    if (link) {
        FInsertPointX = arc ? FImageWidth / 2 : 0;
        FInsertPointY = arc ? FImageHeight / 2 : FImageHeight;
        // Only the first net sets the reference and base points; nets added later leave them as
        // they are.
        if (list->GetAxisNets().empty()) {
            link->SetRefPoint(FInsertPointX, FInsertPointY);
            list->SetBasePoint(0, 0);
        }
    }
    std::unique_ptr<TCaBaseAxisNet> made;
    if (arc)
        made.reset(kvld::NewObject<TCaArcAxisNet>());
    else
        made.reset(kvld::NewObject<TCaOrthoAxisNet>());
    TCaBaseAxisNet* net = made.get();
    net->SetOwner(list);
    net->SetName(Name);
    net->SetRotateAngle(RotateAngle);
    net->SetInsertPointFromImage(FInsertPointX, FInsertPointY);
    net->SetSelected(true);
    // When Add refuses the net, made still owns it and destroys it on return; once it is accepted,
    // the list owns it and made must let go.
    if (list->Add(made.get()) < 0)
        return false;
    made.release();
    // The grid methods fetch the current net right after this call to number its axes.
    list->SetCurrentAxisNet(net);
    // Axes are added in the order of the spacings, which the numbering by index relies on.
    for (const std::string& spacing : *DownSpacings)
        net->GetDownAxisList().AddAxis(DownAxisClass, spacing, "", -1);
    for (const std::string& spacing : *LeftSpacings)
        net->GetLeftAxisList().AddAxis(LeftAxisClass, spacing, "", -1);
    return true;
}

// Runs after ReadGrids because it hands out the insert point left by the last net; AddAxisNet
// itself reaches only the current sheet's link. Sheets without such a link are passed over.
void TCaIFCProjectMaker::LinkSheetsToAxisNets()
{
    TCaBluePrintList& sheets = *FProject->GetBluePrintList();
    for (int i = 0; i < sheets.GetCount(); ++i) {
        auto* sheet = dynamic_cast<TCaBluePrint*>(sheets.GetItem(i));
        auto* link = sheet ? dynamic_cast<TCaAxisNetListLink*>(sheet->GetAxisNetListLink()) : nullptr;
        if (!link)
            continue;
        link->SetRefPoint(FInsertPointX, FInsertPointY);
        link->SetHasAxisNet(true);
    }
}
