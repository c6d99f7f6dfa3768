#pragma once
// The tie notation of concrete walls ("墙身拉筋"): a count, grade and diameter
// ("50A6"), or grade, diameter and two spacings ("A8@600*600"); each group
// becomes one tie whose count comes from the notation or from the spacing.
// A wall anchoring its dowels in a foundation, beam or slab also ties the
// horizontal bars laid in that depth: one more tie per spaced group, coded
// kWallZoneTieCode.
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"

#include <string>
#include <string_view>

struct TWallSteelInfo;

inline constexpr std::string_view kWallZoneTieCode = "墙在基础拉筋";

class TCaWallCompStretchSteelAnalysis : public TCaBaseSteelAnalysis {
public:
    TCaWallCompStretchSteelAnalysis();

    std::string GetErrorMessage() const override;
    // Every group through CheckGroup; the text is not rewritten.
    bool Validate(std::string_view Text, std::string& Message) const override;
    // The first fault of the group: its diameter, its count, its spacing.
    static bool CheckGroup(const TWallSteelInfo& Group, std::string& Message);
    // One tie per group of every item, for "墙身拉筋" on a component, and one
    // zone tie per spaced group where the wall has a foundation anchorage
    // depth; always false, so that further analysers still run.
    bool CreateCompSteels(TObject* Component, std::string_view SteelKind, const kvld::TClassInfo& BarClass,
                          TObject* Steels, std::string_view Notation) override;
};
