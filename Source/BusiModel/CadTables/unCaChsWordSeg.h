#pragma once
// The process-wide word segmentation: the dictionary ("WordsTbl"), the table
// of directly replaceable words ("RepedWords"), the synonyms ("Synonym") and
// the service that chains them, loaded once at start-up from the word
// database "ColCapWords.FDB".
#include "BusiModel/CadTables/unGenWordsList.h"
#include "BusiModel/CadTables/unRepedWordsList.h"
#include "BusiModel/CadTables/unWordsDict.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class TCaChsWordSeg {
public:
    TCaChsWordSeg();
    TCaChsWordSeg(const TCaChsWordSeg&) = delete;
    TCaChsWordSeg& operator=(const TCaChsWordSeg&) = delete;

    IWordsDict& GetWordsDict() { return FWordsDict; }
    TGenWordsList& GetDictionary() { return FDictionary; }
    TRepedWordsList& GetRepedWords() { return FRepedWords; }
    TRepedWordsList& GetSynonym() { return FSynonym; }

    // Reads the three tables; Decipher takes the "Words" fields as enciphered.
    // A failure stops the load (tables not yet read stay as they were) and is
    // answered as its reason, for the caller to log; empty when all was read.
    std::string LoadWordsDB(const std::filesystem::path& FileName, bool Decipher);
    // The dictionary from words, the tables from their rows.
    void LoadWords(const std::vector<std::string>& Words);

private:
    // Declared in the order they are freed: the service first, then the direct
    // replacement table, the dictionary and the synonym table.
    TRepedWordsList FSynonym;
    TGenWordsList FDictionary;
    TRepedWordsList FRepedWords;
    TWordsDict FWordsDict;
};

// The segmentation of the process, made on first use.
TCaChsWordSeg& GetChsWordSeg();

namespace kvld {
// The key of enciphered word databases; none is built in, so an enciphered
// database loads only after the program was given its key.
void SetWordsDictKey(std::string_view Key);
// The file the program loads at start-up: "系统数据/ColCapWords.FDB" of the
// first folder that has it.
std::filesystem::path FindWordsDB(const std::vector<std::filesystem::path>& Folders);
} // namespace kvld
