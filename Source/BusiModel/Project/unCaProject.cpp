#include "BusiModel/Project/unCaProject.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"

KVLD_DEFINE_CLASS(TCaProject, TCaBaseItemNotify, kvld::NewModelObject<TCaProject>, {})

// The generator exists before the base item takes the project's own ID.
TCaProject::TCaProject() : FIDGenerator(kvld::MakeObject<TCaIDGenerator>()) { InitID(); }

TCaProject::~TCaProject()
{
    // Lists leave while the project is still whole: their items unregister their
    // ID paths with it.
    while (!FOwnedLists.empty())
        FOwnedLists.pop_back();
}

void TCaProject::InitID()
{
    // Called by the base constructor before the generator exists, then again here.
    if (FIDGenerator)
        FID = FIDGenerator->NextID();
    else
        TCaBaseItemNotify::InitID();
}

TObject* TCaProject::FindByIDPath(std::string_view Path)
{
    if (Path == GetID())
        return this;
    std::string_view rest;
    if (!kvld::StripIDPathHead(Path, GetID(), rest))
        return nullptr;
    for (const auto& list : FOwnedLists)
        if (TObject* found = list->FindByIDPath(rest))
            return found;
    return nullptr;
}

TObject* TCaProject::FindChildByID(std::string_view ID)
{
    for (const auto& list : FOwnedLists)
        if (list->GetID() == ID)
            return list.get();
    return nullptr;
}

TObject* TCaProject::FindByID(std::string_view ID)
{
    if (GetID() == ID)
        return this;
    for (const auto& list : FOwnedLists)
        if (TObject* found = list->FindByID(ID))
            return found;
    return nullptr;
}

void TCaProject::SetDirty(bool Modified)
{
    if (FModified != Modified) {
        FModified = Modified;
        if (OnDirtyCheck)
            OnDirtyCheck(Modified);
    }
    if (FModified && OnDataChanged)
        OnDataChanged(this);
}

void TCaProject::SetOperState(int State)
{
    FOperState = State;
    FSaveFailed = State == posSaveFailed;
}

void TCaProject::RegisterIDPath(std::string_view, TObject*) {}

void TCaProject::UnregisterIDPath(std::string_view) {}

int TCaProject::GetPrecision(TObject*, std::string_view, std::string_view) { return -2; }

void TCaProject::RegisterCopy(TObject* Source, TObject* Copy) { FCopyMap.try_emplace(Source, Copy); }

TObject* TCaProject::FindCopy(TObject* Source)
{
    const auto it = FCopyMap.find(Source);
    return it == FCopyMap.end() ? nullptr : it->second;
}

TCaBaseItem* TCaProject::AdoptList(TCaBaseItem* List)
{
    FOwnedLists.emplace_back(List);
    List->SetOwner(this);
    return List;
}

void TCaProject::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    std::string unit;
    FUnit = Attributes.TryGetValue("UT", unit) ? unit : std::string("毫米");
}
