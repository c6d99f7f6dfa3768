// The shipped steel calculation settings answer every setting the steel
// calculation asks for, by code and, where it asks so, by calculation type,
// with a value the calculation's own comparisons know.
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Steel/kvldHoopHook.h"
#include "BusiModel/Steel/unCaBaseGirderCompSteel.h"
#include "BusiModel/Steel/unCaRuleMediator.h"
#include "Platform/Core/kvldVariant.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

namespace {

struct TAsked {
    const char* FCode;
    const char* FCalcType; // empty: asked by code alone
};

// Every code the calculation asks, with each calculation type it passes.
constexpr TAsked kAsked[] = {
    {"L型相交时圈梁中部钢筋是否连续通过", ""},
    {"三、四级抗震及非抗震时竖向一级钢筋的端部做法", ""},
    {"不伸入支座的下部钢筋距支座边的距离", ""},
    {"侧面构造筋的搭接长度", ""},
    {"分布钢筋与负筋(跨板受力筋)的搭接长度", ""},
    {"分布钢筋长度计算", ""},
    {"圈梁箍筋弯勾角度", ""},
    {"圈梁箍筋根数计算方式", ""},
    {"圈梁箍筋的加密间距", ""},
    {"圈梁箍筋距构造柱边缘的距离", ""},
    {"圈梁靠近构造柱的加密范围", ""},
    {"圈梁纵筋搭接接头错开百分率", "QTJG"},
    {"填充墙圈梁端部连接构造", ""},
    {"墙体拉筋根数计算方式", ""},
    {"墙身钢筋搭接长度", ""},
    {"悬挑端第二排钢筋按弯起钢筋计算", ""},
    {"承台上部钢筋弯折长度", ""},
    {"承台下部钢筋弯折长度", ""},
    {"抗震KL、WKL端支座为梁时,则在该支座一侧箍筋加密", ""},
    {"抗震KL、WKL端支座为梁时,则在该支座一侧箍筋加密", "JCZL"},
    {"抗震KL、WKL端支座为梁时,则在该支座一侧箍筋加密", "JCCL"},
    {"拐角墙中间层水平筋计算方式", ""},
    {"暗柱/端柱垂直钢筋搭接长度", ""},
    {"暗柱/端柱纵筋搭接范围箍筋间距", "QZ"},
    {"暗柱/端柱顶部锚固计算起点", ""},
    {"暗梁/连梁/边框梁拉筋及箍筋弯勾角度", ""},
    {"条形基础受力筋、分布筋根数计算方式", ""},
    {"条形基础受力筋长度计算设定值", ""},
    {"条形基础宽度≥设定值时，受力筋的长度为", ""},
    {"条形基础边缘第一根钢筋距基础边的距离", ""},
    {"板受力筋/板带钢筋按平均长度计算", ""},
    {"构造柱第一个箍筋距楼板面的距离", ""},
    {"构造柱箍筋根数计算方式", ""},
    {"构造柱纵筋搭接接头错开百分率", ""},
    {"构造柱纵筋搭接接头错开百分率", "QTJG"},
    {"构造柱遇圈梁时是否加密", "QTJG"},
    {"柱/墙柱搭接部位箍筋加密", "QZ"},
    {"柱/墙柱第一个箍筋距楼板面的距离", ""},
    {"柱/墙柱箍筋加密范围包含错开距离", "QZ"},
    {"柱/墙柱箍筋根数计算方式", ""},
    {"柱/墙柱纵筋搭接接头错开百分率", ""},
    {"柱纵筋伸入基础锚固形式", ""},
    {"框架梁箍筋、拉筋根数计算方式", ""},
    {"桩承台基础边缘第一根钢筋距基础边的距离", ""},
    {"桩承台纵筋根数计算方式", ""},
    {"独基受力筋长度计算设定值", ""},
    {"独立基础上部钢筋弯折长度", ""},
    {"独立基础下部钢筋弯折长度", ""},
    {"独立基础边缘第一根钢筋距基础边的距离", ""},
    {"独立基础边长≥设定值时，受力钢筋长度为", ""},
    {"独立基础钢筋根数计算方式", ""},
    {"端柱满足直锚时，水平筋伸入端柱内的长度", ""},
    {"筏基/板带钢筋按平均长度计算", ""},
    {"筏基与基础梁平行重叠部位布置筏基底筋/板带受力钢筋", ""},
    {"筏基与基础梁平行重叠部位是否布置筏基负筋", ""},
    {"箍筋/拉筋根数计算方式", "JCZL"},
    {"基础次梁箍筋/拉筋根数计算方式", "JCCL"},
    {"箍筋弯勾角度", "KJL"},
    {"箍筋弯勾角度", "FKJL"},
    {"箍筋弯勾角度", "JCZL"},
    {"箍筋弯勾角度", "JCCL"},
    {"纵筋搭接接头错开百分率", "JC"},
    {"纵筋搭接接头错开百分率", "BAN"},
    {"纵筋搭接接头错开百分率", "JLQ"},
    {"纵筋搭接接头错开百分率(不考虑架立筋)", "KJL"},
    {"纵筋搭接接头错开百分率(不考虑架立筋)", "FKJL"},
    {"纵筋搭接接头错开百分率(不考虑架立筋)", "JCZL"},
    {"纵筋搭接接头错开百分率(不考虑架立筋)", "JCCL"},
    {"纵筋搭接范围箍筋间距", "QZ"},
    {"绑扎搭接范围内的箍筋间距min(5d,100)中，纵筋d的取值", "QZ"},
    {"负筋(跨板受力筋)分布筋温度筋是否带弯勾", ""},
    {"起始受力钢筋、负筋距支座边距离", ""},
    {"起始箍筋距支座边的距离", ""},
    {"起始箍筋距支座边距离", "JCZL"},
    {"起始箍筋距支座边距离", "JCCL"},
    {"过梁箍筋/拉筋弯勾角度", ""},
    {"过梁箍筋根数计算方式", ""},
    {"过梁箍筋距构造柱边缘的距离", ""},
    {"非贯通条基分布筋伸入贯通条基内的长度", ""},
    {"非贯通条基受力筋伸入贯通条基内的长度", ""},
    {"顶层墙身垂直筋锚固计算起点", ""},
    {"柱/墙柱箍筋弯勾角度", ""},
    {"构造柱箍筋弯勾角度", ""},
    {"板底钢筋伸入支座的长度", ""},
    {"面筋(单标注跨板受力筋)伸入支座的锚固长度", ""},
    {"单标注负筋锚入支座的长度", ""},
    // Asked through the calculation's helper reads: by a code a branch or a
    // bar's row picks, or with the calculation type of the beam's kind
    // ("KJL"/"FKJL", a foundation beam's "JCZL"/"JCCL").
    {"L形相交时条基分布钢筋是否均不贯通", ""},
    {"上部第一排非通长筋伸入跨内的长度", ""},
    {"上部非通长筋与架立钢筋的搭接长度", ""},
    {"分布钢筋根数计算方式", ""},
    {"分布钢筋配置", ""},
    {"剪力墙钢筋同间距隔一布一布置时，间距表示", ""},
    {"单边标注支座负筋标注长度位置", ""},
    {"单边标注支座非贯通筋标注长度位置", ""},
    {"受力筋根数计算方式", ""},
    {"圈梁侧面纵筋的锚固长度", ""},
    {"垂直钢筋根数计算方式", ""},
    {"填充墙构造柱做法", ""},
    {"墙在基础锚固区内右侧水平分布钢筋排数", ""},
    {"墙在基础锚固区内左侧水平分布钢筋排数", ""},
    {"暗梁/边框梁在中间暗柱内是否布置箍筋", ""},
    {"暗梁/边框梁箍筋、拉筋、侧面纵筋根数计算方式", ""},
    {"板中间支座负筋标注是否含支座", ""},
    {"楼层双洞口连梁时，两洞口之间是否设置连梁箍筋", ""},
    {"楼层连梁两侧暗柱内是否布置连梁箍筋", ""},
    {"水平钢筋根数计算方式", ""},
    {"相同类别条形基础相交时，受力筋的布置范围", ""},
    {"矩形柱基础锚固区箍筋形式", ""},
    {"筏基受力筋根数计算方式", ""},
    {"筏基负筋根数计算方式", ""},
    {"筏形基础边缘第一根钢筋距基础边/梁边的距离", ""},
    {"纵筋搭接接头错开百分率(不考虑架立筋)", ""},
    {"负筋/跨板受力筋在板内的弯折长度", ""},
    {"负筋根数计算方式", ""},
    {"跨板受力筋标注长度位置", ""},
    {"跨筏板主筋标注长度位置", ""},
    {"连梁侧面纵筋根数计算方式", ""},
    {"连梁箍筋、拉筋根数计算方式", ""},
    {"顶层连梁锚固区内箍筋间距", ""},
    {"上部第二排非通长筋伸入跨内的长度", ""},
    {"上部第三排非通长筋伸入跨内的长度", ""},
    {"下部通长筋遇支座做法", "KJL"},
    {"下部原位标注钢筋做法", "KJL"},
    {"梁侧面通长筋遇支座做法", "KJL"},
    {"梁侧面原位标注筋做法", "KJL"},
    {"侧面构造筋的搭接长度", "KJL"},
    {"下部通长筋遇支座做法", "FKJL"},
    {"下部原位标注钢筋做法", "FKJL"},
    {"梁侧面通长筋遇支座做法", "FKJL"},
    {"梁侧面原位标注筋做法", "FKJL"},
    {"侧面构造筋的搭接长度", "FKJL"},
    {"上部通长筋遇支座做法", "JCZL"},
    {"上部原位标注筋遇支座做法", "JCZL"},
    {"侧面通长筋遇支座做法", "JCZL"},
    {"侧面原位标注筋做法", "JCZL"},
    {"侧面构造筋的搭接长度", "JCZL"},
    {"上部通长筋遇支座做法", "JCCL"},
    {"上部原位标注筋遇支座做法", "JCCL"},
    {"侧面通长筋遇支座做法", "JCCL"},
    {"侧面原位标注筋做法", "JCCL"},
    {"侧面构造筋的搭接长度", "JCCL"},
    {"基础主梁非外伸端下部非通长筋伸入跨内的长度", "JCZL"},
    {"非外伸端下部非通长筋伸入跨内的长度", "JCCL"},
    {"非通长筋与架立钢筋的搭接长度", "JCZL"},
    {"非通长筋与架立钢筋的搭接长度", "JCCL"},
};

// A project saved without its own steel settings and opened again, as the
// program opens one: it takes the shipped settings, which then answer the
// calculation's questions.
class ShippedSteelSettings : public ::testing::Test {
protected:
    ShippedSteelSettings()
    {
        const std::filesystem::path folder = FFolder.Path() / "工程";
        {
            TCaDocument& made = kvld::AppContext()->NewDocument();
            made.SetFolder((folder / "").string());
            int result = -1;
            made.Save(result);
            EXPECT_EQ(result, 0);
        }
        std::filesystem::remove_all(folder / "钢筋计算规则");
        TCaDocument& opened = kvld::AppContext()->NewDocument();
        int result = -1;
        opened.LoadFromFile(folder / kMainFileName, result);
        EXPECT_EQ(result, 0);
    }
    ~ShippedSteelSettings() override { kvld::AppContext()->CloseDocument(); }

    kvld::test::TTempFolder FFolder;
};

// The answer of the steel calculation's own query.
std::string Ask(const TAsked& Asked)
{
    std::array<kvld::TVariant, 2> arguments{kvld::TVariant(std::string(Asked.FCode)),
                                            kvld::TVariant(std::string(Asked.FCalcType))};
    const std::size_t count = *Asked.FCalcType ? 2 : 1;
    kvld::TVariant answer;
    GetRuleMediator().Query({3, 0}, std::span(arguments.data(), count), answer);
    return answer.AsString();
}

} // namespace

TEST_F(ShippedSteelSettings, EverySettingTheCalculationAsksIsAnswered)
{
    for (const TAsked& asked : kAsked)
        EXPECT_NE(Ask(asked), "") << asked.FCode << " " << asked.FCalcType;
}

TEST_F(ShippedSteelSettings, TheValuesAreThoseTheCalculationCompares)
{
    // The top anchorage start picks slabs or beams only by these two words.
    EXPECT_EQ(Ask({"顶层墙身垂直筋锚固计算起点", ""}), "从板底开始计算");
    EXPECT_EQ(Ask({"暗柱/端柱顶部锚固计算起点", ""}), "从板底开始计算");
    for (const TAsked& stagger : {TAsked{"纵筋搭接接头错开百分率(不考虑架立筋)", "KJL"},
                                  TAsked{"纵筋搭接接头错开百分率", "JLQ"},
                                  TAsked{"构造柱纵筋搭接接头错开百分率", "QTJG"}})
        EXPECT_EQ(Ask(stagger), "50%") << stagger.FCode;
    // The reach of the top bars of rows 2 and 3 and of a foundation beam's
    // bottom bars is a part of the span, not all of it.
    EXPECT_EQ(TCaBaseGirderCompSteel::SpanDivisorOf(Ask({"上部第二排非通长筋伸入跨内的长度", ""})), 4);
    EXPECT_EQ(TCaBaseGirderCompSteel::SpanDivisorOf(Ask({"上部第三排非通长筋伸入跨内的长度", ""})), 5);
    EXPECT_EQ(TCaBaseGirderCompSteel::SpanDivisorOf(Ask({"非外伸端下部非通长筋伸入跨内的长度", "JCCL"})), 3);
    // Bars run on through supports, as they did while the rows were missing.
    for (const TAsked& rule : {TAsked{"下部通长筋遇支座做法", "KJL"}, TAsked{"侧面原位标注筋做法", "JCZL"}})
        EXPECT_EQ(Ask(rule), "遇支座连续通过") << rule.FCode;
}

// One rule for a 135° hook of seismic hoops and ties, the bend's 1.9d and the
// straight part max(10d, 75), under the shipped bend factors (11.9 seismic,
// 6.9 otherwise): 6 mm: 10 x 6 = 60 < 75, so 75 and the 1.9d; 8 mm: 80, the
// factor's text; a non-seismic 6 mm hoop keeps 6.9d; the 90° hook keeps its
// own factor whatever the bar, the bend's 0.5d and the straight 10d: 10.5
// (10 before the bend was held).
TEST_F(ShippedSteelSettings, TheSeismicHookOfAThinHoopIsItsMinimum)
{
    const kvld::TVariant angle(std::string("135°"));
    EXPECT_EQ(kvld::HoopHookText(angle, true, 6), "(75+1.9*[gd])");
    EXPECT_EQ(kvld::HoopHookText(angle, true, 8), "11.9*[gd]");
    EXPECT_EQ(kvld::HoopHookText(angle, false, 6), "6.9*[gd]");
    EXPECT_EQ(kvld::HoopHookText(kvld::TVariant(std::string("90°")), true, 6), "10.5*[gd]");
}
