#pragma once
// The summary entries of a component store: system components of the same
// name and the same summary conditions share one entry, which lists their
// GUIDs. The list keeps them current as components are added, changed or
// removed, and is stored in a file of its own named by its GUID (element
// "SYSCOMPSUMLIST"), whose entries may lie in files of their own.
#include "BusiModel/Foundation/kvldEntryList.h"
#include "BusiModel/Foundation/kvldGuidFileList.h"
#include "BusiModel/Statistics/unCaSysCompSummary.h"

#include <filesystem>
#include <string>
#include <string_view>

class TCaCompSummary;
class TCaSysComponent;

class TCaSysCompSummaryList : public kvld::TGuidFileList, public kvld::TEntryList<TCaSysCompSummary> {
    KVLD_CLASS(TCaSysCompSummaryList, kvld::TGuidFileList)

public:
    TCaSysCompSummaryList() : kvld::TGuidFileList("SYSCOMPSUMLIST", false) {}
    ~TCaSysCompSummaryList() override { ClearEntries(); }

    // A new entry named after the component, with its conditions and its GUID
    // as the first; nil for no component or an empty name.
    TCaSysCompSummary* AddFor(TCaSysComponent* Component);
    // The first entry of the component's name (ASCII case ignored) whose
    // conditions equal those built from the component; nil when none.
    TCaSysCompSummary* FindFor(TCaSysComponent* Component);
    // Files the component and, depth first, its sub-components: a matching
    // entry takes its GUID, else a component with a rule-quantity parameter
    // gets an entry of its own. False for no component.
    bool AddComponentTree(TCaSysComponent* Component);
    // A parameter of the component is a rule quantity (bill or quota quantity
    // group).
    static bool HasSummaryParam(TCaSysComponent* Component);
    // Re-files the component after its name, parameters or conditions changed.
    void UpdateFor(TCaSysComponent* Component);
    // Re-establishes the component's assignment, as after a change of it: a
    // component that lost its entry is filed again.
    void Repair(TCaSysComponent* Component) { UpdateFor(Component); }
    // The first entry listing the GUID (ASCII case ignored); nil when none.
    TCaSysCompSummary* FindByGUID(std::string_view GUID) const;
    // The first entry of exactly that name, -1 when none.
    int IndexOfName(std::string_view Name) const;
    // The entry of a project component summary: the first listing a template
    // GUID of its components, else the first with equal conditions; nil for
    // no summary or none.
    TCaSysCompSummary* FindForCompSummary(TCaCompSummary* Summary);

    std::filesystem::path GetFolder() const { return std::filesystem::path(FFolder.str()); }
    void SetFolder(const std::filesystem::path& Folder) { FFolder = Folder.native(); }
    // Remembers the folder, then writes Folder + GUID + ".xml": 0.
    int SaveToFolder(const std::filesystem::path& Folder) override;
    // Remembers the file's folder and reads it; the entries are not cleared first.
    int LoadFromFile(const std::filesystem::path& File) override;

    // Frees every entry.
    void Clear() override;
    // Only a base item ("TCaSysCompSummaryList的子项必须是TCaBaseItem或其派生类!"
    // otherwise): it is told before it leaves, then removed and freed.
    int Remove(TObject* Item) override;
    void Delete(int Index) override;

    // SYSCOMPSUMMARY makes an entry that reads its element; Item names an entry
    // file of the list's folder (a missing file is skipped).
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;

protected:
    void WriteEntries(kvld::TStream* Stream) override;
    void EntriesChanged() override { SetModified(true); }

private:
    // The first entry that matches the component takes its GUID; else one with
    // a rule-quantity parameter gets an entry of its own.
    void FileAnew(TCaSysComponent* Component);

    kvld::PageString FFolder;
};
