// The side bars of coupling and hidden beams: the check of their notation and
// the bars made of a count or of a spacing over the beam's height.
#include "BusiModel/SteelCalc/unCaLGirderSideSteelAnalysis.h"

#include "BusiModel/Steel/unCaBaseLGirderCompSteel.h"
#include "BusiModel/SteelCalc/unCaLGirderSteelAnalysisClasses.h"
#include "FakeCalcSettings.h"
#include "GirderNotationScene.h"
#include "HoopBeamScene.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using kvld::test::THoopBeam;

class CouplingBeamSideBars : public kvld::test::GirderNotationScene {
protected:
    // The beam made by the scene is replaced by a THoopBeam, whose values a test can set. The
    // settings are put in after the scene's context exists and before any notation is read.
    void SetUp() override
    {
        GirderNotationScene::SetUp();
        // Installed into the scene's own context.
        FSettings.emplace();
        RegisterLGirderSteelAnalysisClasses();
        auto beam = kvld::MakeObject<THoopBeam>();
        beam->SetCompCategory("梁");
        beam->SetCompSubClass("连梁");
        // The pointer is taken before the move, because beam is empty afterwards.
        FBeam = beam.get();
        FGirder = std::move(beam);
    }
    void TearDown() override
    {
        UnregisterLGirderSteelAnalysisClasses();
        // The settings are installed in the scene's context, so they must go before the scene
        // takes that context down.
        FSettings.reset();
        GirderNotationScene::TearDown();
    }
    // "face" of every side bar made of the text, in list order.
    std::vector<int> Faces(std::string_view Text)
    {
        EXPECT_FALSE(CreateCompSteelsFromNotation(kvld::SteelAnalysisList(), FGirder.get(), "梁",
                                                  TCaGirderCompSideSteel::StaticClassInfo(), List(), Text,
                                                  "侧面纵筋", "连梁"))
            << "the steel data does not ask for an answer";
        std::vector<int> faces;
        for (int i = 0; i < List()->GetCount(); ++i)
            faces.push_back(BarAt<TCaGirderCompSideSteel>(i).GetSidePosition());
        return faces;
    }

    // Points at the same object as FGirder, which owns it, so that tests can reach FValues.
    THoopBeam* FBeam = nullptr;
    std::optional<kvld::test::TFakeCalcSettings> FSettings;
};

} // namespace

TEST_F(CouplingBeamSideBars, ChecksCountDiameterAndSpacing)
{
    // A bar needs either a count or a spacing, so a bare B12 is a format error. A spacing of 30
    // lies below the lower limit of 50.
    ExpectChecks("侧面纵筋", {
        {"4b12", true, ""},
        {"B12@300", true, ""},
        {"B12", false, "侧面钢筋信息格式输入有误，正确格式如4B12或B12@300"},
        {"30001B12", false, "钢筋根数输入有误，正确的钢筋根数范围为[1,30000]！"},
        {"4B13", false, "钢筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！"},
        {"B12@30", false, "钢筋间距输入有误，正确的钢筋间距范围为[50,5000]！"},
    }, "连梁");
    // With several groups the spacing is reported ahead of the diameter: in 4B13+B12@30 the
    // message is about the second group's spacing, although the first group's diameter 13 is wrong
    // too.
    ExpectChecks("侧面纵筋", {
        {"4B13+B12@30", false, "钢筋间距输入有误，正确的钢筋间距范围为[50,5000]！"},
        {"4B13+4B12", false, "钢筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！"},
    }, "连梁", true);
    ExpectChecks("侧面纵筋", {{"B12@30", false, "钢筋间距输入有误，正确的钢筋间距范围为[50,5000]！"}}, "暗梁", false,
                 "墙");
}

TEST_F(CouplingBeamSideBars, ACountMakesThatManyBarsHalfOnEachFace)
{
    // Four bars give two to each face, and those of face 2 come first in the list.
    EXPECT_EQ(Faces("4B12"), (std::vector<int>{2, 2, 1, 1}));
    auto& bar = BarAt<TCaGirderCompSideSteel>(3);
    // The index is counted from 0 and runs on over both faces, so the last of four bars has 3.
    EXPECT_EQ(bar.GetSteelIndex(), 3);
    EXPECT_EQ(bar.GetSteelLevel(), "B");
    EXPECT_EQ(bar.GetSteelDiameter(), "12");
    EXPECT_EQ(bar.GetCode(), "侧面纵筋");
    EXPECT_EQ(bar.GetSteelPicNum(), "0001");
}

TEST_F(CouplingBeamSideBars, ASpacingCountsTheBarsOverTheHeightBetweenTheCovers)
{
    FBeam->FValues = {{"梁高", 1000}, {"保护层厚度", 20}};
    // S stands for the spacing, so the distance kept at each end is 300 / 2 = 150.
    FSettings->Values["连梁侧面纵筋距连梁纵筋的距离"] = "S/2";
    FSettings->Values["连梁侧面纵筋根数计算方式"] = "向上取整";
    // (1000 - 2 * 20 - 2 * 150) / 300 = 2.2, up to 3 on each face.
    EXPECT_EQ(Faces("B12@300"), (std::vector<int>{2, 2, 2, 1, 1, 1}));
}

TEST_F(CouplingBeamSideBars, ASpacingWithoutBeamHeightMakesNothing)
{
    // The beam has been given no values, so there is no height to divide by the spacing and no bar
    // is made.
    EXPECT_TRUE(Faces("B12@300").empty());
    EXPECT_TRUE(Faces("").empty());
}
