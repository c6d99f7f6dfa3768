#pragma once
// The inverted index of one property of the records: every normalised
// dictionary word of the property's texts, the records it occurs in and its
// places there. A search touches only the records that share a word with the
// query.
#include "BusiModel/CadTables/unMatchMateList.h"
#include "BusiModel/CadTables/unMatchedWords.h"
#include "BusiModel/CadTables/unWordsDataList.h"

#include <memory>
#include <string>
#include <vector>

class TMatePropIndex {
public:
    explicit TMatePropIndex(std::string PropName) : FPropName(std::move(PropName)) {}
    virtual ~TMatePropIndex() = default;
    TMatePropIndex(const TMatePropIndex&) = delete;
    TMatePropIndex& operator=(const TMatePropIndex&) = delete;

    const std::string& GetPropName() const { return FPropName; }
    void SetWordsDict(IWordsDict* Value) { FWordsDict = Value; }
    void Clear() { FItems.clear(); }
    void AddMateData(const TMateData& Data);
    // Raises for an empty or an indexed word.
    TMatchedWords& AppendMatchedWords(const std::string& Words);
    TMatchedWords* FindMatchedWords(std::string_view Words) const;
    // The records sharing a word with the query into Candidates; the query's
    // normalised words into Words when given.
    void SearchMates(const TMateData& Query, TMatchMateList& Candidates, TWordsDataList* Words) const;

protected:
    virtual std::unique_ptr<TMatchedWords> CreateMatchedWords(const std::string& Words) const
    {
        return std::make_unique<TMatchedWords>(Words);
    }

private:
    std::string FPropName;
    IWordsDict* FWordsDict = nullptr;
    std::vector<std::unique_ptr<TMatchedWords>> FItems;
};
