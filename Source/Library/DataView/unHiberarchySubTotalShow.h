#pragma once
// The groupings the civil subtotal window offers, each a comma-joined list of
// levels ("楼层,构件名称"), kept for every project in the program's
// "系统数据\HiberarchySubTotalShow.xml" (root CompSubTotal, one HiberarchySub
// with HL per entry, GB2312).
#include "Library/DataView/unHiberarchyShow.h"

class THiberarchySubTotalShow : public THiberarchyShow {
    KVLD_CLASS(THiberarchySubTotalShow, THiberarchyShow)

public:
    static constexpr const char* kFileName = "HiberarchySubTotalShow.xml";
    static constexpr const char* kDefaultLevels = "楼层,构件名称";

    THiberarchySubTotalShow() : THiberarchyShow({"CompSubTotal", "HiberarchySub", kDefaultLevels}) {}

    std::vector<std::string>& HiberarchySubTotalList() { return HiberarchyList(); }
    const std::vector<std::string>& HiberarchySubTotalList() const { return HiberarchyList(); }
    // As the base; 0 when the file exists afterwards, -1 otherwise.
    int LoadFromFile(const std::filesystem::path& Path);
};
