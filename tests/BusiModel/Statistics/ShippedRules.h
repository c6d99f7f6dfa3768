#pragma once
// The shipped deduction rule tables (break, dig-hole, fill-up) as the program
// reads them for a project without rules of its own (or read from the given
// system data folder, for a context whose program folder is elsewhere),
// emptied again when the holder goes. The option "AutoCalc" stays off, as it ships: the full
// recalculation runs the rules by itself.
#include "BusiModel/Rules/unCaBreakRuleList.h"
#include "BusiModel/Rules/unCaDeductionRule.h"
#include "BusiModel/Rules/unCaDigHoleRuleList.h"
#include "BusiModel/Rules/unCaFillUpRuleList.h"

#include <filesystem>

namespace kvld::test {

struct TShippedRules {
    TShippedRules() { GetDeductionRule().Load(std::filesystem::temp_directory_path() / "kvld-no-such-project"); }
    explicit TShippedRules(const std::filesystem::path& SystemFolder)
    {
        TCaDeductionRule& rules = GetDeductionRule();
        for (TCaRuleTableList* list : {static_cast<TCaRuleTableList*>(&rules.GetBreakRuleList()),
                                       static_cast<TCaRuleTableList*>(&rules.GetDigHoleRuleList()),
                                       static_cast<TCaRuleTableList*>(&rules.GetFillUpRuleList())})
            list->LoadFromFile(SystemFolder / list->GetListFileName());
    }
    ~TShippedRules()
    {
        GetDeductionRule().GetBreakRuleList().Clear();
        GetDeductionRule().GetDigHoleRuleList().Clear();
        GetDeductionRule().GetFillUpRuleList().Clear();
    }
    TShippedRules(const TShippedRules&) = delete;
    TShippedRules& operator=(const TShippedRules&) = delete;
};

} // namespace kvld::test
