/*
 * Cuts short texts into words and checks the result in two forms: normal, with variants and
 * synonyms replaced by their main words, and given, with the same cuts shown in the original
 * spelling. A text is first replaced piece by piece, then cut by the longest dictionary words, and
 * for the given form each word is mapped back to the pieces it came from. The fixture's tests fill
 * the dictionary and tables before they cut. The other tests drive the replacement table, the word
 * index and the loading on their own, including the errors they raise.
 */
#include "BusiModel/CadTables/unCaChsWordSeg.h"
#include "BusiModel/CadTables/unRepedString.h"

#include "Platform/Core/kvldErrors.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using TWords = std::vector<std::pair<std::string, bool>>;

// Turns the list into pairs of text and dictionary flag that can be compared in one go, and checks
// on the way that each item knows its own position.
TWords Words(const TWordsDataList& List)
{
    TWords words;
    for (int i = 0; i < List.GetCount(); ++i) {
        EXPECT_EQ(List.GetItem(i)->WordsIndex, i);
        words.emplace_back(List.GetItem(i)->Words, List.GetItem(i)->IsDefineWords);
    }
    return words;
}

// A segmentation of its own, with the dictionary and the tables given.
class WordSegmentation : public ::testing::Test {
protected:
    void Dictionary(const std::vector<std::string>& Words) { FSeg.LoadWords(Words); }
    TWords Normal(std::string_view Text)
    {
        TWordsDataList list;
        EXPECT_EQ(FSeg.GetWordsDict().GenNormalWordsList(Text, list), 0);
        return Words(list);
    }
    // Goes through the same replacing and cutting as Normal, but returns the spelling of the
    // input, so both lists have matching cuts.
    TWords Given(std::string_view Text)
    {
        TWordsDataList list;
        EXPECT_EQ(FSeg.GetWordsDict().GenWordsList(Text, list), 0);
        return Words(list);
    }

    TCaChsWordSeg FSeg;
};

TEST_F(WordSegmentation, WithoutADictionaryEveryCharacterIsAWordOfItsOwn)
{
    EXPECT_EQ(Normal("柱号"), (TWords{{"柱", false}, {"号", false}}));
    EXPECT_EQ(Given("b*h"), (TWords{{"b", false}, {"*", false}, {"h", false}}));
    EXPECT_TRUE(Normal("").empty());
    EXPECT_TRUE(Given("").empty());
}

TEST_F(WordSegmentation, TheLongestDictionaryWordWins)
{
    Dictionary({"钢筋", "钢筋混凝土", "柱"});
    EXPECT_EQ(Normal("钢筋混凝土柱"), (TWords{{"钢筋混凝土", true}, {"柱", true}}));
    // The five characters of the longer word are not complete, so the cut falls back to 钢筋 and
    // leaves the rest as single characters.
    EXPECT_EQ(Normal("钢筋混凝"), (TWords{{"钢筋", true}, {"混", false}, {"凝", false}}));
    EXPECT_EQ(Normal("柱钢"), (TWords{{"柱", true}, {"钢", false}}));
    // The lookup goes by the first character alone: 钢板 is no dictionary word, but 钢 begins two of
    // them.
    EXPECT_EQ(FSeg.GetDictionary().FindFirstWord("钢板")->GetFirstWord(), u'钢');
    EXPECT_EQ(FSeg.GetDictionary().FindFirstWord("铁"), nullptr);
}

TEST_F(WordSegmentation, VariantsAreCutAsTheirMainWordsAndGivenBack)
{
    Dictionary({"砼", "墙", "砼墙"});
    // Each row holds a text, its group number and whether it is the main word of that group. 混凝土
    // and 硂 both turn into 砼, so 混凝土墙 is cut as the dictionary word 砼墙.
    FSeg.GetRepedWords().Build({{"砼", 1, true}, {"混凝土", 1, false}, {"硂", 1, false}});
    EXPECT_EQ(Normal("混凝土墙"), (TWords{{"砼墙", true}}));
    EXPECT_EQ(Given("混凝土墙"), (TWords{{"混凝土墙", true}}));
    TWordsDataList normal;
    TWordsDataList given;
    // This overload fills both lists from one cut, item by item: 砼墙 stands beside 硂墙.
    FSeg.GetWordsDict().GenWordsList("硂墙厚", normal, given);
    EXPECT_EQ(Words(normal), (TWords{{"砼墙", true}, {"厚", false}}));
    EXPECT_EQ(Words(given), (TWords{{"硂墙", true}, {"厚", false}}));
}

TEST_F(WordSegmentation, SynonymsAreReplacedOutsideDictionaryWordsOnly)
{
    Dictionary({"截面", "宽度"});
    FSeg.GetSynonym().Build({{"宽度", 7, true}, {"宽", 7, false}});
    // The lone 宽 becomes 宽度 and is then found in the dictionary. In the given form it is 宽 again
    // but keeps the flag of a dictionary word.
    EXPECT_EQ(Normal("截面宽"), (TWords{{"截面", true}, {"宽度", true}}));
    EXPECT_EQ(Given("截面宽"), (TWords{{"截面", true}, {"宽", true}}));
}

TEST_F(WordSegmentation, AVariantAcrossTwoWordsCannotBeGivenBack)
{
    Dictionary({"AB", "CD"});
    FSeg.GetRepedWords().Build({{"ABCD", 1, true}, {"XY", 1, false}});
    // XY becomes ABCD, which the dictionary cuts into AB and CD.
    try {
        // The single piece XY would have to be shared out between AB and CD, and there is no
        // telling which part belongs to which, so an exception is raised.
        Given("XY");
        FAIL();
    } catch (const kvld::Exception& e) {
        EXPECT_STREQ(e.what(), "TRepedString.GetWordsDetail分解串时有问题,该串和原串不匹配,或者替换词被分解");
    }
}

TEST(RepedWordsList, TheLongestVariantBeginningTheTextIsReplaced)
{
    TRepedWordsList table;
    // In group 4 the variant comes before its main word, so Build has to link the two after
    // reading all rows.
    table.Build({{"M", 3, true}, {"ab", 3, false}, {"abc", 3, false}, {"x", 4, false}, {"N", 4, true}});
    std::string result;
    std::vector<std::string> newPieces;
    std::vector<std::string> oldPieces;
    // At the start both "ab" and "abc" fit, and the longer one wins. The "d" has no variant and
    // passes through. The new and old pieces run in parallel, which is what lets a cut be traced
    // back to the input.
    table.ReplaceText("abcdab", newPieces, result, oldPieces);
    EXPECT_EQ(result, "MdM");
    EXPECT_EQ(newPieces, (std::vector<std::string>{"M", "d", "M"}));
    EXPECT_EQ(oldPieces, (std::vector<std::string>{"abc", "d", "ab"}));
    table.ReplaceText("a", result);
    EXPECT_EQ(result, "a");
}

TEST(RepedWordsList, BrokenTablesRaiseTheirMessages)
{
    struct TCase {
        std::vector<RepedWordsRec> Rows;
        const char* Message;
    };
    // A group may have one main word only, a variant may appear only once, and a variant needs a
    // main word in its group.
    const TCase cases[] = {
        {{{"A", 1, true}, {"B", 1, true}}, "TRepedWordsList.AppendMainRepedWords已经存在相同的替换词主词WordGroup!"},
        {{{"A", 1, true}, {"x", 1, false}, {"x", 1, false}}, "TRepedFirstWords.AppendRepedWords已经存在相同的替换词!"},
        {{{"x", 2, false}}, "TRepedWordsList.LinkMainRepedWords没有找到可以链接的主词！"},
    };
    for (const TCase& c : cases) {
        TRepedWordsList table;
        try {
            table.Build(c.Rows);
            ADD_FAILURE() << c.Message;
        } catch (const kvld::Exception& e) {
            EXPECT_STREQ(e.what(), c.Message);
        }
    }
    TRepedWordsList linked;
    linked.Build({{"A", 1, true}, {"x", 1, false}});
    // Build has already linked the variants, and linking a second time raises.
    EXPECT_THROW(linked.LinkMainRepedWords(), kvld::Exception);
}

TEST(WordsDict, MissingInterfacesAndFailedSplitsRaise)
{
    TWordsDict dict;
    TWordsDataList list;
    try {
        dict.GenNormalWordsList("x", list);
        FAIL();
    } catch (const kvld::Exception& e) {
        EXPECT_STREQ(e.what(), "TWordsDict.GenWordsList没有设置分词接口!");
    }
    TGenWordsList words;
    dict.SetGenWordsList(&words);
    // A word splitter alone is not enough for GenWordsList, though an empty dictionary is no error
    // in itself: the fixture cuts without one.
    EXPECT_THROW(dict.GenWordsList("x", list), kvld::Exception);
    TRepedString mapping;
    // New and old pieces must pair up; here there is one against none.
    EXPECT_THROW(mapping.InitRepedRecs({"a"}, {}), kvld::Exception);
}

TEST(GenWordsList, TheDumpListsTheIndexUnderWordsDict)
{
    TGenWordsList words;
    words.AddWord("钢筋");
    words.AddWord("钢筋混凝土");
    words.AddWord("柱");
    // The index is nested by first character, then by the first two, then by what remains. 钢筋 ends
    // after two characters and leaves an empty LastWord, 钢筋混凝土 leaves 混凝土.
    const std::string dump = words.SaveToText();
    EXPECT_NE(dump.find("<WORDSDICT>"), std::string::npos) << dump;
    EXPECT_NE(dump.find("<TFirstWord FirstWord=\"钢\"><TFirstTwoWords FirstTwoWords=\"钢筋\"><LastWord/>"
                        "<LastWord>混凝土</LastWord></TFirstTwoWords></TFirstWord>"),
              std::string::npos)
        << dump;
}

TEST(ChsWordSeg, AMissingDatabaseIsReportedAndLeavesTheTablesAlone)
{
    TCaChsWordSeg seg;
    seg.LoadWords({"柱号"});
    // The failure comes back as a text and not as an exception.
    const std::string reason = seg.LoadWordsDB("/nonexistent/ColCapWords.FDB", false);
    EXPECT_FALSE(reason.empty());
    TWordsDataList list;
    seg.GetWordsDict().GenNormalWordsList("柱号", list);
    // One word proves that the dictionary survived; without it 柱号 would fall into two characters.
    ASSERT_EQ(list.GetCount(), 1);
}

} // namespace
