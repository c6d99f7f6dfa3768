/*
 * Ranks indexed records by how much of their text the query matches. GetSimilarMates takes
 * candidates from the name index, has CalcSimilar score them, subtracts the penalties and sorts.
 * Result receives pointers to the records, so these must outlive it.
 */
#include "BusiModel/CadTables/unMateSimilar.h"

#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>

void TMateSimilar::CalcSimilar(const TWordsDataList& QueryWords, TMatchMateList& Candidates) const
{
    int queryLength = 0;
    for (int i = 0; i < QueryWords.GetCount(); ++i)
        queryLength += kvld::Utf16Length(QueryWords.GetItem(i)->Words);
    for (const auto& mate : Candidates.GetItems()) {
        int matched = 0;
        for (const TMatRec& rec : mate->GetMatRecs())
            matched += kvld::Utf16Length(rec.MatchWords);
        // Dividing by the longer text keeps a short name from scoring full against a long query: 4
        // matched units, a name of 5 and a query of 8 give 0.5.
        const int length = std::max(kvld::Utf16Length(mate->GetData()->GetProp(Candidates.PropName)), queryLength);
        mate->SimilarVal = length > 0 ? static_cast<double>(matched) / length : 0;
    }
}

void TMateSimilar::GetSimilarMates(const TMateData& Query, TMateDataLinkList& Result) const
{
    if (!FIndex)
        return;
    TMatchMateList candidates;
    TWordsDataList words;
    FIndex->GetMNameIndex().SearchMates(Query, candidates, &words);
    CalcSimilar(words, candidates);
    TMatchMateLinkList order;
    for (const auto& mate : candidates.GetItems()) {
        if (!kvld::SameText(Query.Spec, mate->GetData()->Spec))
            mate->SimilarVal -= 0.3;
        if (!kvld::SameText(Query.VUnit, mate->GetData()->VUnit))
            mate->SimilarVal -= 0.6;
        // A score of 0.8 with both texts differing would end at -0.1 and is raised to 0.
        if (mate->SimilarVal <= 0)
            mate->SimilarVal = 0;
        order.push_back(mate.get());
    }
    kvld::SortBySimilar(order);
    for (const TMatchMate* mate : order)
        Result.push_back(mate->GetData());
}
