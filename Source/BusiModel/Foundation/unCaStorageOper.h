#pragma once
// Objects kept in XML files of their own (project survey, bookmarks, settings
// lists, component lists): the storage interface they offer, and the storage
// operator that writes one such object to its file, reads it back through the
// SAX frame and keeps ".bak" copies.
#include "Platform/Core/TObject.h"

#include <filesystem>
#include <string>

// The storage interface. A persistent item's GetElementName serves both it and
// the item's own element.
class ICaStorageItem {
public:
    virtual bool GetModified() = 0;
    virtual void SetModified(bool Value) = 0;
    // The file name inside its folder (for most objects the GUID and ".xml").
    virtual std::string GetFileName() = 0;
    // The element the object is stored under.
    virtual std::string GetElementName() = 0;
    virtual int SaveToFolder(const std::filesystem::path& Folder) = 0;
    virtual int LoadFromFile(const std::filesystem::path& FileName) = 0;
    virtual void BackupFiles(const std::filesystem::path& Folder) = 0;
    virtual void RestoreBackupFiles(const std::filesystem::path& Folder) = 0;

protected:
    ~ICaStorageItem() = default;
};

class TCaStorageOper : public TObject {
    KVLD_CLASS(TCaStorageOper, TObject)

public:
    // Object is the object to store; it is not owned.
    explicit TCaStorageOper(TObject* Object = nullptr) : FObject(Object) {}
    TCaStorageOper(const TCaStorageOper&) = delete;
    TCaStorageOper& operator=(const TCaStorageOper&) = delete;

    void SetObject(TObject* Object) { FObject = Object; }
    TObject* GetObject() const { return FObject; }
    // The object's storage interface, nullptr when it has none.
    ICaStorageItem* GetStorageIntf() const;
    // The element name from the storage interface; empty without one.
    std::string GetElementName() const;

    // Copies an existing file to FileName + ".bak" (creating its folder);
    // failures are ignored.
    void BackupFile(const std::filesystem::path& FileName);
    // In the folder of FileName (created when missing): every ".xml" file that
    // has a ".bak" companion gets the companion's content. Failures are ignored.
    void RestoreBackupFiles(const std::filesystem::path& FileName);
    // -1 when the file does not exist or the object cannot read XML; otherwise
    // parses the file into the object and answers 0. A failed parse raises
    // EReadError with its reason.
    int LoadFromFile(const std::filesystem::path& FileName);
    // Writes the object under its storage element name through a temporary file
    // that replaces FileName only when complete (its folder is created). -1, with
    // any existing file left as it was, when the object has no element name or
    // cannot write itself, or when its writing failed; errors raised while it
    // writes propagate, the old file again intact.
    int SaveToFile(const std::filesystem::path& FileName);

private:
    TObject* FObject;
};
