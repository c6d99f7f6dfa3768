// The break deductions of a sheet component's plan shape: run once per stale
// component by its list, through the calculator registered for its kind.
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/Rules/unCaDeductionCalcFactory.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"
#include "BusiModel/Steel/unCaSteel.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// The calculators that know a sheet component's plan shape; one registered
// under its kind of any other class is not run.
constexpr std::array<std::string_view, 11> kBreakCalcClasses{
    "TCaGirderBreakDeductionCalc",   "TCaBrickWallBreakDeductionCalc",
    "TCaWallBreakDeductionCalc",     "TCaAGirderBreakDeductionCalc",
    "TCaLGirderBreakDeductionCalc",  "TCaStripFoundationBreakDeductionCalc",
    "TCaBoardDigDeductionCalc",      "TCaPillarDigDeductionCalc",
    "TCaBreakDeductionCalc",         "TCaPlainConcreteStructureBreakDeductionCalc",
    "TCaDigDeductionCalc"};

bool IsBreakCalcClass(std::string_view Name)
{
    return std::find(kBreakCalcClasses.begin(), kBreakCalcClasses.end(), Name) != kBreakCalcClasses.end();
}

} // namespace

void TCaBluePrintComponent::UpdateGirderLables()
{
    // Labels typed on a span survive as long as the span count stays.
    for (TCaComponent* floor : GetFloorComponents())
        if (auto* steel = floor ? dynamic_cast<TCaSteel*>(floor->GetCaSteel()) : nullptr)
            steel->UpdateGirderLables(floor);
}

int TCaBluePrintComponent::CalcBreakDeduction()
{
    if (!IsTopComponent() || FDeductCalculated || GetIsNoteComp())
        return 0;
    TCaSectionShape* first = Sections()->Items(0);
    auto* shape = first ? dynamic_cast<TCaDigitizerShape*>(first->GetDigitizerShape()) : nullptr;
    if (!shape)
        return 0;
    TCaShapeGraphic* graphic = shape->GetShapeGraphic();
    auto calc = GetDeductionCalcFactory().CreateCalc(GetCompCategory(), GetCompSubClass(),
                                                    graphic ? graphic->ClassName() : std::string_view());
    if (!calc || !IsBreakCalcClass(calc->ClassName()))
        return 0;
    const int result = calc->Execute(shape);
    calc.reset();
    UpdateGirderLables();
    FDeductCalculated = true;
    FDeductRefreshed = true;
    ExcludeChangeKind(kKindStaleDeductions);
    return result;
}
