#pragma once
// The sheet-level label texts of a sheet component: a primary label (name,
// grade, section, thickness) and a secondary one (a length). Values that
// differ from the component's template are shown, in red, so that edited
// properties stand out on the plan.
#include "BusiModel/ComponentSets/unCaCompExtended.h"

#include <cstdint>
#include <string>
#include <string_view>

class TCaBluePrintComponent;

// The font a label is drawn with, the same as the floor instances' labels.
using TCaLabelFont = kvld::TLabelFont;

class TCaBluePrintCompExtended {
public:
    static constexpr std::uint32_t kGreen = kvld::kLabelGreen;
    static constexpr std::uint32_t kRed = kvld::kLabelRed;

    // 1 when the kind has a primary label (pillars, footings, beams, boards,
    // doors and windows), else 0 with the text untouched.
    static int BuildPrimaryLabel(TCaBluePrintComponent* Component, std::string& Text, TCaLabelFont* Font, int& Flag);
    // The result and units of "梁长", "墙净长" or "长" by kind; 0 for other kinds.
    static int BuildSecondaryLabel(TCaBluePrintComponent* Component, std::string& Text, TCaLabelFont* Font, int& Flag);
    // Whether the parameter is shown: changed, and the template has none of
    // that code or another expression (letter case aside). Found tells
    // whether the component has it; Text is its result.
    static bool GetLabelParamValue(TCaBluePrintComponent* Component, std::string_view Code, bool& Found,
                                   std::string& Text);
    // The parameterized shape's size text; Differs when the definition's
    // shape gives another one (letter case aside).
    static void GetLabelSectionText(TCaBluePrintComponent* Component, bool& Differs, std::string& Text);
    // The polygon sub-components of a multi-polygon master not flagged BBB.
    static int CountLabelledPolygons(TCaBluePrintComponent* Component);
};
