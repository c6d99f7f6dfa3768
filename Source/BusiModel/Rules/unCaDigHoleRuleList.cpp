/*
 * Sets up the generic rule table for dig-hole rules by giving it the root element, the file name
 * and a maker that creates a TCaDigHoleRule for each entry.
 */
#include "BusiModel/Rules/unCaDigHoleRuleList.h"

#include "BusiModel/Rules/kvldRuleFileForm.h"

KVLD_DEFINE_CLASS(TCaDigHoleRuleList, TCaRuleTableList, nullptr, {})

TCaDigHoleRuleList::TCaDigHoleRuleList()
    : TCaRuleTableList("DigHoleRuleList", "构件挖洞规则.rul",
                       [](std::string_view Code, std::string_view Name) -> std::unique_ptr<TRule> {
                           return std::make_unique<TCaDigHoleRule>(Code, Name);
                       })
{
}

std::filesystem::path TCaDigHoleRuleList::GetFileName() { return kvld::SystemRuleFile({"构件挖洞规则.rul"}); }
