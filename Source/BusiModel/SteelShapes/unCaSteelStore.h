#pragma once
// The standard steel store (钢筋库): the program's library of bar figures, each
// a named sketch filed under a bend case and a hook case, with its bar type and
// length formula. Steel items name a figure by its code; grids and reports
// find it with FindByCode and draw it with DrawTo. One store per run, read at
// start-up from "系统数据\钢筋库\系统钢筋库\文件\钢筋库.xml":
//   <SteelStore ID><SData/><TypeList/><SysSteel ID NM CD SB SK SF ST><SteelCanvas/></SysSteel>..</SteelStore>
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaStorageOper.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class TCaSteelBendedList;
class TCaSteelCanvas;
class TCaStorageData;
class TCaSysSteelBusiType;

namespace kvld {
class TBitmap32;
class TContextCore;
struct TRect;
} // namespace kvld

class TCaSysStoreSteel : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaSysStoreSteel, TCaPersistentBaseItem)

public:
    // The bar types of a figure.
    static constexpr std::uint8_t kStraightBar = 0; // 直筋
    static constexpr std::uint8_t kHoopBar = 1;     // 箍筋

    TCaSysStoreSteel();
    ~TCaSysStoreSteel() override;

    // The canvas takes the same name.
    void SetName(std::string_view Value) override;
    std::string GetBended() const { return FBended; }
    void SetBended(std::string_view Value);
    std::string GetKink() const { return FKink; }
    void SetKink(std::string_view Value);
    std::uint8_t GetSteelType() const { return FSteelType; }
    void SetSteelType(std::uint8_t Value) { FSteelType = Value; }
    std::string GetFormula() const { return FFormula; }
    void SetFormula(std::string_view Value) { FFormula = Value; }
    TCaSteelCanvas* GetSteelCanvas() const { return FCanvas.get(); }

    // The figure fitted into Rect of Target (white left unpainted).
    void DrawTo(kvld::TBitmap32& Target, const kvld::TRect& Rect);

    // Code, Name, cases, bar type, formula and the whole sketch.
    void Assign(TObject* Source) override;
    std::string GetElementName() override { return "SysSteel"; }
    int SaveToStream(kvld::TStream* Stream) override;
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

private:
    std::string FBended;
    std::string FKink;
    std::uint8_t FSteelType = kStraightBar;
    std::string FFormula;
    std::unique_ptr<TCaSteelCanvas> FCanvas;
};

class TCaSteelStore : public TCaDefaultBaseItemList, public ICaStorageItem {
    KVLD_CLASS(TCaSteelStore, TCaDefaultBaseItemList)

public:
    TCaSteelStore();
    ~TCaSteelStore() override;

    TCaSysStoreSteel* Figures(int Index) const;
    // Figures only (anything else: -1); the figure's cases join the type list.
    int Add(TObject* Item) override;
    // Renamed to a unique name first; out of range appends.
    void Insert(int Index, TObject* Item) override;
    // Frees the figure; its former index, -1 when absent.
    int Remove(TObject* Item) override;

    // The first figure of that code in any letter case; nullptr when none.
    TCaSysStoreSteel* FindByCode(std::string_view Code) const;
    // Name, with "[1]" appended while some figure has exactly that name.
    std::string UniqueName(std::string_view Name) const;
    // The figure's bend case and, under it, its hook case; nothing without a
    // bend case.
    void RegisterCases(TObject* Figure);
    TCaSysSteelBusiType* GetTypeList() const { return FTypeList.get(); }
    TCaSteelBendedList* GetBendedList() const;
    TCaSysStoreSteel* GetEditCopy() const { return FEditCopy.get(); }
    void AssignEditCopy(TCaSysStoreSteel* Figure);

    void SetFolder(const std::filesystem::path& Folder);
    const std::filesystem::path& GetFolder() const { return FFolder; }
    const std::filesystem::path& GetFileFolder() const { return FFileFolder; }
    // Whether a save would write: false after a file that could not be read
    // whole, until a load succeeds, so the part read never replaces the file.
    bool GetCanSave() const { return FCanSave; }
    // SaveToFolder with the file folder.
    int Save();

    // ---- Storage ----
    bool GetModified() override { return true; }
    void SetModified(bool Value) override;
    std::string GetFileName() override { return "钢筋库.xml"; }
    std::string GetElementName() override { return "SteelStore"; }
    // 0 when written; -1 and nothing written while saving is refused. A
    // failed write raises.
    int SaveToFolder(const std::filesystem::path& Folder) override;
    // Appends the figures of the file: 0; -1 for a missing file; -1 for a
    // broken one, whose reason is shown, what was read staying in the store
    // and saving refused until a later load succeeds.
    int LoadFromFile(const std::filesystem::path& FileName) override;
    void BackupFiles(const std::filesystem::path& Folder) override;
    void RestoreBackupFiles(const std::filesystem::path& Folder) override;

    int SaveToStream(kvld::TStream* Stream) override;
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

private:
    TCaStorageOper FStorageOper;
    std::unique_ptr<TCaStorageData> FStorageData;
    std::unique_ptr<TCaSysSteelBusiType> FTypeList;
    std::unique_ptr<TCaSysStoreSteel> FEditCopy;
    std::filesystem::path FFolder;
    std::filesystem::path FFileFolder;
    bool FCanSave = true;
};

namespace kvld {

// The store of the run; start-up adds it to the context and reads its file
// from the program folder's "系统数据\钢筋库\系统钢筋库\文件\".
TCaSteelStore& GetSteelStore();
void StartSteelStore(TContextCore& Context);

} // namespace kvld
