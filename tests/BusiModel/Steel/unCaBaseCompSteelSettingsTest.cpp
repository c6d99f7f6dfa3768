// A bar's calculation settings and its joint stagger factor, read from the
// settings a new project starts with.
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/kvldSteelCalcSettingQuery.h"
#include "BusiModel/Project/unCaSteelCalcSettingParamList.h"
#include "BusiModel/Steel/kvldSteelState.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "BusiModel/Steel/unCaSteelCalcSettingParam.h"
#include "support/SuiteContext.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

namespace {

class BarSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterSteelItemClasses();
        FOldSettings = std::exchange(kvld::SteelState().FCalcSettings, &kvld::CurrentSteelCalcSettingQuery());
        // The shipped settings of the suite's program folder, read into a
        // project of a context of the test's own.
        const std::filesystem::path shipped = kvld::SteelSettingTemplateFolder() / "计算设置.xml";
        FContext.emplace().NewDocument();
        FList = GetCurSteelCalcSettingParamList();
        ASSERT_NE(FList, nullptr);
        ASSERT_EQ(FList->LoadFromFile(shipped), 0);
    }
    void TearDown() override
    {
        if (FContext)
            FContext->CloseDocument();
        kvld::SteelState().FCalcSettings = FOldSettings;
    }

    // A bar in the steel of a new component of the sub-class.
    TCaBaseCompSteel& BarOf(const char* SubClass)
    {
        FComponent = kvld::MakeObject<TCaComponent>();
        FComponent->SetCompSubClass(SubClass);
        auto& steel = dynamic_cast<TCaSteel&>(*FComponent->GetCaSteel()->GetSteelItem());
        TCaCompSingleSteelList* list = steel.GetCompSteelList();
        auto bar = kvld::MakeObject<TCaBaseCompSteel>();
        bar->SetOwner(list);
        TCaBaseCompSteel& added = *bar;
        list->Add(bar.release());
        return added;
    }

    std::optional<kvld::test::TFreshAppContext> FContext;
    TCaSteelCalcSettingParamList* FList = nullptr;
    std::unique_ptr<TCaComponent> FComponent;
    const ICaSteelCalcSettingQuery* FOldSettings = nullptr;
};

} // namespace

TEST_F(BarSettings, SettingsByCodeComeThroughTheMediator)
{
    TCaBaseCompSteel& bar = BarOf("砼墙");
    EXPECT_EQ(bar.GetLapMethodSetting(), "按平法图集计算");
    EXPECT_EQ(bar.GetCalcSetting("植筋锚固深度"), "10*d");
    EXPECT_EQ(bar.GetCalcSetting("没有的设置"), "");
    EXPECT_EQ(bar.GetLapMethod(), "按搭接错开百分率计算");
}

TEST_F(BarSettings, StaggerFactorByComponentKind)
{
    FList->FindByCodeAndCalcType("纵筋搭接接头错开百分率(不考虑架立筋)", "FKJL")->SetValue("≤25%");
    FList->FindByCodeAndCalcType("圈梁纵筋搭接接头错开百分率", "QTJG")->SetValue("100%");
    FList->FindByCodeAndCalcType("纵筋搭接接头错开百分率", "BAN")->SetValue("30%");
    const struct {
        const char* SubClass;
        bool ForJointLap;
        double Factor;
    } cases[] = {
        {"非框架梁", false, 1.2},
        {"过梁", false, 1.6},
        {"压顶", true, 1.6},
        {"基础梁", false, 1.4}, // no beam kind: a main foundation beam
        {"桩承台", false, 1.4},
        {"砼柱", true, 1.4},    // any calculation type
        {"构造柱", true, 1.4},  // any calculation type
        {"构造柱", false, 1.4}, // the ring-beam type
        {"框架梁", false, 1.4}, // the frame-beam row
        {"砼墙", false, 1.4},   // the wall row
        {"洞", true, 1.4},      // read with the walls
        {"洞", false, 1.4},     // left to the beam kind
        {"板负筋", false, 0},   // a percentage without a factor
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(BarOf(c.SubClass).GetStaggerFactor(c.ForJointLap), c.Factor)
            << c.SubClass << (c.ForJointLap ? " joint lap" : " lle");

    auto loose = kvld::MakeObject<TCaBaseCompSteel>();
    EXPECT_EQ(loose->GetStaggerFactor(false), 0) << "no component";
}
