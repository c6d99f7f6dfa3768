#include "BusiModel/CadTables/unWordsDataList.h"

void TWordsDataList::Add(std::string_view Words, bool IsDefineWords)
{
    FItems.push_back({GetCount(), std::string(Words), IsDefineWords});
}

const TWordsData* TWordsDataList::GetItem(int Index) const
{
    return Index >= 0 && Index < GetCount() ? &FItems[static_cast<std::size_t>(Index)] : nullptr;
}

void TWordsDataList::Assign(const TWordsDataList& Source)
{
    if (&Source == this)
        return;
    Clear();
    for (const TWordsData& w : Source.FItems)
        Add(w.Words, w.IsDefineWords);
}

void TWordsDataList::AssignStrings(const std::vector<std::string>& Strings)
{
    Clear();
    for (const std::string& s : Strings)
        Add(s, false);
}

std::string TWordsDataList::JoinedText() const
{
    std::string text;
    for (const TWordsData& w : FItems)
        text += w.Words;
    return text;
}

int kvld::Utf16Length(std::string_view Text)
{
    int length = 0;
    for (const char c : Text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80)
            length += byte >= 0xF0 ? 2 : 1;
    }
    return length;
}
