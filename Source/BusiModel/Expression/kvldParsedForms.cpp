#include "BusiModel/Expression/kvldParsedForms.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

namespace kvld {

struct TParsedForms::TKept {
    TFormView FView;
    std::string_view FKey;
};

namespace {

static_assert(std::is_trivially_destructible_v<TPostfixStep> && std::is_trivially_destructible_v<TNumberStep>);

std::uint64_t Load8(const char* P)
{
    std::uint64_t word;
    std::memcpy(&word, P, sizeof word);
    return word;
}

std::uint32_t Load4(const char* P)
{
    std::uint32_t word;
    std::memcpy(&word, P, sizeof word);
    return word;
}

// Equal texts; formula texts are compared eight bytes at a time.
bool SameText(std::string_view A, std::string_view B)
{
    const std::size_t n = A.size();
    if (n != B.size())
        return false;
    if (n < 8)
        return A == B;
    const char* a = A.data();
    const char* b = B.data();
    std::uint64_t difference = Load8(a + n - 8) ^ Load8(b + n - 8);
    for (std::size_t i = 0; i + 8 < n; i += 8)
        difference |= Load8(a + i) ^ Load8(b + i);
    return difference == 0;
}

// The first offset from Offset at which a T may stand.
template <class T> constexpr std::size_t AlignedFor(std::size_t Offset)
{
    return (Offset + alignof(T) - 1) / alignof(T) * alignof(T);
}

constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
constexpr std::size_t kFirstSlots = 16;

} // namespace

TParsedForms::TParsedForms() = default;
TParsedForms::~TParsedForms() = default;

// Formula texts are short: eight bytes at a time, multiplied and rotated, the
// last few read as one word that overlaps the one before; then mixed well,
// since the slot is taken from the low bits.
std::uint64_t TParsedForms::Hash(std::string_view Text)
{
    const char* p = Text.data();
    const std::size_t n = Text.size();
    std::uint64_t h = (n + 1) * kMultiplier;
    std::uint64_t last = 0;
    if (n >= 8) {
        std::size_t i = 0;
        for (; i + 8 <= n; i += 8)
            h = std::rotl((h ^ Load8(p + i)) * kMultiplier, 31);
        if (i < n)
            last = Load8(p + n - 8) >> (8 * (8 - (n - i)));
    } else if (n >= 4) {
        last = Load4(p) | std::uint64_t{Load4(p + n - 4)} << 32;
    } else if (n > 0) {
        last = static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[n / 2]) << 8
               | static_cast<unsigned char>(p[n - 1]) << 16;
    }
    h = (h ^ last) * kMultiplier;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 33);
}

std::size_t TParsedForms::SlotOf(std::string_view Key, std::uint64_t Hash) const
{
    const std::size_t mask = FSlots.size() - 1;
    for (std::size_t i = Hash & mask;; i = (i + 1) & mask) {
        const TSlot& slot = FSlots[i];
        if (!slot.FForm || (slot.FHash == Hash && SameText(slot.FForm->FKey, Key)))
            return i;
    }
}

const TFormView* TParsedForms::Find(std::string_view Key) const
{
    if (FSlots.empty())
        return nullptr;
    const TKept* form = FSlots[SlotOf(Key, Hash(Key))].FForm;
    return form ? &form->FView : nullptr;
}

const TFormView* TParsedForms::Keep(std::string_view Key, const TParsedForm& Form, bool MayEmpty)
{
    if (const TFormView* kept = Find(Key)) // kept meanwhile by a call nested in the parsing
        return kept;
    // What a lookup and an evaluation of numbers read comes first, one after
    // another: the header, the key and the steps on numbers; then the texts and
    // the steps.
    const TPostfixProgram& program = Form.FProgram;
    const std::size_t keyAt = sizeof(TKept);
    const std::size_t numbersAt = AlignedFor<TNumberStep>(keyAt + Key.size());
    const std::size_t textAt = numbersAt + program.FNumbers.size() * sizeof(TNumberStep);
    const std::size_t stepsAt = AlignedFor<TPostfixStep>(textAt + Form.FText.size() + program.FTexts.size());
    const std::size_t size = stepsAt + program.FSteps.size() * sizeof(TPostfixStep);
    const std::size_t bytes = size + 2 * sizeof(TSlot);
    if (FBlocks.size() >= kMaxForms || FBytes + bytes > kMaxBytes) {
        if (!MayEmpty || bytes > kMaxBytes)
            return nullptr;
        Clear();
    }
    if (2 * (FBlocks.size() + 1) > FSlots.size())
        Grow();

    auto block = std::make_unique_for_overwrite<std::byte[]>(size);
    std::byte* const base = block.get();
    char* const key = reinterpret_cast<char*>(base + keyAt);
    std::copy(Key.begin(), Key.end(), key);
    auto* const numbers = reinterpret_cast<TNumberStep*>(base + numbersAt);
    std::uninitialized_copy(program.FNumbers.begin(), program.FNumbers.end(), numbers);
    char* const text = reinterpret_cast<char*>(base + textAt);
    char* const texts = std::copy(Form.FText.begin(), Form.FText.end(), text);
    std::copy(program.FTexts.begin(), program.FTexts.end(), texts);
    auto* const steps = reinterpret_cast<TPostfixStep*>(base + stepsAt);
    std::uninitialized_copy(program.FSteps.begin(), program.FSteps.end(), steps);
    const TPostfixView view{{steps, program.FSteps.size()},
                            {texts, program.FTexts.size()},
                            program.FNumbersOnly,
                            {numbers, program.FNumbers.size()}};
    const auto* const form = ::new (base) TKept{{Form.FKind, {text, Form.FText.size()}, view, nullptr}, {key, Key.size()}};

    const std::uint64_t hash = Hash(Key);
    FSlots[SlotOf(Key, hash)] = {hash, form};
    FBlocks.push_back(std::move(block));
    FBytes += bytes;
    return &form->FView;
}

void TParsedForms::Grow()
{
    std::vector<TSlot> slots(std::max(kFirstSlots, 2 * FSlots.size()));
    const std::size_t mask = slots.size() - 1;
    for (const TSlot& slot : FSlots)
        if (slot.FForm) {
            std::size_t i = slot.FHash & mask;
            while (slots[i].FForm)
                i = (i + 1) & mask;
            slots[i] = slot;
        }
    FSlots.swap(slots);
}

void TParsedForms::Clear()
{
    // Back to the first size, so that a store emptied often stays small.
    FSlots.assign(FSlots.empty() ? 0 : kFirstSlots, TSlot{});
    FBlocks.clear();
    FBytes = 0;
    ++FGeneration;
}

} // namespace kvld
