#pragma once
// One normalised dictionary word of the index and the records it occurs in,
// in UTF-16 ordinal order of their numbers.
#include "BusiModel/CadTables/unMatchData.h"

#include <memory>
#include <string>
#include <vector>

class TMatchedWords {
public:
    explicit TMatchedWords(std::string MatchedWords) : FMatchedWords(std::move(MatchedWords)) {}
    virtual ~TMatchedWords() = default;
    const std::string& GetMatchedWords() const { return FMatchedWords; }
    // Inserts the entry of the record; raises when the record has one.
    TMatchData& AppendItem(const TMateData* Data);
    TMatchData* FindItem(std::string_view Code) const;
    const std::vector<std::unique_ptr<TMatchData>>& GetItems() const { return FItems; }

protected:
    virtual std::unique_ptr<TMatchData> CreateMatchData(const TMateData* Data) const
    {
        return std::make_unique<TMatchData>(Data);
    }

private:
    std::string FMatchedWords;
    std::vector<std::unique_ptr<TMatchData>> FItems;
};
