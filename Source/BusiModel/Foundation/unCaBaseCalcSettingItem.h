#pragma once
// The base of the editable rows of the civil calculation settings (wall
// thickness, tab wall and base parameter rows): every change of their values is
// reported to the settings manager as kind 7, and they read no elements inside
// their own.
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"

#include <cstdint>
#include <string_view>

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

    // Answers Code -1: rows read no elements inside their own.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

protected:
    // Stores Value in the row's text, then reports the change.
    void SetReported(kvld::PageString& Field, std::string_view Value);
};
