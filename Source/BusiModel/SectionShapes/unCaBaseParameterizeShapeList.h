#pragma once
// A list of section shapes kept as files: the list file "参数化图形.xml"
// (element PSPLIST, one PMSP per shape naming its file and class) and one file
// per shape beside it.
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Foundation/unCaStorageData.h"
#include "BusiModel/Foundation/unCaStorageOper.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaListParameterizeShape;

class TCaBaseParameterizeShapeList : public TCaPersistentBaseItem, public ICaStorageItem {
    KVLD_CLASS(TCaBaseParameterizeShapeList, TCaPersistentBaseItem)

public:
    TCaBaseParameterizeShapeList() = default;
    // A list that does not own its shapes (the store's result list).
    explicit TCaBaseParameterizeShapeList(bool OwnsShapes) : FOwnsShapes(OwnsShapes) {}
    ~TCaBaseParameterizeShapeList() override;

    // Answers the index; -1 for nil.
    int Add(TCaListParameterizeShape* Shape);
    // Outside 0..Count appends.
    void Insert(int Index, TCaListParameterizeShape* Shape);
    void Delete(int Index);
    // The former index, -1 when not held; an owning list frees the shape.
    int Remove(TCaListParameterizeShape* Shape);
    // Taken out without freeing; nullptr when not held.
    TCaListParameterizeShape* Extract(TCaListParameterizeShape* Shape);
    // Last first.
    void Clear();
    int Count() const { return static_cast<int>(FShapes.size()); }
    int IndexOf(const TCaListParameterizeShape* Shape) const;
    // nullptr outside 0..Count-1.
    TCaListParameterizeShape* Items(int Index) const;
    // The first shape of that name (ASCII case ignored), nullptr when none.
    TCaListParameterizeShape* FindByName(std::string_view Name) const;
    const std::filesystem::path& GetFolder() const { return FFolder; }

    // ---- ICaStorageItem ----
    // The flag of the list's storage data, modified from the start; setting it
    // tells nobody.
    bool GetModified() override { return FStorageData->GetIsModified(); }
    void SetModified(bool Value) override { FStorageData->SetIsModified(Value); }
    std::string GetFileName() override { return "参数化图形.xml"; }
    std::string GetElementName() override { return "PSPLIST"; }
    // Remembers the folder and writes the list file, and each shape its own file.
    int SaveToFolder(const std::filesystem::path& Folder) override;
    // The folder := the file's; -1 when the file is missing. Not cleared first.
    int LoadFromFile(const std::filesystem::path& FileName) override;
    void BackupFiles(const std::filesystem::path& Folder) override;
    void RestoreBackupFiles(const std::filesystem::path& Folder) override;

    int SaveToStream(kvld::TStream* Stream) override;
    // PMSP: a shape of class PSTP read from the folder's file FN; a missing file,
    // an empty or unknown class, a file name that leaves the folder, or one that
    // is not exactly the shape's storage file name skips it.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

private:
    void Free(TCaListParameterizeShape* Shape);

    std::vector<TCaListParameterizeShape*> FShapes;
    bool FOwnsShapes = true;
    std::unique_ptr<TCaStorageData> FStorageData = kvld::MakeObject<TCaStorageData>();
    std::filesystem::path FFolder;
};

class TCaSystemParameterizeShapeList : public TCaBaseParameterizeShapeList {
    KVLD_CLASS(TCaSystemParameterizeShapeList, TCaBaseParameterizeShapeList)
};

class TCaCustomParameterizeShapeList : public TCaBaseParameterizeShapeList {
    KVLD_CLASS(TCaCustomParameterizeShapeList, TCaBaseParameterizeShapeList)
};
