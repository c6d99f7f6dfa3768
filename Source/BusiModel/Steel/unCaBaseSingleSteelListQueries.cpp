// The aggregate questions the steel calculation asks of a component's bars:
// the largest lap of its longitudinal bars and the largest main bar of a span.
#include "BusiModel/Steel/unCaBaseSingleSteelList.h"

#include "BusiModel/Steel/unCaBaseGirderCompSteel.h"
#include "BusiModel/Steel/unCaBaseRingBeamCompSteel.h"
#include "BusiModel/Steel/unCaBaseZCTCompSteel.h"
#include "BusiModel/Steel/unCaJCLCompSteel.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace {

bool KindIsOneOf(const TCaBaseCompSteel& Bar, std::initializer_list<std::string_view> Kinds)
{
    const std::string kind = Bar.GetCompSteelType();
    return std::any_of(Kinds.begin(), Kinds.end(), [&kind](std::string_view Each) { return kvld::SameText(kind, Each); });
}

// Whether the span lies in the range of start and end span texts; false when
// any of them is no integer.
bool SpanInRange(std::int32_t Span, std::string_view Start, std::string_view End)
{
    std::int32_t first = 0;
    std::int32_t last = 0;
    return kvld::TryStrToInt(Start, first) && kvld::TryStrToInt(End, last) && first <= Span && Span <= last;
}

// Whether the bar counts among the main bars of the span.
bool IsMainBarOfSpan(const TCaBaseCompSteel& Bar, std::int32_t Span)
{
    if (const auto* girder = dynamic_cast<const TCaBaseGirderCompSteel*>(&Bar))
        return KindIsOneOf(Bar, {"面筋", "下部通长筋", "负筋"})
               && SpanInRange(Span, girder->GetStartSpanID(), girder->GetEndSpanID());
    if (const auto* foundation = dynamic_cast<const TCaBaseJCLCompSteel*>(&Bar))
        return KindIsOneOf(Bar, {"面筋", "底筋", "负筋"})
               && SpanInRange(Span, foundation->GetStartSpan(), foundation->GetEndSpan());
    if (dynamic_cast<const TCaBaseZCTCompSteel*>(&Bar))
        return KindIsOneOf(Bar, {"上部受力筋", "下部受力筋"});
    if (dynamic_cast<const TCaBaseRingBeamCompSteel*>(&Bar))
        return KindIsOneOf(Bar, {"面筋", "底筋"});
    return false;
}

} // namespace

double TCaBaseSingleSteelList::GetMaxLapLength() const
{
    double largest = 0;
    for (int i = 0; i < GetCount(); ++i)
        if (TCaBaseCompSteel* bar = EntryAt(i); bar->GetSteelType() == sstLong)
            largest = std::max(largest, bar->GetLapLength({}));
    return largest;
}

double TCaBaseSingleSteelList::GetMaxTiedLapLength() const
{
    double largest = 0;
    for (int i = 0; i < GetCount(); ++i)
        if (TCaBaseCompSteel* bar = EntryAt(i);
            bar->GetSteelType() == sstLong && kvld::SameText(bar->GetSteelJoinType(), "绑扎"))
            largest = std::max(largest, bar->GetLapLength({}));
    return largest;
}

double TCaBaseSingleSteelList::GetMaxMainBarDiameterInSpan(std::string_view Span) const
{
    std::int32_t span = 0;
    if (!kvld::TryStrToInt(Span, span) || span > 255)
        return 0;
    double largest = 0;
    for (int i = 0; i < GetCount(); ++i) {
        const TCaBaseCompSteel& bar = *EntryAt(i);
        double diameter = 0;
        if (IsMainBarOfSpan(bar, span) && kvld::TryStrToFloat(bar.GetSteelDiameter(), diameter))
            largest = std::max(largest, diameter);
    }
    return largest;
}
