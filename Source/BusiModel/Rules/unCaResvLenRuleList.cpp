/*
 * Supplies the quota list's system default file and end names, and adds the frame girder answer to
 * those the base caches.
 */
#include "BusiModel/Rules/unCaResvLenRuleList.h"

#include "BusiModel/Rules/kvldRuleFileForm.h"
#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(TCaResvLenRuleList, TCaResvLenRuleListBase, kvld::NewModelObject<TCaResvLenRuleList>, {})

std::filesystem::path TCaResvLenRuleList::GetDefaultSysFile() const
{
    return kvld::SystemRuleFile({"定额规则", "默认计算规则.rul"});
}

bool TCaResvLenRuleList::RefreshRuleSettings()
{
    TCaResvLenRuleListBase::RefreshRuleSettings();
    // A missing rule answers with empty text, which is not "是", so the flag falls back to false.
    FIsGirderNotSubtractboard = kvld::SameText(AskRule(kvld::kMainBeamRuleCode, "扣减项目", "框架梁单独计算"), "是");
    return true;
}

std::span<const std::string_view> TCaResvLenRuleList::EndNames() const
{
    static constexpr std::string_view kNames[] = {"ResvLenRuleList", "CaCompDERule"};
    return kNames;
}
