// How a generated section is built from the component's long-bar notation:
// numbered corner bars on the corner points, steel lines between them, extra
// bars where steel lines cross, and side bars spread along the lines in
// proportion to their lengths.
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/ParamShapes/unCaCustomParamPoint.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Steel/unCaCompHoopSteelParam.h"
#include "BusiModel/Steel/unCaCompHoopSteelParamList.h"
#include "BusiModel/Steel/unCaCompSteelInfo.h"
#include "BusiModel/Steel/unCaSteelComponentIntf.h"
#include "BusiModel/SteelShapes/kvldSteelGenerateInputs.h"
#include "BusiModel/SteelShapes/unCaCustomSteelDigitizerShape.h"
#include "BusiModel/SteelShapes/unCaLongSteelShape.h"
#include "BusiModel/SteelShapes/unCaLongSteelVariants.h"
#include "BusiModel/SteelShapes/unCaSideSteelGen.h"
#include "BusiModel/SteelShapes/unCaSteelLineShape.h"
#include "BusiModel/SteelShapes/unCaSteelShapeBuilder.h"
#include "BusiModel/SteelShapes/unCaSteelShapeManager.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cmath>

namespace {

// Replaces the queue with one entry for each parsed bar, in the order of the notation. Bars still
// waiting are lost, so TryCrossBar calls it only when the queue is empty.
void ParseBars(std::string_view Notation, kvld::TSteelBarQueue& Bars)
{
    Bars.clear();
    TCaCompSteelInfoList list;
    list.Parse(Notation, true, '+', true);
    for (int i = 0; i < list.Count(); ++i)
        Bars.push_back({list.Items(i)->Grade, list.Items(i)->Diameter});
}

// A null outline gives no points. Generate then treats no corner as inside, and CrossesOutline
// finds no crossing.
std::vector<GPointF> OutlinePoints(TCaCustomParamPointList* Outline)
{
    std::vector<GPointF> points;
    if (Outline)
        for (int i = 0; i < Outline->GetCount(); ++i)
            points.push_back({Outline->GetPoint(i)->GetX(), Outline->GetPoint(i)->GetY()});
    return points;
}

// TryCrossBar relies on P0 being the end at the SLSI bar and P1 the end at the ELSI bar.
GLineSeg SegmentOf(const TCaSteelLineShape& Line)
{
    GLineSeg s;
    Line.GetEndPoints(s.P0.X, s.P0.Y, s.P1.X, s.P1.Y);
    return s;
}

double Distance(const GPointF& A, const GPointF& B) { return std::hypot(A.X - B.X, A.Y - B.Y); }

} // namespace

void TCaSteelShapeManager::Generate(bool Freeze, bool SkipLayoutHoops)
{
    const kvld::TSteelGenerateScope generating(*this);
    // Clearing comes before the checks, so a section without a component or notation ends up empty
    // and doesn't keep its old shapes.
    ClearShapes();
    FFlags.HasOverlap = false;
    ICaSteelComponent* component = GetSteelComponent();
    std::string notation;
    if (!component || !component->GetAllLongBars(notation))
        return;
    const bool emptyNotation = notation.empty();
    // An empty notation still yields one bar, so the loop below has something to put at the
    // corners. That bar is never taken from the queue and each corner gets an invalid placeholder.
    if (emptyNotation)
        notation = "1C22";
    kvld::TSteelBarQueue bars;
    ParseBars(notation, bars);
    component->RebuildSectionOutline();
    ComputeCornerPoints();

    const std::vector<GPointF> outline = OutlinePoints(GetSectionOutline());
    // A bar leaves the queue only when it is placed, so a rejected corner passes it on to the next
    // one. With bars A and B and a second corner that fails, A takes corner 1, corner 2 gets a
    // placeholder made from B, B takes corner 3, and corner 4 gets no shape.
    for (std::size_t k = 0; k < FCornerPoints.size() && !bars.empty(); ++k) {
        const kvld::TSteelBarItem item = bars.front();
        TCaCustomSteelDigitizerShape* bar =
            AddShape(TCaSteelShapeBuilder::CreateFormalCornerSteel(item.Grade, item.Diameter));
        const GPointF& corner = FCornerPoints[k];
        // PointInPolygon returning 0 is what counts as inside here; with no outline nothing is
        // inside.
        const bool inside = !outline.empty()
                            && PointInPolygon(outline.data(), static_cast<int>(outline.size()), corner) == 0;
        // The bar is already in the list, so its own number goes along with the test. TryCrossBar
        // tests before adding and passes 0.
        if (inside && !emptyNotation && !OverlapsLongBar(bar->GetSIX(), corner.X, corner.Y, item.Diameter)) {
            bars.pop_front();
        } else {
            // The invalid bar keeps its entry in the list, because Prune stops at corner bars.
            // FPlaceholderBars only refers to it.
            bar->SetValid(false);
            FPlaceholderBars.push_back(bar);
        }
        bar->Recalculate();
    }
    // Each stage reads the shapes of the one before it: lines need the corner bars, crossings need
    // the lines, side bars need the split lines. A Refresh therefore stands between them, and the
    // same queue runs through the bar stages.
    Refresh();
    ConnectCornerBars();
    Refresh();
    GenerateCrossBars(bars);
    Refresh();
    GenerateSideBars(bars);
    Refresh();
    GenerateParamHoops();
    Refresh();
    GenerateLayoutHoops(Freeze, SkipLayoutHoops);
    Refresh();
}

namespace {

// Empty lets the caller tell a missing text from one that was parsed, since both leave usable
// values in the notation.
kvld::THoopNotation HoopNotationOf(ICaSteelComponent& Component, bool* Empty = nullptr)
{
    std::string text;
    Component.GetHoopText(text);
    if (Empty)
        *Empty = text.empty();
    kvld::THoopNotation notation;
    kvld::ParseHoopNotation(text, notation);
    return notation;
}

} // namespace

void TCaSteelShapeManager::GenerateParamHoops()
{
    ICaSteelComponent* component = GetSteelComponent();
    if (!component)
        return;
    // Only the references are dropped. The hoops belong to FHoops, which Generate has already
    // cleared.
    FLayoutHoops.clear();
    FParamHoops.clear();
    if (component->IsAllLongBarsEmpty())
        return;
    auto* params = dynamic_cast<TCaCompHoopSteelParamList*>(component->GetHoopParamList());
    if (!params)
        return;
    std::vector<std::unique_ptr<TCaCustomSteelDigitizerShape>> made;
    for (int i = 0; i < params->Count(); ++i) {
        TCaCompHoopSteelParam* param = params->Items(i);
        if (!param)
            continue;
        param->SplitLongSteelNo();
        bool empty = true;
        const kvld::THoopNotation notation = HoopNotationOf(*component, &empty);
        const TStringList& numbers = param->GetBarNumbers();
        std::int32_t start = 0;
        std::int32_t end = 0;
        // A parameter without three whole bar numbers makes no hoop.
        if (!param->GetIHS() || empty || !FFlags.ParamHoopsEnabled || numbers.GetCount() < 3
            || !kvld::TryStrToInt(numbers.Get(0), start) || !kvld::TryStrToInt(numbers.Get(2), end))
            continue;
        // The first and third numbers span the rectangle; the second only has to be present for
        // the count of three.
        made.push_back(TCaSteelShapeBuilder::CreateRectangleHoop(start, end, notation.Diameter, notation.Grade,
                                                                 kvld::SpacingValue(notation.SpacingMin),
                                                                 kvld::SpacingValue(notation.SpacingMax)));
    }
    for (auto& hoop : made)
        FParamHoops.push_back(AddShape(std::move(hoop)));
    // From here on Update recalculates the shapes and no longer generates them. The early returns
    // above leave the flag as it was, so a section with empty bar notation is generated again next
    // time.
    FFlags.AutoGenerated = false;
}

void TCaSteelShapeManager::SplitCommaText(std::string_view Text, std::vector<std::string>& List)
{
    List.clear();
    std::size_t from = 0;
    // The comparison includes the end of the text so that the last item is stored even when it is
    // empty: "1," gives "1" and "", and an empty text gives one empty item. Blanks are kept.
    while (from <= Text.size()) {
        const std::size_t comma = std::min(Text.find(',', from), Text.size());
        List.emplace_back(Text.substr(from, comma - from));
        from = comma + 1;
    }
}

void TCaSteelShapeManager::GenerateLayoutHoops(bool Freeze, bool Skip)
{
    ICaSteelComponent* component = GetSteelComponent();
    // Returns before the list is cleared, so a skipped run keeps the layout hoops known so far.
    if (!component || !FFlags.LayoutHoopsEnabled || Skip)
        return;
    FLayoutHoops.clear();
    std::vector<std::string> limbs;
    if (!component->GetHoopLimbTexts(limbs))
        return;
    const kvld::THoopNotation notation = HoopNotationOf(*component);
    const double spacingMin = kvld::SpacingValue(notation.SpacingMin);
    const double spacingMax = kvld::SpacingValue(notation.SpacingMax);
    std::vector<std::unique_ptr<TCaCustomSteelDigitizerShape>> made;
    for (const std::string& limb : limbs) {
        std::vector<std::string> numbers;
        SplitCommaText(limb, numbers);
        // A limb of four numbers is a rectangle from the first to the third, so "1,2,3,4" spans 1
        // and 3, and text that is no number counts as 0. Any other count becomes a line hoop with
        // the whole list.
        if (numbers.size() == 4)
            made.push_back(TCaSteelShapeBuilder::CreateRectangleHoop(
                kvld::StrToIntDef(numbers[0], 0), kvld::StrToIntDef(numbers[2], 0), notation.Diameter,
                notation.Grade, spacingMin, spacingMax));
        else
            made.push_back(TCaSteelShapeBuilder::CreateLineHoop(numbers, notation.Grade, notation.Diameter,
                                                                spacingMin, spacingMax));
    }
    for (auto& hoop : made)
        FLayoutHoops.push_back(AddShape(std::move(hoop)));
    if (Freeze)
        FFlags.AutoGenerated = false;
}

void TCaSteelShapeManager::ConnectCornerBars()
{
    const int count = FLongBars->GetCount();
    for (int i = 0; i < count; ++i) {
        TCaCustomSteelDigitizerShape* bar = FLongBars->GetSteelShape(i);
        TCaCustomSteelDigitizerShape* before = FLongBars->GetSteelShape(i == 0 ? count - 1 : i - 1);
        const auto isLong = [](TCaCustomSteelDigitizerShape* Shape) {
            return Shape->GetShapeGraphic() && Shape->GetShapeGraphic()->Is<TCaLongSteelShape>();
        };
        // An invalid corner breaks the ring on both sides; its neighbours are not joined across
        // it.
        if (isLong(bar) && isLong(before) && bar->GetValid() && before->GetValid())
            AddSteelLine(before->GetSIX(), bar->GetSIX());
    }
}

// Puts one bar where Line1 meets Line2 and notes a new line from it to the nearer end of Line2.
// The two lines have different roles, so GenerateCrossBars tries each pair both ways round.
bool TCaSteelShapeManager::TryCrossBar(TCaCustomSteelDigitizerShape* Line1, TCaCustomSteelDigitizerShape* Line2,
                                       kvld::TSteelBarQueue& Bars, std::vector<std::array<std::int32_t, 2>>& NewLines)
{
    ICaSteelComponent* component = GetSteelComponent();
    std::string notation;
    if (!component || !component->GetAllLongBars(notation))
        return false;
    TCaSteelLineShape* first = SteelLineGraphicOf(Line1);
    TCaSteelLineShape* second = SteelLineGraphicOf(Line2);
    if (!first || !second)
        return false;
    // Lines that share an end bar already meet there. This also rejects a line paired with itself.
    if (first->GetSLSI() == second->GetSLSI() || first->GetSLSI() == second->GetELSI()
        || first->GetELSI() == second->GetSLSI() || first->GetELSI() == second->GetELSI())
        return false;
    const GLineSeg s1 = SegmentOf(*first);
    const GLineSeg s2 = SegmentOf(*second);
    GPointF p;
    if (!GetSegmentLineIntersection(s1, s2, p))
        return false;
    // At equal distances P1 counts as the nearer end.
    const bool endFarther = Distance(p, s2.P1) > Distance(p, s2.P0);
    const GPointF nearer = endFarther ? s2.P0 : s2.P1;
    if (CrossesOutline({p, nearer}))
        return false;
    // With the queue used up, a crossing may still take the first bar of the full notation if the
    // flag allows it.
    const bool borrowed = Bars.empty() && FFlags.CrossBarsFromNotation;
    if (borrowed)
        ParseBars(notation, Bars);
    // Empties a borrowed queue on every way out. Otherwise GenerateSideBars would spread the
    // borrowed bars along the lines as if they were left over.
    struct TClearBorrowed {
        kvld::TSteelBarQueue& Bars;
        bool Active;
        ~TClearBorrowed()
        {
            if (Active)
                Bars.clear();
        }
    } clear{Bars, borrowed};
    if (Bars.empty())
        return false;
    const kvld::TSteelBarItem item = Bars.front();
    auto candidate = TCaSteelShapeBuilder::CreateExtendCornerSteel(first->GetSLSI(), first->GetELSI(),
                                                                   second->GetSLSI(), second->GetELSI(),
                                                                   item.Diameter, item.Grade);
    // The candidate is freed on return and the queue keeps its bar for the next crossing.
    if (OverlapsLongBar(0, p.X, p.Y, item.Diameter))
        return false;
    TCaCustomSteelDigitizerShape* bar = AddShape(std::move(candidate));
    bar->Recalculate();
    Bars.pop_front();
    // Line1 remembers the bar so that SplitFlaggedLines can cut it there.
    first->AddBar(bar->GetSIX(), dynamic_cast<TCaLongSteelShape*>(bar->GetShapeGraphic()));
    // The new line runs on in the direction of Line2: from the bar to its start, or from its end
    // to the bar.
    if (endFarther)
        NewLines.push_back({bar->GetSIX(), second->GetSLSI()});
    else
        NewLines.push_back({second->GetELSI(), bar->GetSIX()});
    return true;
}

void TCaSteelShapeManager::GenerateCrossBars(kvld::TSteelBarQueue& Bars)
{
    // The loops run over a copy of the list, so the crossings are found among the lines that
    // existed at the start.
    std::vector<TCaCustomSteelDigitizerShape*> lines;
    for (int i = 0; i < FSteelLines->GetCount(); ++i)
        lines.push_back(FSteelLines->GetSteelShape(i));
    std::vector<TCaCustomSteelDigitizerShape*> flagged;
    std::vector<std::array<std::int32_t, 2>> newLines;
    for (TCaCustomSteelDigitizerShape* line1 : lines)
        for (TCaCustomSteelDigitizerShape* line2 : lines)
            if (TryCrossBar(line1, line2, Bars, newLines)
                && std::find(flagged.begin(), flagged.end(), line1) == flagged.end())
                flagged.push_back(line1);
    for (const auto& [from, to] : newLines)
        AddSteelLine(from, to);
    Refresh();
    // The parts are read from the old lines, so the old lines are deleted only after the split.
    SplitFlaggedLines(flagged);
    for (TCaCustomSteelDigitizerShape* line : flagged)
        if (const int at = FSteelLines->IndexOf(line); at >= 0)
            FSteelLines->Delete(at);
}

void TCaSteelShapeManager::SplitFlaggedLines(const std::vector<TCaCustomSteelDigitizerShape*>& Lines)
{
    for (TCaCustomSteelDigitizerShape* shape : Lines) {
        TCaSteelLineShape* line = SteelLineGraphicOf(shape);
        if (!line)
            continue;
        // The bars were added in the order the crossings were found. Sorted, a line from 1 to 2
        // with bars 7 and 9 becomes 1-7, 7-9 and 9-2; unsorted, the parts could run back over each
        // other.
        line->SortBarsAlongLine();
        std::int32_t from = line->GetSLSI();
        for (const auto& [number, bar] : line->GetBars()) {
            AddSteelLine(from, number);
            from = number;
        }
        AddSteelLine(from, line->GetELSI());
    }
}

bool TCaSteelShapeManager::CrossesOutline(const GLineSeg& Segment) const
{
    const std::vector<GPointF> outline = OutlinePoints(GetSectionOutline());
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // The remainder joins the last point to the first, so the closing edge is tested too.
        const GLineSeg edge{outline[i], outline[(i + 1) % outline.size()]};
        GPointF at;
        // A touch at an end of either segment is no proper crossing.
        if (GetSegmentsIntersection(Segment, edge, at) && !(at == Segment.P0) && !(at == Segment.P1)
            && !(at == edge.P0) && !(at == edge.P1))
            return true;
    }
    return false;
}

void TCaSteelShapeManager::GenerateSideBars(kvld::TSteelBarQueue& Bars)
{
    if (FSteelLines->GetCount() == 0)
        return;
    FSteelLines->SortByLength();
    if (Bars.empty())
        return;
    double total = 0;
    for (int i = 0; i < FSteelLines->GetCount(); ++i)
        total += FSteelLines->GetSteelShape(i)->GetShapeGraphic()->GetLength();
    // The length that falls to one bar. For lines of 400 and 200 and four bars it is 150, which
    // gives shares of about 2.67 and 1.33: two bars and one bar at once, and one left over.
    const double spacing = total / static_cast<double>(Bars.size());
    TCaSideSteelGenList records;
    // Takes the front bar without looking, so both callers check the queue first.
    auto place = [&](TCaSideSteelGen& Record, double Fraction) {
        const kvld::TSteelBarItem item = Bars.front();
        Bars.pop_front();
        Record.SideBars.push_back(AddShape(TCaSteelShapeBuilder::CreateSideSteel(
            Record.StartSIX, Record.EndSIX, Fraction, item.Diameter, item.Grade)));
    };
    for (int i = 0; i < FSteelLines->GetCount(); ++i) {
        TCaCustomSteelDigitizerShape* shape = FSteelLines->GetSteelShape(i);
        TCaSteelLineShape* line = SteelLineGraphicOf(shape);
        TCaSideSteelGen& record = records.Add();
        record.LineSIX = shape->GetSIX();
        record.StartSIX = line ? line->GetSLSI() : 0;
        record.EndSIX = line ? line->GetELSI() : 0;
        record.Share = spacing > 0 ? shape->GetShapeGraphic()->GetLength() / spacing : 0;
        const int whole = static_cast<int>(std::floor(record.Share));
        for (int j = 0; j < whole && !Bars.empty(); ++j)
            place(record, static_cast<double>(j + 1) / (whole + 1));
    }
    records.SortByFraction();
    // The leftover equals the sum of the fractional shares, which is less than the number of lines
    // when the lines have length, so one bar for each line is enough. The position 1 is
    // provisional and is replaced below.
    for (int i = 0; i < records.GetCount() && !Bars.empty(); ++i)
        place(records.GetItem(i), 1);
    records.SortByLineSIX();
    for (int i = 0; i < records.GetCount(); ++i) {
        TCaSideSteelGen& record = records.GetItem(i);
        const int count = static_cast<int>(record.SideBars.size());
        for (int j = 0; j < count; ++j) {
            TCaCustomSteelDigitizerShape* bar = record.SideBars[j];
            // Only now is the final count known, so the bars are spaced evenly again: three bars
            // on a line stand at 0.25, 0.5 and 0.75.
            if (auto* data = dynamic_cast<TCaSideSteelExtendShapeData*>(bar->GetSteelData()->GetExtendShapeData()))
                data->SetReal(0, static_cast<double>(j + 1) / (count + 1));
            // The position changed after the bar was added, so it must be marked before it is
            // recalculated.
            bar->SetNeedReCalc(true);
            bar->Recalculate();
            double x = 0;
            double y = 0;
            auto* graphic = dynamic_cast<TCaLongSteelShape*>(bar->GetShapeGraphic());
            // An overlapping bar stays where it is; the flag only records that there is one. Once
            // it is set, no further test is made.
            if (!FFlags.HasOverlap && graphic && graphic->TryGetCenter(x, y)
                && OverlapsLongBar(bar->GetSIX(), x, y, bar->GetDiameter()))
                FFlags.HasOverlap = true;
        }
    }
}
