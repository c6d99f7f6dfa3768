/*
 * Loads the word database produced by the build and matches header wordings against the captions
 * of two tables, then checks a load that has to fail. The segmenter supplies the dictionary, which
 * the caption list uses to compare a drawn header with its own captions.
 */
#include "BusiModel/CadTables/unCaChsWordSeg.h"
#include "BusiModel/CadTables/unCaCompColCapList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The word database the build makes from its script, as start-up loads it.
TEST(ColCapWordsDatabase, TheShippedWordsMatchTheTablesWordings)
{
    TCaChsWordSeg seg;
    // The first directory does not exist, so the search has to move on to the second.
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
    // The same matcher is reloaded with the wall captions; the dictionary set earlier stays in
    // use.
    captions.LoadCaptions(&wall);
    EXPECT_EQ(captions.MatchCaption("墙体厚度"), "墙厚(mm)");
    EXPECT_EQ(captions.MatchCaption("编码"), "编号");
    EXPECT_EQ(captions.MatchCaption("垂直分布筋"), "垂直分布钢筋");
}

// The drawn headers of every table kind are matched in kvldTableCaptionsTest.cpp.

TEST(ColCapWordsDatabase, AnEncipheredLoadWithoutKeyIsReported)
{
    TCaChsWordSeg seg;
    const std::filesystem::path file = kvld::FindWordsDB({KVLD_BUILD_RESOURCES});
    // A non-empty return is the error text; success returns an empty string.
    EXPECT_NE(seg.LoadWordsDB(file, true), "");
    TWordsDataList words;
    seg.GetWordsDict().GenNormalWordsList("柱号", words);
    // After the failed load the segmenter still works, but gives two entries for this text.
    EXPECT_EQ(words.GetCount(), 2);
}

} // namespace
