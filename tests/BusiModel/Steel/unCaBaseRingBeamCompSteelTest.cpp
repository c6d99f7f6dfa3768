/*
 * Checks how ring beam bars get their net length, their setting variables and their number. The
 * fixture puts its own node settings into the global steel rules state, and each bar is made by
 * the ring beam factory over a run of fixed length. Its kind, position and end types, with the
 * chosen corner and T nodes, then decide whether an end extension is added, taken off or ignored.
 * Settings are read when a bar is asked, so tests change them between two questions to the same
 * bar.
 */
#include "BusiModel/Steel/unCaBaseRingBeamCompSteel.h"

#include "BusiModel/Steel/kvldSteelRulesState.h"
#include "BusiModel/Steel/unCaNodeSettingList.h"
#include "BusiModel/Steel/unCaSteelRuleSettingsIntf.h"
#include "GirderScene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The project's node settings, as the ring beam bars ask them.
class TNodeSettings : public ICaSteelRuleSettings {
public:
    // Only the node list has content. The other answers are null, empty or false, which leaves the
    // bars without any further rule settings.
    TCaNodeSettingList* GetNodeSettingList() const override { return FNodes.get(); }
    TCaSteelProportionList* GetUnitWeightList() const override { return nullptr; }
    std::string GetConnectSetting(std::string_view, std::string_view, std::string_view) const override { return {}; }
    std::string GetHoopHookLength(std::string_view, bool) const override { return {}; }
    bool FindHoopFormula(std::string_view, std::string_view, std::string_view, std::string_view, std::string&,
                         std::string&) const override
    {
        return false;
    }
    std::string GetHoopLengthSetting(bool) const override { return {}; }
    bool FindPillarMaterial(ICaProject&, std::string_view, TPillarMaterialTexts&) const override { return false; }

    // Adds a row that says which variant is chosen for a node. Only the node and the display name
    // are filled in, and the other fields keep their defaults.
    void Choose(const char* Node, const char* Choice)
    {
        TCaNodeSettingList::TTexts texts;
        texts[std::size_t(TNodeField::Node)] = Node;
        texts[std::size_t(TNodeField::DispName)] = Choice;
        FNodes->AddNode(texts);
    }

    std::unique_ptr<TCaNodeSettingList> FNodes = kvld::MakeObject<TCaNodeSettingList>();
};

class RingBeamBars : public kvld::test::GirderScene {
protected:
    void SetUp() override
    {
        GirderScene::SetUp();
        // The rules state is global, so the former pointer is kept for TearDown to put back.
        FOldRules = std::exchange(kvld::SteelRulesState().FSettings, &FNodes);
        FGirder->SetCompSubClass("圈梁");
    }
    void TearDown() override
    {
        // Must happen before the fixture is destroyed, or the global state would go on pointing at
        // the dead FNodes.
        kvld::SteelRulesState().FSettings = FOldRules;
        GirderScene::TearDown();
    }

    // A bar of the kind over a 6000 run, both ends extended by 200.
    TCaBaseRingBeamCompSteel& Bar(const char* Kind, std::int16_t Position, std::int16_t StartType,
                                  std::int16_t EndType)
    {
        std::unique_ptr<TCaBaseCompSteel> made = GetRingBeamCompSteelFactory().CreateSteel(Kind);
        auto* bar = dynamic_cast<TCaBaseRingBeamCompSteel*>(made.get());
        EXPECT_NE(bar, nullptr) << Kind;
        bar->SetCompSteelType(Kind);
        bar->SetSteelDiameter("25");
        // The run is the hypotenuse of 3600 and 4800: the square root of 12960000 + 23040000 is
        // 6000.
        bar->GetEndPoint().SetX(3600);
        bar->GetEndPoint().SetY(4800);
        bar->SetBarPosition(Position);
        bar->SetStartEndType(StartType);
        bar->SetEndEndType(EndType);
        bar->SetStartExtension(200);
        bar->SetEndExtension(200);
        // The fixture owns the bar, so the returned reference stays valid until the test ends.
        // Growing the vector moves the pointers and not the bars.
        FBars.push_back(std::move(made));
        return *bar;
    }

    TNodeSettings FNodes;
    const ICaSteelRuleSettings* FOldRules = nullptr;
    std::vector<std::unique_ptr<TCaBaseCompSteel>> FBars;
};

using E = TCaBaseRingBeamCompSteel;

} // namespace

TEST_F(RingBeamBars, NetLengthByEndsAndPosition)
{
    FNodes.Choose("圈梁拐角节点", "圈梁拐角节点2");
    FNodes.Choose("圈梁丁字节点", "圈梁丁字节点1");
    // Each length is 6000 changed by whole extensions of 200. Two supports take off both, giving
    // 5600, and a support with an L corner cancels out to 6000. Position 0 leaves a top bar at the
    // full run, while a side bar there still loses both ends. A tie has no net length.
    const struct {
        const char* Kind;
        std::int16_t Position;
        std::int16_t Start;
        std::int16_t End;
        double Length;
    } rows[] = {
        {"面筋", 1, E::kSupportEnd, E::kSupportEnd, 5600},
        {"底筋", 1, E::kSupportEnd, E::kLCornerEnd, 6000},
        {"面筋", 3, E::kLCornerEnd, E::kFreeEnd, 6200},
        {"面筋", 2, E::kTJunctionEnd, E::kFreeEnd, 5800},
        {"面筋", 0, E::kSupportEnd, E::kSupportEnd, 6000},
        {"侧面纵筋", 0, E::kFreeEnd, E::kFreeEnd, 5600},
        {"拉筋", 1, E::kSupportEnd, E::kSupportEnd, 0},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Bar(row.Kind, row.Position, row.Start, row.End).GetNetLength(), row.Length)
            << row.Kind << row.Position << row.Start << row.End;
}

// With the first corner variant a middle bar loses 200 at the corner. Setting the pass-through
// option to yes gives it the full 6000, while the bar at position 1 stays at 5800 with the option
// still on.
TEST_F(RingBeamBars, MiddleBarsAtAnLCornerFollowTheSetting)
{
    FNodes.Choose("圈梁拐角节点", "圈梁拐角节点1");
    auto& middle = Bar("面筋", 3, E::kLCornerEnd, E::kFreeEnd);
    EXPECT_EQ(middle.GetNetLength(), 5800);
    FSettings.FTyped[{"L型相交时圈梁中部钢筋是否连续通过", "QTJG"}] = "是";
    EXPECT_EQ(middle.GetNetLength(), 6000);
    EXPECT_EQ(Bar("面筋", 1, E::kLCornerEnd, E::kFreeEnd).GetNetLength(), 5800);
}

TEST_F(RingBeamBars, SettingVariablesAndTheirFormulas)
{
    auto& bar = Bar("面筋", 1, E::kFreeEnd, E::kFreeEnd);
    // A setting may be a number, d alone, or a product of the two in either order. With d = 25,
    // both "15*d" and "d*15" give 375.
    const struct {
        const char* Setting;
        double Value;
    } rows[] = {{"15*d", 375}, {"d*15", 375}, {"d", 25}, {"120", 120}};
    double value = 0;
    std::string unit;
    for (const auto& row : rows) {
        FSettings.FTyped[{"圈梁纵筋默认弯折长度", "QTJG"}] = row.Setting;
        ASSERT_TRUE(bar.GetVariableValue("设定弯折", value, unit)) << row.Setting;
        EXPECT_EQ(value, row.Value) << row.Setting;
    }
    // The loop's last setting, "120", is still in force here.
    EXPECT_EQ(bar.GetVariableText("设定弯折", 3), "120");
    // The factor e is unknown, so the variable is reported as not available and no number is made
    // up for it.
    FSettings.FTyped[{"圈梁纵筋默认弯折长度", "QTJG"}] = "d*e";
    EXPECT_FALSE(bar.GetVariableValue("设定弯折", value, unit));
    EXPECT_FALSE(bar.EvaluateSettingFormula("x*y", value));

    FSettings.FTyped[{"植筋锚固深度", "QTJG"}] = "10*d";
    ASSERT_TRUE(bar.GetVariableValue("植筋锚固长度", value, unit));
    EXPECT_EQ(value, 250);
    EXPECT_EQ(bar.GetVariableText("净长", 3), "6000");
    // Only side bars answer "锚固"; without a component there is no cover.
    EXPECT_FALSE(bar.GetVariableValue("锚固", value, unit));
    EXPECT_FALSE(bar.GetVariableValue("bhc", value, unit));
    EXPECT_EQ(bar.GetSlantLength(), 0);
}

// The index is read while the bar is not yet in the list, so it counts the bars of that code added
// before: the first gets 1, the next 2, then 3.
TEST_F(RingBeamBars, BarsAreNumberedByCodeInTheirList)
{
    auto& steel = dynamic_cast<TCaSteel&>(*FGirder->GetCaSteel()->GetSteelItem());
    TCaCompSingleSteelList* list = steel.GetCompSteelList();
    for (int expected : {1, 2, 3}) {
        auto bar = GetRingBeamCompSteelFactory().CreateSteel("面筋");
        bar->SetCode("上部通长筋");
        bar->SetOwner(list);
        EXPECT_EQ(bar->GetSteelIndex(), expected);
        // The list takes over the raw pointer, hence the release.
        list->Add(bar.release());
    }
    std::unique_ptr<TCaBaseCompSteelFactory> factory = GetCompSteelFactoryFactory().CreateFactory("梁", "过梁");
    ASSERT_NE(factory, nullptr);
    EXPECT_NE(factory->CreateSteel("植筋"), nullptr);
    // A kind the factory does not know gives null, which callers have to check.
    EXPECT_EQ(factory->CreateSteel("负筋"), nullptr);
}

// Both category and sub-class count: within the foundation category a pile cap is ignored but a
// foundation beam is not. A bar with no component has no anchoring start and no neighbour, yet
// still names the ring beam as its sub-class.
TEST(BaseRingBeamCompSteel, SupportsIgnoredByTheRingBeamCalculation)
{
    EXPECT_TRUE(TCaBaseRingBeamCompSteel::IsIgnoredSupport("基础工程", "桩承台"));
    EXPECT_FALSE(TCaBaseRingBeamCompSteel::IsIgnoredSupport("基础工程", "基础梁"));
    EXPECT_TRUE(TCaBaseRingBeamCompSteel::IsIgnoredSupport("墙", "填充墙"));
    EXPECT_FALSE(TCaBaseRingBeamCompSteel::IsIgnoredSupport("柱", "砼柱"));
    auto bar = kvld::MakeObject<TCaBaseRingBeamCompSteel>();
    EXPECT_FALSE(bar->IsStartAnchoring());
    EXPECT_EQ(bar->GetEndNeighbourSubClass(), "");
    EXPECT_EQ(bar->GetCompSubClass(), "圈梁");
}
