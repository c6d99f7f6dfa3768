#pragma once
// The quota (定额) calculation rules of a project ("定额规则\定额规则.rul" in the
// project folder) or of a component ("CaCompDERule" in the project file).
#include "BusiModel/Rules/unCaResvLenRuleListBase.h"

class TCaResvLenRuleList : public TCaResvLenRuleListBase {
    KVLD_CLASS(TCaResvLenRuleList, TCaResvLenRuleListBase)

public:
    TCaResvLenRuleList() : TCaResvLenRuleListBase("定额规则", "定额规则", "ResvLenRuleList") {}

    // The program data folder, "系统数据\定额规则\默认计算规则.rul".
    std::filesystem::path GetDefaultSysFile() const override;

    // Frame girders are computed on their own, their overlap with slabs counted
    // with the girder.
    bool GetIsGirderNotSubtractboard() const { return FIsGirderNotSubtractboard; }
    const std::string& GetWallWidthDERule() const { return FWallWidthRule; }
    const std::string& GetConstructPillarDERule() const { return FConstructPillarRule; }
    bool GetMainBeamSeparate() override { return FIsGirderNotSubtractboard; }

    bool RefreshRuleSettings() override;

protected:
    std::span<const std::string_view> EndNames() const override;

private:
    bool FIsGirderNotSubtractboard = false;
};
