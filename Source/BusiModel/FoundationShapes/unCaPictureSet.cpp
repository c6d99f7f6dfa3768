/*
 * Keeps a catalogue of drawing entries in memory, answers queries on it and reads and writes it as
 * XML. The tree has three levels: the store holds sets and a set holds its parameter values.
 * Saving walks down it, each level writing its own element and passing its items on, while loading
 * builds it through CreateChild and ReadAttributes. Queries run through one matching routine and
 * hand out pointers to the store's own sets. The application context holds the store, which
 * LoadPictureSetStore gives its folders before it reads the file.
 */
#include "BusiModel/FoundationShapes/unCaPictureSet.h"

#include "BusiModel/Foundation/kvldEntryList.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "Library/Files/kvldFileFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldContextCore.h"

namespace fs = std::filesystem;

KVLD_DEFINE_CLASS(TCaPictureSetParam, TCaPersistentBaseItem, kvld::NewModelObject<TCaPictureSetParam>, {})
KVLD_DEFINE_CLASS(TCaPictureSet, TCaDefaultBaseItemList, kvld::NewModelObject<TCaPictureSet>, {})
KVLD_DEFINE_CLASS(TCaPictureSetStore, TCaDefaultBaseItemList, kvld::NewModelObject<TCaPictureSetStore>, {})

// ---- TCaPictureSetParam ---------------------------------------------------------

int TCaPictureSetParam::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<PtSetParam";
    // The attribute names here and in ReadAttributes must stay equal, or a saved value comes back
    // empty.
    AppendAttr(text, "ParamCode", FParamCode.view());
    AppendAttr(text, "ParamValue", FParamValue.view());
    WriteText(Stream, text + "/>");
    return 0;
}

void TCaPictureSetParam::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    SetParamCode(Attributes.GetValueOr("ParamCode", ""));
    SetParamValue(Attributes.GetValueOr("ParamValue", ""));
}

// ---- TCaPictureSet ----------------------------------------------------------------

TCaPictureSetParam& TCaPictureSet::AddParam(std::string_view Code, std::string_view Value)
{
    auto param = kvld::MakeObject<TCaPictureSetParam>();
    param->SetOwner(this);
    param->SetParamCode(Code);
    param->SetParamValue(Value);
    Add(param.get());
    // The local handle gives up the object only after Add has taken it, so an exception thrown
    // before that still destroys it. The reference returned is to the object in the list, not to a
    // copy.
    return *param.release();
}

void TCaPictureSet::Assign(TObject* Source)
{
    auto* other = dynamic_cast<TCaPictureSet*>(Source);
    // A null source or one of another type changes nothing. The test for self-assignment is needed
    // because Clear would empty the very list that the loop below copies from.
    if (!other || other == this)
        return;
    FCategory = other->FCategory.view();
    FSubClass = other->FSubClass.view();
    FParamPictureName = other->FParamPictureName.view();
    FPictureStore = other->FPictureStore.view();
    FPictureSetNo = other->FPictureSetNo.view();
    FLevel = other->FLevel.view();
    Clear();
    // Values are created anew instead of sharing pointers, since each set owns its values and the
    // two sets must be able to go separately.
    for (int i = 0; i < other->GetCount(); ++i)
        AddParam(other->GetParam(i)->GetParamCode(), other->GetParam(i)->GetParamValue());
}

int TCaPictureSet::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<PictureSet";
    AppendAttr(text, "Category", FCategory.view());
    AppendAttr(text, "SubClass", FSubClass.view());
    AppendAttr(text, "ParamPictureName", FParamPictureName.view());
    AppendAttr(text, "PictureStore", FPictureStore.view());
    AppendAttr(text, "PictureSetNo", FPictureSetNo.view());
    AppendAttr(text, "Level", FLevel.view());
    // The start tag stays open for the values, so the end tag is written even for a set without
    // any.
    WriteText(Stream, text + ">");
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, GetItem(i), "PtSetParam");
    WriteText(Stream, "</PictureSet>");
    return 0;
}

void TCaPictureSet::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    SetCategory(Attributes.GetValueOr("Category", ""));
    SetSubClass(Attributes.GetValueOr("SubClass", ""));
    SetParamPictureName(Attributes.GetValueOr("ParamPictureName", ""));
    SetPictureStore(Attributes.GetValueOr("PictureStore", ""));
    SetPictureSetNo(Attributes.GetValueOr("PictureSetNo", ""));
    SetLevel(Attributes.GetValueOr("Level", ""));
}

void TCaPictureSet::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child)
{
    // For other names Child keeps what the caller passed in. The new value gets this set as its
    // owner and reads its attributes from the element.
    if (Name == "PtSetParam")
        Child = kvld::ReadNewEntry(*this, this, Attributes, [] { return kvld::NewObject<TCaPictureSetParam>(); },
                                   &Code);
}

// ---- TCaPictureSetStore -------------------------------------------------------------

TCaPictureSetStore::TCaPictureSetStore() : FStorageOper(this) {}

TCaPictureSetStore::~TCaPictureSetStore() = default;

TCaPictureSet& TCaPictureSetStore::AddSet()
{
    auto set = kvld::MakeObject<TCaPictureSet>();
    set->SetOwner(this);
    Add(set.get());
    return *set.release();
}

void TCaPictureSetStore::SetStoreFolder(const fs::path& Folder)
{
    // Both folders change together, so a file folder set by hand must be set after this call or it
    // is overwritten.
    FStoreFolder = Folder;
    FFileFolder = Folder / "文件";
}

std::vector<TCaPictureSet*> TCaPictureSetStore::Matching(std::string_view Category, std::string_view SubClass,
                                                         std::string_view ParamPictureName,
                                                         const std::string_view* PictureStore) const
{
    std::vector<TCaPictureSet*> sets;
    for (int i = 0; i < GetCount(); ++i) {
        TCaPictureSet* set = GetSet(i);
        // A null PictureStore means any catalogue, whereas a pointer to an empty text matches just
        // the sets whose catalogue is empty. The three other texts have no such wildcard: an empty
        // one must meet an empty property.
        if (kvld::SameText(set->GetCategory(), Category) && kvld::SameText(set->GetSubClass(), SubClass)
            && kvld::SameText(set->GetParamPictureName(), ParamPictureName)
            && (!PictureStore || kvld::SameText(set->GetPictureStore(), *PictureStore)))
            sets.push_back(set);
    }
    return sets;
}

void TCaPictureSetStore::GetPictureSetNos(std::string_view Category, std::string_view SubClass,
                                          std::string_view ParamPictureName, std::string_view PictureStore,
                                          TStringList& List) const
{
    List.Clear();
    for (const TCaPictureSet* set : Matching(Category, SubClass, ParamPictureName, &PictureStore))
        List.Add(set->GetPictureSetNo());
}

void TCaPictureSetStore::GetPictureStores(std::string_view Category, std::string_view SubClass,
                                          std::string_view ParamPictureName, TStringList& List) const
{
    List.Clear();
    // Catalogues A, B, A give the list A, B: the first occurrence fixes the place. The search runs
    // through the list for each match, which suits short lists.
    for (const TCaPictureSet* set : Matching(Category, SubClass, ParamPictureName, nullptr))
        if (List.IndexOf(set->GetPictureStore()) < 0)
            List.Add(set->GetPictureStore());
}

void TCaPictureSetStore::GetPictureSets(std::string_view Category, std::string_view SubClass,
                                        std::string_view ParamPictureName, std::string_view PictureStore,
                                        TStringList& List) const
{
    List.Clear();
    for (TCaPictureSet* set : Matching(Category, SubClass, ParamPictureName, &PictureStore))
        List.AddObject(set->GetPictureSetNo(), set);
}

int TCaPictureSetStore::SaveToFile(const fs::path& FileName)
{
    // Saving leaves the file folder as it was, unlike loading, so a copy can be written elsewhere
    // without moving the store.
    return FStorageOper.SaveToFile(kvld::PathWithSeparators(FileName));
}

int TCaPictureSetStore::LoadFromFile(const fs::path& FileName)
{
    // Set before the read, so the folder changes even when the load fails.
    FFileFolder = FileName.parent_path();
    return FStorageOper.LoadFromFile(kvld::PathWithSeparators(FileName));
}

void TCaPictureSetStore::RestoreBackupFiles(const fs::path& Folder)
{
    // The operator restores every ".bak" copy in the folder of the name given.
    FStorageOper.RestoreBackupFiles(Folder / kFileName);
}

int TCaPictureSetStore::SaveToStream(kvld::TStream* Stream)
{
    WriteText(Stream, "<PictureSetList>");
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, GetItem(i), "PictureSet");
    WriteText(Stream, "</PictureSetList>");
    return 0;
}

void TCaPictureSetStore::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code,
                                     TObject*& Child)
{
    // A set is created with the store as owner; its own CreateChild then takes the values nested
    // in it.
    if (Name == "PictureSet")
        Child = kvld::ReadNewEntry(*this, this, Attributes, [] { return kvld::NewObject<TCaPictureSet>(); }, &Code);
}

namespace kvld {

// The store is made with the state, so PictureSetStore has an object to return before any file is
// read.
TPictureSetState::TPictureSetState() : FStore(MakeObject<TCaPictureSetStore>()) {}

TPictureSetState::~TPictureSetState() = default;

TCaPictureSetStore& PictureSetStore() { return *ContextCore().Part<TPictureSetState>().FStore; }

void LoadPictureSetStore(const fs::path& ProgramDataFolder)
{
    TCaPictureSetStore& store = PictureSetStore();
    // Must come before the load, because GetFileFolder below returns the folder derived here. The
    // load appends, so a second call in the same context would leave the file's sets in the store
    // twice.
    store.SetStoreFolder(ProgramDataFolder / "系统数据" / "图集库" / "系统图集库");
    store.LoadFromFile(store.GetFileFolder() / TCaPictureSetStore::kFileName);
}

} // namespace kvld
