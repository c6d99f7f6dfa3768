// The long bars of the foundation-beam calculator: the three parts of the
// rules with the words of each end, setting references, end pictures.
#include "BusiModel/SteelCalcKinds/unCaBaseJCLSteelCalc.h"

#include "BusiModel/Steel/unCaJCLCompLongSteel.h"
#include "BusiModel/SteelCalc/unCaNodeFomulateInterpret.h"

#include "JCLCalcScene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Gives a fixed formula and leaves a node picture text on the bar.
class TTestJCLNodeInterpret : public TCaBaseNodeFomulateInterpret {
    KVLD_CLASS(TTestJCLNodeInterpret, TCaBaseNodeFomulateInterpret)

public:
    void Interpret(TArguments, std::string& Formula) override
    {
        Formula = FFormula;
        GetSteel()->SetSteelPicNum("True!1021");
    }
    static inline std::string FFormula;
};
KVLD_DEFINE_CLASS_INLINE(TTestJCLNodeInterpret, TCaBaseNodeFomulateInterpret,
                         &kvld::NewOnHeap<TTestJCLNodeInterpret>, {})

class JCLLongCalc : public kvld::test::JCLCalcScene {
protected:
    void SetUp() override
    {
        JCLCalcScene::SetUp();
        SetSpans({6000, 6000, 6000});
    }
    template <class TBar> TBar& Calculated(TBar& Bar)
    {
        FCalc.SetCurSteel(&Bar);
        FCalc.CalcLongSteel(&Bar);
        return Bar;
    }
};

} // namespace

TEST_F(JCLLongCalc, EachEndTakesItsSideWords)
{
    FRules.FParts[{"面筋", "左部长"}] =
        "[单筋!laE]+hc+[单筋!Ln\"]+斜长+[单筋!外伸端梁高]+放坡宽度+[单筋!△h]undefine";
    FRules.FParts[{"面筋", "中部长"}] = "[单筋!净长]+[单筋!la]";
    FRules.FParts[{"面筋", "右部长"}] = "hc+[单筋!LAB]+[单筋!△h]";
    auto& bar = Calculated(AddJCLBar<TCaJCLCompTopSteel>("1", "2"));
    EXPECT_EQ(bar.GetSteelFormula(),
              "[单筋!左laE]+[单筋!左支座宽]+[单筋!左Ln\"]+左斜长+[单筋!左外伸端梁高]+左放坡宽度+[单筋!左△h]"
              "+[单筋!净长]+[单筋!la]+[单筋!右支座宽]+[单筋!右lab]+[单筋!右△h]");
    EXPECT_EQ(bar.GetSteelPicNum(), "0001");
    // A plain round bar gets its two hooks.
    FRules.FParts = {{{"面筋", "中部长"}, "6000"}};
    FRules.FPicture = "1021";
    bar.SetSteelLevel("A");
    EXPECT_EQ(Calculated(bar).GetSteelFormula(), "6000+12.5*[单筋!d]");
    EXPECT_EQ(bar.GetSteelPicNum(), "1021");
    EXPECT_EQ(bar.GetLeftPicNo(), "0100");
}

TEST_F(JCLLongCalc, FlaggedEndsOfBottomBarsGiveOnlyTheMiddle)
{
    FRules.FParts = {{{"底筋", "左部长"}, "100"}, {{"底筋", "中部长"}, "6000"}, {{"底筋", "右部长"}, "200"}};
    auto& bar = AddJCLBar<TCaJCLCompBottomSteel>("1", "2");
    bar.SetLapAtLeft(true);
    bar.SetLapAtRight(true);
    EXPECT_EQ(Calculated(bar).GetSteelFormula(), "6000");
    EXPECT_EQ(bar.GetLeftPicNo(), "0000");
    EXPECT_EQ(bar.GetRightPicNo(), "0000");
    bar.SetSteelLevel("A");
    Calculated(bar);
    EXPECT_EQ(bar.GetLeftPicNo(), "0100");
    auto& left = AddJCLBar<TCaJCLCompBottomSteel>("1", "2");
    left.SetLapAtLeft(true);
    EXPECT_EQ(Calculated(left).GetSteelFormula(), "6000+200");
}

TEST_F(JCLLongCalc, TheMiddleSupportRuleOfTopBars)
{
    FRules.FParts = {{{"面筋", "左部长"}, "中间支座计算方式"}, {{"面筋", "中部长"}, "6000"}};
    auto& bar = AddJCLBar<TCaJCLCompTopSteel>("2", "2");
    EXPECT_EQ(Calculated(bar).GetSteelFormula(), "[单筋!左laE]+6000");
    // The span before the bar's first span has an unsupported end.
    FGirder->FSpans[0].FKind = 1;
    EXPECT_EQ(Calculated(bar).GetSteelFormula(), "[单筋!左支座宽]-[构件!保护层]+12*[单筋!d]+6000");
    // A bar that does not reach into the supports of an unsupported start
    // loses the cover deduction.
    FRules.FParts[{"面筋", "左部长"}] = "hc(-[构件!保护层])";
    bar.SetIntoSupport(0);
    FGirder->FSpans[1].FKind = 1;
    EXPECT_EQ(Calculated(bar).GetSteelFormula(), "[单筋!左支座宽]+6000");
}

TEST_F(JCLLongCalc, LaterRowsOfMainBeamsOverShortRunsSpanTheSupport)
{
    FRules.FParts = {{{"面筋", "中部长"}, "[单筋!净长]+100"}};
    auto& bar = AddJCLBar<TCaJCLCompTopSteel>("1", "2");
    bar.SetRowNo(2);
    FGirder->FSpans[0].FKind = 1;
    FGirder->FSpans[1].FKind = 2;
    EXPECT_EQ(Calculated(bar).GetSteelFormula(), "(-[单筋!支座宽])+100");
    FGirder->FBeamKind = "基础次梁";
    EXPECT_EQ(Calculated(bar).GetSteelFormula(), "[单筋!净长]+100");
    FGirder->FBeamKind = "基础主梁";
    bar.SetRowNo(0);
    EXPECT_EQ(Calculated(bar).GetSteelFormula(), "[单筋!净长]+100");
}

TEST_F(JCLLongCalc, SettingReferencesReadTheBeamKindsSettings)
{
    auto& bar = AddJCLBar<TCaJCLCompStructSteel>("1", "2");
    const struct {
        const char* FCode;
        const char* FValue;
        const char* FResult;
    } cases[] = {
        {"侧面构造筋的锚固长度", "15*d", "15*[单筋!d]"},
        {"侧面构造筋的搭接长度", " 15*d ", "15*[单筋!d]"},
        {"某锚固", "la+12*d", "la+12*[单筋!d]"},
        {"某高度", "h-2*bhc", "[单筋!悬挑梁高]-2*[构件!保护层]"},
        {"悬挑跨上部第二排钢筋伸入跨内的长度", "L/4", "[单筋!悬挑跨长]/4"},
        {"缺少的设置", nullptr, ""},
    };
    for (const auto& c : cases) {
        FCalcSettings.FTyped.clear();
        if (c.FValue)
            FCalcSettings.FTyped[{c.FCode, "JCZL"}] = c.FValue;
        bar.SetSteelPicNum("");
        const std::string text = "[单筋!d]+{单筋计算设置!" + std::string(c.FCode) + "}";
        EXPECT_EQ(FCalc.ReplaceCalcSettingRefs(&bar, text), "[单筋!d]+" + std::string(c.FResult)) << c.FCode;
        EXPECT_EQ(bar.GetSteelPicNum(), "True!1000");
    }
    EXPECT_EQ(FCalc.ReplaceCalcSettingRefs(&bar, "{其它!x}"), "{其它!x}");
    // Another beam kind finds no setting.
    FGirder->FBeamKind = "独立基础";
    FCalcSettings.FTyped[{"某锚固", "JCZL"}] = "la";
    EXPECT_EQ(FCalc.GetBeamCalcSetting(&bar, "某锚固"), "");
}

TEST_F(JCLLongCalc, NonSeismicBeamsUseThePlainAnchorages)
{
    FRules.FParts = {{{"侧面受扭筋", "左部长"}, "[单筋!laE]"}, {{"侧面受扭筋", "中部长"}, "[单筋!labE]"}};
    FGirder->FSeismic = false;
    auto& bar = Calculated(AddJCLBar<TCaJCLCompTorqueSteel>("1", "2"));
    EXPECT_EQ(bar.GetSteelFormula(), "[单筋!左la]+[单筋!lab]");
}

TEST_F(JCLLongCalc, NodeReferencesGiveTheirFormulaAndEndPicture)
{
    GetNodeInterpretFactory().RegisterClass(TTestJCLNodeInterpret::StaticClassInfo(), "测试基础梁单筋节点");
    FGirder->GetParamList()->AddParam("保护层厚度", "保护层厚度", etEditBox, pitInput, ptText, "其它", false, "25");
    FRules.FParts = {{{"底筋", "左部长"}, "测试基础梁单筋节点!x"}, {{"底筋", "中部长"}, "6000"}};
    auto& bar = AddJCLBar<TCaJCLCompBottomSteel>("1", "2");
    // The support at the start is 1100 wide; the node reaches past it less
    // its cover.
    TTestJCLNodeInterpret::FFormula = "hc-20+{单筋计算设置!侧面构造筋的锚固长度}";
    FCalcSettings.FTyped[{"侧面构造筋的锚固长度", "JCZL"}] = "15*d";
    EXPECT_EQ(Calculated(bar).GetSteelFormula(), "[单筋!左支座宽]-20+15*[单筋!d]+6000");
    EXPECT_EQ(bar.GetLeftPicNo(), "1021");
    TTestJCLNodeInterpret::FFormula = "400";
    EXPECT_EQ(Calculated(bar).GetSteelFormula(), "400+6000");
    EXPECT_EQ(bar.GetLeftPicNo(), "0000");
    GetNodeInterpretFactory().UnregisterClass("测试基础梁单筋节点");
}
