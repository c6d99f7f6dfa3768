#include "BusiModel/Params/unCaAtlasStore.h"

#include "BusiModel/Foundation/kvldStoreReading.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/unCaStorageData.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Params/kvldParamsState.h"
#include "BusiModel/Params/unCaBaseAtlas.h"
#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(TCaAtlasStore, TCaDefaultBaseItemList, kvld::NewModelObject<TCaAtlasStore>, {})

TCaAtlasStore::TCaAtlasStore() : FStorageOper(this), FStorageData(kvld::MakeObject<TCaStorageData>()) {}

TCaAtlasStore::~TCaAtlasStore() = default;

int TCaAtlasStore::Add(TObject* Item)
{
    auto* atlas = dynamic_cast<TCaBaseAtlas*>(Item);
    if (!atlas)
        return -1;
    atlas->SetOwner(this);
    return TCaDefaultBaseItemList::Add(atlas);
}

void TCaAtlasStore::Insert(int Index, TObject* Item)
{
    auto* atlas = dynamic_cast<TCaBaseAtlas*>(Item);
    if (!atlas)
        return;
    atlas->SetOwner(this);
    TCaDefaultBaseItemList::Insert(Index, atlas);
}

void TCaAtlasStore::Delete(int Index)
{
    if (TCaBaseAtlas* atlas = GetAtlas(Index))
        atlas->BeforeRemove(this);
    TCaDefaultBaseItemList::Delete(Index);
}

int TCaAtlasStore::Remove(TObject* Item)
{
    const int index = IndexOf(Item);
    if (index >= 0)
        Delete(index);
    return index;
}

TCaBaseAtlas* TCaAtlasStore::GetAtlas(int Index) const
{
    return Index >= 0 && Index < GetCount() ? dynamic_cast<TCaBaseAtlas*>(GetItem(Index)) : nullptr;
}

TCaBaseAtlas* TCaAtlasStore::FindAtlas(std::string_view Name) const
{
    return dynamic_cast<TCaBaseAtlas*>(FindByName(Name));
}

int TCaAtlasStore::LoadFromFile(const std::filesystem::path& FileName)
{
    FFolder = FileName.parent_path();
    return kvld::LoadWholeFile(FStorageOper, FileName, [this] { Clear(); });
}

int TCaAtlasStore::SaveToFolder(const std::filesystem::path& Folder)
{
    return FStorageOper.SaveToFile(Folder.string() + GetFileName());
}

void TCaAtlasStore::BackupFiles(const std::filesystem::path& Folder)
{
    FStorageOper.BackupFile(Folder.string() + GetFileName());
    for (int i = 0; i < GetCount(); ++i)
        if (auto* storage = dynamic_cast<ICaStorageItem*>(GetItem(i)))
            storage->BackupFiles(Folder);
}

void TCaAtlasStore::RestoreBackupFiles(const std::filesystem::path& Folder)
{
    FStorageOper.RestoreBackupFiles(Folder.string() + GetFileName());
}

bool TCaAtlasStore::GetModified() { return FStorageData->GetIsModified(); }

void TCaAtlasStore::SetModified(bool Value) { FStorageData->SetIsModified(Value); }

int TCaAtlasStore::SaveToStream(kvld::TStream* Stream)
{
    WriteText(Stream, "<AtlasStore>");
    WriteChild(Stream, FStorageData.get(), "SData");
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, GetItem(i), "Atlas");
    WriteText(Stream, "</AtlasStore>");
    return 0;
}

int TCaAtlasStore::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (Name.empty() || kvld::SameText(Name, "AtlasStore"))
        return saxContinue;
    if (kvld::SameText(Name, "SData")) {
        kvld::HandOverElement(*FStorageData, Attributes, Child);
    } else if (kvld::SameText(Name, "Atlas")) {
        auto atlas = kvld::MakeObject<TCaBaseAtlas>();
        TCaBaseAtlas& entry = *atlas;
        Add(atlas.release());
        kvld::HandOverElement(entry, Attributes, Child);
    }
    return saxContinue;
}

int TCaAtlasStore::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "AtlasStore"))
        Action = saxActionPop;
    return saxContinue;
}

namespace kvld {

TCaAtlasStore& GetAtlasStore() { return *ParamsState().FAtlasStore; }

} // namespace kvld
