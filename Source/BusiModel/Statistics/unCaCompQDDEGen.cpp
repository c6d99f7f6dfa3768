/*
 * Keeps the component list behind the generator, with index checks that turn bad calls into
 * no-ops, -1 or nullptr. IndexOf does the searching for Add, Remove and Extract, and both removals
 * go through Delete. Erasing an entry drops the pointer alone, so the component lives on with its
 * owner.
 */
#include "BusiModel/Statistics/unCaCompQDDEGen.h"

#include "BusiModel/Components/unCaComponent.h"
#include "Platform/Core/kvldProps.h"

#include <algorithm>

namespace {

const kvld::TPropInfo kGenProps[] = {
    kvld::Prop<&TCaCompQDDEGen::GetClearOldList, &TCaCompQDDEGen::SetClearOldList>("ClearOldList"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaCompQDDEGen, TCaBaseItem, kvld::NewModelObject<TCaCompQDDEGen>, kGenProps)

TCaCompQDDEGen::~TCaCompQDDEGen() = default;

bool TCaCompQDDEGen::Generate() { return false; }

int TCaCompQDDEGen::Add(TObject* Item)
{
    // The cast also fails for nullptr, so a null item is refused before the duplicate search.
    if (!dynamic_cast<TCaComponent*>(Item) || IndexOf(Item) >= 0)
        return -1;
    FComponents.push_back(Item);
    return GetCount() - 1;
}

void TCaCompQDDEGen::Insert(int Index, TObject* Item)
{
    if (dynamic_cast<TCaComponent*>(Item) && Index >= 0 && Index < GetCount())
        FComponents.insert(FComponents.begin() + Index, Item);
}

void TCaCompQDDEGen::Delete(int Index)
{
    if (Index >= 0 && Index < GetCount())
        FComponents.erase(FComponents.begin() + Index);
}

int TCaCompQDDEGen::Remove(TObject* Item)
{
    const int index = IndexOf(Item);
    // Delete ignores -1, so an unlisted item changes nothing and -1 goes back to the caller.
    Delete(index);
    return index;
}

TObject* TCaCompQDDEGen::Extract(TObject* Item)
{
    const int index = IndexOf(Item);
    if (index < 0)
        return nullptr;
    Delete(index);
    return Item;
}

void TCaCompQDDEGen::Clear()
{
    FComponents.clear();
    FOutPutInfo.Clear();
}

int TCaCompQDDEGen::IndexOf(TObject* Item) const
{
    const auto at = std::find(FComponents.begin(), FComponents.end(), Item);
    return at == FComponents.end() ? -1 : static_cast<int>(at - FComponents.begin());
}

TObject* TCaCompQDDEGen::GetItem(int Index) const
{
    return Index >= 0 && Index < GetCount() ? FComponents[Index] : nullptr;
}
