/*
 * Finds a bar's picture number from the numbers of its two ends: the cache is asked first, and
 * only when it has no answer is the rule chosen by steel type evaluated and its answer remembered.
 */
#include "BusiModel/Steel/unCaSteelPicNoRule.h"

#include "BusiModel/Rules/kvldRuleFileForm.h"
#include "BusiModel/Steel/kvldSteelRulesState.h"
#include "BusiModel/Steel/unCaRuleMatchSteelIntf.h"
#include "Library/Rules/unCondSet.h"

KVLD_DEFINE_CLASS(TCaSteelPicNoRule, TCaResvLenRule, nullptr, {})
KVLD_DEFINE_CLASS(TCaSteelPicNoRuleList, TCaRuleList, nullptr, {})

std::unique_ptr<TRule> TCaSteelPicNoRuleList::CreateRule(std::string_view Code, std::string_view Name)
{
    return std::make_unique<TCaSteelPicNoRule>(Code, Name);
}

std::string TCaSteelPicNoRuleList::PicNoRuleCode(std::string_view SteelType)
{
    // The whole text is compared, so "基础梁筋" gives "梁筋图号" while "箍筋" falls through and gives
    // "箍筋图号".
    if (SteelType == "水平筋,侧面纵筋" || SteelType == "基础梁筋")
        return "梁筋图号";
    return std::string(SteelType) + "图号";
}

std::string TCaSteelPicNoRuleList::MatchPicNo(ICaRuleMatchSteel* CompSteel)
{
    if (!CompSteel)
        return {};
    TCondSet conditions;
    conditions.AddCond("左部图号", CompSteel->GetLeftPicNo());
    conditions.AddCond("右部图号", CompSteel->GetRightPicNo());
    std::string answer;
    if (GetCache().Find(conditions, answer) >= 0)
        return answer;
    const auto* rule = dynamic_cast<const TCaSteelPicNoRule*>(FindRuleByCode(PicNoRuleCode(CompSteel->GetSteelTypeChs())));
    // A missing rule, a failed evaluation and an empty answer all return before Add, so none of
    // them is cached here and the rule is looked up again next time.
    if (!rule || !rule->Evaluate(conditions, answer) || answer.empty())
        return {};
    GetCache().Add(conditions, answer);
    return answer;
}

int TCaSteelPicNoRuleList::SaveToStream(kvld::TStream* Stream)
{
    kvld::WriteRuleText(Stream, ">");
    kvld::WriteRulesToStream(*this, Stream);
    return 0;
}

TCaSteelPicNoRuleList& GetSteelPicNoRuleList()
{
    auto& list = kvld::SteelRulesState().FPicNoRules;
    if (!list)
        list = std::make_unique<TCaSteelPicNoRuleList>();
    return *list;
}
