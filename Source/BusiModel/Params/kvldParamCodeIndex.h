#pragma once
// The lookups a parameter list answers many times per calculation, kept as
// hash tables beside the list: the parameter of a code (exact and in any
// ASCII case), the parameters that refer to a code in square brackets, and the
// dependency order. Built on first use and dropped when the list's entries,
// codes or references change; a change of an expression that keeps its
// references keeps everything, so that one edited value costs what it reaches.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TCaCompParam;

namespace kvld {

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
    void Build(const TParams& Params);
    template <class TRead>
    int Lookup(const TParams& Params, std::unordered_map<std::string, std::size_t> TParamCodeIndex::*Map,
               const std::string& Key, TRead Read, bool Folded);
    void Take(TCaCompParam& Param, std::size_t Position);

    bool FBuilt = false;
    bool FBracketCodes = false;
    std::unordered_map<std::string, std::size_t> FExact;
    std::unordered_map<std::string, std::size_t> FFolded;
    std::unordered_map<std::string, std::size_t> FFoldedNames;
    std::unordered_map<std::string, std::vector<std::size_t>> FReferrers;
    std::unordered_map<const TCaCompParam*, std::size_t> FPosition;
    std::vector<std::vector<std::string>> FRefs;

    bool FOrderValid = false;
    std::vector<TCaCompParam*> FOrder;
    std::unordered_map<const TCaCompParam*, std::size_t> FOrderPosition;
};

} // namespace kvld
