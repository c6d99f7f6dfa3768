#pragma once
// The lookups a parameter list answers many times per calculation, kept as
// hash tables beside the list: the parameter of a code (exact and in any
// ASCII case), the parameters that refer to a code in square brackets, and the
// dependency order. Built on first use and dropped when the list's entries,
// codes or references change; a change of an expression that keeps its
// references keeps everything, so that one edited value costs what it reaches.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TCaCompParam;

namespace kvld {

// Texts to list positions, the first position of each text kept: open
// addressing over a power-of-two table whose slots keep each text's hash, so
// that a question hashes its text once, builds no string and compares letters
// only where the hashes agree.
class TTextPositions {
public:
    void Clear();
    // Room for Count texts without growing.
    void Reserve(std::size_t Count);
    // Adds Key at Position unless Key is held already.
    void TryAdd(std::string_view Key, std::size_t Position);
    // The position held for Key; -1 when none.
    std::ptrdiff_t Find(std::string_view Key) const;

private:
    static constexpr std::uint32_t kEmpty = UINT32_MAX;
    struct TSlot {
        std::uint32_t Hash = 0;
        std::uint32_t Position = kEmpty;
        std::uint32_t KeyAt = 0;
        std::uint32_t KeySize = 0;
    };
    std::string_view KeyOf(const TSlot& Slot) const { return std::string_view(FKeys).substr(Slot.KeyAt, Slot.KeySize); }
    void Rehash(std::size_t SlotCount);

    std::vector<TSlot> FSlots;
    std::string FKeys;
    std::size_t FCount = 0;
};

class TParamCodeIndex {
public:
    using TParams = std::vector<std::unique_ptr<TCaCompParam>>;

    // Forget everything; the next question rebuilds from the list.
    void Invalidate();
    // The position of the first parameter whose code is Code in any ASCII case; -1 when none.
    int IndexOfCode(const TParams& Params, std::string_view Code);
    // The position of the first parameter whose name is Name in any ASCII case; -1 when none.
    int IndexOfName(const TParams& Params, std::string_view Name);
    // The first parameter whose code is Code exactly; nullptr when none.
    TCaCompParam* FindExact(const TParams& Params, std::string_view Code);
    // The last parameter of Params was appended: a built index takes it in.
    void Appended(const TParams& Params);
    // Param's code or name changed: a built index that holds it is dropped.
    void IdentityChanged(const TCaCompParam* Param);
    // The positions, in list order, of the parameters whose expressions hold
    // Code (any case) between an innermost pair of square brackets: every
    // parameter that refers to Code is among them. False when the index cannot
    // tell because some code holds a bracket itself.
    bool Referrers(const TParams& Params, std::string_view Code, const std::vector<std::size_t>*& Out);
    // Param's expression text changed: the index stays when the references it
    // holds are the same as before, and is dropped otherwise.
    void ExprChanged(const TParams& Params, const TCaCompParam* Param);

    // The dependency order last stored with SetOrder; nullptr when the list
    // changed since.
    const std::vector<TCaCompParam*>* Order() const { return FOrderValid ? &FOrder : nullptr; }
    void SetOrder(std::vector<TCaCompParam*> Order);
    // Param's place in the stored order; -1 when none is stored or Param is not in it.
    std::ptrdiff_t OrderPosition(const TCaCompParam* Param) const;

private:
    // An exact question answered lately: its code and the position found.
    struct TRecent {
        static constexpr std::size_t kLongest = 18;
        std::uint32_t Position = 0;
        std::uint8_t Size = kNone;
        char Text[kLongest] = {};
        static constexpr std::uint8_t kNone = UINT8_MAX;
    };

    void Build(const TParams& Params);
    void ForgetRecent();
    // The position Table holds for Key when Holds confirms it of the
    // parameter there; -1 when none.
    template <class THolds>
    int Lookup(const TParams& Params, TTextPositions TParamCodeIndex::*Table, std::string_view Key, THolds Holds);
    void Take(TCaCompParam& Param, std::size_t Position);

    bool FBuilt = false;
    bool FBracketCodes = false;
    // A component asks the same few codes again and again (its elevations,
    // its line width), and the table's slots are seldom still in the cache
    // by then: the last answers are kept here, beside the list, until the
    // index is dropped. A kept answer is checked against the list as a found
    // one is.
    std::uint8_t FRecentNext = 0;
    std::array<TRecent, 4> FRecent;
    TTextPositions FExact;
    TTextPositions FFolded;
    TTextPositions FFoldedNames;
    std::unordered_map<std::string, std::vector<std::size_t>> FReferrers;
    std::unordered_map<const TCaCompParam*, std::size_t> FPosition;
    std::vector<std::vector<std::string>> FRefs;

    bool FOrderValid = false;
    std::vector<TCaCompParam*> FOrder;
    std::unordered_map<const TCaCompParam*, std::size_t> FOrderPosition;
};

} // namespace kvld
