/*
 * Carries the words of a replaced text back to the text before the replacement. InitRepedRecs
 * comes first and keeps just the pieces that changed; GetWordsDetail then walks the words and
 * swaps those pieces back.
 */
#include "BusiModel/CadTables/unRepedString.h"

#include "Platform/Core/kvldErrors.h"

void TRepedString::InitRepedRecs(const std::vector<std::string>& NewPieces, const std::vector<std::string>& OldPieces)
{
    if (NewPieces.size() != OldPieces.size())
        throw kvld::Exception("新词列表和旧词列表个数不匹配");
    FRecs.clear();
    // The two positions drift apart: once a 2-unit piece has become 4 units, the next piece starts
    // at 5 in the new text and at 3 in the old.
    int newPos = 1;
    int oldPos = 1;
    for (std::size_t i = 0; i < NewPieces.size(); ++i) {
        if (NewPieces[i] != OldPieces[i])
            FRecs.push_back({OldPieces[i], oldPos, NewPieces[i], newPos});
        newPos += kvld::Utf16Length(NewPieces[i]);
        oldPos += kvld::Utf16Length(OldPieces[i]);
    }
}

void TRepedString::GetWordsDetail(const TWordsDataList& Words, TWordsDataList& Result) const
{
    Result.Clear();
    int start = 1;
    for (int i = 0; i < Words.GetCount(); ++i) {
        const TWordsData& word = *Words.GetItem(i);
        const int length = kvld::Utf16Length(word.Words);
        std::string text = word.Words;
        for (const TRpedRec& rec : FRecs) {
            if (rec.NewPos < start || rec.NewPos >= start + length)
                continue;
            const std::size_t at = text.find(rec.Words);
            if (at == std::string::npos)
                throw kvld::Exception(
                    "TRepedString.GetWordsDetail分解串时有问题,该串和原串不匹配,或者替换词被分解");
            text.replace(at, rec.Words.size(), rec.OrgWords);
        }
        Result.Add(text, word.IsDefineWords);
        // Advances by the length before swapping back, because NewPos counts in the replaced text.
        start += length;
    }
}
