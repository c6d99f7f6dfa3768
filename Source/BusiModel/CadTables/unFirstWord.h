#pragma once
// The dictionary's words that begin with one character: whether the character
// alone is a word, and the nodes of their first two characters in UTF-16
// ordinal order.
#include "BusiModel/CadTables/unFirstTwoWords.h"

#include <memory>
#include <string>
#include <vector>

class TFirstWord {
public:
    explicit TFirstWord(char16_t FirstWord) : FFirstWord(FirstWord) {}
    virtual ~TFirstWord() = default;

    char16_t GetFirstWord() const { return FFirstWord; }
    bool GetIsDefineWord() const { return FIsDefineWord; }
    void SetIsDefineWord(bool Value) { FIsDefineWord = Value; }
    // The node of the two characters, made in sorted place when missing.
    TFirstTwoWords& FindOrAddFirstTwoWords(const std::u16string& FirstTwo);
    // nullptr when none.
    const TFirstTwoWords* FindFirstTwoWords(std::u16string_view FirstTwo) const;
    const std::vector<std::unique_ptr<TFirstTwoWords>>& GetFirstTwoWordsList() const { return FItems; }

    virtual void SaveToXml(kvld::TXmlNode& Parent) const;

protected:
    virtual std::unique_ptr<TFirstTwoWords> CreateFirstTwoWords(const std::u16string& FirstTwo) const;

private:
    std::vector<std::unique_ptr<TFirstTwoWords>>::const_iterator LowerBound(std::u16string_view FirstTwo) const;

    char16_t FFirstWord;
    bool FIsDefineWord = false;
    std::vector<std::unique_ptr<TFirstTwoWords>> FItems;
};
