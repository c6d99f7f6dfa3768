#pragma once
// The concrete cover table of the steel rules: per environment category, the
// cover of pillars, girders, slabs, walls and foundation components, the
// category in force and the extra cover added at low concrete grades. The
// program keeps one table, saved as "混凝土保护层.xml" in the project folder's
// "钢筋计算规则".
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Foundation/unCaStorageOper.h"
#include "BusiModel/Foundation/kvldEntryList.h"
#include "BusiModel/Foundation/kvldSettingRows.h"
#include "Platform/Core/kvldPageMemory.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class TCaStorageData;

class TCaProtectiveThickItem : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaProtectiveThickItem, TCaPersistentBaseItem)

public:
    TCaProtectiveThickItem();

    // The base item fields, the five covers and the environment category.
    void Assign(TObject* Source) override;
    std::string GetElementName() override { return ElementNameOr("ProtectiveThick"); }
    // <ProtectiveThick PillarThick GirderThick BoardThick WallThick BaseCompThick
    // EntironmentType></ProtectiveThick>
    int SaveToStream(kvld::TStream* Stream) override;
    // A missing attribute takes its default ("30", environment "一").
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

    std::string GetPillarThick() const { return FPillarThick.str(); }
    void SetPillarThick(std::string_view Value) { FPillarThick = Value; }
    std::string GetGirderThick() const { return FGirderThick.str(); }
    void SetGirderThick(std::string_view Value) { FGirderThick = Value; }
    std::string GetBoardThick() const { return FBoardThick.str(); }
    void SetBoardThick(std::string_view Value) { FBoardThick = Value; }
    std::string GetWallThick() const { return FWallThick.str(); }
    void SetWallThick(std::string_view Value) { FWallThick = Value; }
    std::string GetBaseCompThick() const { return FBaseCompThick.str(); }
    void SetBaseCompThick(std::string_view Value) { FBaseCompThick = Value; }
    // The row's key.
    std::string GetEntironmentType() const { return FEntironmentType.str(); }
    void SetEntironmentType(std::string_view Value) { FEntironmentType = Value; }

private:
    // The attributes in written order with their texts.
    std::array<kvld::TRowField, 6> Fields();

    kvld::PageString FPillarThick;
    kvld::PageString FGirderThick;
    kvld::PageString FBoardThick;
    kvld::PageString FWallThick;
    kvld::PageString FBaseCompThick;
    kvld::PageString FEntironmentType;
};

class TCaProtectiveThickList : public TCaPersistentBaseItem,
                               public kvld::TEntryList<TCaProtectiveThickItem>,
                               public ICaStorageItem {
    KVLD_CLASS(TCaProtectiveThickList, TCaPersistentBaseItem)

public:
    TCaProtectiveThickList();
    ~TCaProtectiveThickList() override;

    // Copies of the other table's rows and its three table texts; the file path
    // and the base item fields stay.
    void Assign(TObject* Source) override;
    std::string GetElementName() override { return ElementNameOr("ProtectiveThickSetting"); }
    // <ProtectiveThickSetting ID>, one ProtectiveThick per row,
    // <ExtendThick ConcreteLevel ExtendLenth EntironmentType></ExtendThick>,
    // </ProtectiveThickSetting>
    int SaveToStream(kvld::TStream* Stream) override;
    // A ProtectiveThick child becomes a new row; ExtendThick gives the table
    // texts (ExtendLenth and ConcreteLevel required); other children are not read.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

    // The first row of the environment category (exact comparison); nullptr when none.
    TCaProtectiveThickItem* FindRow(std::string_view EntironmentType) const;
    // The cover of a component kind in the row of the category in force ("0"
    // without one or for another kind); at or below ConcreteLevel the extra
    // cover is added. A text that is no number then raises EConvertError.
    void GetCover(std::string_view Category, std::string_view SubClass, std::string& Cover,
                  std::string_view ConcreteGrade) const;

    std::string GetConcreteLevel() const { return FConcreteLevel.str(); }
    void SetConcreteLevel(std::string_view Value) { FConcreteLevel = Value; }
    std::string GetExtendLength() const { return FExtendLength.str(); }
    void SetExtendLength(std::string_view Value) { FExtendLength = Value; }
    std::string GetEntironmentType() const { return FEntironmentType.str(); }
    void SetEntironmentType(std::string_view Value) { FEntironmentType = Value; }

    // The path of the last save, or the folder of the last loaded file.
    std::filesystem::path GetFilePath() const { return std::filesystem::path(FFilePath.str()); }
    std::string GetStorageName() { return GetElementName(); }
    // Writes the table through its storage operator: 0, or -1 when the file could
    // not be written (the old file then stays).
    int SaveToFile(const std::filesystem::path& FileName);
    // Clears the rows, then reads the file: 0, or -1 for a missing file.
    int LoadFromFile(const std::filesystem::path& FileName) override;

    bool GetModified() override;
    void SetModified(bool Value) override;
    std::string GetFileName() override { return "混凝土保护层.xml"; }
    int SaveToFolder(const std::filesystem::path& Folder) override;
    void BackupFiles(const std::filesystem::path& Folder) override;
    void RestoreBackupFiles(const std::filesystem::path& Folder) override;

private:
    TCaStorageOper FStorageOper{this};
    std::unique_ptr<TCaStorageData> FStorageData;
    kvld::PageString FFilePath;
    kvld::PageString FConcreteLevel;
    kvld::PageString FExtendLength;
    kvld::PageString FEntironmentType;
};

// The program's table; nullptr while none is installed. Kept by the
// application context.
TCaProtectiveThickList* GlobalProtectiveThickList();
// Installs the table (nullptr frees it) and frees the one installed before.
void SetGlobalProtectiveThickList(std::unique_ptr<TCaProtectiveThickList> List);

namespace kvld {

// The components read the environment type of the program's table (empty
// while none is installed); called at start-up and in the set-up of tests.
void InstallCoverEnvironmentReader();

} // namespace kvld
