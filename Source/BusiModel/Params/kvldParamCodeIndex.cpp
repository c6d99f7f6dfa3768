#include "BusiModel/Params/kvldParamCodeIndex.h"

#include "BusiModel/Params/unCaCompParam.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace kvld {

namespace {

// The references of an expression, folded to one case, in the order written.
std::vector<std::string> FoldedRefs(TCaCompParam& Param)
{
    std::vector<std::string> refs;
    ExtractBracketFields(Param.ParamExprObject().GetExpr(), refs);
    for (std::string& ref : refs)
        ref = LowerCase(ref);
    return refs;
}

// A hash of short texts, eight letters a step: the index's codes are a few
// words long, and the table keeps the texts to compare.
std::uint32_t HashText(std::string_view Text) noexcept
{
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;
    std::uint64_t hash = Text.size() * kMultiplier;
    const char* at = Text.data();
    std::size_t left = Text.size();
    while (left > 0) {
        std::uint64_t word = 0;
        const std::size_t take = std::min<std::size_t>(left, sizeof word);
        std::memcpy(&word, at, take);
        hash = (hash ^ word) * kMultiplier;
        hash ^= hash >> 29;
        at += take;
        left -= take;
    }
    return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

} // namespace

void TTextPositions::Clear()
{
    FSlots.clear();
    FKeys.clear();
    FCount = 0;
}

void TTextPositions::Rehash(std::size_t SlotCount)
{
    std::vector<TSlot> old = std::move(FSlots);
    FSlots.assign(SlotCount, TSlot{});
    const std::size_t mask = SlotCount - 1;
    for (const TSlot& slot : old) {
        if (slot.Position == kEmpty)
            continue;
        std::size_t at = slot.Hash & mask;
        while (FSlots[at].Position != kEmpty)
            at = (at + 1) & mask;
        FSlots[at] = slot;
    }
}

void TTextPositions::Reserve(std::size_t Count)
{
    // At most half the slots are taken, so that a miss ends soon.
    std::size_t slots = 16;
    while (slots < 2 * Count)
        slots *= 2;
    if (slots > FSlots.size())
        Rehash(slots);
}

void TTextPositions::TryAdd(std::string_view Key, std::size_t Position)
{
    if (FKeys.size() + Key.size() > kEmpty || Position >= kEmpty)
        throw std::length_error("TTextPositions");
    Reserve(FCount + 1);
    const std::uint32_t hash = HashText(Key);
    const std::size_t mask = FSlots.size() - 1;
    std::size_t at = hash & mask;
    for (; FSlots[at].Position != kEmpty; at = (at + 1) & mask)
        if (FSlots[at].Hash == hash && KeyOf(FSlots[at]) == Key)
            return;
    FSlots[at] = {hash, static_cast<std::uint32_t>(Position), static_cast<std::uint32_t>(FKeys.size()),
                  static_cast<std::uint32_t>(Key.size())};
    FKeys.append(Key);
    ++FCount;
}

std::ptrdiff_t TTextPositions::Find(std::string_view Key) const
{
    if (FSlots.empty())
        return -1;
    const std::uint32_t hash = HashText(Key);
    const std::size_t mask = FSlots.size() - 1;
    for (std::size_t at = hash & mask; FSlots[at].Position != kEmpty; at = (at + 1) & mask)
        if (FSlots[at].Hash == hash && KeyOf(FSlots[at]) == Key)
            return FSlots[at].Position;
    return -1;
}

void TParamCodeIndex::ForgetRecent()
{
    for (TRecent& recent : FRecent)
        recent.Size = TRecent::kNone;
}

void TParamCodeIndex::Invalidate()
{
    FBuilt = false;
    ForgetRecent();
    FExact.Clear();
    FFolded.Clear();
    FFoldedNames.Clear();
    FReferrers.clear();
    FPosition.clear();
    FRefs.clear();
    FOrderValid = false;
    FOrder.clear();
    FOrderPosition.clear();
}

void TParamCodeIndex::Take(TCaCompParam& Param, std::size_t Position)
{
    const std::string_view code = Param.CodeView();
    FExact.TryAdd(code, Position);
    FFolded.TryAdd(LowerCase(code), Position);
    FFoldedNames.TryAdd(LowerCase(Param.GetName()), Position);
    FPosition.emplace(&Param, Position);
    FBracketCodes = FBracketCodes || code.find_first_of("[]") != std::string_view::npos;
    FRefs.push_back(FoldedRefs(Param));
    for (const std::string& ref : FRefs.back()) {
        auto& referrers = FReferrers[ref];
        if (referrers.empty() || referrers.back() != Position)
            referrers.push_back(Position);
    }
}

void TParamCodeIndex::Build(const TParams& Params)
{
    Invalidate();
    FBracketCodes = false;
    FRefs.reserve(Params.size());
    FExact.Reserve(Params.size());
    FFolded.Reserve(Params.size());
    FFoldedNames.Reserve(Params.size());
    for (std::size_t i = 0; i < Params.size(); ++i)
        Take(*Params[i], i);
    FBuilt = true;
}

void TParamCodeIndex::Appended(const TParams& Params)
{
    FOrderValid = false;
    if (FBuilt && FRefs.size() + 1 == Params.size())
        Take(*Params.back(), Params.size() - 1);
    else
        Invalidate();
}

void TParamCodeIndex::IdentityChanged(const TCaCompParam* Param)
{
    if (FBuilt && FPosition.contains(Param))
        Invalidate();
}

// A hit is checked against the list before it is answered: a code or name
// written past the parameter's own setters makes the index build again.
template <class THolds>
int TParamCodeIndex::Lookup(const TParams& Params, TTextPositions TParamCodeIndex::*Table, std::string_view Key,
                            THolds Holds)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!FBuilt)
            Build(Params);
        const std::ptrdiff_t found = (this->*Table).Find(Key);
        if (found < 0)
            return -1;
        if (Holds(*Params[static_cast<std::size_t>(found)]))
            return static_cast<int>(found);
        Invalidate();
    }
    return -1;
}

int TParamCodeIndex::IndexOfName(const TParams& Params, std::string_view Name)
{
    const std::string key = LowerCase(Name);
    return Lookup(Params, &TParamCodeIndex::FFoldedNames, key,
                  [&key](TCaCompParam& P) { return LowerCase(P.GetName()) == key; });
}

int TParamCodeIndex::IndexOfCode(const TParams& Params, std::string_view Code)
{
    const std::string key = LowerCase(Code);
    return Lookup(Params, &TParamCodeIndex::FFolded, key,
                  [&key](TCaCompParam& P) { return LowerCase(P.CodeView()) == key; });
}

TCaCompParam* TParamCodeIndex::FindExact(const TParams& Params, std::string_view Code)
{
    const auto holds = [Code](TCaCompParam& P) { return P.CodeView() == Code; };
    // Kept answers exist only while the index is built, and the table keeps
    // a code's position until it is dropped: a kept answer is the one the
    // table gives, and the same check follows. Keeping one writes, as the
    // first question's build does: a list is asked from one thread at a time.
    for (const TRecent& recent : FRecent)
        if (recent.Size == Code.size() && std::string_view(recent.Text, recent.Size) == Code) {
            TCaCompParam* param = Params[recent.Position].get();
            if (holds(*param))
                return param;
            break;
        }
    const int at = Lookup(Params, &TParamCodeIndex::FExact, Code, holds);
    if (at < 0)
        return nullptr;
    if (Code.size() <= TRecent::kLongest) {
        TRecent& recent = FRecent[FRecentNext];
        FRecentNext = static_cast<std::uint8_t>((FRecentNext + 1) % FRecent.size());
        recent.Position = static_cast<std::uint32_t>(at);
        recent.Size = static_cast<std::uint8_t>(Code.size());
        std::memcpy(recent.Text, Code.data(), Code.size());
    }
    return Params[static_cast<std::size_t>(at)].get();
}

bool TParamCodeIndex::Referrers(const TParams& Params, std::string_view Code, const std::vector<std::size_t>*& Out)
{
    if (!FBuilt)
        Build(Params);
    static const std::vector<std::size_t> kNone;
    if (FBracketCodes)
        return false;
    const auto found = FReferrers.find(LowerCase(Code));
    Out = found == FReferrers.end() ? &kNone : &found->second;
    return true;
}

void TParamCodeIndex::ExprChanged(const TParams& Params, const TCaCompParam* Param)
{
    if (!FBuilt)
        return;
    const auto found = FPosition.find(Param);
    // A parameter the index does not hold is not in the list (yet).
    if (found == FPosition.end())
        return;
    if (found->second >= Params.size() || Params[found->second].get() != Param) {
        Invalidate();
        return;
    }
    if (FoldedRefs(*Params[found->second]) != FRefs[found->second])
        Invalidate();
}

void TParamCodeIndex::SetOrder(std::vector<TCaCompParam*> Order)
{
    FOrder = std::move(Order);
    FOrderPosition.clear();
    for (std::size_t i = 0; i < FOrder.size(); ++i)
        FOrderPosition.emplace(FOrder[i], i);
    FOrderValid = true;
}

std::ptrdiff_t TParamCodeIndex::OrderPosition(const TCaCompParam* Param) const
{
    if (!FOrderValid)
        return -1;
    const auto found = FOrderPosition.find(Param);
    return found == FOrderPosition.end() ? -1 : static_cast<std::ptrdiff_t>(found->second);
}

} // namespace kvld
