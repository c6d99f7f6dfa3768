#pragma once
// What the dialog "箍筋根数" ("水平钢筋排数" for wall bar rows) decides,
// without its widgets: a stored value loaded into the count or the spacing
// mode, and the typed value checked and normalised before OK closes it.
#include "Forms/Settings/kvldSteelCalcSettingChecks.h"

#include <string>
#include <string_view>

namespace kvld {

class THoopSteelNumConfig {
public:
    // True when Value fits a form; the caption "水平钢筋排数" chooses the row kind.
    bool LoadValue(std::string_view Value, std::string_view Caption);
    // The count text in count mode, else the spacing text.
    std::string GetResult() const { return FCountMode ? FCount : FDistance; }
    // The mode's text normalised (a bare spacing written "间距" + number);
    // false when it fits no form of the kind.
    bool Accept();
    THoopCountKind Kind() const { return FKind; }
    const std::string& Hint() const { return CountHint(FKind); }

    bool FCountMode = false;
    std::string FCount = "2";
    std::string FDistance = "500";

private:
    THoopCountKind FKind = THoopCountKind::Hoop;
};

} // namespace kvld
