#include "BusiModel/Steel/unCaSteelHoopFormula.h"

#include "BusiModel/Foundation/unCaBaseCalcSettingItem.h"
#include "Platform/Core/kvldProps.h"

namespace {

using F = THoopFormulaField;
using TRow = TCaSteelHoopFormula;

template <F Field> constexpr kvld::TPropInfo Writable(const char* Name)
{
    return kvld::Prop<&TRow::Get<Field>, &TRow::Set<Field>>(Name);
}

// The limb count and type number identify the layout and are not edited.
const kvld::TPropInfo kHoopFormulaProps[] = {
    kvld::Prop<&TRow::Get<F::Limbs>>("Limbs"),
    kvld::Prop<&TRow::Get<F::TypeNum>>("TypeNum"),
    Writable<F::LineSteelNum>("LineSteelNum"),
    Writable<F::BSideFormula>("BSideFormula"),
    Writable<F::HSideFormula>("HSideFormula"),
    Writable<F::CircumferenceFormula>("CircumferenceFormula"),
    Writable<F::FormulaGroup>("FormulaGroup"),
    Writable<F::DefLineSteelNum>("DefLineSteelNum"),
    Writable<F::DefBSideFormula>("DefBSideFormula"),
    Writable<F::DefHSideFormula>("DefHSideFormula"),
    Writable<F::DefCircumferenceFormula>("DefCircumferenceFormula"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaSteelHoopFormula, TCaBaseItem, kvld::NewModelObject<TCaSteelHoopFormula>, kHoopFormulaProps)

void TCaSteelHoopFormula::SetField(THoopFormulaField Field, std::string_view Value)
{
    FFields[Index(Field)] = Value;
    if (Field == F::LineSteelNum || Field == F::BSideFormula || Field == F::HSideFormula ||
        Field == F::CircumferenceFormula)
        kvld::ReportSettingChanged(this, skSteelProportion);
}
