#pragma once
// Picture sets (图集): catalogue entries of standard construction drawings. For
// a component category and sub-class and a parameter picture an entry names
// its drawing catalogue and its number there and lists the parameter values it
// prescribes. The program's catalogue "图集库.xml" is read once at start-up
// into the one store of the run.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaStorageData.h"
#include "BusiModel/Foundation/unCaStorageOper.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TStringList;

// One prescribed value: <PtSetParam ParamCode=".." ParamValue=".."/>.
class TCaPictureSetParam : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaPictureSetParam, TCaPersistentBaseItem)

public:
    std::string GetParamCode() const { return FParamCode.str(); }
    void SetParamCode(std::string_view Value) { FParamCode = Value; }
    std::string GetParamValue() const { return FParamValue.str(); }
    void SetParamValue(std::string_view Value) { FParamValue = Value; }

    std::string GetElementName() override { return "PtSetParam"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // A missing attribute leaves its property empty.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

private:
    kvld::PageString FParamCode;
    kvld::PageString FParamValue;
};

// One entry with its prescribed values, which it owns.
class TCaPictureSet : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaPictureSet, TCaDefaultBaseItemList)

public:
    std::string GetCategory() const { return FCategory.str(); }
    void SetCategory(std::string_view Value) { FCategory = Value; }
    std::string GetSubClass() const { return FSubClass.str(); }
    void SetSubClass(std::string_view Value) { FSubClass = Value; }
    std::string GetParamPictureName() const { return FParamPictureName.str(); }
    void SetParamPictureName(std::string_view Value) { FParamPictureName = Value; }
    std::string GetPictureStore() const { return FPictureStore.str(); }
    void SetPictureStore(std::string_view Value) { FPictureStore = Value; }
    std::string GetPictureSetNo() const { return FPictureSetNo.str(); }
    void SetPictureSetNo(std::string_view Value) { FPictureSetNo = Value; }
    std::string GetLevelText() const { return FLevel.str(); }
    void SetLevel(std::string_view Value) { FLevel = Value; }

    TCaPictureSetParam* GetParam(int Index) const { return static_cast<TCaPictureSetParam*>(GetItem(Index)); }
    // A new value owned and appended.
    TCaPictureSetParam& AddParam(std::string_view Code, std::string_view Value);
    // The six properties, and copies of the source's values in place of its own.
    void Assign(TObject* Source) override;

    std::string GetElementName() override { return "PictureSet"; }
    // <PictureSet Category SubClass ParamPictureName PictureStore PictureSetNo
    // Level>, one PtSetParam per value, </PictureSet>
    int SaveToStream(kvld::TStream* Stream) override;
    // Missing attributes leave their properties empty (not the defaults of a
    // set made in memory).
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // PtSetParam children become values; others are passed over.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

private:
    kvld::PageString FCategory;
    kvld::PageString FSubClass;
    kvld::PageString FParamPictureName;
    kvld::PageString FPictureStore{"XXX"};
    kvld::PageString FPictureSetNo{"XX001"};
    kvld::PageString FLevel;
};

// The catalogue: its sets in file order, stored as "PictureSetList".
class TCaPictureSetStore : public TCaDefaultBaseItemList, public ICaStorageItem {
    KVLD_CLASS(TCaPictureSetStore, TCaDefaultBaseItemList)

public:
    static constexpr const char* kFileName = "图集库.xml";

    TCaPictureSetStore();
    ~TCaPictureSetStore() override;

    TCaPictureSet* GetSet(int Index) const { return static_cast<TCaPictureSet*>(GetItem(Index)); }
    // A new set owned and appended.
    TCaPictureSet& AddSet();

    // FileFolder becomes Folder + "文件".
    void SetStoreFolder(const std::filesystem::path& Folder);
    void SetFileFolder(const std::filesystem::path& Folder) { FFileFolder = Folder; }
    const std::filesystem::path& GetStoreFolder() const { return FStoreFolder; }
    const std::filesystem::path& GetFileFolder() const { return FFileFolder; }

    // ---- Queries; texts compared without regard to case, store order kept ----
    // The numbers of the sets of the category, sub-class, picture and catalogue
    // (duplicates kept).
    void GetPictureSetNos(std::string_view Category, std::string_view SubClass, std::string_view ParamPictureName,
                          std::string_view PictureStore, TStringList& List) const;
    // The catalogues of the category, sub-class and picture, each once.
    void GetPictureStores(std::string_view Category, std::string_view SubClass, std::string_view ParamPictureName,
                          TStringList& List) const;
    // As GetPictureSetNos, each number with its set as the object.
    void GetPictureSets(std::string_view Category, std::string_view SubClass, std::string_view ParamPictureName,
                        std::string_view PictureStore, TStringList& List) const;

    // ---- Storage ----
    bool GetModified() override { return FStorageData.GetIsModified(); }
    void SetModified(bool Value) override { FStorageData.SetIsModified(Value); }
    // Always given whole by the caller.
    std::string GetFileName() override { return {}; }
    std::string GetElementName() override { return "PictureSetList"; }
    int SaveToFile(const std::filesystem::path& FileName);
    int SaveToFolder(const std::filesystem::path& Folder) override { return SaveToFile(Folder / kFileName); }
    // FileFolder becomes the file's folder; the sets read are appended. -1 for
    // a missing file.
    int LoadFromFile(const std::filesystem::path& FileName) override;
    void BackupFiles(const std::filesystem::path& Path) override { FStorageOper.BackupFile(Path); }
    void RestoreBackupFiles(const std::filesystem::path& Folder) override;

    int SaveToStream(kvld::TStream* Stream) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

private:
    // The sets whose first three texts (and, when given, the catalogue) match.
    std::vector<TCaPictureSet*> Matching(std::string_view Category, std::string_view SubClass,
                                         std::string_view ParamPictureName, const std::string_view* PictureStore) const;

    TCaStorageOper FStorageOper;
    TCaStorageData FStorageData;
    std::filesystem::path FStoreFolder;
    std::filesystem::path FFileFolder;
};

namespace kvld {

// The picture sets' part of the application context.
struct TPictureSetState {
    TPictureSetState();
    ~TPictureSetState();

    std::unique_ptr<TCaPictureSetStore> FStore;
};

// The store of the run (of the current context), empty until start-up loads it.
TCaPictureSetStore& PictureSetStore();
// Start-up: the store's folder is "系统数据\图集库\系统图集库\" of ProgramDataFolder
// and its file "文件\图集库.xml" there; a missing file leaves it empty.
void LoadPictureSetStore(const std::filesystem::path& ProgramDataFolder);

} // namespace kvld
