/*
 * Keeps a library of entries in one XML file, with its folders, its storage data and its tree of
 * kinds. While reading, CreateChild sends each child element to the storage data, the kind tree or
 * the derived class, and the loaded flag is off from the root's start to its end. When writing,
 * WriteHead and WriteTail enclose the entries. The kind tree is made late, so code reaches it
 * through GetKindTree.
 */
#include "BusiModel/ComponentSets/kvldLibraryStore.h"

#include "BusiModel/ComponentSets/unCaCompKindTreeIntf.h"
#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Foundation/unCaFileFolder.h"
#include "Platform/Core/kvldAsciiCase.h"

namespace fs = std::filesystem;

namespace kvld {

std::unique_ptr<TCaPersistentBaseItem> NewCompKindTree()
{
    TObject* made = TCaBaseItemFactory::GetInstance().CreateItem("TCaSimpleCompBusiType");
    // A null result and an object of the wrong type both end in the branch below, since deleting
    // null does nothing.
    auto* tree = dynamic_cast<TCaPersistentBaseItem*>(made);
    if (!tree) {
        delete made;
        return nullptr;
    }
    return std::unique_ptr<TCaPersistentBaseItem>(tree);
}

void RegisterKinds(TCaPersistentBaseItem* Tree, std::string_view Spec, std::string_view Category,
                   std::string_view SubClass)
{
    auto* kinds = dynamic_cast<ICaCompKindTree*>(Tree);
    if (!kinds || Spec.empty())
        return;
    // Kinds are entered from the top level down and stop at the first empty one, so a subclass
    // given without a category is not entered.
    kinds->AddCompSpec(Spec);
    if (Category.empty())
        return;
    kinds->AddCompCategory(Spec, Category);
    if (!SubClass.empty())
        kinds->AddCompSubClass(Spec, Category, SubClass);
}

std::string StoreFolderOf(TObject* Owner)
{
    auto* store = dynamic_cast<ICaStoreFolder*>(Owner);
    return store ? store->GetStoreFolder() : std::string();
}

TLibraryStore::TLibraryStore(std::string_view Name) { FName = Name; }

TLibraryStore::~TLibraryStore() = default;

TCaPersistentBaseItem* TLibraryStore::GetKindTree()
{
    // Libraries of the application context are made before the classes are
    // registered.
    if (!FKindTree) {
        // A failed attempt leaves the pointer empty, and the next call tries again.
        FKindTree = NewCompKindTree();
        if (FKindTree)
            FKindTree->SetOwner(this);
    }
    return FKindTree.get();
}

void TLibraryStore::SetStoreFolder(const fs::path& Folder)
{
    FStoreFolder = Folder.native();
    FFileFolder = (Folder / "文件").native();
}

int TLibraryStore::SaveToFolder(const fs::path& Folder)
{
    return FStorageOper.SaveToFile(Folder / GetFileName()) == 0 ? 0 : -1;
}

int TLibraryStore::LoadFromFile(const fs::path& FileName)
{
    // Set before reading, so the folder changes even when the file turns out to be missing.
    FFileFolder = ExpandFileName(FileName).parent_path().native();
    return FStorageOper.LoadFromFile(FileName);
}

void TLibraryStore::BackupFiles(const fs::path& Folder) { FStorageOper.BackupFile(Folder / GetFileName()); }

void TLibraryStore::RestoreBackupFiles(const fs::path& Folder)
{
    FStorageOper.RestoreBackupFiles(Folder / GetFileName());
}

void TLibraryStore::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*& Child)
{
    TObject* none = nullptr;
    if (SameText(Name, GetElementName())) {
        FLoaded = false;
    } else if (SameText(Name, "TypeList")) {
        if (auto* kinds = dynamic_cast<ICaCompKindTree*>(GetKindTree())) {
            // The kinds in the file replace those already in the tree. Without a tree, Child is
            // left as it was.
            kinds->ClearCompSpecs();
            FKindTree->StartElement({}, Attributes, none);
            Child = FKindTree.get();
        }
    } else if (SameText(Name, "SData")) {
        FStorageData.StartElement({}, Attributes, none);
        Child = &FStorageData;
    } else {
        CreateEntry(Name, Attributes, Child);
    }
}

int TLibraryStore::EndElement(std::string_view Name, int& Action)
{
    if (SameText(Name, GetElementName())) {
        FLoaded = true;
        // Only the end of the root element gives up this handler's place; other end tags leave
        // Action alone.
        Action = saxActionPop;
    }
    return saxContinue;
}

void TLibraryStore::WriteHead(kvld::TStream* Stream)
{
    WriteText(Stream, "<" + GetElementName() + ">");
    WriteChild(Stream, &FStorageData, {});
    // The name must match the one CreateChild tests for, or the tree would be taken for an entry
    // on reading.
    WriteChild(Stream, GetKindTree(), "TypeList");
}

void TLibraryStore::WriteTail(kvld::TStream* Stream) { WriteText(Stream, "</" + GetElementName() + ">"); }

void TLibraryStore::RegisterKinds(std::string_view Spec, std::string_view Category, std::string_view SubClass)
{
    kvld::RegisterKinds(GetKindTree(), Spec, Category, SubClass);
}

} // namespace kvld
