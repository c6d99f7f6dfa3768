#pragma once
// The settings a project carries in the attributes of its element, with the
// values of a new project. Files that lack an attribute read other values,
// which the project's reader supplies.
#include <cstdint>
#include <string>
#include <vector>

namespace kvld {

struct TProjectOptions {
    std::string ExeVersion;
    std::int64_t CostTime = 0; // accumulated working time in seconds
    bool Calculated = false;
    bool bBatchSpec = false;
    bool bBatchFloor = false;
    bool bBatchType = false;
    bool bBatchSubType = true;
    bool bCharactorName = true;
    bool bCharactorNo = true;
    std::string PrjPassword; // the salted digest, never the password
    std::string PrintScheme;
    bool NotifyExprClearScript = true;
    std::vector<std::string> DefStatNotes;
    std::string StoneType;
    bool AutoSysJZAndPrjListing = true;
    bool ExpandAllExpr = false;
    bool AutoUpdateNotes = true;
    bool CBNotesShowQty = true;
    bool AutoAdjustQuota = true;
    bool ShowZeroQtyStat = true;
    bool AutoGenLQ = true;
    std::string CostPattern = "清单";
    double DesignElevation = 0;
    double NaturalElevation = 0;
    double BaseTopElevation = 0;
    double EavesHeight = 0;
    double GZZSectionLength = 200;
    double GZZDistance = 5;
    double BrickBaseThickness = 240;
    double BrickBaseHeight = 1.2;
    std::string CurPrjSpec;
    std::string DELibName;
    std::string QDLibName;
    std::string HangSteelInfo;
    std::string AdditionalHoopSteelCount;
    bool GenFrameAndNotFrameHangSteel = true;
    bool GenNotFrameAndNotFrameHangSteel = false;
    std::string PrjPrintZeroItem = "是"; // not stored

    bool operator==(const TProjectOptions&) const = default;
};

} // namespace kvld
