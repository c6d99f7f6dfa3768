#pragma once
// A model list kept in an XML file of its own (the anchorage table, the overlap
// findings, and below them the settings lists): its storage side (a storage
// operator bound to the list and the storage interface over it, keeping no
// modified flag of its own) and the list of entries of one class, each written
// as a child element of the list's element.
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Foundation/unCaStorageOper.h"
#include "BusiModel/Foundation/kvldEntryList.h"
#include "BusiModel/Foundation/kvldSettingRows.h"

#include <filesystem>
#include <string>
#include <string_view>

class IList;

namespace kvld {

class TEntryListStorage : public ICaStorageItem {
public:
    // Object is the list as the storage operator writes and reads it; Entries
    // are what loading clears.
    TEntryListStorage(TObject* Object, IList& Entries, const char* FileName)
        : FEntries(Entries), FStorageOper(Object), FFileName(FileName)
    {
    }
    TEntryListStorage(const TEntryListStorage&) = delete;
    TEntryListStorage& operator=(const TEntryListStorage&) = delete;

    // Writes the list as XML through its storage operator: 0, or -1 when the
    // file could not be written (the old file then stays).
    int SaveToFile(const std::filesystem::path& FileName);
    // Clears the entries, then reads the file: 0, or -1 for a missing file.
    int LoadFromFile(const std::filesystem::path& FileName) override;

    // The list always counts as modified and keeps no flag.
    bool GetModified() override { return true; }
    void SetModified(bool) override {}
    std::string GetFileName() override { return FFileName; }
    int SaveToFolder(const std::filesystem::path& Folder) override;
    void BackupFiles(const std::filesystem::path& Folder) override;
    void RestoreBackupFiles(const std::filesystem::path& Folder) override;

protected:
    ~TEntryListStorage() = default;

private:
    IList& FEntries;
    TCaStorageOper FStorageOper;
    const char* FFileName;
};

// Entries of one class, each stored as a child element RowElement of the list's
// element; other children are not read. The list supplies its element name and
// frees its entries in its own destructor (ClearEntries).
template <class Entry, TElementName RowElement>
class TStoredEntryList : public TCaPersistentBaseItem, public TEntryList<Entry>, public TEntryListStorage {
public:
    explicit TStoredEntryList(const char* FileName) : TEntryListStorage(this, *this, FileName) {}

    // The list's element, which is also its storage element.
    std::string GetElementName() override = 0;

    // <name>, one RowElement per entry, </name>
    int SaveToStream(TStream* Stream) override
    {
        const std::string name = GetElementName();
        WriteText(Stream, "<" + name + ">");
        for (int i = 0; i < this->GetCount(); ++i)
            WriteChild(Stream, this->EntryAt(i), RowElement.View());
        WriteText(Stream, "</" + name + ">");
        return 0;
    }
    // A RowElement child (any ASCII case) becomes a new entry, appended before it reads.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override
    {
        if (SameText(Name, RowElement.View()))
            Child = ReadNewEntry(*this, this, Attributes, [] { return NewObject<Entry>(); }, &Code);
    }

protected:
    // From another list of class Self: clears, then appends copies of its entries.
    template <class Self> void AssignEntries(TObject* Source)
    {
        auto* other = dynamic_cast<Self*>(Source);
        if (other && other != this)
            CopyEntries(*this, this, *other, [] { return NewObject<Entry>(); });
    }
};

} // namespace kvld
