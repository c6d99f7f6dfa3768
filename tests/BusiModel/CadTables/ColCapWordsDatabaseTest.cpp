#include "BusiModel/CadTables/unCaChsWordSeg.h"
#include "BusiModel/CadTables/unCaCompColCapList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

// The word database the build makes from its script, as start-up loads it.
TEST(ColCapWordsDatabase, TheShippedWordsMatchTheTablesWordings)
{
    TCaChsWordSeg seg;
    const std::filesystem::path file = kvld::FindWordsDB({"/nonexistent", KVLD_BUILD_RESOURCES});
    EXPECT_EQ(file, std::filesystem::path(KVLD_BUILD_RESOURCES) / "系统数据" / "ColCapWords.FDB");
    ASSERT_EQ(seg.LoadWordsDB(file, false), "");
    TCaCompColCapList captions;
    captions.SetWordsDict(&seg.GetWordsDict());
    const std::vector<std::string> pillar{"柱号", "标高(m)", "b*h(mm)/直径(mm)", "全部纵筋", "角筋", "b边一侧中部筋",
                                          "h边一侧中部筋", "肢数", "箍筋", "备注", "空"};
    captions.LoadCaptions(&pillar);
    EXPECT_EQ(captions.MatchCaption("柱号"), "柱号");
    EXPECT_EQ(captions.MatchCaption("柱标高"), "标高(m)");
    EXPECT_EQ(captions.MatchCaption("纵向钢筋"), "全部纵筋");
    EXPECT_EQ(captions.MatchCaption("说明"), "备注");
    const std::vector<std::string> wall{"编号", "墙厚(mm)", "水平分布钢筋", "垂直分布钢筋", "排数", "墙身拉筋",
                                        "备注", "空"};
    captions.LoadCaptions(&wall);
    EXPECT_EQ(captions.MatchCaption("墙体厚度"), "墙厚(mm)");
    EXPECT_EQ(captions.MatchCaption("编码"), "编号");
    EXPECT_EQ(captions.MatchCaption("垂直分布筋"), "垂直分布钢筋");
}

// The headers the schedules of pillars, wall bodies, wall beams, hidden beams
// and doors and windows are drawn with (the pillar, wall body and wall beam
// tables of 22G101-1 and the door and window schedules of architectural
// drawings), each matched to the caption of its table's list.
TEST(ColCapWordsDatabase, TheHeadersOfDrawnSchedulesFindTheirCaptions)
{
    TCaChsWordSeg seg;
    ASSERT_EQ(seg.LoadWordsDB(kvld::FindWordsDB({KVLD_BUILD_RESOURCES}), false), "");
    TCaCompColCapList captions;
    captions.SetWordsDict(&seg.GetWordsDict());
    using TCases = std::vector<std::pair<std::string, std::string>>;
    const struct {
        std::vector<std::string> FList;
        TCases FCases;
    } tables[] = {
        {{"柱号", "标高(m)", "b*h(mm)/直径(mm)", "全部纵筋", "角筋", "b边一侧中部筋", "h边一侧中部筋", "肢数", "箍筋",
          "备注", "空"},
         {{"柱号", "柱号"}, {"柱编号", "柱号"}, {"标高", "标高(m)"}, {"标高(m)", "标高(m)"},
          {"b×h(圆柱直径D)", "b*h(mm)/直径(mm)"}, {"全部纵筋", "全部纵筋"},
          {"纵筋", "全部纵筋"}, {"角筋", "角筋"}, {"b边一侧中部筋", "b边一侧中部筋"}, {"h边一侧中部筋", "h边一侧中部筋"},
          {"箍筋类型号", "肢数"}, {"箍筋肢数", "肢数"}, {"箍筋", "箍筋"}, {"备注", "备注"}}},
        {{"编号", "墙厚(mm)", "水平分布钢筋", "垂直分布钢筋", "排数", "墙身拉筋", "备注", "空"},
         {{"编号", "编号"}, {"墙号", "编号"}, {"墙厚", "墙厚(mm)"}, {"墙身厚度", "墙厚(mm)"},
          {"水平分布筋", "水平分布钢筋"}, {"水平筋", "水平分布钢筋"}, {"垂直分布筋", "垂直分布钢筋"},
          {"竖向分布筋", "垂直分布钢筋"}, {"竖向筋", "垂直分布钢筋"}, {"拉筋", "墙身拉筋"}, {"拉筋(梅花)", "墙身拉筋"},
          {"排数", "排数"}}},
        {{"编号", "截面宽度(mm)", "截面高度(mm)", "全部纵筋", "上部纵筋", "下部纵筋", "箍筋", "侧面纵筋", "备注", "空"},
         {{"梁编号", "编号"}, {"梁宽", "截面宽度(mm)"}, {"梁高", "截面高度(mm)"}, {"上部纵筋", "上部纵筋"},
          {"下部纵筋", "下部纵筋"}, {"侧面纵筋", "侧面纵筋"}, {"腰筋", "侧面纵筋"}, {"箍筋", "箍筋"}}},
        {{"门窗编号", "门窗类型", "洞口宽(mm)", "洞口高(mm)", "备注", "空"},
         {{"设计编号", "门窗编号"}, {"门窗编号", "门窗编号"}, {"编号", "门窗编号"}, {"类型", "门窗类型"},
          {"类别", "门窗类型"}, {"洞口宽度", "洞口宽(mm)"}, {"宽", "洞口宽(mm)"}, {"洞口高度", "洞口高(mm)"},
          {"高", "洞口高(mm)"}, {"说明", "备注"}}},
    };
    for (const auto& table : tables) {
        captions.LoadCaptions(&table.FList);
        for (const auto& [drawn, caption] : table.FCases)
            EXPECT_EQ(captions.MatchCaption(drawn), caption) << drawn;
    }
}

TEST(ColCapWordsDatabase, AnEncipheredLoadWithoutKeyIsReported)
{
    TCaChsWordSeg seg;
    const std::filesystem::path file = kvld::FindWordsDB({KVLD_BUILD_RESOURCES});
    EXPECT_NE(seg.LoadWordsDB(file, true), "");
    TWordsDataList words;
    seg.GetWordsDict().GenNormalWordsList("柱号", words);
    EXPECT_EQ(words.GetCount(), 2);
}

} // namespace
