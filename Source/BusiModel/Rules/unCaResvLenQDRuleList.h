#pragma once
// The bill (清单) calculation rules of a project ("清单规则\清单规则.rul" in the
// project folder) or of a component ("CaCompQDRule" in the project file). The
// system default depends on the project's bill standard year.
#include "BusiModel/Rules/unCaResvLenRuleListBase.h"

class TCaResvLenQDRuleList : public TCaResvLenRuleListBase {
    KVLD_CLASS(TCaResvLenQDRuleList, TCaResvLenRuleListBase)

public:
    TCaResvLenQDRuleList() : TCaResvLenRuleListBase("清单规则", "清单规则", "ResvLenQDRuleList") {}

    // The program data folder, "系统数据\清单规则\", "13清单\" for the year
    // "2013" (any ASCII case), else "08清单\" (also without a document), then
    // "清单规则.rul".
    std::filesystem::path GetDefaultSysFile() const override;

protected:
    // Not the "ResvLenRuleList" root of its own files: loading a file does not
    // refresh the cached answers by itself.
    std::span<const std::string_view> EndNames() const override;
};
