#pragma once
// One hoop of a hoop layout: for the layout's limb count, type number and the
// number of longitudinal bars along the side, the formulas of the hoop's B and
// H legs and of its circumference, over the section variables.
#include "BusiModel/Foundation/kvldSettingsDocumentList.h"

#include <cstddef>
#include <string>
#include <string_view>

// The texts of a hoop formula row besides its code.
enum class THoopFormulaField : std::size_t {
    Limbs, TypeNum, LineSteelNum, BSideFormula, HSideFormula, CircumferenceFormula, FormulaGroup,
    DefLineSteelNum, DefBSideFormula, DefHSideFormula, DefCircumferenceFormula, Count
};

class TCaSteelHoopFormula : public kvld::TSettingTextsRow<THoopFormulaField> {
    KVLD_CLASS(TCaSteelHoopFormula, TCaBaseItem)

public:
    TCaSteelHoopFormula() = default;

    // Stores the text; the line steel number and the three formulas then tell
    // the settings manager that the hoop formulas changed.
    void SetField(THoopFormulaField Field, std::string_view Value);

    template <THoopFormulaField F> std::string Get() const { return GetField(F); }
    template <THoopFormulaField F> void Set(std::string_view Value) { SetField(F, Value); }
};
