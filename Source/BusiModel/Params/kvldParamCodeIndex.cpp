#include "BusiModel/Params/kvldParamCodeIndex.h"

#include "BusiModel/Params/unCaCompParam.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>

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

} // namespace

void TParamCodeIndex::Invalidate()
{
    FBuilt = false;
    FExact.clear();
    FFolded.clear();
    FFoldedNames.clear();
    FReferrers.clear();
    FPosition.clear();
    FRefs.clear();
    FOrderValid = false;
    FOrder.clear();
    FOrderPosition.clear();
}

void TParamCodeIndex::Take(TCaCompParam& Param, std::size_t Position)
{
    const std::string code = Param.GetCode();
    FExact.try_emplace(code, Position);
    FFolded.try_emplace(LowerCase(code), Position);
    FFoldedNames.try_emplace(LowerCase(Param.GetName()), Position);
    FPosition.emplace(&Param, Position);
    FBracketCodes = FBracketCodes || code.find_first_of("[]") != std::string::npos;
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
template <class TRead>
int TParamCodeIndex::Lookup(const TParams& Params, std::unordered_map<std::string, std::size_t> TParamCodeIndex::*Map,
                            const std::string& Key, TRead Read, bool Folded)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!FBuilt)
            Build(Params);
        const auto found = (this->*Map).find(Key);
        if (found == (this->*Map).end())
            return -1;
        const std::string actual = Read(*Params[found->second]);
        if (Folded ? LowerCase(actual) == Key : actual == Key)
            return static_cast<int>(found->second);
        Invalidate();
    }
    return -1;
}

int TParamCodeIndex::IndexOfName(const TParams& Params, std::string_view Name)
{
    return Lookup(Params, &TParamCodeIndex::FFoldedNames, LowerCase(Name),
                  [](TCaCompParam& P) { return P.GetName(); }, true);
}

int TParamCodeIndex::IndexOfCode(const TParams& Params, std::string_view Code)
{
    return Lookup(Params, &TParamCodeIndex::FFolded, LowerCase(Code), [](TCaCompParam& P) { return P.GetCode(); },
                  true);
}

TCaCompParam* TParamCodeIndex::FindExact(const TParams& Params, std::string_view Code)
{
    const int at = Lookup(Params, &TParamCodeIndex::FExact, std::string(Code),
                          [](TCaCompParam& P) { return P.GetCode(); }, false);
    return at < 0 ? nullptr : Params[static_cast<std::size_t>(at)].get();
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
