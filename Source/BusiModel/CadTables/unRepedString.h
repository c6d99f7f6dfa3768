#pragma once
// Undoes a replacement on the words of the replaced text: each replaced piece
// is recorded with its place in the given text and in the replaced one, and
// every word gets back the given text's pieces inside it.
#include "BusiModel/CadTables/unWordsDataList.h"

#include <string>
#include <vector>

struct TRpedRec {
    std::string OrgWords;
    int OrgPos = 0;
    std::string Words;
    int NewPos = 0;
};

class TRepedString {
public:
    // Raises "新词列表和旧词列表个数不匹配" for lists of different counts.
    void InitRepedRecs(const std::vector<std::string>& NewPieces, const std::vector<std::string>& OldPieces);
    // Raises when a replaced piece is not inside the word it starts in.
    void GetWordsDetail(const TWordsDataList& Words, TWordsDataList& Result) const;
    const std::vector<TRpedRec>& GetRecs() const { return FRecs; }

private:
    std::vector<TRpedRec> FRecs;
};
