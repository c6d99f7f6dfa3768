/*
 * Defines the beam hoop classes and answers the variables their formulas ask for. Each request is
 * tried against the hoop variables of the bar's start span first and passes to the inherited
 * lookup only when that fails. The derived hoop kinds share this lookup and differ here only in
 * their registration and steel type.
 */
#include "BusiModel/SteelCalc/unCaGirderCompHoopSteel.h"

#include "BusiModel/Components/unCaComponent.h"
#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(TCaGirderCompHoopSteel, TCaBaseGirderCompSteel, kvld::NewModelObject<TCaGirderCompHoopSteel>, {})
KVLD_DEFINE_CLASS(TCaRingGirderCompHoopSteel, TCaGirderCompHoopSteel, kvld::NewModelObject<TCaRingGirderCompHoopSteel>,
                  {})
KVLD_DEFINE_CLASS(TCaGirderAdditionalHoopSteel, TCaGirderCompHoopSteel,
                  kvld::NewModelObject<TCaGirderAdditionalHoopSteel>, {})
KVLD_DEFINE_CLASS(TCaGirderCompStretchSteel, TCaGirderCompHoopSteel, kvld::NewModelObject<TCaGirderCompStretchSteel>,
                  {})

// ---- Hoops ----------------------------------------------------------------------------------

TCaGirderCompHoopSteel::TCaGirderCompHoopSteel()
{
    SetCompCategory("梁");
    SetCompSubClass("框架梁");
    SetCompSteelType("箍筋");
    SetSteelType(sstHoop);
    SetSteelBelong("箍筋");
}

kvld::THoopSpan TCaGirderCompHoopSteel::HoopSpan()
{
    // Built anew for each request, so a changed start span takes effect at once; the component is
    // null when it is no TCaComponent.
    return {*this, dynamic_cast<TCaComponent*>(GetComponent()), GetStartSpanID()};
}

bool TCaGirderCompHoopSteel::GetVariableValue(std::string_view Name, double& Value, std::string& Unit)
{
    return kvld::HoopVariableValue(HoopSpan(), Name, Value, Unit) || inherited::GetVariableValue(Name, Value, Unit);
}

std::string TCaGirderCompHoopSteel::GetVariableText(std::string_view Name, std::uint8_t Kind)
{
    // Only kind 3 is resolved; for the others the variable's name is its own text.
    if (Kind != 3)
        return std::string(Name);
    std::string text = kvld::HoopVariableText(HoopSpan(), Name, true);
    // The text "错误" is the lookup's sign of failure, not a result to show.
    return kvld::SameText(text, "错误") ? inherited::GetVariableText(Name, Kind) : text;
}

TCaRingGirderCompHoopSteel::TCaRingGirderCompHoopSteel() { SetCompSteelType("L形放射箍筋"); }
