#pragma once
// Finds the records whose names share dictionary words with a query's name,
// most similar first: the score is the length of the matched words over the
// longer of the record's name and the query; a differing Spec text costs
// 0.3, a differing unit 0.6.
#include "BusiModel/CadTables/unMateDBIndex.h"

class TMateSimilar {
public:
    virtual ~TMateSimilar() = default;
    void SetMateDBIndex(const TMateDBIndex* Value) { FIndex = Value; }
    void SetWordsDict(IWordsDict* Value) { FWordsDict = Value; }
    virtual void CalcSimilar(const TWordsDataList& QueryWords, TMatchMateList& Candidates) const;
    // Appends the records to Result, most similar first, those scored 0 included.
    virtual void GetSimilarMates(const TMateData& Query, TMateDataLinkList& Result) const;

private:
    const TMateDBIndex* FIndex = nullptr;
    IWordsDict* FWordsDict = nullptr;
};
