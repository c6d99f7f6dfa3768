#pragma once
// A system component summary: one group of alike library components (same
// name, same summary conditions, same input-parameter conditions). It lists
// the GUIDs of the library components it stands for and carries the bill items
// the user assigned to the group. Stored as "SYSCOMPSUMMARY", inside the
// library's summary list or as a file of its own named by its GUID.
#include "BusiModel/Foundation/kvldGuidFileStorage.h"
#include "BusiModel/Foundation/unCaGuidItem.h"
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Statistics/unCaCompSumCondList.h"
#include "BusiModel/Statistics/unCaInputParamCondList.h"
#include "Platform/Core/kvldPageMemory.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class TCaCompSummary;

class TCaSysCompSummary : public TCaPersistentBaseItem, public kvld::TGuidFileStorage {
    KVLD_CLASS(TCaSysCompSummary, TCaPersistentBaseItem)

public:
    TCaSysCompSummary();

    TCaCompSumCondList& GetCompSumCondList() { return FCompSumCondList; }
    TCaInputParamCondList& GetInputParamCondList() { return FInputParamCondList; }
    TCaGuidItemList& GetGuidItemList() { return FGuidItemList; }
    bool GetHaveGuidItem() const { return FGuidItemList.GetCount() > 0; }
    void ClearGuidItems() { FGuidItemList.Clear(); }
    // A guide item whose list code equals Code in any ASCII case.
    bool HasGuidItemCode(std::string_view Code) const;

    // The GUIDs of the library components of the group, in joining order.
    std::vector<std::string> GetSysCompGUIDList() const;
    int GetSysCompGUIDCount() const { return static_cast<int>(FSysCompGUIDs.size()); }
    // Exactly that GUID is listed.
    bool HasSysCompGUID(std::string_view GUID) const;
    // One of GUIDs is listed (exact texts); false for nil.
    bool SharesSysCompGUID(const std::vector<std::string>* GUIDs) const;

    std::string GetStorageGUID() const { return GetGUID(); }
    std::string GetParentID() const { return FStorageData.GetParentID(); }
    void SetParentID(std::string_view Value) { FStorageData.SetParentID(Value); }
    void SetIsModified(bool Value) { FStorageData.SetIsModified(Value); }
    std::filesystem::path GetStorageFolder() const { return std::filesystem::path(FStorageFolder.str()); }

    // The project summary's summary and input-parameter conditions equal the
    // group's (names are not compared); false for nil.
    bool MatchesCompSummary(TCaCompSummary* CompSummary);
    // A library component (TCaSysComponent) whose name equals the summary's in
    // any ASCII case, and whose summary and input-parameter conditions, built
    // from it, equal the summary's.
    bool MatchesSysComp(TObject* SysComp);
    // Lists the library component's GUID: false for anything but a library
    // component or a GUID already listed.
    bool AddSysComp(TObject* SysComp);
    // True when the library component's GUID was listed and is now removed.
    bool RemoveSysComp(TObject* SysComp);
    // Takes the library component's name (when it differs in more than case)
    // and rebuilds both condition lists from it.
    void AssignFromSysComp(TObject* SysComp);

    // The base values, then copies of the conditions, guide items, GUIDs and
    // storage data.
    void Assign(TObject* Source) override;
    // The same without the base values.
    void CopyContentFrom(TCaSysCompSummary* Source);
    // Tells the library that owns the summary that it is being removed.
    void BeforeRemove(TObject* Sender) override;

    std::string GetElementName() override { return "SYSCOMPSUMMARY"; }
    std::string GetFileName() override { return kvld::TGuidFileStorage::GetFileName(); }
    // Remembers the folder and writes the summary's file there.
    int SaveToFolder(const std::filesystem::path& Folder) override;
    // Remembers the file's folder and reads it: 0, -1 when missing.
    int LoadFromFile(const std::filesystem::path& File) override;
    // SYSCOMPSUMMARY ID NM SCGUIDLT, then SData, CSCL, IPCL and GILST.
    int SaveToStream(kvld::TStream* Stream) override;
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;

private:
    // The library component's GUID; empty for anything else.
    static std::string SysCompGUIDOf(TObject* SysComp);

    TCaCompSumCondList FCompSumCondList;
    TCaInputParamCondList FInputParamCondList;
    TCaGuidItemList FGuidItemList;
    kvld::PageVector<kvld::PageString> FSysCompGUIDs;
    kvld::PageString FStorageFolder;
};
