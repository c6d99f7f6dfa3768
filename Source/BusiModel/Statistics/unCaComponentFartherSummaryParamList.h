#pragma once
// The parameters the secondary summaries read from a component, per component
// category and sub-class, read from the parameter file of the project's bill
// standard (root element "FartherSummaryRuleList", one "Item" per entry).
#include "BusiModel/Foundation/unCaCustomList.h"
#include "BusiModel/Foundation/unCaHashTable.h"
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Foundation/unCaStorageData.h"
#include "BusiModel/Foundation/unCaStorageOper.h"

#include <filesystem>
#include <string>
#include <string_view>

class TCaComponentRuleParam;
class TCaRuleParamList;

class TCaComponentFartherSummaryParamList : public TCaPersistentBaseItem, public ICaStorageItem {
    KVLD_CLASS(TCaComponentFartherSummaryParamList, TCaPersistentBaseItem)

public:
    std::string GetElementName() override { return "FartherSummaryRuleList"; }

    // Frees the entries and empties the lookup cache.
    virtual void Clear();
    // Before a reload: the same as Clear.
    void Reset() { Clear(); }
    int GetCount() const { return FEntries.Count(); }
    TCaComponentRuleParam* GetEntry(int Index) const;
    // A new entry, owner the list, appended.
    TCaComponentRuleParam* AddEntry();

    // The parameter list of the first entry whose categories admit the pair,
    // cached under category + sub-class; nullptr when none does (not cached).
    TCaRuleParamList* FindParams(std::string_view Category, std::string_view SubClass);

    // ---- Storage ----
    std::string GetFileName() override { return "二次汇总规则参数.xml"; }
    int SaveToFolder(const std::filesystem::path& Folder) override;
    // Reads the file through the storage operator: 0, or -1 when it is
    // missing. A malformed file raises EReadError.
    int LoadFromFile(const std::filesystem::path& Path) override { return FStorageOper.LoadFromFile(Path); }
    void BackupFiles(const std::filesystem::path& Folder) override;
    void RestoreBackupFiles(const std::filesystem::path& Folder) override;
    bool GetModified() override { return FStorageData.GetIsModified(); }
    void SetModified(bool Value) override { FStorageData.SetIsModified(Value); }

    // "<FartherSummaryRuleList>", each entry, "</FartherSummaryRuleList>".
    int SaveToStream(kvld::TStream* Stream) override;
    // Each "Item" element becomes a new entry that reads it.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

private:
    TObjectList FEntries;
    // Parameter lists by category followed by sub-class.
    TCaHashTable FCache{64};
    TCaStorageOper FStorageOper{this};
    TCaStorageData FStorageData;
};
