// The top of the foundation or foundation beam a component stands on, found
// by the elevation calculator among the first building floor's sheets; and
// what the calculator asks of the component meanwhile.
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaCalculateIntf.h"
#include "BusiModel/Rules/UnCaElevationCalc.h"
#include "BusiModel/Rules/kvldElevationModelIntf.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

namespace {

// The project the component belongs to; nullptr (the current document's)
// for a component outside one.
TObject* ElevationProjectOf(TCaComponent& Component)
{
    TObject* root = Component.GetRoot();
    return root != &Component && AsIntf<kvld::IElevationProject>(root) ? root : nullptr;
}

} // namespace

bool TCaComponent::GetFoundationTopElevation(double& Value)
{
    if (auto* top = dynamic_cast<TCaComponent*>(GetTopComponent()); top && top != this)
        return top->GetFoundationTopElevation(Value);
    return TCaElevationCalc(ElevationProjectOf(*this)).GetFoundationTopElevation(this, Value);
}

bool TCaComponent::GetFoundationBeamTopElevation(double& Value)
{
    if (auto* top = dynamic_cast<TCaComponent*>(GetTopComponent()); top && top != this)
        return top->GetFoundationBeamTopElevation(Value);
    return TCaElevationCalc(ElevationProjectOf(*this)).GetFoundationBeamTopElevation(this, Value);
}

TObject* TCaComponent::GetOwnDigitizerShape() { return GetOwnDrawShape(); }

bool TCaComponent::IsParamCalculated(std::string_view Name)
{
    auto* param = dynamic_cast<ICaCalculate*>(GetParamItem(Name));
    return param && param->GetIsCalculated();
}
