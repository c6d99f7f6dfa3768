/*
 * Maps the dictionary words of one property to the records that contain them. AddMateData splits a
 * record's text and files each dictionary word with its place; SearchMates splits the query's text
 * with the same dictionary and gathers the records filed under its words. AddMateData needs the
 * dictionary to be set beforehand.
 */
#include "BusiModel/CadTables/unMatePropIndex.h"

#include "BusiModel/CadTables/kvldOrdinalList.h"
#include "Platform/Core/kvldErrors.h"

namespace {
const std::string& WordsOf(const TMatchedWords& Words) { return Words.GetMatchedWords(); }
} // namespace

TMatchedWords& TMatePropIndex::AppendMatchedWords(const std::string& Words)
{
    if (Words.empty())
        throw kvld::Exception("TMatePropIndex.AppendMatchedWords无法插入，匹配分词不允许为空!");
    const auto at = kvld::OrdinalBound(FItems, Words, WordsOf);
    if (at != FItems.end() && (*at)->GetMatchedWords() == Words)
        throw kvld::Exception("TMatePropIndex.AppendMatchedWords无法插入，匹配分词重复!");
    return **FItems.insert(at, CreateMatchedWords(Words));
}

TMatchedWords* TMatePropIndex::FindMatchedWords(std::string_view Words) const
{
    return kvld::OrdinalFind(FItems, Words, WordsOf);
}

void TMatePropIndex::AddMateData(const TMateData& Data)
{
    TWordsDataList normal;
    TWordsDataList given;
    FWordsDict->GenWordsList(Data.GetProp(FPropName), normal, given);
    // Places count from 1, in UTF-16 units of the text as given, not of its normalised form.
    int pos = 1;
    for (int i = 0; i < normal.GetCount() && i < given.GetCount(); ++i) {
        const TWordsData& word = *normal.GetItem(i);
        const std::string& piece = given.GetItem(i)->Words;
        if (word.IsDefineWords) {
            TMatchedWords* matched = FindMatchedWords(word.Words);
            if (!matched)
                matched = &AppendMatchedWords(word.Words);
            // A word that occurs again in the same record adds a place to the existing entry.
            TMatchData* entry = matched->FindItem(Data.Mno);
            if (!entry)
                entry = &matched->AppendItem(&Data);
            entry->AddPosRec({piece, pos});
        }
        // Pieces outside the dictionary move the position too: after pieces of 2 and 3 units the
        // next one starts at 6.
        pos += kvld::Utf16Length(piece);
    }
}

void TMatePropIndex::SearchMates(const TMateData& Query, TMatchMateList& Candidates, TWordsDataList* Words) const
{
    // Emptied before the dictionary check, so a search without a dictionary leaves no candidates
    // of an earlier one.
    Candidates.Clear();
    Candidates.PropName = FPropName;
    if (!FWordsDict)
        return;
    TWordsDataList words;
    FWordsDict->GenNormalWordsList(Query.GetProp(FPropName), words);
    for (int i = 0; i < words.GetCount(); ++i) {
        const TWordsData& word = *words.GetItem(i);
        // Words outside the dictionary are not indexed, so they are not looked up.
        const TMatchedWords* matched = word.IsDefineWords ? FindMatchedWords(word.Words) : nullptr;
        if (!matched)
            continue;
        for (const auto& entry : matched->GetItems()) {
            TMatchMate& mate = Candidates.FindOrAdd(entry->GetData());
            for (const TPosRec& place : entry->GetPosRecs())
                mate.AppendMatRec({word.Words, place.OrgWords, place.StartPos, 0});
        }
    }
    if (Words)
        Words->Assign(words);
}
