#pragma once
// The base of the editable rows of the civil calculation settings (wall
// thickness, tab wall and base parameter rows): every change of their values is
// reported to the settings manager as kind 7.
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"

#include <cstdint>

// The change kinds that setting rows report.
enum : std::uint8_t {
    skSteelProportion = 1, // unit weights and hoop formulas
    skCalcSettingParam = 2,
    skNodeSetting = 3,
    skHoopSetting = 4,
    skConnectSetting = 5,
    skBaseCalcSetting = 7, // bend hooks and the base calculation setting rows
};

class TCaBaseCalcSettingItem : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaBaseCalcSettingItem, TCaPersistentBaseItem)

public:
    TCaBaseCalcSettingItem() = default;

protected:
    void ReportChanged();
};
