#pragma once
// A beam whose spans a test sets up and that answers the section names a hoop
// asks of its span, with the beam bar items registered; the required
// attributes of a bar element of the beam's kind.
#include "BusiModel/Steel/BarProjectScene.h"
#include "BusiModel/Steel/GirderScene.h"
#include "BusiModel/SteelCalc/kvldBeamBarItems.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

namespace kvld::test {

class THoopBeam : public TFakeGirder {
public:
    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override
    {
        const auto found = FValues.find(std::string(Name));
        if (found == FValues.end())
            return TFakeGirder::GetVariableValue(Name, Value, Unit);
        Value = found->second;
        Unit = "mm";
        return true;
    }
    std::map<std::string, double> FValues;
};

class HoopBeamScene : public GirderScene {
protected:
    // A beam of the kind with three spans.
    void SetUpBeam(const char* Category, const char* SubClass)
    {
        RegisterBeamBarItemClasses();
        auto beam = MakeObject<THoopBeam>();
        beam->SetCompCategory(Category);
        beam->SetCompSubClass(SubClass);
        FBeam = beam.get();
        FGirder = std::move(beam);
        SetSpans({3000, 4000, 5000});
    }

    THoopBeam* FBeam = nullptr;
};

// The attributes every bar element holds, of a hoop of the kind.
inline std::string RequiredHoopAttributes(std::string_view Category, std::string_view SubClass)
{
    return R"(CA="F" ID="7" NM="箍筋" CD="G" SD="8" SL="A" SPN="1" SF="[L]" SFD="" SLE="1600" SP="0.395" )"
           R"(SW="23.1" SR="40" SJT="绑扎" SJ="" CompCategory=")" +
           std::string(Category) + R"(" CompSubClass=")" + std::string(SubClass) + R"(" SteelType="箍筋")";
}

// The bar's answer to the name in mm, which it must know.
inline double HoopVariable(TCaBaseCompSteel& Bar, const char* Name)
{
    double value = -1;
    std::string unit;
    EXPECT_TRUE(Bar.GetVariableValue(Name, value, unit)) << Name;
    EXPECT_EQ(unit, "mm") << Name;
    return value;
}

} // namespace kvld::test
