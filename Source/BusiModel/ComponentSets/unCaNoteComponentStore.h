#pragma once
// The note component library: the entries from which the user places free note
// components, with the kind tree of its entries, kept in one file
// "便签构件库.xml" (root element "NoteComponentStore").
#include "BusiModel/ComponentSets/kvldLibraryStore.h"

#include <string>
#include <string_view>

class TCaSysNoteComponent;

class TCaNoteComponentStore : public kvld::TLibraryStore {
    KVLD_CLASS(TCaNoteComponentStore, TCaDefaultBaseItemList)

public:
    TCaNoteComponentStore();
    ~TCaNoteComponentStore() override;

    std::string GetStorageFileName() const { return "便签构件库.xml"; }
    std::string GetStorageElementName() const { return "NoteComponentStore"; }
    std::string GetFileName() override { return GetStorageFileName(); }
    std::string GetElementName() override { return GetStorageElementName(); }
    bool GetLoaded() const { return GetIsLoaded(); }

    // Only a TCaSysNoteComponent (else -1, nothing added), which the library
    // then owns; marks the library
    // modified while it is not being read.
    int Add(TObject* Item) override;
    // Only a TCaSysNoteComponent (else nothing): under the unique form of its
    // name; marks the library modified.
    void Insert(int Index, TObject* Item) override;
    // The entry runs BeforeRemove, then it is freed.
    void Delete(int Index) override;
    int Remove(TObject* Item) override;

    // Name, then with "[1]" appended until no entry has it (exact comparison).
    std::string MakeUniqueName(std::string_view Name) const;
    // The first entry of exactly that name and discipline; nullptr when none.
    TCaSysNoteComponent* FindByNameAndSpec(std::string_view Name, std::string_view Spec) const;
    TCaSysNoteComponent* GetEntry(int Index) const;

    // SData, TYPELIST and one SysNoteComp per entry; an empty library writes
    // one empty SysNoteComp. Writing clears the modified flag.
    int SaveToStream(kvld::TStream* Stream) override;

protected:
    // SysNoteComp becomes a new entry; the empty element an empty library
    // writes is read as no entry.
    void CreateEntry(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
};
