#pragma once
// The break (截断) rule table ("构件截断规则.rul", root element "BreakRuleList").
#include "BusiModel/Rules/unCaBreakRule.h"
#include "BusiModel/Rules/unCaRuleTableList.h"

class TCaBreakRuleList : public TCaRuleTableList {
    KVLD_CLASS(TCaBreakRuleList, TCaRuleTableList)

public:
    TCaBreakRuleList();

    // The system default file.
    static std::filesystem::path GetFileName();
};
