#include "BusiModel/SteelCalcKinds/unCaZCTCompSteel.h"

#include "BusiModel/Components/unCaComponent.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

KVLD_DEFINE_CLASS(TCaZCTCompStressSteel, TCaBaseZCTCompSteel, kvld::NewModelObject<TCaZCTCompStressSteel>, {})
KVLD_DEFINE_CLASS(TCaZCTCompHorzStressSteel, TCaZCTCompStressSteel, kvld::NewModelObject<TCaZCTCompHorzStressSteel>, {})
KVLD_DEFINE_CLASS(TCaZCTCompVertStressSteel, TCaZCTCompStressSteel, kvld::NewModelObject<TCaZCTCompVertStressSteel>, {})
KVLD_DEFINE_CLASS(TCaZCTLoopCompHorzStressSteel, TCaZCTCompHorzStressSteel,
                  kvld::NewModelObject<TCaZCTLoopCompHorzStressSteel>, {})
KVLD_DEFINE_CLASS(TCaZCTLoopCompVertStressSteel, TCaZCTCompVertStressSteel,
                  kvld::NewModelObject<TCaZCTLoopCompVertStressSteel>, {})
KVLD_DEFINE_CLASS(TCaZCTCompSideStressSteel, TCaBaseZCTCompSteel, kvld::NewModelObject<TCaZCTCompSideStressSteel>, {})
KVLD_DEFINE_CLASS(TCaZCTCompUpStressSteel, TCaBaseZCTCompSteel, kvld::NewModelObject<TCaZCTCompUpStressSteel>, {})
KVLD_DEFINE_CLASS(TCaZCTCompDownStressSteel, TCaZCTCompUpStressSteel, kvld::NewModelObject<TCaZCTCompDownStressSteel>, {})
KVLD_DEFINE_CLASS(TCaZCTCompPegReinforceSteel, TCaBaseZCTCompSteel, kvld::NewModelObject<TCaZCTCompPegReinforceSteel>,
                  {})
KVLD_DEFINE_CLASS(TCaZCTCompHoopSteel, TCaGirderCompHoopSteel, kvld::NewModelObject<TCaZCTCompHoopSteel>, {})
KVLD_DEFINE_CLASS(TCaZCTCompStretchSteel, TCaZCTCompHoopSteel, kvld::NewModelObject<TCaZCTCompStretchSteel>, {})
KVLD_DEFINE_CLASS(TCaZCTCompSteelFactory, TCaBaseCompSteelFactory, kvld::NewOnHeap<TCaZCTCompSteelFactory>, {})

namespace {

// A value of the cap's section shape ("长", "宽"); 0 without a component.
double CapValue(const TCaBaseCompSteel& Bar, std::string_view Name)
{
    auto* component = dynamic_cast<TCaComponent*>(Bar.GetComponent());
    return component ? component->GetShapeParamValue(Name) : 0;
}

bool IsCapSide(std::string_view Name) { return Name == "长" || Name == "宽"; }

} // namespace

// ---- Main bars ------------------------------------------------------------------------------

TCaZCTCompStressSteel::TCaZCTCompStressSteel()
{
    SetCompSteelType("受力筋");
    SetSteelType(sstLong);
    SetSteelBelong("直筋");
}

double TCaZCTCompStressSteel::GetNetLength() const
{
    return FUseEndPoints ? TCaBaseZCTCompSteel::GetNetLength() : FAverageLength;
}

TCaZCTCompHorzStressSteel::TCaZCTCompHorzStressSteel() { SetCompSteelType("横向受力筋"); }

TCaZCTCompVertStressSteel::TCaZCTCompVertStressSteel() { SetCompSteelType("纵向受力筋"); }

TCaZCTLoopCompHorzStressSteel::TCaZCTLoopCompHorzStressSteel() { SetCompSteelType("环式横向受力筋"); }

double TCaZCTLoopCompHorzStressSteel::GetNetLength() const { return CapValue(*this, "长"); }

TCaZCTLoopCompVertStressSteel::TCaZCTLoopCompVertStressSteel() { SetCompSteelType("环式纵向受力筋"); }

double TCaZCTLoopCompVertStressSteel::GetNetLength() const { return CapValue(*this, "宽"); }

// ---- Side bars ------------------------------------------------------------------------------

TCaZCTCompSideStressSteel::TCaZCTCompSideStressSteel() { SetCompSteelType("侧面受力筋"); }

double TCaZCTCompSideStressSteel::GetNetLength() const
{
    return std::max(CapValue(*this, "长"), CapValue(*this, "宽"));
}

bool TCaZCTCompSideStressSteel::OwnValue(std::string_view Name, double& Value) const
{
    if (Name == "周长") {
        // std::round takes halves away from zero, as the perimeter wants.
        Value = std::round(FPerimeter);
        return true;
    }
    if (Name == "净长") {
        Value = GetNetLength();
        return true;
    }
    return false;
}

bool TCaZCTCompSideStressSteel::GetVariableValue(std::string_view Name, double& Value, std::string& Unit)
{
    return OwnValue(Name, Value) || inherited::GetVariableValue(Name, Value, Unit);
}

bool TCaZCTCompSideStressSteel::GetVariableValueText(std::string_view Name, std::string& Text)
{
    double value = 0;
    if (!OwnValue(Name, value))
        return inherited::GetVariableValueText(Name, Text);
    Text = kvld::FloatToStr(value);
    return true;
}

std::string TCaZCTCompSideStressSteel::GetVariableText(std::string_view Name, std::uint8_t Kind)
{
    double value = 0;
    return OwnValue(Name, value) ? kvld::FloatToStr(value) : inherited::GetVariableText(Name, Kind);
}

// ---- Top, bottom and reinforcement bars -----------------------------------------------------

TCaZCTCompUpStressSteel::TCaZCTCompUpStressSteel() { SetCompSteelType("上部受力筋"); }

double TCaZCTCompUpStressSteel::GetNetLength() const { return CapValue(*this, "长"); }

TCaZCTCompDownStressSteel::TCaZCTCompDownStressSteel() { SetCompSteelType("下部受力筋"); }

TCaZCTCompPegReinforceSteel::TCaZCTCompPegReinforceSteel()
{
    SetCompSteelType("承台加强筋");
    SetSteelType(sstLong);
    SetSteelBelong("直筋");
}

// ---- Hoops and ties -------------------------------------------------------------------------

TCaZCTCompHoopSteel::TCaZCTCompHoopSteel()
{
    SetCompCategory("基础工程");
    SetCompSubClass("基础");
    SetHoopSteelType(hstBSide);
}

bool TCaZCTCompHoopSteel::GetVariableValue(std::string_view Name, double& Value, std::string& Unit)
{
    if (!IsCapSide(Name))
        return inherited::GetVariableValue(Name, Value, Unit);
    Value = CapValue(*this, Name);
    return true;
}

bool TCaZCTCompHoopSteel::GetVariableValueText(std::string_view Name, std::string& Text)
{
    if (!IsCapSide(Name))
        return inherited::GetVariableValueText(Name, Text);
    Text = kvld::FloatToStr(CapValue(*this, Name));
    return true;
}

TCaZCTCompStretchSteel::TCaZCTCompStretchSteel() { SetCompSteelType("拉筋"); }

// ---- Registration ---------------------------------------------------------------------------

void RegisterZCTCompSteelClasses()
{
    kvld::TClassRegistry& registry = kvld::TClassRegistry::Instance();
    registry.Register(TCaBaseZCTCompSteel::StaticClassInfo());
    registry.Register(TCaZCTCompStressSteel::StaticClassInfo());
    registry.Register(TCaZCTCompSteelFactory::StaticClassInfo());
    TCaZCTCompSteelFactory& factory = TCaZCTCompSteelFactory::GetInstance();
    const std::initializer_list<std::pair<const kvld::TClassInfo*, const char*>> kinds = {
        {&TCaZCTCompHorzStressSteel::StaticClassInfo(), "横向受力筋"},
        {&TCaZCTCompVertStressSteel::StaticClassInfo(), "纵向受力筋"},
        {&TCaZCTLoopCompHorzStressSteel::StaticClassInfo(), "环式横向受力筋"},
        {&TCaZCTLoopCompVertStressSteel::StaticClassInfo(), "环式纵向受力筋"},
        {&TCaZCTCompSideStressSteel::StaticClassInfo(), "侧面受力筋"},
        {&TCaZCTCompUpStressSteel::StaticClassInfo(), "上部受力筋"},
        {&TCaZCTCompDownStressSteel::StaticClassInfo(), "下部受力筋"},
        {&TCaZCTCompHoopSteel::StaticClassInfo(), "箍筋"},
        {&TCaZCTCompStretchSteel::StaticClassInfo(), "拉筋"},
        {&TCaZCTCompPegReinforceSteel::StaticClassInfo(), "承台加强筋"}};
    for (const auto& [info, word] : kinds) {
        registry.Register(*info);
        factory.RegisterClass(*info, word);
    }
    GetCompSteelFactoryFactory().RegisterClass(TCaZCTCompSteelFactory::StaticClassInfo(), "桩承台");
}
