#pragma once
// The project's component summaries, kept in a file of their own in the
// summaries' folder. The list owns its summaries and writes them into its own
// file; it still reads the older layout, in which each summary had a file of
// its own beside the list's.
#include "BusiModel/Foundation/kvldEntryList.h"
#include "BusiModel/Foundation/kvldGuidFileList.h"
#include "BusiModel/Statistics/unCaCompSummary.h"

#include <filesystem>

class TCaBaseComponent;
class TCaSysCompSummary;

class TCaCompSummaryList : public kvld::TGuidFileList, public kvld::TEntryList<TCaCompSummary> {
    KVLD_CLASS(TCaCompSummaryList, kvld::TGuidFileList)

public:
    TCaCompSummaryList() : kvld::TGuidFileList("COMPSUMLIST", false) {}
    ~TCaCompSummaryList() override { ClearEntries(); }

    // Frees every summary.
    void Clear() override;

    // Regroups a component whose quantities were recomputed: it leaves the
    // summary it names, joins the last summary that matches it or a new one
    // (none when it has no summary quantity parameter). Answers the summary.
    TCaCompSummary* AddComponent(TCaBaseComponent* Component);
    // The grouping of a subtotal window's own list: the first matching
    // summary takes the component (AttachIfMatches), else a new one when the
    // component has a summary quantity parameter.
    TCaCompSummary* AttachComponent(TCaBaseComponent* Component);
    // A new summary named after the component, with its conditions, appended.
    TCaCompSummary* CreateSummaryFor(TCaBaseComponent* Component);
    // Some parameter of the component is of the bill or quota quantity group
    // ("清单脚手架" only when the bill standard is not "2008").
    bool HasSummaryParam(TCaBaseComponent* Component);
    // Removes, last first, every summary without related components.
    void RemoveEmptySummaries();
    // Every summary filters by a TFilterCondList (anything else is ignored): true.
    bool ApplyFilter(TObject* Filter);
    // Every summary forgets that system summary.
    void ForgetSysCompSummary(TCaSysCompSummary* SysSummary);

    std::filesystem::path GetFolder() const { return std::filesystem::path(FFolder.str()); }
    // Remembers the folder, then writes Folder + GUID + ".xml".
    int SaveToFolder(const std::filesystem::path& Folder) override;
    // Remembers the file's folder and reads it.
    int LoadFromFile(const std::filesystem::path& File) override;
    // Deletes the files of the older layout from the storage folder: the
    // summaries' own files, named by their GUIDs (the list's file and the
    // other summary lists' files stay).
    void PurgeStaleFiles();

    // The summary is told it leaves, then freed; an item that is not a base
    // item raises "TCaCompSummaryList的子项必须是TCaBaseItem或其派生类!".
    void Delete(int Index) override;
    int Remove(TObject* Item) override;

    // Each "COMPSUMMARY" child becomes a summary of the list; an "Item" names
    // a summary's file of the storage folder (a missing file is skipped).
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;

protected:
    void EntriesChanged() override { MarkModified(); }
    // Every summary as "COMPSUMMARY".
    void WriteEntries(kvld::TStream* Stream) override;

private:
    kvld::PageString FFolder;
};
