// The hoop, tie and additional-hoop steps of the foundation-beam calculator.
#include "BusiModel/SteelCalcKinds/unCaBaseJCLSteelCalc.h"

#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/SteelCalcKinds/unCaJCLCompHoopSteel.h"

#include "JCLCalcScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class JCLHoopCalc : public kvld::test::JCLCalcScene {
protected:
    void SetUp() override
    {
        JCLCalcScene::SetUp();
        // The beam's steel data is made again, now of the foundation-beam kind.
        FGirder->SetCompSubClass("");
        FGirder->SetCompSubClass("基础梁");
        FGirder->GetParamList()->AddParam("保护层厚度", "保护层厚度", etEditBox, pitInput, ptText, "其它", false, "25");
        SetSpans({6000, 6000, 6000});
        FPillar = kvld::MakeObject<TCaComponent>();
        FPillar->SetCompCategory("柱");
        FBeamSupport = kvld::MakeObject<TCaComponent>();
        FBeamSupport->SetCompCategory("梁");
    }
    TCaGirderLable& SpanLable(const char* Span)
    {
        auto lable = kvld::MakeObject<TCaGirderLable>();
        lable->SetIsIn_SituLabel(true);
        lable->SetSpanNo(Span);
        TCaGirderLable& added = *lable;
        FGirder->GetGirderLableList()->Add(lable.release());
        return added;
    }
    template <class THoop> THoop& Hoop(const char* Span, double Min, double Max, const char* Dens)
    {
        auto& hoop = AddJCLBar<THoop>(Span, Span, "10");
        hoop.SetSteelMin(Min);
        hoop.SetSteelMax(Max);
        SpanLable(Span).SetHoopEncryptionLength(Dens);
        return hoop;
    }
    // Pillars 650 wide at both ends of every span.
    void PillarSupports()
    {
        FGirder->FStartSupport = FPillar.get();
        FGirder->FEndSupport = FPillar.get();
        FGirder->FDrawnSupport = FPillar.get();
        FGirder->FDrawnWidth = 650;
    }

    std::unique_ptr<TCaComponent> FPillar;
    std::unique_ptr<TCaComponent> FBeamSupport;
};

} // namespace

TEST_F(JCLHoopCalc, HoopCountsAddTheHoopsThatRunThroughTheSupports)
{
    PillarSupports();
    // A middle span: the spaces of its zones, 15 + 15 + 15, and the start
    // support from both sides, (650 + 2*50) / 100; the end support adds
    // nothing beside a start support.
    auto& middle = Hoop<TCaJCLCompHoopSteel>("2", 100, 200, "1500");
    EXPECT_EQ(FCalc.GetHoopCount(&middle), 45 + 8);
    // The first span starts at an outer support: (650 + 50 - 25) / 100, and
    // holds the beam's hoop beyond its spaces.
    auto& first = Hoop<TCaJCLCompHoopSteel>("1", 100, 200, "1500");
    EXPECT_EQ(FCalc.GetHoopCount(&first), 45 + 7 + 1);
    // A first hoop a spacing or more off the face: (650 - 2*(100 - 150)) / 100.
    FCalcSettings.FTyped[{"起始箍筋距支座边距离", "JCZL"}] = "150";
    EXPECT_EQ(FCalc.GetHoopCount(&middle), 14 + 14 + 15 + 8);
    FCalcSettings.FTyped.clear();
    // The zones fill the span: (6000 - 2*50) / 100.
    auto& filled = Hoop<TCaJCLCompHoopSteel>("3", 100, 200, "3000");
    FGirder->FEndSupport = nullptr;
    EXPECT_EQ(FCalc.GetHoopCount(&filled), 59 + 8);
    // Without supports only the span counts, its spaces and one hoop more;
    // nothing to count gives 1.
    FGirder->FStartSupport = nullptr;
    EXPECT_EQ(FCalc.GetHoopCount(&filled), 59 + 1);
    EXPECT_EQ(FCalc.GetHoopCount(nullptr), 1);
}

TEST_F(JCLHoopCalc, EndsAtBeamsOfASeismicBeamAreNotDensifiedUnlessTheSettingSaysSo)
{
    auto& hoop = Hoop<TCaJCLCompHoopSteel>("2", 100, 200, "1500");
    FGirder->FStartSupport = FBeamSupport.get();
    FGirder->FEndSupport = FBeamSupport.get();
    // The spaces (6000 - 2*50) / 200, and the start support's (0 + 2*50) /
    // 100.
    EXPECT_EQ(FCalc.GetHoopCount(&hoop), 30 + 1);
    FCalcSettings.FTyped[{"抗震KL、WKL端支座为梁时,则在该支座一侧箍筋加密", "JCZL"}] = "是";
    EXPECT_EQ(FCalc.GetHoopCount(&hoop), 45 + 1);
    FCalcSettings.FTyped.clear();
    FGirder->FSeismic = false;
    EXPECT_EQ(FCalc.GetHoopCount(&hoop), 45 + 1);
}

TEST_F(JCLHoopCalc, SecondaryBeamsReadTheirOwnSettings)
{
    FGirder->FBeamKind = "基础次梁";
    auto& hoop = Hoop<TCaJCLCompHoopSteel>("2", 200, 200, "1500");
    FCalcSettings.FTyped[{"基础次梁箍筋/拉筋根数计算方式", "JCCL"}] = "向下取整";
    FCalcSettings.FTyped[{"起始箍筋距支座边距离", "JCCL"}] = "100";
    // Trunc((6000 - 200) / 200) spaces, no support before them: one more.
    EXPECT_EQ(FCalc.GetHoopCount(&hoop), 29 + 1);
    FCalcSettings.FTyped[{"箍筋弯勾角度", "JCCL"}] = "135°";
    FCalc.SetCurSteel(&hoop);
    EXPECT_EQ(FCalc.GetHoopHookAngle(), "135°");
    FGirder->FBeamKind = "承台梁";
    EXPECT_EQ(FCalc.GetHoopHookAngle(), "");
}

TEST_F(JCLHoopCalc, TieRowsFollowTheSideBars)
{
    auto& tie = Hoop<TCaJCLCompStretchSteel>("2", 200, 200, "1500");
    // No side bars: the count does not evaluate.
    EXPECT_EQ(FCalc.GetTieCount(&tie), 1);
    FGirder->GetGirderLableList()->GetLable(0)->SetSideSteel("G4C12");
    // 2 rows of ceil((6000 - 100) / 200) + 1.
    EXPECT_EQ(FCalc.GetTieCount(&tie), 62);
    tie.SetSteelMin(100);
    EXPECT_EQ(FCalc.GetTieCount(&tie), 2 * (2 * (15 + 1) + 15 - 1));
    FGirder->FSpans[1].FKind = 2;
    EXPECT_EQ(FCalc.GetTieCount(&tie), 2 * (15 + 23));
}

TEST_F(JCLHoopCalc, HoopFormulasHooksAndPictures)
{
    FSteelRules.FHoopB = "[B]";
    FSteelRules.FHoopH = "[H]";
    FSteelRules.FHook = "11.9*[gd]";
    FSteelRules.FDoubleExtra = "0";
    FCalcSettings.FTyped[{"箍筋弯勾角度", "JCZL"}] = "135°";
    auto& thin = Hoop<TCaJCLCompHoopSteel>("1", 100, 200, "1500");
    thin.SetSteelDiameter("6");
    thin.SetHoopSteelType(hstBSide);
    EXPECT_EQ(FCalc.GetHoopFormula(&thin), "2*([B]+[H])+2*(75+1.9*[gd])");
    EXPECT_EQ(thin.GetSteelPicNum(), "8002");
    thin.SetSteelDiameter("8");
    EXPECT_EQ(FCalc.GetHoopFormula(&thin), "2*([B]+[H])+2*11.9*[gd]");
    EXPECT_EQ(FSteelRules.FAskedHook, "135°|抗震");
    thin.SetHoopSteelType(hstOuter);
    EXPECT_EQ(FCalc.GetHoopFormula(&thin), "");

    // The step gives additional hoops their formula but keeps their count.
    auto& extra = Hoop<TCaJCLAdditionalHoopSteel>("1", 100, 200, "1500");
    extra.SetHoopSteelType(hstBSide);
    extra.SetSteelRadical("6");
    FCalc.SetCurSteel(&extra);
    FCalc.CalcSteel();
    EXPECT_EQ(extra.GetSteelFormula(), "2*([B]+[H])+2*11.9*[gd]");
    EXPECT_EQ(extra.GetSteelRadical(), "6");
}
