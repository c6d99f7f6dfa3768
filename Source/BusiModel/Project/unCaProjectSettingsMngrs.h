#pragma once
// The project's owner of its calculation settings: the steel settings, the bill
// and quota calculation rules and the civil calculation settings. Each list lives
// in a file of its own below the project folder; the project's main file holds
// only the small "ProjectSetting" element, with the kinds of settings changed
// since the last calculation, so that the project knows what to recalculate.
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Foundation/unCaStorageOper.h"
#include "BusiModel/Foundation/kvldSettingsFile.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaStorageData;
class TCaSteelProportionList;
class TCaSteelCalcSettingParamList;
class TCaNodeSettingList;
class TCaHoopSettingList;
class TCaConnectSettingList;
class TCaBendHookSettingList;
class TCaCalcSettingList;
class TCaEarthWorkBaseDataList;
class TCaCalcSettingParamList;

// The settings lists in the order they are created, read and written.
enum class TSettingsListKind : std::size_t {
    SteelProportion,
    SteelCalcSettingParam,
    NodeSetting,
    HoopSetting,
    ConnectSetting,
    SteelHoopFormula,
    BendHookSetting,
    CADTrans,
    ResvLenQDRule,
    ResvLenRule,
    CalcSetting,
    EarthWorkBaseData,
    CalcSettingParam,
    Count
};

// Where a list lives below the project folder, and which class it is.
struct TSettingsListPlace {
    const char* FClassName;
    const char* FFolder;
    const char* FFileName;
};
const TSettingsListPlace& SettingsListPlace(TSettingsListKind Kind);

class TCaProjectSettingsMngrs : public TCaPersistentBaseItem, public ICaStorageItem, public kvld::ISettingsChange {
    KVLD_CLASS(TCaProjectSettingsMngrs, TCaPersistentBaseItem)

public:
    // Creates the storage operator, the storage data and then the lists in the
    // order of TSettingsListKind. Lists of classes built elsewhere are created by
    // their class name when it is registered (and offers kvld::ISettingsFile);
    // otherwise their place stays empty and is skipped. Every list but the two
    // rule lists gets the manager as its owner.
    TCaProjectSettingsMngrs();
    ~TCaProjectSettingsMngrs() override;

    // Only records the owner (an owner loop is refused).
    void SetOwner(TObject* Owner) override { RecordOwner(Owner); }

    std::string GetElementName() override { return "ProjectSetting"; }
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // Loads the settings files of the project folder; answers through Code 0.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    // <ProjectSetting ST="..."><SettingData />, the lists' files, </ProjectSetting>
    int SaveToStream(kvld::TStream* Stream) override;
    // Its own element reads ST; the element and every element inside it load the
    // settings files.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;

    // The root project's folder; empty without one.
    std::string GetProjectFolder();
    // Reads the lists from their files below Folder, steel lists first, then the
    // bill and the quota rules. A file that cannot be read is skipped: the
    // opening steps that follow tell the user and fall back to the template.
    void LoadSettings(const std::filesystem::path& Folder);

    // The file could not be read this session and holds what the user had:
    // saving writes neither a list nor a program-wide table over it.
    void KeepFileUnwritten(const std::filesystem::path& File);
    bool KeepsFileUnwritten(const std::filesystem::path& File) const;

    // The kinds from 0 to 12, highest first, each followed by ",": {0, 3, 5}
    // gives "5,3,0,".
    std::string GetChangedKindsText() const;
    // Includes every item of the comma list that, read as an integer taken as a
    // byte, is at most 15; an item that is no integer raises the conversion error.
    void SetChangedKindsText(std::string_view Text);
    void ClearChangedKinds() { FChangedSettingKinds = 0; }
    bool HasChangedKind(int Kind) const { return Kind >= 0 && Kind <= 15 && (FChangedSettingKinds >> Kind & 1u); }
    std::uint16_t GetChangedSettingKinds() const { return FChangedSettingKinds; }
    // A kind the bars are made by changed: the unit weights and hoop formulas
    // (1), the steel calculation (2), node (3), hoop (4) and connection (5)
    // settings, the bend hooks (7) or the seismic grades (8).
    bool HasSteelSettingChanged() const
    {
        return (FChangedSettingKinds & (1u << 1 | 1u << 2 | 1u << 3 | 1u << 4 | 1u << 5 | 1u << 7 | 1u << 8)) != 0;
    }

    // kvld::ISettingsChange: nothing while the root project is busy (loading,
    // calculating, saving ...); otherwise the project becomes modified and the
    // kind is recorded.
    void ReportSettingChanged(std::uint8_t Kind) override;

    // ICaStorageItem
    bool GetModified() override;
    void SetModified(bool Value) override;
    std::string GetFileName() override { return {}; }
    // The manager has no file of its own: raises "文件路径未定义".
    int SaveToFolder(const std::filesystem::path& Folder) override;
    // Reads the manager from the XML file through the storage operator.
    int LoadFromFile(const std::filesystem::path& FileName) override;
    void BackupFiles(const std::filesystem::path&) override {}
    void RestoreBackupFiles(const std::filesystem::path&) override {}

    // The list of a place; nullptr when it stays empty.
    TCaBaseItem* GetSettingsList(TSettingsListKind Kind) const;
    TCaSteelProportionList* GetSteelProportionList() const;
    TCaSteelCalcSettingParamList* GetSteelCalcSettingParamList() const;
    TCaNodeSettingList* GetNodeSettingList() const;
    TCaHoopSettingList* GetHoopSettingList() const;
    TCaConnectSettingList* GetConnectSettingList() const;
    TCaBendHookSettingList* GetBendHookSettingList() const;
    TCaCalcSettingList* GetCalcSettingList() const;
    TCaEarthWorkBaseDataList* GetEarthWorkBaseDataList() const;
    TCaCalcSettingParamList* GetCalcSettingParamList() const;
    TCaStorageData* GetStorageData() const { return FStorageData.get(); }

private:
    void LoadList(TSettingsListKind Kind, const std::filesystem::path& Folder);
    // Writes one list to its file; a failure skips the list silently.
    void SaveList(TSettingsListKind Kind, const std::filesystem::path& Folder);

    std::uint16_t FChangedSettingKinds = 0;
    std::unique_ptr<TCaStorageOper> FStorageOper;
    std::unique_ptr<TCaStorageData> FStorageData;
    std::array<std::unique_ptr<TCaBaseItem>, static_cast<std::size_t>(TSettingsListKind::Count)> FLists;
    std::vector<std::filesystem::path> FKeptFiles;
};

namespace kvld {

// The settings manager of the current document's project; nullptr without a
// current document or project. The accessors of the project's settings lists
// go through it.
TCaProjectSettingsMngrs* CurProjectSettingsMngrs();

} // namespace kvld
