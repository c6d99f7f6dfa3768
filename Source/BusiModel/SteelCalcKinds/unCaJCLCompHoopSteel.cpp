#include "BusiModel/SteelCalcKinds/unCaJCLCompHoopSteel.h"

#include "BusiModel/Components/unCaComponent.h"
#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(TCaJCLCompHoopSteel, TCaBaseJCLCompSteel, kvld::NewModelObject<TCaJCLCompHoopSteel>, {})
KVLD_DEFINE_CLASS(TCaJCLCompStretchSteel, TCaJCLCompHoopSteel, kvld::NewModelObject<TCaJCLCompStretchSteel>, {})
KVLD_DEFINE_CLASS(TCaJCLAdditionalHoopSteel, TCaJCLCompHoopSteel, kvld::NewModelObject<TCaJCLAdditionalHoopSteel>,
                  {})

// ---- Hoops ----------------------------------------------------------------------------------

TCaJCLCompHoopSteel::TCaJCLCompHoopSteel()
{
    SetCompSubClass("基础梁");
    SetCompSteelType("箍筋");
    SetSteelType(sstHoop);
    SetSteelBelong("箍筋");
}

kvld::THoopSpan TCaJCLCompHoopSteel::HoopSpan() { return {*this, Beam(), GetStartSpan()}; }

bool TCaJCLCompHoopSteel::GetVariableValue(std::string_view Name, double& Value, std::string& Unit)
{
    return kvld::HoopVariableValue(HoopSpan(), Name, Value, Unit) || inherited::GetVariableValue(Name, Value, Unit);
}

std::string TCaJCLCompHoopSteel::GetVariableText(std::string_view Name, std::uint8_t Kind)
{
    if (Kind != 3)
        return std::string(Name);
    std::string text = kvld::HoopVariableText(HoopSpan(), Name, false);
    return kvld::SameText(text, "错误") ? inherited::GetVariableText(Name, Kind) : text;
}
