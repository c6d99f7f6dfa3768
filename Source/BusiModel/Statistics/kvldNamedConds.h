#pragma once
// What the condition lists of the summaries share: they are compared as sets
// of named conditions, in name order, and read and copy their conditions one
// new owned entry at a time.
#include "BusiModel/Foundation/unCaBaseItemList.h"

#include <memory>

namespace kvld {

// Ascending by name, ordinal comparison: each position takes, in turn, every
// later entry (from the last backwards) whose name is smaller.
void SortByItemName(TCaDefaultBaseItemList& List);
// The same count and, once both lists are sorted by name, pairwise equal
// entries: comparing sorts both lists.
bool SameByName(TCaDefaultBaseItemList& List, TCaDefaultBaseItemList& Other);

// A new condition owned by List, appended.
template <class Cond> Cond* AppendCond(TCaDefaultBaseItemList& List)
{
    auto cond = MakeObject<Cond>();
    cond->SetOwner(&List);
    List.Add(cond.get());
    return cond.release();
}

// A new condition owned by List reads its attributes and is appended only then:
// a failed read leaves nothing. Answers it, to become the reader.
template <class Cond> Cond* ReadCond(TCaDefaultBaseItemList& List, const TCaSAXAttributes& Attributes)
{
    auto cond = MakeObject<Cond>();
    cond->SetOwner(&List);
    TObject* none = nullptr;
    cond->StartElement({}, Attributes, none);
    List.Add(cond.get());
    return cond.release();
}

// Empties List and appends a copy of every condition of Source.
template <class Cond> void CopyConds(TCaDefaultBaseItemList& List, const TCaDefaultBaseItemList& Source)
{
    List.Clear();
    for (int i = 0; i < Source.GetCount(); ++i)
        if (auto* from = dynamic_cast<Cond*>(Source.GetItem(i)))
            AppendCond<Cond>(List)->Assign(from);
}

} // namespace kvld
