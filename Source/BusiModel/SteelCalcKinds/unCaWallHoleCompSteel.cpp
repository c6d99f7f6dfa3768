/*
 * Gives the bars of an opening's hidden beam their category names and answers the variables their
 * formulas use. A hoop works out its values from its surroundings: the first bar of its owner
 * list, the opening it belongs to and, through the opening, the host wall. Names that neither bar
 * class knows go on to the inherited lookup. Registration makes the bar classes known by name and
 * ties them to the factory of the opening category.
 */
#include "BusiModel/SteelCalcKinds/unCaWallHoleCompSteel.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Steel/kvldSteelKindRegistration.h"
#include "BusiModel/Steel/unCaBaseSingleSteelList.h"
#include "BusiModel/SteelCalc/unCaLGirderCompSteelData.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <span>

KVLD_DEFINE_CLASS(TCaWallHoleCompSteelFactory, TCaBaseCompSteelFactory,
                  &kvld::NewOnHeap<TCaWallHoleCompSteelFactory>, {})
KVLD_DEFINE_CLASS(TCaWallHoleCompLongSteel, TCaBaseCompSteel, kvld::NewModelObject<TCaWallHoleCompLongSteel>, {})
KVLD_DEFINE_CLASS(TCaWallHoleCompHoopSteel, TCaGirderCompHoopSteel, kvld::NewModelObject<TCaWallHoleCompHoopSteel>,
                  {})

namespace {

constexpr std::string_view kClearLength = "净长";

} // namespace

// ---- Long bars -------------------------------------------------------------------------------

TCaWallHoleCompLongSteel::TCaWallHoleCompLongSteel()
{
    SetCompCategory("门窗洞口");
    SetCompSubClass("洞");
    SetCompSteelType("加强暗梁纵筋");
    SetSteelType(sstLong);
    SetSteelBelong("直筋");
}

// Answers "净长" before the inherited lookup can. The two text getters below give the same 0 as
// text, so a change to the value has to be made in all three.
bool TCaWallHoleCompLongSteel::GetVariableValue(std::string_view Name, double& Value, std::string& Unit)
{
    if (kvld::SameText(Name, kClearLength)) {
        Value = 0;
        Unit = "mm";
        return true;
    }
    return inherited::GetVariableValue(Name, Value, Unit);
}

bool TCaWallHoleCompLongSteel::GetVariableValueText(std::string_view Name, std::string& Text)
{
    if (kvld::SameText(Name, kClearLength)) {
        Text = "0";
        return true;
    }
    return inherited::GetVariableValueText(Name, Text);
}

std::string TCaWallHoleCompLongSteel::GetVariableText(std::string_view Name, std::uint8_t Kind)
{
    // Only kind 3 gets the fixed text; the same name with another kind goes to the inherited
    // method.
    if (Kind == 3 && kvld::SameText(Name, kClearLength))
        return "0";
    return inherited::GetVariableText(Name, Kind);
}

// ---- Hoops -----------------------------------------------------------------------------------

TCaWallHoleCompHoopSteel::TCaWallHoleCompHoopSteel()
{
    SetCompCategory("门窗洞口");
    SetCompSubClass("洞");
    SetCompSteelType("加强暗梁箍筋");
}

// Looks at position 0 alone, so "d" has a value only when a long bar stands before the hoops in
// the list. No list, an empty list or a hoop in first place gives 0.
double TCaWallHoleCompHoopSteel::GetLongBarDiameter() const
{
    const TCaBaseSingleSteelList* list = GetOwnerList();
    const auto* first = list && list->GetCount() > 0
        ? dynamic_cast<const TCaWallHoleCompLongSteel*>(list->Items(0)) : nullptr;
    return first ? kvld::StrToFloatDef(first->GetSteelDiameter(), 0) : 0;
}

double TCaWallHoleCompHoopSteel::GetHostCover()
{
    // Two steps up: the hoop's component is the opening, and the opening's host is the wall. A
    // failed cast at either step ends in 0 instead of a null access.
    auto* opening = dynamic_cast<TCaComponent*>(GetComponent());
    auto* host = opening ? dynamic_cast<TCaComponent*>(opening->GetHostComponent()) : nullptr;
    return host ? kvld::StrToFloatDef(host->GetParamExpr("保护层厚度"), 0) : 0;
}

double TCaWallHoleCompHoopSteel::GetHostWallThickness()
{
    auto* opening = dynamic_cast<TCaComponent*>(GetComponent());
    auto* host = opening ? dynamic_cast<TCaComponent*>(opening->GetHostComponent()) : nullptr;
    return host ? kvld::StrToFloatDef(host->GetParamExpr("墙体厚度"), 0) : 0;
}

double TCaWallHoleCompHoopSteel::GetBeamHeight()
{
    auto* opening = dynamic_cast<TCaComponent*>(GetComponent());
    // Read from the opening itself, unlike cover and thickness, so it needs no host wall.
    return opening ? kvld::StrToFloatDef(kvld::SectionSteelParamText(*opening, "加强暗梁高度(mm)"), 0) : 0;
}

// Value is written only for the four names. A missing source still counts as answered: "B" without
// a host wall returns true with 0, and the inherited lookup is not tried as a fallback.
bool TCaWallHoleCompHoopSteel::OwnVariable(std::string_view Name, double& Value)
{
    if (kvld::SameText(Name, "d"))
        Value = GetLongBarDiameter();
    else if (kvld::SameText(Name, "bhc"))
        Value = GetHostCover();
    else if (kvld::SameText(Name, "B"))
        Value = GetHostWallThickness();
    else if (kvld::SameText(Name, "H"))
        Value = GetBeamHeight();
    else
        return false;
    return true;
}

bool TCaWallHoleCompHoopSteel::GetVariableValue(std::string_view Name, double& Value, std::string& Unit)
{
    if (OwnVariable(Name, Value)) {
        Unit = "mm";
        return true;
    }
    return inherited::GetVariableValue(Name, Value, Unit);
}

std::string TCaWallHoleCompHoopSteel::GetVariableText(std::string_view Name, std::uint8_t Kind)
{
    // The kind is tested first, so no list or component is searched for the other kinds.
    if (double value = 0; Kind == 3 && OwnVariable(Name, value))
        return kvld::FloatToStr(value);
    return inherited::GetVariableText(Name, Kind);
}

std::string TCaWallHoleCompHoopSteel::GetDispCode() const
{
    // With code "X" and index 2 this shows "X.2", or just "X" for a user's bar.
    return GetSteelOwner() == soUser ? GetCode() : GetCode() + "." + std::to_string(GetSteelIndex());
}

// ---- Registration ----------------------------------------------------------------------------

namespace {

std::span<const kvld::TFactorySteelKindRow> WallHoleKinds()
{
    TCaBaseCompSteelFactory& factory = TCaWallHoleCompSteelFactory::GetInstance();
    // Built once on the first call and static, so the returned span stays valid; registering and
    // unregistering pass the same rows.
    static const kvld::TFactorySteelKindRow kKinds[] = {
        {factory, TCaWallHoleCompLongSteel::StaticClassInfo(), "加强暗梁纵筋"},
        {factory, TCaWallHoleCompHoopSteel::StaticClassInfo(), "加强暗梁箍筋"},
    };
    return kKinds;
}

} // namespace

void RegisterWallHoleCompSteelClasses()
{
    // Bars read back from a project file are made by their class names.
    kvld::TClassRegistry& registry = kvld::TClassRegistry::Instance();
    registry.Register(TCaWallHoleCompLongSteel::StaticClassInfo());
    registry.Register(TCaWallHoleCompHoopSteel::StaticClassInfo());
    TCaCompSteelFactoryFactory& factories = GetCompSteelFactoryFactory();
    // Skipped when this factory already holds the category, so a repeated call does not register
    // it twice.
    if (factories.FindClass("门窗洞口") != &TCaWallHoleCompSteelFactory::StaticClassInfo())
        factories.RegisterClass(TCaWallHoleCompSteelFactory::StaticClassInfo(), "门窗洞口");
    kvld::RegisterFactorySteelKinds(WallHoleKinds());
}

void UnregisterWallHoleCompSteelClasses()
{
    kvld::UnregisterFactorySteelKinds(WallHoleKinds());
    TCaCompSteelFactoryFactory& factories = GetCompSteelFactoryFactory();
    // The category is released only while it still belongs to this factory; another class
    // registered under it stays.
    if (factories.FindClass("门窗洞口") == &TCaWallHoleCompSteelFactory::StaticClassInfo())
        factories.UnregisterClass("门窗洞口");
}
