#pragma once
// The fixed button styles of the value cells of some parameter codes, whatever
// their edit type: the parameter grids and the calculation settings read one
// table.
#include "Platform/Ui/Grid/ThunderGridColumns.h"

#include <string>
#include <string_view>
#include <unordered_map>

class TCaParamCodeToGridStyle {
public:
    static const TCaParamCodeToGridStyle& GetInstance();
    // True with the style of Code (exact match); Style untouched otherwise.
    bool GetStyle(std::string_view Code, TThunderButtonStyle& Style) const;

private:
    TCaParamCodeToGridStyle();

    std::unordered_map<std::string, TThunderButtonStyle> FStyles;
};
