// The bars the pile-cap analysers make of their notations: main bars laid one
// by one across the cap's plan outline, and side bars round the cap.
#include "BusiModel/SteelCalcKinds/unCaZCTSteelAnalysis.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/LineArea/kvldOutlineMeasures.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/SteelCalc/unCaCalcSetting_JLQ.h"
#include "BusiModel/SteelCalcKinds/kvldPillarNotation.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// The first two name calculation settings read at the start of each main-bar run: the rounding
// rule handed to RoundCount, and the switch to average lengths, which is on only for the exact
// text "是". The third is compared with the cap's 配筋形式 by both analysers below.
constexpr std::string_view kCountSetting = "桩承台纵筋根数计算方式";
constexpr std::string_view kAverageSetting = "承台钢筋按平均长度计算";
constexpr std::string_view kLoopForm = "环式配筋";

using TChord = std::pair<GPointF, GPointF>;

// The bars of the longitudinal kinds run along Y and are spread across X.
bool RunsAlongY(std::string_view Kind) { return Kind == "纵向受力筋" || Kind == "环式纵向受力筋"; }

// The spread [Min, Max] the bars are laid over: the extremes of the outer loop
// of the last polygon of the cap's floor, across X for bars along Y, else
// across Y; false without such a loop.
bool SpreadOf(const TCaMultiPolygonList* Polygons, bool AlongY, double& Min, double& Max)
{
    if (!Polygons || Polygons->GetCount() == 0)
        return false;
    // Only the last polygon sets the spread, whereas ChordAt cuts the whole list and
    // SideBarPerimeter measures the first polygon. With a single polygon all three agree.
    const TCaMultiPolygon* last = Polygons->GetPolygon(Polygons->GetCount() - 1);
    if (!last || last->GetOuterLoop().Count() == 0)
        return false;
    // The box starts inside out, minima high and maxima low, so that widening it by a first point
    // works whatever that point's sign.
    constexpr double kFar = 2147483647;
    double minX = kFar;
    double minY = kFar;
    double maxX = -kFar;
    double maxY = -kFar;
    last->GetBounds(minX, minY, maxX, maxY);
    Min = AlongY ? minX : minY;
    Max = AlongY ? maxX : maxY;
    return true;
}

// Bar I of a part, laid alternately from both ends inwards.
double PositionAt(int I, double Min, double Max, double Edge, double Spacing)
{
    // Even bars count inwards from Max and odd ones from Min, the integer division giving the
    // step. With Min 0, Max 1000, Edge 50 and Spacing 200, bars 0 to 4 lie at 950, 50, 750, 250
    // and 550.
    if (I % 2 == 0)
        return Max - Edge - (I / 2) * Spacing;
    return Min + Edge + ((I - 1) / 2) * Spacing;
}

// The chord the plan outline cuts from the bar's line at Position: from the
// crossing of least to the crossing of greatest Y (lines along Y) or X; false
// with fewer than two crossings.
bool ChordAt(const TCaMultiPolygonList& Plan, bool AlongY, double Position, TChord& Chord)
{
    // The 1000 only separates the two points that fix the line's direction; it does not limit the
    // chord's length.
    const GLineEquation line = AlongY ? GetLineEquationXY(Position, 0, Position, 1000)
                                      : GetLineEquationXY(0, Position, 1000, Position);
    TArrayGPointF crossings;
    Plan.GetLineIntersections(line, crossings);
    if (crossings.size() < 2)
        return false;
    // A concave outline may be crossed more than twice, yet gives one chord between the outermost
    // crossings. Crossings at Y 0, 300, 700 and 1000 give a bar from 0 to 1000, the gap from 300
    // to 700 included.
    const auto [first, last] = std::minmax_element(crossings.begin(), crossings.end(),
                                                   [AlongY](const GPointF& A, const GPointF& B) {
                                                       return AlongY ? A.Y < B.Y : A.X < B.X;
                                                   });
    Chord = {*first, *last};
    return true;
}

double LengthOf(const TChord& Chord)
{
    return std::hypot(Chord.second.X - Chord.first.X, Chord.second.Y - Chord.first.Y);
}

// The closed length of the ring the side bars lie on: the outer loop of the
// cap's first polygon with its edges moved inwards by the cover, to whole
// millimetres; 0 without a polygon.
double SideBarPerimeter(TCaComponent& Cap)
{
    const TCaMultiPolygonList* plan = Cap.GetFloorPolygons();
    const TCaMultiPolygon* first = plan && plan->GetCount() > 0 ? plan->GetPolygon(0) : nullptr;
    if (!first)
        return 0;
    const TArrayGPointF ring = kvld::OffsetOutline(kvld::LoopPoints(first->GetOuterLoop()), -Cap.GetCoverThickness());
    double total = 0;
    // The modulo joins the last point to the first, closing the ring. A 2000 by 1000 rectangle
    // with cover 50 becomes 1900 by 900, so the total is 5600; an empty ring gives 0.
    for (std::size_t i = 0; i < ring.size(); ++i)
        total += LengthOf({ring[i], ring[(i + 1) % ring.size()]});
    return RoundToDigit(total, 0);
}

} // namespace

// The four CreateBar overrides are the step in which the main-bar kinds differ here:
// CreateCompSteels does the layout for all of them and calls CreateBar once for each bar it adds.
std::unique_ptr<TCaZCTCompStressSteel> TCaZCTStressSteelAnalysis_Horz::CreateBar() const
{
    return kvld::MakeObject<TCaZCTCompHorzStressSteel>();
}

std::unique_ptr<TCaZCTCompStressSteel> TCaZCTStressSteelAnalysis_Vert::CreateBar() const
{
    return kvld::MakeObject<TCaZCTCompVertStressSteel>();
}

std::unique_ptr<TCaZCTCompStressSteel> TCaZCTLoopStressSteelAnalysis_Horz::CreateBar() const
{
    return kvld::MakeObject<TCaZCTLoopCompHorzStressSteel>();
}

std::unique_ptr<TCaZCTCompStressSteel> TCaZCTLoopStressSteelAnalysis_Vert::CreateBar() const
{
    return kvld::MakeObject<TCaZCTLoopCompVertStressSteel>();
}

// Each notation part is turned into a count, spacing and edge distance, then into chords of the
// outline, then into one list item per chord. The class argument is ignored because CreateBar
// picks the class. The result is false on every path, so the outcome is to be read from the list.
bool TCaZCTStressSteelAnalysis::CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo&,
                                                 TObject* Steels, std::string_view Text)
{
    TCaComponent* cap = FootingOf(Component, Kind, Text);
    auto* list = dynamic_cast<TCaCompSingleSteelList*>(Steels);
    if (!cap || !list)
        return false;
    const std::string form = kvld::PillarSteelParam(cap, "配筋形式");
    const bool alongY = RunsAlongY(Kind);
    const TCaMultiPolygonList* plan = cap->GetFloorPolygons();
    double min = 0;
    double max = 0;
    if (!ServesForm(form) || !SpreadOf(plan, alongY, min, max))
        return false;
    const std::string rounding = kvld::ReadCalcSetting(kCountSetting);
    const bool average = kvld::ReadCalcSetting(kAverageSetting) == "是";
    const bool loop = form == kLoopForm;
    const TCaDLJCCompSteelInfoList groups = GroupsOf(Text);
    for (int g = 0; g < groups.GetCount(); ++g) {
        // The group at index 1 holds the upper bars; any other index makes lower ones.
        const bool upper = g == 1;
        for (const TDLJCSteelInfo& part : groups.GetGroups()[static_cast<std::size_t>(g)].GetParts()) {
            int count = 0;
            double spacing = 0;
            double edge = 0;
            // A part gives either a spacing or a count, and a spacing wins when present. Text that
            // is no number falls back to 0, and the part is skipped before anything is divided by
            // it.
            if (!part.Spacing.empty()) {
                spacing = kvld::StrToFloatDef(part.Spacing, 0);
                if (spacing <= 0)
                    continue;
                edge = GetEdgeDistance(cap, spacing);
                // A width of 2000 with edge 50 and spacing 200 gives 1900 / 200 = 9.5, which the
                // setting's rule makes whole. Rounding to nine decimals first keeps floating-point
                // noise from tipping an exact quotient to the next number. A count of zero or less
                // lays no bars.
                count = RoundCount(rounding, RoundToDigit((max - min - 2 * edge) / spacing, -9));
            } else {
                count = kvld::StrToIntDef(part.Count, 0);
                if (count <= 0)
                    continue;
                // Here the spacing follows from the count: 10 bars over 2000 give 200. If the edge
                // distance for that were 100, the bars would run from 1900 and 100 inwards to 1100
                // and 900, evenly spread.
                spacing = (max - min) / count;
                edge = GetEdgeDistance(cap, spacing);
            }
            std::vector<TChord> chords;
            // A position whose line cuts no chord is dropped, so there may be fewer chords than
            // the count says.
            for (int i = 0; i < count; ++i)
                if (TChord chord; ChordAt(*plan, alongY, PositionAt(i, min, max, edge, spacing), chord))
                    chords.push_back(chord);
            // Both length modes below share this setup. The cast down relies on AddBar returning
            // the bar just moved into it, which CreateBar made as a TCaZCTCompStressSteel.
            const auto add = [&]() -> TCaZCTCompStressSteel& {
                std::unique_ptr<TCaZCTCompStressSteel> bar = CreateBar();
                bar->SetIsUpper(upper);
                bar->SetIsLoop(loop);
                if (loop)
                    bar->SetSteelBelong("箍筋");
                bar->SetCode(GetBarCode(upper));
                bar->SetSteelRadical("1");
                return static_cast<TCaZCTCompStressSteel&>(AddBar(*list, std::move(bar), part));
            };
            // Without averaging, each bar keeps the end points of its own chord.
            if (!average) {
                for (const auto& [from, to] : chords) {
                    TCaZCTCompStressSteel& bar = add();
                    bar.SetUseEndPoints(true);
                    bar.SetRun(from.X, from.Y, to.X, to.Y);
                }
                continue;
            }
            // This guards the division by the number of chords below.
            if (chords.empty())
                continue;
            double total = 0;
            for (const TChord& chord : chords)
                total += LengthOf(chord);
            // Chords of 1800, 1900 and 2001 average 1900.33, so three bars of 1900 are made. They
            // carry no end points, since the mean belongs to no single place in the cap.
            const double mean = RoundToDigit(total / static_cast<double>(chords.size()), 0);
            for (std::size_t k = 0; k < chords.size(); ++k) {
                TCaZCTCompStressSteel& bar = add();
                bar.SetUseEndPoints(false);
                bar.SetAverageLength(mean);
            }
        }
    }
    return false;
}

// Unlike the main bars, a part becomes one item here: a counted part carries its count in the
// radical, a spaced one carries "1" and its spacing. The result is again false on every path.
bool TCaZCTSideStressSteelAnalysis::CreateCompSteels(TObject* Component, std::string_view Kind,
                                                     const kvld::TClassInfo&, TObject* Steels, std::string_view Text)
{
    TCaComponent* cap = FootingOf(Component, Kind, Text);
    auto* list = dynamic_cast<TCaCompSingleSteelList*>(Steels);
    if (!cap || !list)
        return false;
    // Both settings must read exactly "0" for the cap to count as having no bends.
    const bool noBends = kvld::ReadCalcSetting("承台上部钢筋弯折长度") == "0" &&
                         kvld::ReadCalcSetting("承台下部钢筋弯折长度") == "0";
    const TCaBaseParameterizeShape* shape = cap->GetParameterizeShape();
    const bool rectangular = shape && shape->GetName().find("矩形") != std::string::npos;
    const std::string form = kvld::PillarSteelParam(cap, "配筋形式");
    const double perimeter = SideBarPerimeter(*cap);
    const TCaDLJCCompSteelInfoList groups = GroupsOf(Text);
    for (const TCaDLJCCompSteelInfo& group : groups.GetGroups())
        for (const TDLJCSteelInfo& part : group.GetParts()) {
            const bool spaced = !part.Spacing.empty();
            // Without bends a spaced part ends the reading of its group, later parts included; the
            // next group is still read.
            if (spaced && noBends)
                break;
            auto bar = kvld::MakeObject<TCaZCTCompSideStressSteel>();
            bar->SetCode("侧面受力筋");
            bar->SetSteelRadical(spaced ? std::string("1") : part.Count);
            bar->SetBySpacing(spaced);
            bar->SetSpacing(spaced ? kvld::StrToFloatDef(part.Spacing, 0) : 0);
            bar->SetReinforceForm(form);
            bar->SetSteelPicNum("0001");
            bar->SetPerimeter(perimeter);
            // The formula follows the form; a form not listed here leaves it unset, though the bar
            // is still added. For a 2000 by 1000 rectangle with cover 50 the first formula gives
            // 6000 - 400 = 5600 plus the lap, agreeing with the ring measured by SideBarPerimeter.
            // Other shapes use that measured length directly.
            if (form == "板式配筋" || form.empty()) {
                bar->SetSteelFormula(rectangular
                                         ? "([构件!基础底长]+[构件!基础底宽])*2-8*[构件!保护层]+[单筋!lle]"
                                         : "[单筋!周长]+[单筋!lle]");
            } else if (form == "梁式配筋") {
                bar->SetSteelFormula("[单筋!净长]-2*[构件!保护层]");
            } else if (form == kLoopForm) {
                // The four covers inside the doubled bracket equal the eight above, so the same
                // cap again gives 2 * (3000 - 200) = 5600, here with two hooks added instead of a
                // lap.
                bar->SetSteelFormula(
                    "2*([构件!基础底长]+[构件!基础底宽]-4*[构件!保护层])+2*([单筋!环式弯钩]+1.9*[单筋!d])");
                bar->SetSteelBelong("箍筋");
                bar->SetSteelPicNum("8002");
            }
            AddBar(*list, std::move(bar), part);
        }
    return false;
}
