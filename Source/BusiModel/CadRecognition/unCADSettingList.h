#pragma once
// The program's recognition options, one group per component category, kept
// in "CAD识别选项.xml" in "系统数据". One list exists for the whole run (the
// application context makes and loads it at start-up); the recognition
// commands read single values from it by category and key.
#include "BusiModel/CadRecognition/unCADSetting.h"
#include "BusiModel/Foundation/unCaStorageData.h"
#include "BusiModel/Foundation/unCaStorageOper.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class TCaCADSettingList : public TCaDefaultBaseItemList, public ICaStorageItem {
    KVLD_CLASS(TCaCADSettingList, TCaDefaultBaseItemList)

public:
    static constexpr const char* kFileName = "CAD识别选项.xml";

    TCaCADSettingList();

    TCaCADSetting* GetSetting(int Index) const { return dynamic_cast<TCaCADSetting*>(GetItem(Index)); }
    // A new group appended to the list and owned by it.
    TCaCADSetting& AddSetting();

    void ResetToDefaults();
    // Only the first group of the category is searched; empty when none has it.
    void GetValue(std::string_view Category, std::string_view Code, std::string& Value) const;
    // The value as a whole number; 0 when missing, empty or no whole number.
    int GetIntValue(std::string_view Category, std::string_view Code) const;
    void GetSubClassForText(std::string_view Category, std::string_view Text, std::string& SubClass) const;

    // Appends what the file holds: 0, or -1 when the file does not exist. A
    // file that is no well-formed XML raises EReadError.
    int LoadFromFile(const std::filesystem::path& FileName) override;
    // The list as one line of XML, through a temporary file renamed over the
    // old one; 0, or -1 with the old file intact.
    int SaveToFile(const std::filesystem::path& FileName);

    // ICaStorageItem
    bool GetModified() override { return FStorageData.GetIsModified(); }
    void SetModified(bool Value) override { FStorageData.SetIsModified(Value); }
    std::string GetFileName() override { return kFileName; }
    std::string GetElementName() override { return "CADSettingList"; }
    int SaveToFolder(const std::filesystem::path& Folder) override { return SaveToFile(Folder / kFileName); }
    void BackupFiles(const std::filesystem::path& Folder) override;
    void RestoreBackupFiles(const std::filesystem::path& Folder) override;

    void SetOwner(TObject* Owner) override { RecordOwner(Owner); }
    // <CADSettingList>, the groups, </CADSettingList>
    int SaveToStream(kvld::TStream* Stream) override;
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

private:
    const TCaCADSetting* FindCategory(std::string_view Category) const;

    TCaStorageOper FStorageOper;
    TCaStorageData FStorageData;
};

namespace kvld {

// The program's options list; nullptr while none is installed, when readers
// answer as for a missing option.
TCaCADSettingList* CADSettingList();

// The context part that owns the program's list: made at start-up and loaded
// from the user's copy under the per-user program folder when there is one,
// else from the shipped file below the program data folder. A file that
// cannot be read leaves the list empty, with a warning.
struct TCADSettingState {
    TCADSettingState();
    ~TCADSettingState();
    TCADSettingState(const TCADSettingState&) = delete;
    TCADSettingState& operator=(const TCADSettingState&) = delete;

    std::unique_ptr<TCaCADSettingList> List;
};

// The file the options are read from: the user's copy when it exists, else the shipped one.
std::filesystem::path CADSettingFile();
// Clears the list and reads File into it; a broken file leaves it empty and warns.
void LoadCADSettingList(TCaCADSettingList& List, const std::filesystem::path& File);

} // namespace kvld
