/*
 * Checks the mediator that answers steel rule queries, each addressed by a family and a sub-query
 * number and carrying a list of variant arguments. The fixture puts two stub settings objects into
 * the global steel state, and the mediator reads from them, so an answer can be traced back to the
 * stub or list that supplied it. Numbers nobody handles answer either integer 0 or an empty text,
 * depending on the family, and the tests pin down which. The previous globals go back after each
 * test and the project is unbound, because the mediator is shared by all of them.
 */
#include "BusiModel/Steel/unCaRuleMediator.h"

#include "BusiModel/Project/unCaBendHookSettingList.h"
#include "BusiModel/Steel/kvldSteelRulesState.h"
#include "BusiModel/Steel/kvldSteelState.h"
#include "BusiModel/Steel/unCaNodeSettingList.h"
#include "BusiModel/Steel/unCaSteelCalcSettingQueryIntf.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "BusiModel/Steel/unCaSteelRuleSettingsIntf.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldErrors.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using kvld::TVariant;

// The open project's lists as the mediator sees them.
class TRuleSettings : public ICaSteelRuleSettings {
public:
    // Returns whatever the fixture set, including null, which is how a test plays the case of a
    // list that is not there.
    TCaNodeSettingList* GetNodeSettingList() const override { return FNodes; }
    TCaSteelProportionList* GetUnitWeightList() const override { return FWeights; }
    // Joins its arguments with bars, so the answer shows that each one arrived and in which order.
    std::string GetConnectSetting(std::string_view Grade, std::string_view Diameter,
                                  std::string_view Column) const override
    {
        return std::string(Grade) + "|" + std::string(Diameter) + "|" + std::string(Column);
    }
    // The hook list must be set before a hook query, as it is used without a null check. The kind
    // 箍筋 is fixed here, so only angle and seismic flag vary.
    std::string GetHoopHookLength(std::string_view Angle, bool Seismic) const override
    {
        return FHooks->GetHookLength(Angle, Seismic, "箍筋");
    }
    // Fills both texts even when it reports false, so an empty answer in that case proves that the
    // mediator heeds the result and not just the texts.
    bool FindHoopFormula(std::string_view, std::string_view, std::string_view, std::string_view, std::string& BF,
                         std::string& HF) const override
    {
        BF = "B-2*c";
        HF = "H-2*c";
        return FHasFormula;
    }
    std::string GetHoopLengthSetting(bool DoubleBar) const override { return DoubleBar ? "dsl" : "ssl"; }
    // Knows a single floor range, "1~3"; for others it returns false and leaves Texts untouched,
    // which makes the mediator use its own fallback.
    bool FindPillarMaterial(ICaProject&, std::string_view FloorRange, TPillarMaterialTexts& Texts) const override
    {
        if (FloorRange != "1~3")
            return false;
        Texts = {"C40", "MU10", "M5", "25"};
        return true;
    }

    // Borrowed pointers: the fixture owns the lists and keeps them alive for the whole test.
    TCaNodeSettingList* FNodes = nullptr;
    TCaSteelProportionList* FWeights = nullptr;
    TCaBendHookSettingList* FHooks = nullptr;
    bool FHasFormula = true;
};

class TCalcSettings : public ICaSteelCalcSettingQuery {
public:
    std::string GetValueByCodeAndCalcType(std::string_view Code, std::string_view CalcType) const override
    {
        return std::string(Code) + "@" + std::string(CalcType);
    }
    // The limit is strict: a width of 350 still gives A6@400, and 400 gives A8@400. The bend angle
    // below works the same way, with 60 only above a height of 800.
    std::string GetTieSteelSetting(std::string_view, double Width) const override
    {
        return Width > 350 ? "A8@400" : "A6@400";
    }
    std::string GetValueByCode(std::string_view Code) const override { return "value of " + std::string(Code); }
    double GetHangingBarBendAngle(std::string_view, double Height) const override { return Height > 800 ? 60 : 45; }
};

class RuleMediator : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The old pointers are kept so that TearDown can put them back; otherwise the global state
        // would point into a destroyed fixture.
        FOldSettings = std::exchange(kvld::SteelRulesState().FSettings, &FSettings);
        FOldCalc = std::exchange(kvld::SteelState().FCalcSettings, &FCalc);
        FSettings.FNodes = FNodes.get();
        FSettings.FWeights = FWeights.get();
        FSettings.FHooks = FHooks.get();
    }
    void TearDown() override
    {
        kvld::SteelRulesState().FSettings = FOldSettings;
        kvld::SteelState().FCalcSettings = FOldCalc;
        // The mediator outlives the fixture, and a project left bound would change the answer of a
        // test that expects none.
        GetRuleMediator().SetProject(nullptr);
    }

    // The answer starts as "unset", a text no query gives, so a query that writes nothing cannot
    // pass for an empty or zero answer.
    TVariant Ask(std::uint8_t Family, std::uint8_t Sub, std::vector<TVariant> Arguments)
    {
        TVariant answer("unset");
        GetRuleMediator().Query({Family, Sub}, Arguments, answer);
        return answer;
    }

    TRuleSettings FSettings;
    TCalcSettings FCalc;
    std::unique_ptr<TCaNodeSettingList> FNodes = kvld::MakeObject<TCaNodeSettingList>();
    std::unique_ptr<TCaSteelProportionList> FWeights = kvld::MakeObject<TCaSteelProportionList>();
    std::unique_ptr<TCaBendHookSettingList> FHooks = kvld::MakeObject<TCaBendHookSettingList>();
    const ICaSteelRuleSettings* FOldSettings = nullptr;
    const ICaSteelCalcSettingQuery* FOldCalc = nullptr;
};

TEST_F(RuleMediator, KindWordsPackFamilyLowAndSubQueryHigh)
{
    // The low byte is the family and the high byte the sub-query: 0x0203 splits into family 3 and
    // sub-query 2.
    constexpr TRuleQueryKind kind = TRuleQueryKind::FromWord(0x0203);
    EXPECT_EQ(kind.Family, 3);
    EXPECT_EQ(kind.SubQuery, 2);
    for (std::uint8_t family : {5, 8, 11, 255}) {
        const TVariant answer = Ask(family, 0, {"x"});
        // The type is checked as well as the value, because unassigned families must answer an
        // integer and not the empty text that other failures give.
        EXPECT_EQ(answer.Type(), kvld::TVarType::Integer) << int(family);
        EXPECT_EQ(answer.AsInteger(), 0);
    }
}

TEST_F(RuleMediator, NodeSettingsByExactNameAndTheirPictureText)
{
    // One array is reused for three nodes, so fields not set again carry over: 拐角 keeps the
    // formula, display name and picture 12 of the first node.
    TCaNodeSettingList::TTexts texts;
    texts[std::size_t(TNodeField::Node)] = "圈梁丁字节点";
    texts[std::size_t(TNodeField::DispName)] = "圈梁丁字节点1";
    texts[std::size_t(TNodeField::NodeFormula)] = "La+15*d";
    texts[std::size_t(TNodeField::IsBlended)] = "是";
    texts[std::size_t(TNodeField::PicNo)] = "12";
    FNodes->AddNode(texts);
    texts[std::size_t(TNodeField::Node)] = "拐角";
    texts[std::size_t(TNodeField::IsBlended)] = "yes";
    FNodes->AddNode(texts);
    texts[std::size_t(TNodeField::Node)] = "洞口";
    texts[std::size_t(TNodeField::IsBlended)] = "否";
    texts[std::size_t(TNodeField::PicNo)] = "1000";
    FNodes->AddNode(texts);

    EXPECT_EQ(Ask(0, 0, {"圈梁丁字节点"}).AsString(), "La+15*d");
    // The picture text is the blended flag, an exclamation mark and the picture number. 是 turns
    // into True and 否 into False, while another text such as "yes" passes through unchanged.
    EXPECT_EQ(Ask(0, 1, {"圈梁丁字节点"}).AsString(), "True!12");
    EXPECT_EQ(Ask(0, 1, {"拐角"}).AsString(), "yes!12");
    EXPECT_EQ(Ask(0, 1, {"洞口"}).AsString(), "False!1000");
    EXPECT_EQ(Ask(0, 2, {"圈梁丁字节点"}).AsString(), "圈梁丁字节点1");
    EXPECT_EQ(Ask(0, 3, {"圈梁丁字节点"}).AsInteger(), 0);
    // Exact names: a trailing blank finds nothing.
    EXPECT_EQ(Ask(0, 0, {"圈梁丁字节点 "}), TVariant(""));
    // An unknown node clears the text handed in, so the old "?" does not survive.
    std::string text = "?";
    FNodes->GetNodePicText("无", text);
    EXPECT_EQ(text, "");

    // Without a list the answer is 0, unlike the empty text for a name the list does not hold.
    FSettings.FNodes = nullptr;
    EXPECT_EQ(Ask(0, 0, {"圈梁丁字节点"}), TVariant(0));
}

TEST_F(RuleMediator, MaterialsOfTheBoundProjectOnly)
{
    // No project is bound yet, so the answer is 0 although the stub knows this range.
    EXPECT_EQ(Ask(1, 0, {"1~3"}), TVariant(0));
    const auto project = kvld::MakeObject<TCaProject>();
    GetRuleMediator().SetProject(project.get());
    EXPECT_EQ(Ask(1, 0, {"1~3"}).AsString(), "C40");
    EXPECT_EQ(Ask(1, 3, {"1~3"}).AsString(), "25");
    // Floor 7 is unknown to the stub: concrete then falls back to C30, while the next material has
    // no fallback and stays empty. Sub-query 4 lies past the four texts and answers 0.
    EXPECT_EQ(Ask(1, 0, {"7"}).AsString(), "C30");
    EXPECT_EQ(Ask(1, 1, {"7"}), TVariant(""));
    EXPECT_EQ(Ask(1, 4, {"1~3"}), TVariant(0));
}

TEST_F(RuleMediator, ArgumentCountsOfJointsAndCalculationSettings)
{
    struct Case {
        std::uint8_t FFamily, FSub;
        std::vector<TVariant> FArgs;
        TVariant FAnswer;
    };
    // In family 3, sub-query 0 goes by the number of arguments: one asks by code alone, two by
    // code and calculation type, and three answer empty. The width 400 and the height 900 lie
    // above the stub's limits, hence A8@400 and 60. Unhandled sub-queries answer empty here, not
    // 0.
    const Case cases[] = {
        {2, 7, {"C", "25", "柱"}, TVariant("C|25|柱")},
        {2, 0, {"C", "25"}, TVariant("")},
        {3, 0, {"分布钢筋配置"}, TVariant("value of 分布钢筋配置")},
        {3, 0, {"箍筋加密长度", "KJL"}, TVariant("箍筋加密长度@KJL")},
        {3, 0, {"a", "b", "c"}, TVariant("")},
        {3, 1, {"KJL", "一级抗震"}, TVariant("")},
        {3, 2, {"框架梁", 400}, TVariant("A8@400")},
        {3, 3, {"KJL", 900.0}, TVariant(60.0)},
        {3, 9, {"x"}, TVariant("")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ask(c.FFamily, c.FSub, c.FArgs), c.FAnswer) << int(c.FFamily) << "/" << int(c.FSub);
    // A width that is not a number is not treated as a missing answer; the conversion error
    // reaches the caller.
    EXPECT_THROW(Ask(3, 2, {"框架梁", "wide"}), kvld::EConvertError);
}

TEST_F(RuleMediator, UnitWeightsHooksAndHoopFormulas)
{
    FWeights->AddProportion("10", "0.617", "0.617", "普通钢筋");
    EXPECT_EQ(Ask(4, 0, {"10"}), TVariant(0.617));
    // A diameter missing from the list weighs 0.0 and raises no error.
    EXPECT_EQ(Ask(4, 0, {"12"}), TVariant(0.0));
    FSettings.FWeights = nullptr;
    EXPECT_EQ(Ask(4, 0, {"10"}), TVariant(0));

    // The angle may come as text with its degree sign or as the plain number 135. Both results
    // come from the second row, where the seismic flag picks 11 and its absence 6, each multiplied
    // by [gd].
    FHooks->AddRow("箍筋135°", "5", "10");
    FHooks->AddRow("箍筋135°抗震", "6", "11");
    EXPECT_EQ(Ask(6, 0, {"135°", true}).AsString(), "11*[gd]");
    EXPECT_EQ(Ask(6, 0, {135, true}).AsString(), "11*[gd]");
    EXPECT_EQ(Ask(6, 0, {135, false}).AsString(), "6*[gd]");
    EXPECT_EQ(Ask(6, 1, {135, true}), TVariant(""));

    // For a closed hoop the side asked for comes first inside the doubled sum. A single-leg tie,
    // marked by 单肢箍 in the third argument, answers with the opposite side alone: asking for B
    // gives H-2*c. A side other than B or H gives an empty text.
    EXPECT_EQ(Ask(7, 0, {"4*4", "1", "1", "0", "B"}).AsString(), "2*(B-2*c+H-2*c)");
    EXPECT_EQ(Ask(7, 0, {"4*4", "1", "1", "0", "H"}).AsString(), "2*(H-2*c+B-2*c)");
    EXPECT_EQ(Ask(7, 0, {"4*4", "1", "2单肢箍", "0", "B"}).AsString(), "H-2*c");
    EXPECT_EQ(Ask(7, 0, {"4*4", "1", "2单肢箍", "0", "H"}).AsString(), "B-2*c");
    EXPECT_EQ(Ask(7, 0, {"4*4", "1", "1", "0", "X"}), TVariant(""));
    // Sub-query 1 asks for the double bar setting and 2 for the single one; neither needs
    // arguments.
    EXPECT_EQ(Ask(7, 1, {}).AsString(), "dsl");
    EXPECT_EQ(Ask(7, 2, {}).AsString(), "ssl");
    FSettings.FHasFormula = false;
    EXPECT_EQ(Ask(7, 0, {"4*4", "1", "1", "0", "B"}), TVariant(""));
}

TEST_F(RuleMediator, RuleFamiliesWithoutABarAnswerEmpty)
{
    // The cast gives the null a pointer type, so the variant holds an object reference that is
    // null. A missing bar and an empty argument list must both end in an empty text, so neither
    // may be read before it is checked.
    EXPECT_EQ(Ask(9, 0, {TVariant(static_cast<TObject*>(nullptr)), "主筋", ""}), TVariant(""));
    EXPECT_EQ(Ask(9, 1, {}), TVariant(""));
    EXPECT_EQ(Ask(10, 0, {}), TVariant(""));
}

} // namespace
