#pragma once
// The two GUIDs a copyable model object carries: its own, which names the file
// it is stored in, and that of the object it was copied from.
#include "BusiModel/Foundation/unCaMemento.h"
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"

#include <filesystem>
#include <string>
#include <string_view>

class TCaStorageData : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaStorageData, TCaPersistentBaseItem)

public:
    // Modified, with a new GUID (empty when none can be made) and no parent.
    TCaStorageData();

    // From another storage data: its GUID becomes the parent ID and the data is
    // modified; the own GUID stays. Other objects are ignored.
    void Assign(TObject* Source) override;

    std::string GetElementName() override { return "SData"; }
    // <SData GUID="..." ParentID="..."></SData>
    int SaveToStream(kvld::TStream* Stream) override;
    // Reads GUID and ParentID (missing ones become empty) and is then unmodified.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

    bool GetIsModified() const { return FIsModified; }
    void SetIsModified(bool Value) { FIsModified = Value; }
    std::string GetGUID() const { return FGUID.str(); }
    void SetGUID(std::string_view Value) { FGUID = Value; }
    std::string GetParentID() const { return FParentID.str(); }
    void SetParentID(std::string_view Value) { FParentID = Value; }

private:
    friend class TCaStorageDataMemenTo;
    bool FIsModified = true;
    kvld::PageString FGUID;
    kvld::PageString FParentID;
};

class TCaStorageDataMemenTo : public TCaMemenTo {
    KVLD_CLASS(TCaStorageDataMemenTo, TCaMemenTo)

public:
    // Both copy IsModified, GUID and ParentID; other objects are ignored.
    void SaveState(TObject* Object) override;
    void RestoreState(TObject* Object) override;

private:
    bool FIsModified = true;
    std::string FGUID;
    std::string FParentID;
};

namespace kvld {

// The name of the file an object is stored in under its GUID: GUID + Suffix.
// GUIDs come from files, so only the exact registry form "{8-4-4-4-12}" of
// hexadecimal digits becomes a file name; any other text raises EConvertError.
std::filesystem::path GuidFileName(std::string_view GUID, std::string_view Suffix = ".xml");

} // namespace kvld
