#pragma once
// The findings of the project's overlap check, one entry per pair of components
// of a floor that lie on top of each other; the overlap check window shows them.
// The list can be kept in the file "OverlapInfo.xml".
#include "BusiModel/Foundation/kvldEntryListStorage.h"
#include "BusiModel/Shapes/unCaOverlapItem.h"

#include <memory>
#include <string>
#include <string_view>

// <OIList>, one OLInfo per finding, </OIList>
class TCaOverlapList : public kvld::TStoredEntryList<TCaOverlapItem, "OLInfo"> {
    KVLD_CLASS(TCaOverlapList, TCaPersistentBaseItem)

public:
    TCaOverlapList() : TStoredEntryList("OverlapInfo.xml") {}
    ~TCaOverlapList() override { ClearEntries(); }

    // The list is not stored with its project: it only records its owner and
    // takes no ID from the project.
    void SetOwner(TObject* Owner) override { RecordOwner(Owner); }

    // Clears, then appends copies of the other list's findings.
    void Assign(TObject* Source) override { AssignEntries<TCaOverlapList>(Source); }
    std::string GetElementName() override { return ElementNameOr("OIList"); }

    // The check reports every pair from both of its components: each finding in
    // order removes the last later finding that names the same two components
    // (their ID paths) in either order.
    void RemoveDuplicatePairs();
};

// The program's list; nullptr while none is installed. Kept by the
// application context.
TCaOverlapList* GlobalOverlapList();
// Installs the table (nullptr frees it) and frees the one installed before.
void SetGlobalOverlapList(std::unique_ptr<TCaOverlapList> List);
