#pragma once
// The words of a split text as every layer of the word segmentation hands
// them on, and the three interfaces of the segmentation: splitting by the
// dictionary, replacing variant words, and the service that chains both.
// Texts are UTF-8; lengths and positions of words are counted in UTF-16 code
// units, as the dictionary compares them. The interfaces count no references:
// their owners free the objects.
#include <string>
#include <string_view>
#include <vector>

struct TWordsData {
    int WordsIndex = 0;
    std::string Words;
    bool IsDefineWords = false;
};

class TWordsDataList {
public:
    TWordsDataList() = default;
    virtual ~TWordsDataList() = default;
    TWordsDataList(const TWordsDataList&) = default;
    TWordsDataList& operator=(const TWordsDataList&) = default;

    // Appends; the word's index is the former count.
    void Add(std::string_view Words, bool IsDefineWords);
    void Clear() { FItems.clear(); }
    int GetCount() const { return static_cast<int>(FItems.size()); }
    // nullptr outside the list.
    const TWordsData* GetItem(int Index) const;
    void Assign(const TWordsDataList& Source);
    // Every string as a word that is not in the dictionary.
    void AssignStrings(const std::vector<std::string>& Strings);
    // The words joined.
    std::string JoinedText() const;

private:
    std::vector<TWordsData> FItems;
};

class IGenWordsList {
public:
    virtual ~IGenWordsList() = default;
    // Clears the list and fills it with the words of the text; 0 on success,
    // non-zero when splitting failed.
    virtual int GenWordsList(std::string_view Text, TWordsDataList& List) = 0;
};

class IReplaceText {
public:
    virtual ~IReplaceText() = default;
    virtual void ReplaceText(std::string_view Text, std::string& Result) = 0;
    // As above, recording the pieces: the new pieces joined give Result, the old
    // ones the text, piece by piece.
    virtual void ReplaceText(std::string_view Text, std::vector<std::string>& NewPieces, std::string& Result,
                             std::vector<std::string>& OldPieces) = 0;
};

class IWordsDict {
public:
    virtual ~IWordsDict() = default;
    // The words of the fully normalised text.
    virtual int GenNormalWordsList(std::string_view Text, TWordsDataList& List) = 0;
    // The pieces of the given text, cut where its normalised text was cut.
    virtual int GenWordsList(std::string_view Text, TWordsDataList& List) = 0;
    // Both: the normalised words and, word by word, the given text's pieces.
    virtual int GenWordsList(std::string_view Text, TWordsDataList& NormalList, TWordsDataList& GivenList) = 0;
};

namespace kvld {
// The length of a UTF-8 text in UTF-16 code units.
int Utf16Length(std::string_view Text);
// Ordinal comparison of the UTF-16 forms of two UTF-8 texts: <0, 0, >0.
int CompareUtf16(std::string_view A, std::string_view B);
} // namespace kvld
