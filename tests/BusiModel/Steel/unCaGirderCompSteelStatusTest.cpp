/*
 * Asks for the state of a beam's bar by the state's name and the part of the bar, and compares the
 * answer text. The scene supplies the spans, walls, supports and settings behind the answers. They
 * are looked up at each question, so a case can change the scene and ask the same bar again.
 */
#include "BusiModel/Steel/unCaGirderCompSteelStatus.h"

#include "BusiModel/Steel/unCaGirderCompBearingSteel.h"
#include "GirderScene.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A top bar with anchorage lengths of its own.
class TAnchoredTopSteel : public TCaGirderCompTopSteel {
public:
    // Fixes both anchorage lengths, so the anchorage case depends only on the support's width and
    // the seismic flag. Other names go to the real bar.
    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override
    {
        if (kvld::SameText(Name, "la") || kvld::SameText(Name, "laE")) {
            Value = kvld::SameText(Name, "la") ? FLa : FLaE;
            return true;
        }
        return TCaGirderCompTopSteel::GetVariableValue(Name, Value, Unit);
    }
    double FLa = 875;
    double FLaE = 350;
};

class GirderStatus : public kvld::test::GirderScene {
protected:
    // The text starts as "unset", so an empty answer proves that the call cleared it rather than
    // left it alone.
    std::string Status(TCaBaseCompSteel& Bar, const char* Name, const char* Part = "左部长")
    {
        std::string value = "unset";
        TCaGirderCompSteelStatus::GetGirderSteelStatus(&Bar, Name, value, Part);
        return value;
    }
};

} // namespace

// An unknown state, an unknown part, a part for which the state has no meaning and a null bar all
// give an empty text, not an error.
TEST_F(GirderStatus, UnknownNamesPartsAndBarsAnswerNothing)
{
    SetSpans({6000});
    auto& bar = AddBar<TCaGirderCompTopSteel>("1", "1");
    EXPECT_EQ(Status(bar, "没有的状态"), "");
    EXPECT_EQ(Status(bar, "是否悬挑", "上部长"), "");
    EXPECT_EQ(Status(bar, "是否悬挑", "中部长"), "");
    std::string value = "unset";
    TCaGirderCompSteelStatus::GetGirderSteelStatus(nullptr, "是否悬挑", value, "左部长");
    EXPECT_EQ(value, "");
}

TEST_F(GirderStatus, CantileverEndsAndWallsAlongTheBeam)
{
    SetSpans({1500, 6000});
    FGirder->FSpans[0].FKind = 1;
    auto& bar = AddBar<TCaGirderCompBottomSteel>("1", "2");
    EXPECT_EQ(Status(bar, "是否悬挑端"), "是");
    EXPECT_EQ(Status(bar, "是否悬挑"), "是");
    EXPECT_EQ(Status(bar, "是否悬挑端", "右部长"), "否");
    EXPECT_EQ(Status(bar, "是否端支座", "右部长"), "是");
    EXPECT_EQ(Status(bar, "端部类型"), "柱");

    // The wall overrules the cantilever: the first span is still of kind 1, yet both cantilever
    // answers turn to "否" and the end counts as a wall.
    FGirder->FWallAtStart = true;
    EXPECT_EQ(Status(bar, "梁和墙是否平行"), "是");
    EXPECT_EQ(Status(bar, "是否悬挑端"), "否");
    EXPECT_EQ(Status(bar, "是否悬挑"), "否");
    EXPECT_EQ(Status(bar, "端部类型"), "墙");

    // Rows count from 0, so 1 is the second row.
    bar.SetRowNo(1);
    for (const char* part : {"左部长", "右部长"})
        EXPECT_EQ(Status(bar, "是否第一排", part), "否") << part;
    bar.SetIntoSupport(0);
    EXPECT_EQ(Status(bar, "是否伸入支座"), "否");
    // The change is recorded for the bar's end, so only the right part reports it.
    bar.IncludeEndSectionChange(scEndNextHigher);
    EXPECT_EQ(Status(bar, "变截面类型"), "非变截面");
    EXPECT_EQ(Status(bar, "变截面类型", "右部长"), "变截面");
}

// The answer depends on the part as well as the bar's class, and may join several kinds with "、".
// A bar of the plain base class has no kind.
TEST_F(GirderStatus, BarKindsByPart)
{
    SetSpans({6000, 4500});
    auto& right = AddBar<TCaGirderCompBearingSteel>("2", "2");
    right.SetSupportBarKind(TCaGirderCompBearingSteel::kRightBar);
    EXPECT_EQ(Status(right, "梁筋类型"), "中负筋、右负筋");
    EXPECT_EQ(Status(right, "梁筋类型", "右部长"), "面筋、右负筋");
    EXPECT_EQ(Status(right, "梁筋类型", "中部长"), "左负筋、右负筋");
    auto& top = AddBar<TCaGirderCompTopSteel>("1", "2");
    EXPECT_EQ(Status(top, "梁筋类型"), "面筋、左负筋");
    EXPECT_EQ(Status(top, "梁筋类型", "中部长"), "面筋、底筋、中负筋、架立筋、构造腰筋、抗扭腰筋");
    EXPECT_EQ(Status(AddBar<TCaGirderCompTorqueSteel>("1", "1"), "梁筋类型"), "抗扭腰筋");
    EXPECT_EQ(Status(AddBar<TCaBaseGirderCompSteel>("1", "1"), "梁筋类型"), "");
}

TEST_F(GirderStatus, AnchorageBentOrStraightBySupportWidth)
{
    SetSpans({6000});
    // A bare object is enough, as it serves only as the support's identity. FGirder keeps its
    // address, so it is usable only while this case runs.
    TObject support;
    FGirder->FStartSupport = &support;
    FGirder->FDrawnSupport = &support;
    FGirder->FDrawnWidth = 400;
    FGirder->FSeismic = false;
    auto& bar = AddBar<TAnchoredTopSteel>("1", "1");
    // max(875, 125 + 200) > 380.
    EXPECT_EQ(Status(bar, "锚固形式"), "弯锚");
    EXPECT_EQ(Status(bar, "是否抗震"), "否");
    // max(350, 125 + 300) < 580.
    FGirder->FSeismic = true;
    // The seismic flag switches from la to laE. Here 425 is the larger term and stays below 600 −
    // 20; with la, 875 would still bend the bar.
    FGirder->FDrawnWidth = 600;
    EXPECT_EQ(Status(bar, "锚固形式"), "直锚");
    EXPECT_EQ(Status(bar, "钢筋级别"), "非一级钢");
    EXPECT_EQ(Status(bar, "是否有抗扭钢筋"), "有");
    FGirder->FTorsion = false;
    EXPECT_EQ(Status(bar, "是否有抗扭钢筋"), "无");
}

// An independent beam counts as a frame beam for "梁类型", but not for "是否弯起": there it answers "是"
// although the setting says "否". Each new subclass is set before the bar that is asked is made.
TEST_F(GirderStatus, BeamKindsAndSettings)
{
    FSettings.FByCode["悬挑端第二排钢筋按弯起钢筋计算"] = "否";
    SetSpans({6000});
    auto& frame = AddBar<TCaGirderCompTopSteel>("1", "1");
    EXPECT_EQ(Status(frame, "梁类型"), "框架梁");
    EXPECT_EQ(Status(frame, "是否弯起"), "否");

    FGirder->SetCompSubClass("独立梁");
    auto& independent = AddBar<TCaGirderCompTopSteel>("1", "1");
    EXPECT_EQ(Status(independent, "梁类型"), "框架梁");
    EXPECT_EQ(Status(independent, "是否弯起"), "是");
    FGirder->SetCompSubClass("非框架梁");
    EXPECT_EQ(Status(AddBar<TCaGirderCompTopSteel>("1", "1"), "梁类型"), "非框架梁");
}
