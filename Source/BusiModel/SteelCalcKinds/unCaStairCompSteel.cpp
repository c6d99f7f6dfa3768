#include "BusiModel/SteelCalcKinds/unCaStairCompSteel.h"

#include "Platform/Core/kvldNumText.h"

KVLD_DEFINE_CLASS(TCaBaseStairCompSteel, TCaBaseCompSteel, kvld::NewModelObject<TCaBaseStairCompSteel>, {})
KVLD_DEFINE_CLASS(TCaStairCompTopSteel, TCaBaseStairCompSteel, kvld::NewModelObject<TCaStairCompTopSteel>, {})
KVLD_DEFINE_CLASS(TCaStairCompBottomSteel, TCaBaseStairCompSteel, kvld::NewModelObject<TCaStairCompBottomSteel>, {})
KVLD_DEFINE_CLASS(TCaStairCompDistributedSteel, TCaBaseStairCompSteel,
                  kvld::NewModelObject<TCaStairCompDistributedSteel>, {})
KVLD_DEFINE_CLASS(TCaStairCompSteelFactory, TCaBaseCompSteelFactory, kvld::NewOnHeap<TCaStairCompSteelFactory>, {})

TCaBaseStairCompSteel::TCaBaseStairCompSteel() { SetCompCategory("楼梯"); }

std::string TCaBaseStairCompSteel::GetVariableText(std::string_view Name, std::uint8_t Kind)
{
    if (Kind != 3 || (Name != "净长" && Name != "净跨长"))
        return TCaBaseCompSteel::GetVariableText(Name, Kind);
    double length = 0;
    return GetNetLength(length) ? kvld::FloatToStr(length) : "0";
}

TCaStairCompTopSteel::TCaStairCompTopSteel() { SetCompSteelType("面筋"); }

TCaStairCompBottomSteel::TCaStairCompBottomSteel() { SetCompSteelType("底筋"); }

TCaStairCompDistributedSteel::TCaStairCompDistributedSteel() { SetCompSteelType("分布钢筋"); }

const kvld::TClassInfo* TCaStairCompSteelFactory::FindClass(std::string_view) const
{
    return &TCaBaseCompSteel::StaticClassInfo();
}
