#pragma once
// The atlas store: the program-wide list of the standard detail atlases that
// hand-entered components follow, read at start-up from "系统数据\图集\图集.xml".
// Its file holds the storage data and one "Atlas" element per entry:
//   <AtlasStore><SData ../><Atlas NM CG CADFN AC>..</Atlas>..</AtlasStore>
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaStorageOper.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class TCaBaseAtlas;
class TCaStorageData;

class TCaAtlasStore : public TCaDefaultBaseItemList, public ICaStorageItem {
    KVLD_CLASS(TCaAtlasStore, TCaDefaultBaseItemList)

public:
    TCaAtlasStore();
    ~TCaAtlasStore() override;

    // Only atlas entries are taken (the store becomes their owner); anything
    // else is refused with -1, respectively ignored.
    int Add(TObject* Item) override;
    void Insert(int Index, TObject* Item) override;
    // The entry is told that it leaves the store before it is freed.
    void Delete(int Index) override;
    int Remove(TObject* Item) override;

    TCaBaseAtlas* GetAtlas(int Index) const;
    // The first entry of exactly that name; nullptr when none.
    TCaBaseAtlas* FindAtlas(std::string_view Name) const;
    // The folder of the file read last; empty before the first read.
    const std::filesystem::path& GetFolder() const { return FFolder; }

    // ---- Storage ----
    // The file is named by the caller: the name part is empty.
    std::string GetFileName() override { return {}; }
    std::string GetElementName() override { return "AtlasStore"; }
    // Remembers the file's folder and reads the file after emptying the store:
    // 0, or -1 when it is missing or unreadable (the store stays empty).
    int LoadFromFile(const std::filesystem::path& FileName) override;
    // Writes to Folder + the name part, that is, the path the caller names.
    int SaveToFolder(const std::filesystem::path& Folder) override;
    // The ".bak" copy of the store's file, and every entry that keeps files of
    // its own backs them up.
    void BackupFiles(const std::filesystem::path& Folder) override;
    void RestoreBackupFiles(const std::filesystem::path& Folder) override;
    bool GetModified() override;
    void SetModified(bool Value) override;

    int SaveToStream(kvld::TStream* Stream) override;
    // "AtlasStore" is the store itself, "SData" its storage data, "Atlas" a new
    // entry of the store; other elements are not the store's.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

private:
    TCaStorageOper FStorageOper;
    std::unique_ptr<TCaStorageData> FStorageData;
    std::filesystem::path FFolder;
};

namespace kvld {

// The program's atlas store (a part of the parameters' state).
TCaAtlasStore& GetAtlasStore();

} // namespace kvld
