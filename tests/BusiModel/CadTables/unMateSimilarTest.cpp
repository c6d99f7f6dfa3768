/*
 * Checks which records or captions count as similar to a text, with what score and in what order.
 * The words are loaded into a segmentation, its dictionary goes to the index, and the index goes
 * to the similarity search; only then can records be read in and queried. Candidates are found by
 * shared words, scored by matched length and sorted. The caption list takes the same kind of
 * dictionary and returns just the best caption, or an empty text.
 */
#include "BusiModel/CadTables/unCaChsWordSeg.h"
#include "BusiModel/CadTables/unCaCompColCapList.h"
#include "BusiModel/CadTables/unMateSimilar.h"

#include "Platform/Core/kvldErrors.h"

#include <gtest/gtest.h>

namespace {

class TRecordsReader : public TMateDataReader {
public:
    explicit TRecordsReader(std::vector<TMateData> Records) : FRecords(std::move(Records)) {}
    // The list is cleared and filled with new copies, since it takes over each record it is given.
    // The reader keeps its own records and can be read again.
    void ReadTo(TMateDataList& List) override
    {
        List.Clear();
        for (const TMateData& r : FRecords)
            List.AppendMateData(std::make_unique<TMateData>(r));
    }

private:
    std::vector<TMateData> FRecords;
};

// The index is given a pointer into the segmentation, and the search a pointer to the index. The
// order of the members lets each outlive its user.
class MaterialSimilarity : public ::testing::Test {
protected:
    MaterialSimilarity()
    {
        // Loaded before any index is built, as the record names are cut with these words.
        FSeg.LoadWords({"钢筋", "箍筋", "纵筋", "柱", "全部", "编号"});
        FIndex.SetWordsDict(&FSeg.GetWordsDict());
        FSimilar.SetMateDBIndex(&FIndex);
    }
    std::vector<std::string> Similar(std::vector<TMateData> Records, const TMateData& Query)
    {
        TRecordsReader reader(std::move(Records));
        FIndex.BuildIndex(reader);
        TMateDataLinkList result;
        // The result holds pointers to records, so the numbers are copied out before a later call
        // builds the index again.
        FSimilar.GetSimilarMates(Query, result);
        std::vector<std::string> numbers;
        for (const TMateData* r : result)
            numbers.push_back(r->Mno);
        return numbers;
    }

    TCaChsWordSeg FSeg;
    TMateDBIndex FIndex;
    TMateSimilar FSimilar;
};

TEST_F(MaterialSimilarity, OnlyRecordsSharingAWordComeOutMostSimilarFirst)
{
    const std::vector<TMateData> records{{"1", "箍筋"}, {"2", "全部纵筋"}, {"3", "柱号"}, {"4", "纵筋"}};
    // Record 4 matches in full and scores 2/2 = 1, record 2 scores 2/4 = 0.5. Record 1 shares just
    // the character 筋, which is part of another word and does not count.
    EXPECT_EQ(Similar(records, {"", "纵筋"}), (std::vector<std::string>{"4", "2"}));
    EXPECT_TRUE(Similar(records, {"", "备注"}).empty());
    EXPECT_TRUE(Similar(records, {"", ""}).empty());
}

TEST_F(MaterialSimilarity, ScoresAreMatchedLengthOverTheLongerText)
{
    TRecordsReader reader({{"1", "纵筋"}, {"2", "全部纵筋纵筋"}});
    FIndex.BuildIndex(reader);
    TMatchMateList candidates;
    TWordsDataList words;
    // The search collects both the candidates and the words of the query, and CalcSimilar needs
    // the two together. It fills in the scores without the final sorting.
    FIndex.GetMNameIndex().SearchMates({"", "纵筋"}, candidates, &words);
    FSimilar.CalcSimilar(words, candidates);
    ASSERT_EQ(candidates.GetItems().size(), 2u);
    EXPECT_DOUBLE_EQ(candidates.GetItems()[0]->SimilarVal, 1);
    // The word twice in the record counts twice: 4 of 6 characters.
    EXPECT_DOUBLE_EQ(candidates.GetItems()[1]->SimilarVal, 4.0 / 6);
}

TEST_F(MaterialSimilarity, EqualScoresComeInTextOrderOfTheirNumbers)
{
    std::vector<TMateData> records;
    for (int i = 1; i <= 10; ++i)
        records.push_back({std::to_string(i), i == 2 || i == 10 ? "箍筋" : "柱"});
    // Both records score 1. Their numbers are compared as text, so "10" comes before "2".
    EXPECT_EQ(Similar(records, {"", "箍筋"}), (std::vector<std::string>{"10", "2"}));
}

TEST_F(MaterialSimilarity, ADifferingSpecCostsAndZeroScoresStillComeOut)
{
    // Both score 0.5; record 1 loses 0.3 for its Spec text.
    const std::vector<TMateData> records{{"1", "全部纵筋", "X"}, {"2", "纵筋柱柱", ""}};
    // The query has no Spec, so "X" differs and record 1 drops to 0.5 - 0.3 = 0.2. On equal scores
    // it would have come first by its number.
    EXPECT_EQ(Similar(records, {"", "纵筋"}), (std::vector<std::string>{"2", "1"}));
    // 2 of 7 is at most 0.3 and becomes 0, after 2 of 10.
    const std::vector<TMateData> low{{"1", "纵筋柱柱柱柱柱", "X"}, {"2", "柱纵筋柱柱柱柱柱柱柱", ""}};
    // Record 1 scores 2/7, about 0.29, ahead of 2/10 = 0.2 before the deduction. The score stops
    // at 0 instead of turning negative, and a record at 0 is still returned.
    EXPECT_EQ(Similar(low, {"", "纵筋"}), (std::vector<std::string>{"2", "1"}));
}

TEST_F(MaterialSimilarity, BrokenRecordsRaise)
{
    TMateDataList list;
    // A record without any data is refused, and so is a second record with the same number, even
    // under another name.
    EXPECT_THROW(list.AppendMateData(std::make_unique<TMateData>()), kvld::Exception);
    list.AppendMateData(std::make_unique<TMateData>("1", "a"));
    EXPECT_THROW(list.AppendMateData(std::make_unique<TMateData>("1", "b")), kvld::Exception);
    TMateDBIndex unbound;
    TMateDataStrListReader reader({"a"});
    try {
        unbound.BuildIndex(reader);
        FAIL();
    } catch (const kvld::Exception& e) {
        EXPECT_STREQ(e.what(), "没有设置分词算法接口，无法生成索引");
    }
    EXPECT_THROW(TMatchMate(nullptr), kvld::EAssertionFailed);
}

TEST(CompColCapList, AHeaderProposesTheMostSimilarCaption)
{
    TCaChsWordSeg seg;
    seg.LoadWords({"柱号", "标高", "箍筋", "纵筋", "全部"});
    TCaCompColCapList captions;
    captions.SetWordsDict(&seg.GetWordsDict());
    const std::vector<std::string> list{"柱号", "标高(m)", "全部纵筋", "箍筋", "空"};
    captions.LoadCaptions(&list);
    EXPECT_EQ(captions.MatchCaption("柱号"), "柱号");
    EXPECT_EQ(captions.MatchCaption("标高"), "标高(m)");
    EXPECT_EQ(captions.MatchCaption("纵筋"), "全部纵筋");
    EXPECT_EQ(captions.MatchCaption("备注"), "");
    const std::vector<std::string> second{"箍筋", "柱号"};
    // Loading replaces the former captions: 标高 found a match before and finds none now.
    captions.LoadCaptions(&second);
    EXPECT_EQ(captions.MatchCaption("标高"), "");
    EXPECT_EQ(captions.MatchCaption("柱号"), "柱号");
}

TEST(CompColCapList, EqualScoresProposeTheEarlierCaption)
{
    TCaChsWordSeg seg;
    seg.LoadWords({"上部", "下部", "纵筋"});
    TCaCompColCapList captions;
    captions.SetWordsDict(&seg.GetWordsDict());
    const std::vector<std::string> list{"下部纵筋", "上部纵筋"};
    captions.LoadCaptions(&list);
    // Both captions share 纵筋 and have the same length. The place in the list decides, not the text
    // order, which would put 上 before 下.
    EXPECT_EQ(captions.MatchCaption("纵筋"), "下部纵筋");
    EXPECT_EQ(kvld::CompareUtf16("10", "2") < 0, true);
    // Beyond the basic plane sorts by surrogates, before U+E000.
    EXPECT_LT(kvld::CompareUtf16("\xF0\x9F\x98\x80", "\xEE\x80\x80"), 0);
}

TEST(CompColCapList, WithoutDictionaryLoadingRaisesAndMatchingGivesNothing)
{
    TCaCompColCapList captions;
    const std::vector<std::string> list{"柱号"};
    EXPECT_THROW(captions.LoadCaptions(&list), kvld::Exception);
    // The failed load leaves a list that can still be asked and answers with an empty text.
    EXPECT_EQ(captions.MatchCaption("柱号"), "");
}

} // namespace
