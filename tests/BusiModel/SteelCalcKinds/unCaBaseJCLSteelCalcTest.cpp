#include "BusiModel/SteelCalcKinds/unCaBaseJCLSteelCalc.h"

#include "BusiModel/Steel/unCaJCLCompLongSteel.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalcFactory.h"
#include "BusiModel/SteelCalcKinds/unCaJCLCompHoopSteel.h"

#include "JCLCalcScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using kvld::test::JCLCalcScene;

// A support-bar kind word on a bar of another class.
class TOddJCLBearingSteel : public TCaBaseJCLCompSteel {
    KVLD_CLASS(TOddJCLBearingSteel, TCaBaseJCLCompSteel)

public:
    TOddJCLBearingSteel() { SetCompSteelType("负筋"); }
};
KVLD_DEFINE_CLASS_INLINE(TOddJCLBearingSteel, TCaBaseJCLCompSteel, &kvld::NewModelObject<TOddJCLBearingSteel>, {})

// A lap-tied top bar whose joint lap is 839.2 mm.
class TLappedJCLSteel : public TCaJCLCompTopSteel {
    KVLD_CLASS(TLappedJCLSteel, TCaJCLCompTopSteel)

public:
    double GetJointLapLength(std::string_view) override { return 839.2; }
};
KVLD_DEFINE_CLASS_INLINE(TLappedJCLSteel, TCaJCLCompTopSteel, &kvld::NewModelObject<TLappedJCLSteel>, {})

class BaseJCLSteelCalc : public JCLCalcScene {
protected:
    std::vector<std::string> CalculatedKinds()
    {
        FCalc.SetCompSteelList(&BeamList());
        FCalc.Execute();
        std::vector<std::string> kinds;
        for (int i = 0; i < BeamList().GetCount(); ++i)
            if (BeamList().Items(i)->GetSteelLength() > 0)
                kinds.push_back(BeamList().Items(i)->ClassName());
        std::sort(kinds.begin(), kinds.end());
        return kinds;
    }
    template <class TBar> TBar& Calculated(TBar& Bar)
    {
        FCalc.SetCurSteel(&Bar);
        FCalc.CalcLongSteel(&Bar);
        return Bar;
    }
};

} // namespace

TEST_F(BaseJCLSteelCalc, EveryKindIsCalculatedByItsOwnClassOnly)
{
    AddJCLBar<TCaJCLCompTopSteel>("1", "2");
    AddJCLBar<TCaJCLCompBottomSteel>("1", "2");
    AddJCLBar<TCaJCLCompBearingSteel>("1", "1");
    AddJCLBar<TOddJCLBearingSteel>("1", "1");
    AddJCLBar<TCaJCLCompAuxiliarySteel>("1", "1");
    AddJCLBar<TCaJCLCompStructSteel>("1", "2");
    AddJCLBar<TCaJCLCompTorqueSteel>("1", "2");
    AddJCLBar<TCaJCLCompUStructSteel>("1", "2").SetSteelFormula("3000");
    AddJCLBar<TCaJCLCompHangSteel>("1", "1").SetSteelFormula("2000");
    for (const char* kind : {"面筋", "底筋", "负筋", "架立筋", "侧面构造筋", "侧面受扭筋", "U形构造封边筋"})
        FRules.FParts[{kind, "中部长"}] = "1000";
    FRules.FPicture = "undefine";

    EXPECT_EQ(CalculatedKinds(),
              (std::vector<std::string>{"TCaJCLCompAuxiliarySteel", "TCaJCLCompBearingSteel",
                                        "TCaJCLCompBottomSteel", "TCaJCLCompHangSteel", "TCaJCLCompStructSteel",
                                        "TCaJCLCompTopSteel", "TCaJCLCompTorqueSteel", "TCaJCLCompUStructSteel"}));
    for (int i = 0; i < BeamList().GetCount(); ++i) {
        TCaBaseCompSteel* bar = BeamList().Items(i);
        const std::string name = bar->ClassName();
        if (name == "TCaJCLCompUStructSteel") {
            // The edge bar keeps its notation's formula and has its own picture.
            EXPECT_DOUBLE_EQ(bar->GetSteelLength(), 3000);
            EXPECT_EQ(bar->GetSteelPicNum(), "2009");
        } else if (name == "TCaJCLCompHangSteel") {
            EXPECT_EQ(bar->GetSteelFormula(), "2000");
            EXPECT_DOUBLE_EQ(bar->GetSteelLength(), 2000);
        } else if (name != "TOddJCLBearingSteel") {
            EXPECT_EQ(bar->GetSteelFormula(), "1000") << name;
            EXPECT_EQ(bar->GetSteelPicNum(), "0001") << name;
        }
    }
}

TEST_F(BaseJCLSteelCalc, LapsWeighAndLevelStepsShowPlainInTheDisplay)
{
    FSteelRules.FColumns = {{"其余钢筋定尺长度", "9000"}};
    auto& bar = AddJCLBar<TLappedJCLSteel>("1", "2");
    bar.SetSteelJoinType("绑扎");
    bar.SetSteelFormula("10000");
    FCalc.CalcLengthAndWeight(&bar);
    EXPECT_DOUBLE_EQ(bar.GetSteelLength(), 10840) << "the length holds the laps its weight counts";
    EXPECT_EQ(bar.GetSteelJoinCount(), 840);
    EXPECT_NEAR(bar.GetSteelWeight(), 10.840 * 3.85, 0.005);

    bar.SetSteelFormula("10000+[单筋!左△h]+[单筋!右△h]");
    FCalc.CalcLengthAndWeight(&bar);
    EXPECT_EQ(bar.GetSteelMathFormula().find("左△h"), std::string::npos) << bar.GetSteelMathFormula();
    EXPECT_EQ(bar.GetSteelMathFormula().find("右△h"), std::string::npos) << bar.GetSteelMathFormula();
    EXPECT_NE(bar.GetSteelMathFormula().find("△h"), std::string::npos) << bar.GetSteelMathFormula();
}

TEST_F(BaseJCLSteelCalc, TheOperationRunsTheCalculatorOfItsRegistry)
{
    EXPECT_EQ(GetCompSteelOperFactory().FindClass("基础工程"), &TCaJCLCompSteelOper::StaticClassInfo());
    EXPECT_NE(TCaJCLSteelCalcFactory::Instance().FindClass("TCaBaseJCLSteelCalc"), nullptr);
    auto& bar = AddJCLBar<TCaJCLCompUStructSteel>("1", "2");
    bar.SetSteelFormula("2500");
    dynamic_cast<TCaSteel&>(*FGirder->GetCaSteel()->GetSteelItem()).Calculate();
    EXPECT_DOUBLE_EQ(bar.GetSteelLength(), 2500);
    EXPECT_EQ(bar.GetSteelPicNum(), "2009");

    TCaJCLCompSteelOper oper;
    oper.CalcSteel();
    SUCCEED();
}
