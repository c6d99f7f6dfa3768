#include "BusiModel/CadTables/unMatchMateList.h"

#include "BusiModel/CadTables/kvldOrdinalList.h"

#include <algorithm>

TMatchMate& TMatchMateList::FindOrAdd(const TMateData* Data)
{
    auto codeOf = [](const TMatchMate& Mate) { return Mate.GetCode(); };
    const auto at = kvld::OrdinalBound(FItems, Data->Mno, codeOf);
    if (at != FItems.end() && (*at)->GetCode() == Data->Mno)
        return **at;
    return **FItems.insert(at, std::make_unique<TMatchMate>(Data));
}

void kvld::SortBySimilar(TMatchMateLinkList& List)
{
    std::stable_sort(List.begin(), List.end(),
                     [](const TMatchMate* A, const TMatchMate* B) { return A->SimilarVal > B->SimilarVal; });
}
