#pragma once
// The dictionary's words that begin with the same two characters, kept as
// their tails (the word less those two characters; empty for the two-character
// word itself) in UTF-16 ordinal order.
#include <string>
#include <vector>

namespace kvld {
class TXmlNode;
}

class TFirstTwoWords {
public:
    explicit TFirstTwoWords(std::u16string FirstTwoWords) : FFirstTwoWords(std::move(FirstTwoWords)) {}
    virtual ~TFirstTwoWords() = default;

    const std::u16string& GetFirstTwoWords() const { return FFirstTwoWords; }
    int GetLastWords_MaxLen() const { return FLastWords_MaxLen; }
    const std::vector<std::u16string>& GetLastWords() const { return FLastWords; }
    // Inserts the tail in sorted place unless present.
    void AddLastWord(const std::u16string& Tail);
    bool HasLastWord(const std::u16string& Tail) const;

    virtual void SaveToXml(kvld::TXmlNode& Parent) const;

private:
    std::u16string FFirstTwoWords;
    std::vector<std::u16string> FLastWords;
    int FLastWords_MaxLen = 0;
};
