#pragma once
// The picture numbers of the bars: one decision tree per steel type in the
// program's "钢筋图号规则.rul", asked with the picture numbers of the bar's two
// end variants.
#include "BusiModel/Rules/unCaResvLenRule.h"
#include "BusiModel/Steel/kvldSteelRuleList.h"

#include <string>
#include <string_view>

class ICaRuleMatchSteel;

class TCaSteelPicNoRule : public TCaResvLenRule {
    KVLD_CLASS(TCaSteelPicNoRule, TCaResvLenRule)

public:
    using TCaResvLenRule::TCaResvLenRule;
};

class TCaSteelPicNoRuleList : public kvld::TSteelRuleList {
    KVLD_CLASS(TCaSteelPicNoRuleList, TCaRuleList)

public:
    TCaSteelPicNoRuleList() : TSteelRuleList("STEELPICNORULELIST") {}

    // The picture number the rule of the bar's steel type ("梁筋图号" for
    // horizontal wall and foundation-beam bars, else the type word + "图号")
    // gives for "左部图号" and "右部图号"; empty when none.
    std::string MatchPicNo(ICaRuleMatchSteel* CompSteel);

    // The root's start tag closed, then each rule as a RULE element.
    int SaveToStream(kvld::TStream* Stream) override;

    // The rule code that serves a steel type word.
    static std::string PicNoRuleCode(std::string_view SteelType);

protected:
    std::unique_ptr<TRule> CreateRule(std::string_view Code, std::string_view Name) override;
};

// The program's list, made on first use.
TCaSteelPicNoRuleList& GetSteelPicNoRuleList();
