/*
 * Configures the shared rule-list base with a root element name, a file name and a rule factory;
 * the file name stands in both the constructor and GetFileName, so renaming it touches both.
 */
#include "BusiModel/Rules/unCaFillUpRuleList.h"

#include "BusiModel/Rules/kvldRuleFileForm.h"

KVLD_DEFINE_CLASS(TCaFillUpRuleList, TCaRuleTableList, nullptr, {})

TCaFillUpRuleList::TCaFillUpRuleList()
    : TCaRuleTableList("BreakRuleList", "构件填补规则.rul",
                       [](std::string_view Code, std::string_view Name) -> std::unique_ptr<TRule> {
                           return std::make_unique<TCaBreakRule>(Code, Name);
                       })
{
}

std::filesystem::path TCaFillUpRuleList::GetFileName() { return kvld::SystemRuleFile({"构件填补规则.rul"}); }
