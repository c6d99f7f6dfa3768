#include "BusiModel/SteelCalcKinds/unCaWallSteelCond.h"

#include "BusiModel/Steel/unCaSteelCond.h"
#include "BusiModel/Steel/unCaWallCompSteel.h"
#include "BusiModel/SteelCalc/CondPairs.h"
#include "Library/Rules/unCondSet.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

namespace {

using TPairs = kvld::test::TCondPairs;
using TAnswers = std::map<std::string, std::string, std::less<>>;

std::string Lookup(const TAnswers& Answers, std::string_view Question)
{
    const auto found = Answers.find(Question);
    return found == Answers.end() ? std::string() : found->second;
}

class TScriptedVerCond : public TCaVerWallSteelCond {
public:
    TAnswers FAnswers;

protected:
    std::string GetStatus(TCaBaseCompSteel&, std::string_view Question, std::string_view) override
    {
        return Lookup(FAnswers, Question);
    }
};

// Answers about the start point are written with a leading "<".
class TScriptedHorCond : public TCaHorWallSteelCond {
public:
    TAnswers FAnswers;

protected:
    std::string GetStatus(TCaBaseCompSteel&, std::string_view Question, bool Start) override
    {
        return Lookup(FAnswers, (Start ? "<" : "") + std::string(Question));
    }
};

template <class TCond, class TBar> TPairs Fill(const TAnswers& Answers, std::string_view Word, std::string_view Part)
{
    TCond cond;
    cond.FAnswers = Answers;
    auto bar = kvld::MakeObject<TBar>();
    cond.SetContext(Word, Part);
    TCondSet conditions;
    cond.FillConditions(*bar, conditions);
    return kvld::test::PairsOf(conditions);
}

TPairs Vertical(const TAnswers& Answers, std::string_view Part = "主筋")
{
    return Fill<TScriptedVerCond, TCaWallCompVertSteel>(Answers, "竖直筋", Part);
}

TPairs Horizontal(const TAnswers& Answers, std::string_view Part)
{
    return Fill<TScriptedHorCond, TCaWallCompHorzSteel>(Answers, "水平筋,侧面纵筋", Part);
}

} // namespace

TEST(WallSteelCond, MainVerticalBarsByStarAndTheWallAbove)
{
    EXPECT_EQ(Vertical({{"钢筋是否含*", "是"}}), (TPairs{{"纵筋类型", "主筋"}, {"钢筋是否含*", "是"}}));
    // A tied bar also asks whether its lap at its floor is staggered, and a
    // bar under a wall whether its lap into that wall is.
    EXPECT_EQ(Vertical({{"钢筋是否含*", "否"},
                        {"是否找到墙构件", "是"},
                        {"高低位", "低位"},
                        {"搭接形式", "绑扎"},
                        {"底部错开搭接", "是"},
                        {"上层搭接形式", "绑扎"},
                        {"顶部错开搭接", "否"}}),
              (TPairs{{"纵筋类型", "主筋"},
                      {"钢筋是否含*", "否"},
                      {"是否找到墙构件", "是"},
                      {"高低位", "低位"},
                      {"搭接形式", "绑扎"},
                      {"底部错开搭接", "是"},
                      {"上层搭接形式", "绑扎"},
                      {"顶部错开搭接", "否"}}));
    EXPECT_EQ(Vertical({{"钢筋是否含*", "否"}, {"是否找到墙构件", "否"}, {"墙筋位置", "左侧"}, {"搭接形式", "非绑扎"},
                        {"高低位", "高位"}}),
              (TPairs{{"纵筋类型", "主筋"},
                      {"钢筋是否含*", "否"},
                      {"是否找到墙构件", "否"},
                      {"墙筋位置", "左侧"},
                      {"搭接形式", "非绑扎"},
                      {"高低位", "高位"}}));
    EXPECT_EQ(Vertical({{"钢筋是否含*", "否"}}, "其他"), TPairs{});
}

TEST(WallSteelCond, DowelsByWhatLiesBelow)
{
    // In a foundation, a beam or a slab the dowel's joint and position decide
    // its length.
    EXPECT_EQ(Vertical({{"和墙相交构件", "基础构件"}, {"墙筋位置", "右侧"}, {"搭接形式", "非绑扎"}, {"高低位", "低位"}},
                       "插筋"),
              (TPairs{{"纵筋类型", "插筋"},
                      {"和墙相交构件", "基础构件"},
                      {"墙筋位置", "右侧"},
                      {"搭接形式", "非绑扎"},
                      {"高低位", "低位"}}));
    EXPECT_EQ(Vertical({{"和墙相交构件", "梁、板"}, {"搭接形式", "绑扎"}, {"底部错开搭接", "否"}, {"高低位", "高位"},
                        {"墙筋位置", "左侧"}},
                       "插筋"),
              (TPairs{{"纵筋类型", "插筋"},
                      {"和墙相交构件", "梁、板"},
                      {"搭接形式", "绑扎"},
                      {"底部错开搭接", "否"},
                      {"高低位", "高位"}}));
    EXPECT_EQ(Vertical({{"和墙相交构件", "砼墙"}, {"钢筋是否含*", "否"}, {"总排数相等", "否"}, {"排数一致", "是"}},
                       "插筋"),
              (TPairs{{"纵筋类型", "插筋"},
                      {"和墙相交构件", "砼墙"},
                      {"钢筋是否含*", "否"},
                      {"总排数相等", "否"},
                      {"排数一致", "是"}}));
    // A dowel on a wall whose bars stop under it ("*") laps as a tied bar
    // does: staggered or not, high or low.
    EXPECT_EQ(Vertical({{"和墙相交构件", "砼墙"}, {"钢筋是否含*", "是"}, {"截面差值", "中间层"}, {"底部错开搭接", "是"},
                        {"高低位", "高位"}},
                       "插筋"),
              (TPairs{{"纵筋类型", "插筋"},
                      {"和墙相交构件", "砼墙"},
                      {"钢筋是否含*", "是"},
                      {"截面差值", "非底层"},
                      {"底部错开搭接", "是"},
                      {"高低位", "高位"}}));
}

TEST(WallSteelCond, HorizontalEndsAndMiddle)
{
    EXPECT_EQ(Horizontal({{"<长度类型", "端点长度"}, {"<端点类型", "拐角"}, {"<相交构件", "暗柱"}, {"<内外侧钢筋", "外侧"}},
                         "左端点长度"),
              (TPairs{{"长度类型", "端点长度"}, {"端点类型", "拐角"}, {"相交构件", "暗柱"}, {"内外侧钢筋", "外侧"}}));
    EXPECT_EQ(Horizontal({{"端点类型", "丁字"}, {"相交构件", "砼墙"}}, "右端点长度"),
              (TPairs{{"长度类型", ""}, {"端点类型", "丁字"}, {"相交构件", "砼墙"}}));
    EXPECT_EQ(Horizontal({{"端点类型", "端部"}, {"<端点类型", "拐角"}}, "中部"),
              (TPairs{{"墙筋类型", "水平筋"}, {"长度类型", "中部"}, {"端点类型", "端部"}}));
    EXPECT_EQ(Horizontal({{"端点类型", "端部"}}, "其他"), TPairs{});
}

TEST(WallSteelCond, RegisteredUnderTheirBarWords)
{
    RegisterWallSteelCondClasses();
    EXPECT_EQ(GetCondFactory().FindClass("竖直筋"), &TCaVerWallSteelCond::StaticClassInfo());
    EXPECT_EQ(GetCondFactory().FindClass("水平筋,侧面纵筋"), &TCaHorWallSteelCond::StaticClassInfo());
    UnregisterWallSteelCondClasses();
    EXPECT_EQ(GetCondFactory().FindClass("竖直筋"), nullptr);
}
