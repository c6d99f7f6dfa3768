#pragma once
// The word dictionary and its segmenter: words indexed by their first
// character, then by their first two, then by their tails, every level in
// UTF-16 ordinal order and searched by halving. A text is split by forward
// longest match; characters that begin no word of the dictionary become words
// of their own that are not dictionary words.
#include "BusiModel/CadTables/unFirstWord.h"
#include "BusiModel/CadTables/unWordsDataList.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kvld {
class TXmlDocument;
}

// One row of the word table.
struct GenWordsRec {
    std::string Words;
};

class TGenWordsList : public IGenWordsList {
public:
    TGenWordsList() = default;
    ~TGenWordsList() override = default;
    TGenWordsList(const TGenWordsList&) = delete;
    TGenWordsList& operator=(const TGenWordsList&) = delete;

    void AddWord(std::string_view Word);
    // The node of the text's first character; nullptr when none.
    const TFirstWord* FindFirstWord(std::string_view Text) const;
    void Clear() { FItems.clear(); }
    int GetCount() const { return static_cast<int>(FItems.size()); }
    int GenWordsList(std::string_view Text, TWordsDataList& List) override;

    // The dump of the index: "WORDSDICT" with one "TFirstWord" per first
    // character, "TFirstTwoWords" below it and one "LastWord" per tail.
    virtual void SaveToFile(const std::filesystem::path& FileName) const;
    std::string SaveToText() const;

protected:
    // Applied to a text before every lookup and insertion.
    virtual std::u16string NormalizeWord(std::u16string Word) const { return Word; }
    virtual std::unique_ptr<TFirstWord> CreateFirstWord(char16_t FirstWord) const;

private:
    void FillDump(kvld::TXmlDocument& Document) const;
    const TFirstWord* FindNode(char16_t First) const;
    // The length of the longest dictionary word at Pos; 0 when none.
    std::size_t FindLongestWord(const TFirstTwoWords& Node, std::u16string_view Rest) const;
    void Split(const std::u16string& Text, TWordsDataList& List) const;

    std::vector<std::unique_ptr<TFirstWord>> FItems;
};
