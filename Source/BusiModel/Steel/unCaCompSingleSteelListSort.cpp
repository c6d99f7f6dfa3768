// The order in which the calculators leave a component's bars: beam-like
// steel data by span and kind, slab bars across their run; and the span prefix
// of beam bar codes.
#include "BusiModel/Steel/unCaCompSingleSteelList.h"

#include "BusiModel/Steel/unCaBaseRingBeamCompSteel.h"
#include "BusiModel/Steel/unCaBoardCompDistributeSteel.h"
#include "BusiModel/Steel/unCaBoardCompSteel.h"
#include "BusiModel/Steel/unCaGirderCompBearingSteel.h"
#include "BusiModel/Steel/unCaJCLCompSteel.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldStableSort.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// The class name must match exactly, so data of a derived class under a name of its own gets the
// slab order, as does a list without an owner.
bool SortsItsBars(const TObject* Data)
{
    static constexpr std::array<std::string_view, 3> kDataClasses{
        "TCaGirderCompSteelData", "TCaJCLCompSteelData", "TCaRingBeamCompSteelData"};
    return Data && std::find(kDataClasses.begin(), kDataClasses.end(), Data->ClassName()) != kDataClasses.end();
}

// The start span a bar sorts by: "0" for ring-beam and user bars, but
// foundation-beam bars always by their span. A key that is no integer counts
// as 0 rather than ending the calculation.
int SpanKey(const TCaBaseCompSteel& Bar)
{
    std::string key;
    if (const auto* jcl = dynamic_cast<const TCaBaseJCLCompSteel*>(&Bar))
        key = jcl->GetStartSpan();
    else if (Bar.GetSteelOwner() == soUser || dynamic_cast<const TCaBaseRingBeamCompSteel*>(&Bar))
        key = "0";
    else if (const auto* girder = dynamic_cast<const TCaBaseGirderCompSteel*>(&Bar))
        key = girder->GetStartSpanID();
    std::int32_t number = 0;
    return kvld::TryStrToInt(key, number) ? number : 0;
}

// The support type of a girder or foundation-beam support bar; -1 for others.
int SupportBarKind(const TCaBaseCompSteel& Bar)
{
    if (const auto* girder = dynamic_cast<const TCaGirderCompBearingSteel*>(&Bar))
        return girder->GetSupportBarKind();
    if (const auto* jcl = dynamic_cast<const TCaJCLCompBearingSteel*>(&Bar))
        return jcl->GetSupportBarKind();
    return -1;
}

// The rank orders bars within one span, low ranks first. Reserved bars (预留筋, 植筋) are ranked by a
// word in their code, so that they follow the calculated bars of the same place: 上部 gives 2 after
// 面筋 1, 下部 gives 8 after 底筋 7, 侧面纵筋 gives 10 after 9. A kind without a rule gets 0 and leads its
// span.
int KindRank(const TCaBaseCompSteel& Bar)
{
    const std::string kind = Bar.GetCompSteelType();
    const bool reserved = kind == "预留筋" || kind == "植筋";
    const std::string code = reserved ? Bar.GetCode() : std::string();
    const auto codeHas = [&code](std::string_view Word) { return code.find(Word) != std::string::npos; };
    if (kind == "面筋" || kind == "上部钢筋")
        return 1;
    if (reserved && codeHas("上部"))
        return 2;
    if (kind == "负筋") {
        const int support = SupportBarKind(Bar);
        // Support type 0 sorts right after the top bars, while types 1 and 2 come after 架立筋 at 3.
        // The -1 of a bar that is no support bar ends at 0.
        return support == 0 ? 2 : support == 1 || support == 2 ? 4 : 0;
    }
    static constexpr std::array<std::pair<std::string_view, int>, 12> kRanks{{
        {"架立筋", 3}, {"侧面构造筋", 5}, {"侧面受扭筋", 6}, {"底筋", 7}, {"侧面纵筋", 9}, {"箍筋", 11},
        {"L形放射箍筋", 12}, {"附加箍筋", 13}, {"L形斜加筋", 14}, {"拉筋", 15}, {"吊筋", 16},
        {"U形构造封边筋", 17},
    }};
    // 上部 was tested earlier, so a reserved code holding both words ranks 2. A reserved bar whose
    // code has none of the words finds no entry in kRanks either and ranks 0.
    if (reserved && codeHas("下部"))
        return 8;
    if (reserved && codeHas("侧面纵筋"))
        return 10;
    for (const auto& [word, rank] : kRanks)
        if (kind == word)
            return rank;
    return 0;
}



constexpr double kPlaceTolerance = 0.1;

// The position of a slab bar's midpoint across and along the run of the
// first slab bar of the list.
struct TRunAxes {
    // These defaults, x along and y across, hold when the list has no slab bar or when its first
    // one has no length.
    GPointF FAlong{1, 0};
    GPointF FAcross{0, 1};

    // Projects the midpoint on both unit vectors and returns the across value first, as the main
    // sort value. With the default axes a bar from (0, 300) to (1000, 300) has its midpoint at
    // (500, 300) and gives {300, 500}.
    std::pair<double, double> Place(const TCaBaseBoardCompSteel& Steel) const
    {
        const double x = (Steel.GetSX() + Steel.GetEX()) / 2;
        const double y = (Steel.GetSY() + Steel.GetEY()) / 2;
        return {x * FAcross.X + y * FAcross.Y, x * FAlong.X + y * FAlong.Y};
    }
};

TRunAxes AxesOf(const std::vector<TCaBaseCompSteel*>& Steels)
{
    TRunAxes axes;
    for (TCaBaseCompSteel* steel : Steels)
        if (auto* board = dynamic_cast<TCaBaseBoardCompSteel*>(steel)) {
            const double dx = board->GetEX() - board->GetSX();
            const double dy = board->GetEY() - board->GetSY();
            const double length = std::hypot(dx, dy);
            if (length > 0) {
                // Dividing by the length makes both vectors unit vectors, so that places stay in
                // drawing units and fit kPlaceTolerance. For dx 300 and dy 400 the length is 500,
                // along is (0.6, 0.8) and across is (-0.8, 0.6).
                axes.FAlong = {dx / length, dy / length};
                axes.FAcross = {-dy / length, dx / length};
            }
            // The break stands outside the length test: the first slab bar decides even when it
            // has no length, and later bars are not asked.
            break;
        }
    return axes;
}

// Places 10.0 and 10.05 count as equal, so the next criterion decides; 10.0 and 10.3 give -1.
int CompareWithin(double A, double B) { return std::abs(A - B) <= kPlaceTolerance ? 0 : (A < B ? -1 : 1); }


// Puts the list in the order of the comparison (negative: A before B).
template <class TCompare> void SortList(TCaCompSingleSteelList& List, TCompare Compare)
{
    // The sort works on a copy of the pointers, and the list itself is rearranged by Move alone.
    std::vector<TCaBaseCompSteel*> steels;
    for (int i = 0; i < List.GetCount(); ++i)
        steels.push_back(List.Items(i));
    kvld::StableSortCompare(steels.begin(), steels.end(), Compare);
    for (int i = 0; i < static_cast<int>(steels.size()); ++i) {
        // The position is looked up afresh in each step because an earlier Move may have shifted
        // the bar. The places below i are already final.
        const int at = List.IndexOf(steels[static_cast<std::size_t>(i)]);
        if (at != i)
            List.Move(at, i);
    }
}

// A user bar after a calculated one: negative, 0 or positive as for a sort.
int UserBarsLast(const TCaBaseCompSteel& A, const TCaBaseCompSteel& B)
{
    const bool userA = A.GetSteelOwner() == soUser;
    const bool userB = B.GetSteelOwner() == soUser;
    return userA == userB ? 0 : (userA ? 1 : -1);
}

// Compares by owner, then distribution bars against others, then place across and along the run. A
// result of 0 keeps the order the bars already had.
void SortOtherBars(TCaCompSingleSteelList& List)
{
    std::vector<TCaBaseCompSteel*> steels;
    for (int i = 0; i < List.GetCount(); ++i)
        steels.push_back(List.Items(i));
    // The axes are taken once from the unsorted list, so all comparisons of this sort measure in
    // the same directions.
    const TRunAxes axes = AxesOf(steels);
    const auto compare = [&axes](TCaBaseCompSteel* A, TCaBaseCompSteel* B) {
        if (const int owners = UserBarsLast(*A, *B); owners != 0)
            return owners;
        auto* boardA = dynamic_cast<TCaBaseBoardCompSteel*>(A);
        auto* boardB = dynamic_cast<TCaBaseBoardCompSteel*>(B);
        if (!boardA || !boardB)
            return 0;
        const bool spreadA = A->Is<TCaBoardCompDistributeSteel>();
        const bool spreadB = B->Is<TCaBoardCompDistributeSteel>();
        // Bars of different classes are not compared by place: a distribution bar goes after any
        // other slab bar, and otherwise the pair ties.
        if (&A->ClassInfo() != &B->ClassInfo())
            return spreadA == spreadB ? 0 : (spreadA ? 1 : -1);
        const auto placeA = axes.Place(*boardA);
        const auto placeB = axes.Place(*boardB);
        int order = CompareWithin(placeA.first, placeB.first);
        if (order == 0)
            order = CompareWithin(placeA.second, placeB.second);
        // Distribution bars run in the opposite direction: of two at 100 and 300 across, the one
        // at 300 comes first, while other slab bars put 100 first.
        return spreadA ? -order : order;
    };
    SortList(List, compare);
}

// Spans compare as numbers, so "2" comes before "10", which text order would reverse. An ID that
// is no integer counts as 0.
int StartSpanOf(const TCaBaseGirderCompSteel& Bar)
{
    std::int32_t span = 0;
    return kvld::TryStrToInt(Bar.GetStartSpanID(), span) ? span : 0;
}

} // namespace

// Unlike SortSteels, this puts user bars last and ignores the bar kind. A pair with a bar that is
// no girder bar ties unless the owners differ.
void TCaCompSingleSteelList::SortBySpan()
{
    SortList(*this, [](TCaBaseCompSteel* A, TCaBaseCompSteel* B) {
        if (const int owners = UserBarsLast(*A, *B); owners != 0)
            return owners;
        const auto* girderA = dynamic_cast<const TCaBaseGirderCompSteel*>(A);
        const auto* girderB = dynamic_cast<const TCaBaseGirderCompSteel*>(B);
        if (!girderA || !girderB)
            return 0;
        const int spanA = StartSpanOf(*girderA);
        const int spanB = StartSpanOf(*girderB);
        return spanA == spanB ? 0 : (spanA < spanB ? -1 : 1);
    });
}

void TCaCompSingleSteelList::SortBoardSteels() { SortOtherBars(*this); }

void TCaCompSingleSteelList::SortSteels()
{
    if (!SortsItsBars(GetOwner())) {
        SortBoardSteels();
        return;
    }
    // User bars lead every other owner kind, so that the order stays one
    // order whatever pairs the sort compares.
    using TKey = std::tuple<int, int, int, std::int32_t>;
    std::vector<std::pair<TKey, TCaBaseCompSteel*>> keyed;
    keyed.reserve(static_cast<std::size_t>(GetCount()));
    for (int i = 0; i < GetCount(); ++i) {
        TCaBaseCompSteel& bar = *Items(i);
        // The tuple is compared from left to right, so the span outweighs the kind and the kind
        // outweighs the index: a calculated bar with (1, 1, 7, 0) comes before one with (1, 2, 1,
        // 5).
        keyed.emplace_back(TKey{bar.GetSteelOwner() == soUser ? 0 : 1, SpanKey(bar), KindRank(bar), bar.GetSteelIndex()},
                           &bar);
    }
    // The comparison reads the key and not the pointer, so bars with equal keys keep their list
    // order.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& Left, const auto& Right) { return Left.first < Right.first; });
    for (int i = 0; i < static_cast<int>(keyed.size()); ++i)
        if (const int at = IndexOf(keyed[static_cast<std::size_t>(i)].second); at != i)
            Move(at, i);
}

// Changes the codes in place and leaves the order alone; a bar that is neither a girder nor a
// foundation-beam bar keeps its code.
void PrepareGirderSteelCodes(TCaBaseSingleSteelList& List)
{
    for (int i = 0; i < List.GetCount(); ++i) {
        TCaBaseCompSteel* bar = List.Items(i);
        if (auto* girder = dynamic_cast<TCaBaseGirderCompSteel*>(bar))
            girder->PrefixCodeWithSpan();
        else if (auto* jcl = dynamic_cast<TCaBaseJCLCompSteel*>(bar))
            jcl->PrefixCodeWithSpan();
    }
}
