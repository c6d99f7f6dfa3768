/*
 * Sets up the break rule table by giving the base list its root name, its file name and a maker
 * that turns a code and name into a TCaBreakRule.
 */
#include "BusiModel/Rules/unCaBreakRuleList.h"

#include "BusiModel/Rules/kvldRuleFileForm.h"

KVLD_DEFINE_CLASS(TCaBreakRuleList, TCaRuleTableList, nullptr, {})

TCaBreakRuleList::TCaBreakRuleList()
    : TCaRuleTableList("BreakRuleList", "构件截断规则.rul",
                       [](std::string_view Code, std::string_view Name) -> std::unique_ptr<TRule> {
                           return std::make_unique<TCaBreakRule>(Code, Name);
                       })
{
}

std::filesystem::path TCaBreakRuleList::GetFileName() { return kvld::SystemRuleFile({"构件截断规则.rul"}); }
