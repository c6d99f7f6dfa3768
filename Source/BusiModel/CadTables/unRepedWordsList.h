#pragma once
// A table of variant words and the main word each stands for (groups of one
// main word and any number of variants), and the replacement of a text's
// variants by their main words, longest variant first at each character.
#include "BusiModel/CadTables/unWordsDataList.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One row of a replacement table.
struct RepedWordsRec {
    std::string Words;
    int WordsGroup = 0;
    bool IsMainWords = false;
};

class TMainRepedWords {
public:
    TMainRepedWords(std::u16string Words, int WordsGroup) : FWords(std::move(Words)), FWordsGroup(WordsGroup) {}
    virtual ~TMainRepedWords() = default;
    const std::u16string& GetWords() const { return FWords; }
    int GetWordsGroup() const { return FWordsGroup; }

private:
    std::u16string FWords;
    int FWordsGroup;
};

class TRepedWords {
public:
    TRepedWords(std::u16string Words, int WordsGroup) : FWords(std::move(Words)), FWordsGroup(WordsGroup) {}
    const std::u16string& GetWords() const { return FWords; }
    int GetWordsGroup() const { return FWordsGroup; }
    // The main word's text; raises while the variant is not linked.
    const std::u16string& GetMainRepedWords() const;
    // Raises when already linked.
    void LinkMainRepedWords(const TMainRepedWords* Main);

private:
    std::u16string FWords;
    int FWordsGroup;
    const TMainRepedWords* FMain = nullptr;
};

class TRepedFirstWords {
public:
    explicit TRepedFirstWords(char16_t FirstWords) : FFirstWords(FirstWords) {}
    char16_t GetFirstWords() const { return FFirstWords; }
    // Inserts in sorted place; raises for a variant the search meets twice.
    void AppendRepedWords(std::unique_ptr<TRepedWords> Words);
    // The longest variant that begins the text; nullptr when none does.
    const TRepedWords* FindLongestPrefix(std::u16string_view Text) const;
    const std::vector<std::unique_ptr<TRepedWords>>& GetItems() const { return FItems; }

private:
    char16_t FFirstWords;
    std::vector<std::unique_ptr<TRepedWords>> FItems;
};

class TRepedWordsList : public IReplaceText {
public:
    TRepedWordsList() = default;
    ~TRepedWordsList() override = default;
    TRepedWordsList(const TRepedWordsList&) = delete;
    TRepedWordsList& operator=(const TRepedWordsList&) = delete;

    void AppendMainRepedWords(std::string_view Words, int WordsGroup);
    void AddRepedWords(std::string_view Words, int WordsGroup);
    // Links every variant to the main word of its group.
    void LinkMainRepedWords();
    void Clear();
    // Clears, takes every row and links.
    void Build(const std::vector<RepedWordsRec>& Rows);

    void ReplaceText(std::string_view Text, std::string& Result) override;
    void ReplaceText(std::string_view Text, std::vector<std::string>& NewPieces, std::string& Result,
                     std::vector<std::string>& OldPieces) override;

protected:
    virtual std::unique_ptr<TMainRepedWords> CreateMainRepedWords(std::u16string Words, int WordsGroup) const;

private:
    const TRepedFirstWords* FindFirstWords(char16_t First) const;
    const TMainRepedWords* FindMain(int WordsGroup) const;
    void Replace(std::string_view Text, std::vector<std::string>* NewPieces, std::string& Result,
                 std::vector<std::string>* OldPieces) const;

    std::vector<std::unique_ptr<TMainRepedWords>> FMainWords;
    std::vector<std::unique_ptr<TRepedFirstWords>> FFirstWords;
};
