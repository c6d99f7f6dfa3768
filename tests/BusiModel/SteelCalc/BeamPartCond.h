#pragma once
// The condition of beam bars that rules of a test branch on: the part word
// ("左部长", "中部长" ...) the calculator asks the rules for.
#include "BusiModel/Steel/unCaSteelCond.h"
#include "Library/Rules/unCondSet.h"

#include <string>
#include <string_view>

namespace kvld::test {

class TBeamPartCond : public TCaBaseSteelCond {
    KVLD_CLASS(TBeamPartCond, TCaBaseSteelCond)

public:
    void FillConditions(ICaRuleMatchSteel&, TCondSet& Conditions) override { Conditions.AddCond("部位", FPart); }
    void SetContext(std::string_view GroupCode, std::string_view) override { FPart = GroupCode; }

private:
    std::string FPart;
};
KVLD_DEFINE_CLASS_INLINE(TBeamPartCond, TCaBaseSteelCond, &kvld::NewOnHeap<TBeamPartCond>, {})

} // namespace kvld::test
