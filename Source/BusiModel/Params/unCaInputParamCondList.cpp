/*
 * Keeps a list of conditions that can be searched by name, compared regardless of order, copied,
 * and written to or read from XML. Lookups go through GetCond, which turns a bad index or an entry
 * of another class into nullptr. Equals sorts both lists in place, so a mere comparison changes
 * the order that later index lookups and saves see.
 */
#include "BusiModel/Params/unCaInputParamCondList.h"

#include "BusiModel/Params/kvldCatalogLists.h"
#include "BusiModel/Params/unCaInputCompParam.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <memory>

KVLD_DEFINE_CLASS(TCaInputParamCondList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaInputParamCondList>, {})

namespace {

TCaInputParamCond* NewCond() { return kvld::NewObject<TCaInputParamCond>(); }

} // namespace

TCaInputParamCond* TCaInputParamCondList::GetCond(int Index) const
{
    return Index >= 0 && Index < GetCount() ? dynamic_cast<TCaInputParamCond*>(GetItem(Index)) : nullptr;
}

TCaInputParamCond* TCaInputParamCondList::FindByName(std::string_view Name) const
{
    for (int i = GetCount() - 1; i >= 0; --i)
        if (TCaInputParamCond* cond = GetCond(i); cond && kvld::SameText(cond->GetName(), Name))
            return cond;
    return nullptr;
}

bool TCaInputParamCondList::Contains(TCaInputParamCond* Cond) const
{
    if (!Cond)
        return false;
    for (int i = 0; i < GetCount(); ++i)
        if (TCaInputParamCond* cond = GetCond(i); cond && cond->Equals(Cond))
            return true;
    return false;
}

void TCaInputParamCondList::SortByName()
{
    // An entry that is not a condition counts as an empty name, so the sort puts it ahead of the
    // named ones.
    const auto name = [this](int Index) {
        const TCaInputParamCond* cond = GetCond(Index);
        return cond ? cond->GetName() : std::string();
    };
    for (int i = 0; i < GetCount(); ++i)
        for (int j = GetCount() - 1; j > i; --j)
            if (name(i) > name(j)) {
                // Exchange the two entries.
                Move(j, i);
                // The first move has pushed the former entry i to i + 1, hence the source index;
                // with i = 0 and j = 2, P Q R becomes R P Q, then R Q P.
                Move(i + 1, j);
            }
}

bool TCaInputParamCondList::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaInputParamCondList*>(Other);
    if (!other || other->GetCount() != GetCount())
        return false;
    SortByName();
    other->SortByName();
    for (int i = 0; i < GetCount(); ++i) {
        TCaInputParamCond* cond = GetCond(i);
        // An entry that is not a condition makes the lists unequal even when both hold it.
        if (!cond || !cond->Equals(other->GetItem(i)))
            return false;
    }
    return true;
}

void TCaInputParamCondList::Assign(TObject* Source)
{
    if (Source == this)
        return;
    TCaDefaultBaseItemList::Assign(Source);
    auto* source = dynamic_cast<TCaInputParamCondList*>(Source);
    // A source that is no condition list gets the inherited assign and nothing more.
    if (!source)
        return;
    kvld::CopyEntries(*this, this, *source, NewCond);
}

int TCaInputParamCondList::SaveToStream(kvld::TStream* Stream)
{
    WriteText(Stream, "<" + GetElementName() + ">");
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, GetItem(i), "IPC");
    WriteText(Stream, "</" + GetElementName() + ">");
    return 0;
}

int TCaInputParamCondList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (kvld::SameText(Name, "IPC"))
        Child = kvld::ReadNewEntry(*this, this, Attributes, NewCond);
    return saxContinue;
}

int TCaInputParamCondList::EndElement(std::string_view Name, int& Action)
{
    kvld::PopAtListEnd(Name, "IPCL", GetElementName(), Action);
    return saxContinue;
}
