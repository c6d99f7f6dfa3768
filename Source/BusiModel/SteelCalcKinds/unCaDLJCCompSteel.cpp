/*
 * Gives the bars of isolated footings their defaults and answers the variables their length
 * formulas use. A lookup by name first tries the footing's own variables, such as net length,
 * start length, anchorage and end bends, and passes other names on to the base class. Bends come
 * from the calculation settings through one shared routine, so number, value text and expression
 * text agree on which settings they accept. The registration makes the classes known to the class
 * registry and then to the factories.
 */
#include "BusiModel/SteelCalcKinds/unCaDLJCCompSteel.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Steel/kvldGirderText.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>

KVLD_DEFINE_CLASS(TCaBaseDLJCCompSteel, TCaBaseCompSteel, kvld::NewModelObject<TCaBaseDLJCCompSteel>, {})
KVLD_DEFINE_CLASS(TCaDLJCCompStressSteel, TCaBaseDLJCCompSteel, kvld::NewModelObject<TCaDLJCCompStressSteel>, {})
KVLD_DEFINE_CLASS(TCaDLJCCompHorzStressSteel, TCaDLJCCompStressSteel, kvld::NewModelObject<TCaDLJCCompHorzStressSteel>,
                  {})
KVLD_DEFINE_CLASS(TCaDLJCCompVertStressSteel, TCaDLJCCompStressSteel, kvld::NewModelObject<TCaDLJCCompVertStressSteel>,
                  {})
KVLD_DEFINE_CLASS(TCaDLJCCompShortReinforceSteel, TCaBaseDLJCCompSteel,
                  kvld::NewModelObject<TCaDLJCCompShortReinforceSteel>, {})
KVLD_DEFINE_CLASS(TCaDLJCCompBetweenPillarTopSteel, TCaBaseDLJCCompSteel,
                  kvld::NewModelObject<TCaDLJCCompBetweenPillarTopSteel>, {})
KVLD_DEFINE_CLASS(TCaDLJCCompSteelFactory, TCaBaseCompSteelFactory, kvld::NewOnHeap<TCaDLJCCompSteelFactory>, {})

namespace {

// The text form of the start length; the number 50 in GetVariableValue must be changed along with
// it.
constexpr std::string_view kStartLength = "50";

// Maps a bend variable to its setting. The empty result for other names doubles as the test for
// "not a bend", which the three lookups rely on.
std::string_view BendSetting(std::string_view Name)
{
    if (Name == "顶部弯折")
        return "独立基础上部钢筋弯折长度";
    if (Name == "底部弯折")
        return "独立基础下部钢筋弯折长度";
    return {};
}

} // namespace

// Runs before the constructors of the derived bars, which then just add their kind word.
TCaBaseDLJCCompSteel::TCaBaseDLJCCompSteel()
{
    SetCompCategory("基础工程");
    SetCompSubClass("独立基础");
    SetSteelPicNum("0001");
    SetSteelType(sstLong);
    SetSteelBelong("直筋");
}

double TCaBaseDLJCCompSteel::SectionValue(std::string_view Name) const
{
    auto* component = dynamic_cast<TCaComponent*>(GetComponent());
    return component ? component->GetShapeParamValue(Name) : 0;
}

// Accepts two forms of setting. A plain number is rounded for Value while both texts keep it as
// written. A multiple of the diameter needs its factor before the star: "12*d" on a bar of
// diameter 14 gives the value 168, the value text "168" and the text "12*14", whereas "d*12" is
// refused.
bool TCaBaseDLJCCompSteel::BendOf(std::string_view Name, double& Value, std::string& ValueText, std::string& Text)
{
    const std::string setting = GetCalcSetting(BendSetting(Name));
    if (kvld::TryStrToFloat(setting, Value)) {
        Value = std::round(Value);
        ValueText = setting;
        Text = setting;
        return true;
    }
    // Upper case for the test and lower case for the replacement below let "d" and "D" be written
    // alike.
    const std::string upper = kvld::UpperCase(setting);
    if (upper.find('D') == std::string::npos)
        return false;
    double factor = 0;
    double diameter = 0;
    const std::size_t star = setting.find('*');
    if (star == std::string::npos || !kvld::TryStrToFloat(setting.substr(0, star), factor) ||
        !kvld::TryStrToFloat(GetSteelDiameter(), diameter))
        return false;
    Value = std::round(factor * diameter);
    ValueText = kvld::FloatToStr(Value);
    Text = kvld::ReplaceAllText(kvld::LowerCase(setting), "d", GetSteelDiameter());
    return true;
}

bool TCaBaseDLJCCompSteel::GetVariableValue(std::string_view Name, double& Value, std::string& Unit)
{
    if (Name == "净长") {
        Value = GetNetLength();
        return true;
    }
    if (Name == "起步长度") {
        Value = 50;
        return true;
    }
    // The anchorage is the base's "la" for a non-seismic component and "laE" for any other grade.
    // Without a component, the name goes unchanged to the base class.
    if (Name == "锚固长度") {
        auto* component = dynamic_cast<TCaComponent*>(GetComponent());
        if (component)
            return TCaBaseCompSteel::GetVariableValue(component->GetSeismicGrade() == "非抗震" ? "la" : "laE", Value,
                                                      Unit);
    }
    if (!BendSetting(Name).empty()) {
        std::string valueText;
        std::string text;
        // A setting in neither form isn't an error yet: the base class gets its turn with the same
        // name.
        if (BendOf(Name, Value, valueText, text))
            return true;
    }
    return TCaBaseCompSteel::GetVariableValue(Name, Value, Unit);
}

bool TCaBaseDLJCCompSteel::GetVariableValueText(std::string_view Name, std::string& Text)
{
    double value = 0;
    std::string unit;
    if (Name == "净长" || Name == "锚固长度") {
        // Going through the number lookup keeps text and value equal, including net lengths
        // overridden by derived bars.
        if (!GetVariableValue(Name, value, unit))
            return false;
        Text = kvld::FloatToStr(value);
        return true;
    }
    if (Name == "起步长度") {
        Text = kStartLength;
        return true;
    }
    if (!BendSetting(Name).empty()) {
        std::string text;
        // The caller's Text takes the value text, such as "168"; the expression text is dropped
        // here.
        if (BendOf(Name, value, Text, text))
            return true;
    }
    return TCaBaseCompSteel::GetVariableValueText(Name, Text);
}

std::string TCaBaseDLJCCompSteel::GetVariableText(std::string_view Name, std::uint8_t Kind)
{
    // Kind 3 gets the bend as an expression with the diameter put in, such as "12*14", where the
    // value text would show the result.
    if (Kind == 3 && !BendSetting(Name).empty()) {
        double value = 0;
        std::string valueText;
        std::string text;
        if (BendOf(Name, value, valueText, text))
            return text;
    }
    return TCaBaseCompSteel::GetVariableText(Name, Kind);
}

TCaDLJCCompStressSteel::TCaDLJCCompStressSteel() { SetCompSteelType("受力筋"); }

TCaDLJCCompHorzStressSteel::TCaDLJCCompHorzStressSteel() { SetCompSteelType("横向受力筋"); }

TCaDLJCCompVertStressSteel::TCaDLJCCompVertStressSteel() { SetCompSteelType("纵向受力筋"); }

TCaDLJCCompShortReinforceSteel::TCaDLJCCompShortReinforceSteel() { SetCompSteelType("短向加强筋"); }

TCaDLJCCompBetweenPillarTopSteel::TCaDLJCCompBetweenPillarTopSteel() { SetCompSteelType("顶部柱间钢筋"); }

void RegisterDLJCCompSteelClasses()
{
    kvld::TClassRegistry& registry = kvld::TClassRegistry::Instance();
    for (const kvld::TClassInfo* info :
         {&TCaBaseDLJCCompSteel::StaticClassInfo(), &TCaDLJCCompStressSteel::StaticClassInfo(),
          &TCaDLJCCompHorzStressSteel::StaticClassInfo(), &TCaDLJCCompVertStressSteel::StaticClassInfo(),
          &TCaDLJCCompShortReinforceSteel::StaticClassInfo(), &TCaDLJCCompBetweenPillarTopSteel::StaticClassInfo(),
          &TCaDLJCCompSteelFactory::StaticClassInfo()})
        registry.Register(*info);
    // The kind words repeat those the constructors set. The two shared base classes are in the
    // class registry but have no kind word here, so this factory is given just the four concrete
    // bars.
    TCaDLJCCompSteelFactory& factory = TCaDLJCCompSteelFactory::GetInstance();
    factory.RegisterClass(TCaDLJCCompHorzStressSteel::StaticClassInfo(), "横向受力筋");
    factory.RegisterClass(TCaDLJCCompVertStressSteel::StaticClassInfo(), "纵向受力筋");
    factory.RegisterClass(TCaDLJCCompShortReinforceSteel::StaticClassInfo(), "短向加强筋");
    factory.RegisterClass(TCaDLJCCompBetweenPillarTopSteel::StaticClassInfo(), "顶部柱间钢筋");
    GetCompSteelFactoryFactory().RegisterClass(TCaDLJCCompSteelFactory::StaticClassInfo(), "独立基础");
}
