/*
 * Normalises a text and splits it into words in two rounds. Direct replacements come first, then a
 * split; runs of unknown words are joined, get their synonyms replaced and are split again.
 * SplitAndMapBack also records the pieces of both replacements and uses them to turn the
 * normalised words back into pieces of the given text. The joined words and the recorded pieces
 * are members that calls overwrite, so calls on one object must not overlap.
 */
#include "BusiModel/CadTables/unWordsDict.h"

#include "BusiModel/CadTables/unRepedString.h"
#include "Platform/Core/kvldErrors.h"

namespace {
constexpr const char* kNormalSplitFailed = "TWordsDict.GenNormalWordsList生成分词出错!";
constexpr const char* kSplitFailed = "TWordsDict.GenWordsList生成分词出错!";
} // namespace

void TWordsDict::CheckInterfaces() const
{
    if (!FGenWordsList)
        throw kvld::Exception("TWordsDict.GenWordsList没有设置分词接口!");
    if (!FReplaceText)
        throw kvld::Exception("TWordsDict.GenWordsList没有设置可直接替换词接口!");
    if (!FSynonym)
        throw kvld::Exception("TWordsDict.GenWordsList没有设置同义词接口!");
}

// Turns the splitter's non-zero result into an exception with the caller's message, so the public
// methods either return 0 or raise.
void TWordsDict::Split(std::string_view Text, TWordsDataList& Words, const char* Message)
{
    if (FGenWordsList->GenWordsList(Text, Words) != 0)
        throw kvld::Exception(Message);
}

void TWordsDict::JoinUndefinedWords(const TWordsDataList& Words, TWordsDataList& Joined)
{
    Joined.Clear();
    // Joining lets a synonym match across cuts made by the first split: unknown a, unknown b,
    // known C, unknown d become ab, C, d.
    std::string run;
    for (int i = 0; i < Words.GetCount(); ++i) {
        const TWordsData& word = *Words.GetItem(i);
        if (!word.IsDefineWords) {
            run += word.Words;
            continue;
        }
        if (!run.empty())
            Joined.Add(run, false);
        run.clear();
        Joined.Add(word.Words, true);
    }
    // A run at the end of the text has no known word after it to close it.
    if (!run.empty())
        Joined.Add(run, false);
}

void TWordsDict::ReplaceSynonyms(TWordsDataList& Joined, bool Record)
{
    // Cleared even when nothing is recorded, so no pieces of an earlier text remain.
    FSynonymNew.clear();
    FSynonymOld.clear();
    TWordsDataList replaced;
    std::vector<std::string> newPieces;
    std::vector<std::string> oldPieces;
    for (int i = 0; i < Joined.GetCount(); ++i) {
        const TWordsData& entry = *Joined.GetItem(i);
        if (entry.IsDefineWords) {
            replaced.Add(entry.Words, true);
            if (Record) {
                // Known words are recorded as unchanged pieces. InitRepedRecs adds up piece
                // lengths to get positions, and leaving them out would shift each later synonym.
                FSynonymNew.push_back(entry.Words);
                FSynonymOld.push_back(entry.Words);
            }
            continue;
        }
        std::string result;
        if (Record) {
            FSynonym->ReplaceText(entry.Words, newPieces, result, oldPieces);
            FSynonymNew.insert(FSynonymNew.end(), newPieces.begin(), newPieces.end());
            FSynonymOld.insert(FSynonymOld.end(), oldPieces.begin(), oldPieces.end());
        } else {
            FSynonym->ReplaceText(entry.Words, result);
        }
        replaced.Add(result, false);
    }
    // The result is built apart because the loop still reads entries of Joined.
    Joined = replaced;
}

void TWordsDict::SplitJoinedWords(const TWordsDataList& Joined, TWordsDataList& Target, const char* Message)
{
    Target.Clear();
    TWordsDataList words;
    for (int i = 0; i < Joined.GetCount(); ++i) {
        const TWordsData& entry = *Joined.GetItem(i);
        // Words known from the first split are kept whole; only the joined runs are split again.
        if (entry.IsDefineWords) {
            Target.Add(entry.Words, true);
            continue;
        }
        Split(entry.Words, words, Message);
        for (int w = 0; w < words.GetCount(); ++w)
            Target.Add(words.GetItem(w)->Words, words.GetItem(w)->IsDefineWords);
    }
}

int TWordsDict::GenNormalWordsList(std::string_view Text, TWordsDataList& List)
{
    CheckInterfaces();
    std::string replaced;
    FReplaceText->ReplaceText(Text, replaced);
    TWordsDataList words;
    Split(replaced, words, kNormalSplitFailed);
    JoinUndefinedWords(words, FJoined);
    // No pieces are recorded, since this path returns normalised words and maps nothing back.
    ReplaceSynonyms(FJoined, false);
    SplitJoinedWords(FJoined, List, kNormalSplitFailed);
    return 0;
}

void TWordsDict::SplitAndMapBack(std::string_view Text, TWordsDataList& Normal, TWordsDataList& Given)
{
    CheckInterfaces();
    Given.Clear();
    std::string replaced;
    FReplaceText->ReplaceText(Text, FReplaceNew, replaced, FReplaceOld);
    TWordsDataList words;
    Split(replaced, words, kSplitFailed);
    JoinUndefinedWords(words, FJoined);
    ReplaceSynonyms(FJoined, true);
    SplitJoinedWords(FJoined, Normal, kSplitFailed);
    TRepedString synonyms;
    synonyms.InitRepedRecs(FSynonymNew, FSynonymOld);
    TWordsDataList beforeSynonyms;
    // The replacements are undone in reverse order, synonyms first, because Normal holds words of
    // the text after both. If x became y directly and y became z as a synonym, the word z turns
    // into y here and into x in the next step.
    synonyms.GetWordsDetail(Normal, beforeSynonyms);
    TRepedString direct;
    direct.InitRepedRecs(FReplaceNew, FReplaceOld);
    // GetWordsDetail adds one word for each word it reads, so Given has as many entries as Normal
    // and the two can be read side by side.
    direct.GetWordsDetail(beforeSynonyms, Given);
}

int TWordsDict::GenWordsList(std::string_view Text, TWordsDataList& List)
{
    TWordsDataList normal;
    // The normalised words are needed only on the way; the caller gets the pieces of its own text.
    SplitAndMapBack(Text, normal, List);
    return 0;
}

int TWordsDict::GenWordsList(std::string_view Text, TWordsDataList& NormalList, TWordsDataList& GivenList)
{
    NormalList.Clear();
    SplitAndMapBack(Text, NormalList, GivenList);
    return 0;
}
