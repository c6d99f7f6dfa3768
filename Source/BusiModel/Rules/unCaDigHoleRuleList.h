#pragma once
// The dig-hole (挖洞) rule table ("构件挖洞规则.rul", root element "DigHoleRuleList").
#include "BusiModel/Rules/unCaDigHoleRule.h"
#include "BusiModel/Rules/unCaRuleTableList.h"

class TCaDigHoleRuleList : public TCaRuleTableList {
    KVLD_CLASS(TCaDigHoleRuleList, TCaRuleTableList)

public:
    TCaDigHoleRuleList();

    // The system default file.
    static std::filesystem::path GetFileName();
};
