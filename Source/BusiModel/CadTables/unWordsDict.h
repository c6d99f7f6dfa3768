#pragma once
// The segmentation service: brings a text's variant words to their main words
// (first the directly replaceable words, then the synonyms), splits the
// normalised text by the dictionary, and maps the words back onto the given
// text. It owns none of the three objects it chains.
#include "BusiModel/CadTables/unWordsDataList.h"

#include <string>
#include <vector>

class TWordsDict : public IWordsDict {
public:
    void SetGenWordsList(IGenWordsList* Value) { FGenWordsList = Value; }
    void SetReplaceText(IReplaceText* Value) { FReplaceText = Value; }
    void SetSynonym(IReplaceText* Value) { FSynonym = Value; }

    int GenNormalWordsList(std::string_view Text, TWordsDataList& List) override;
    int GenWordsList(std::string_view Text, TWordsDataList& List) override;
    int GenWordsList(std::string_view Text, TWordsDataList& NormalList, TWordsDataList& GivenList) override;

private:
    void CheckInterfaces() const;
    // Splits the text into Words; raises Message when the segmenter fails.
    void Split(std::string_view Text, TWordsDataList& Words, const char* Message);
    // Every run of words outside the dictionary becomes one entry.
    static void JoinUndefinedWords(const TWordsDataList& Words, TWordsDataList& Joined);
    // Replaces the synonyms in the entries outside the dictionary, recording
    // the pieces when Record.
    void ReplaceSynonyms(TWordsDataList& Joined, bool Record);
    // Dictionary entries as they are; the others split.
    void SplitJoinedWords(const TWordsDataList& Joined, TWordsDataList& Target, const char* Message);
    // The normalised words into Normal, the given text's pieces into Given.
    void SplitAndMapBack(std::string_view Text, TWordsDataList& Normal, TWordsDataList& Given);

    IGenWordsList* FGenWordsList = nullptr;
    IReplaceText* FReplaceText = nullptr;
    IReplaceText* FSynonym = nullptr;
    std::vector<std::string> FReplaceNew;
    std::vector<std::string> FReplaceOld;
    TWordsDataList FJoined;
    std::vector<std::string> FSynonymNew;
    std::vector<std::string> FSynonymOld;
};
