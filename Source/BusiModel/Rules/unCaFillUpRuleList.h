#pragma once
// The fill-up (填补) rule table ("构件填补规则.rul"); it shares the break table's rule
// class and root element "BreakRuleList".
#include "BusiModel/Rules/unCaBreakRule.h"
#include "BusiModel/Rules/unCaRuleTableList.h"

class TCaFillUpRuleList : public TCaRuleTableList {
    KVLD_CLASS(TCaFillUpRuleList, TCaRuleTableList)

public:
    TCaFillUpRuleList();

    // The system default file.
    static std::filesystem::path GetFileName();
};
