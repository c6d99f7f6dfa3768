/*
 * Answers, by name, the variables that a hoop's length formula asks for. Both public lookups end
 * in HoopValue, which picks the source by name: the hoop's own diameter text, the other bars in
 * its owner list, or the beam and its component at the hoop's span. The two differ in their
 * result, a number with a unit against a text, and in who chooses the cover's source.
 */
#include "BusiModel/SteelCalc/kvldHoopSteelItem.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Steel/unCaBaseGirderCompSteel.h"
#include "BusiModel/Steel/unCaBaseSingleSteelList.h"
#include "BusiModel/Steel/unCaJCLCompSteel.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <initializer_list>

namespace kvld {

namespace {

// Text that is no integer counts as span 0, so a bar with an unreadable start and end "3" covers
// spans 0 to 3.
int SpanNumber(std::string_view Text)
{
    std::int32_t value = 0;
    return TryStrToInt(Text, value) ? value : 0;
}

// The span range of a bar that counts for the span's largest diameter; false
// for any other bar.
bool CountedRange(const TCaBaseCompSteel& Bar, int& First, int& Last)
{
    if (const auto* girder = dynamic_cast<const TCaBaseGirderCompSteel*>(&Bar)) {
        First = SpanNumber(girder->GetStartSpanID());
        Last = SpanNumber(girder->GetEndSpanID());
        return true;
    }
    const auto* foundation = dynamic_cast<const TCaBaseJCLCompSteel*>(&Bar);
    const std::string kind = Bar.GetCompSteelType();
    if (!foundation || (kind != "面筋" && kind != "底筋" && kind != "负筋"))
        return false;
    First = SpanNumber(foundation->GetStartSpan());
    Last = SpanNumber(foundation->GetEndSpan());
    return true;
}

bool IsAny(std::string_view Name, std::initializer_list<std::string_view> Names)
{
    return std::any_of(Names.begin(), Names.end(), [Name](std::string_view Each) { return SameText(Name, Each); });
}

// The cover of the beam, or of the span's own component when it has one.
bool HoopCover(const THoopSpan& Hoop, bool SpanCover, double& Value, std::string& Unit)
{
    if (!Hoop.FBeam)
        return false;
    TCaComponent* span = SpanCover ? Hoop.FBeam->GetPolygonComponent(Hoop.FSpan) : nullptr;
    return (span ? span : Hoop.FBeam)->GetVariableValue("保护层厚度", Value, Unit);
}

bool HoopValue(const THoopSpan& Hoop, std::string_view Name, bool SpanCover, double& Value, std::string& Unit)
{
    bool found = false;
    if (IsAny(Name, {"箍筋直径", "gd"})) {
        found = TryStrToFloat(Hoop.FBar.GetSteelDiameter(), Value);
    } else if (IsAny(Name, {"d"})) {
        // This name is found even when no bar covers the span; the formula then works with 0
        // instead of failing.
        Value = SpanMaxDiameter(Hoop.FBar.GetOwnerList(), Hoop.FSpan);
        found = true;
    } else if (IsAny(Name, {"bhc", "保护层"})) {
        found = HoopCover(Hoop, SpanCover, Value, Unit);
    } else if (IsAny(Name, {"B", "H"})) {
        TCaComponent* span = Hoop.FBeam ? Hoop.FBeam->GetPolygonComponent(Hoop.FSpan) : nullptr;
        found = span && span->GetVariableValue(SameText(Name, "B") ? "B" : "H", Value, Unit);
    } else if (SpanCover && IsAny(Name, {"起点高"}) && Hoop.FBeam) {
        Value = Hoop.FBeam->GetPolygonMinEndHeight(Hoop.FSpan);
        found = true;
    }
    // Replaces whatever unit the component lookup wrote, so found values of every name carry the
    // same unit.
    if (found)
        Unit = "mm";
    return found;
}

} // namespace

double SpanMaxDiameter(const TCaBaseSingleSteelList* List, std::string_view Span)
{
    const int span = SpanNumber(Span);
    double largest = 0;
    // A null list ends the loop at once and gives 0. With bars of 20 over spans 1 to 3 and 25 over
    // span 2 only, span 2 gives 25 and span 3 gives 20. A bar whose diameter text is no number is
    // passed over.
    for (int i = 0; List && i < List->GetCount(); ++i) {
        const TCaBaseCompSteel* bar = List->Items(i);
        int first = 0;
        int last = 0;
        double diameter = 0;
        if (bar && CountedRange(*bar, first, last) && first <= span && span <= last &&
            TryStrToFloat(bar->GetSteelDiameter(), diameter))
            largest = std::max(largest, diameter);
    }
    return largest;
}

bool HoopVariableValue(const THoopSpan& Hoop, std::string_view Name, double& Value, std::string& Unit)
{
    return HoopValue(Hoop, Name, true, Value, Unit);
}

std::string HoopVariableText(const THoopSpan& Hoop, std::string_view Name, bool SpanCover)
{
    // Answered before HoopValue because the text is returned as written; going through the number
    // would turn a diameter that does not parse into "错误".
    if (IsAny(Name, {"箍筋直径", "gd"}))
        return Hoop.FBar.GetSteelDiameter();
    double value = 0;
    std::string unit;
    return HoopValue(Hoop, Name, SpanCover, value, unit) ? FloatToStr(value) : std::string("错误");
}

} // namespace kvld
