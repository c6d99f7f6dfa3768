#pragma once
// A component summary: the project's components that are alike for quantity
// purposes (same name, summary conditions and input-parameter conditions). It
// refers to its related components by their ID paths, in the order they joined,
// presents their summed quantities as texts and is grouped into a secondary
// summary, whose statistic list ties its quantities to bill and quota items.
#include "BusiModel/Components/unCaCompSummaryMembersIntf.h"
#include "BusiModel/Foundation/kvldGuidFileStorage.h"
#include "BusiModel/Foundation/kvldIDPathRefs.h"
#include "BusiModel/Foundation/unCaGuidItem.h"
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Foundation/unCaStorageData.h"
#include "BusiModel/Statistics/unCaCompSumCondList.h"
#include "BusiModel/Statistics/unCaFilterCond.h"
#include "BusiModel/Statistics/unCaInputParamCondList.h"
#include "Platform/Core/kvldPageMemory.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaBaseComponent;
class TCaCompQtyStatList;
class TCaFartherCompSummary;
class TCaSysCompSummary;

class TCaCompSummary : public TCaPersistentBaseItem, public ICaCompSummaryMembers, public kvld::TGuidFileStorage {
    KVLD_CLASS(TCaCompSummary, TCaPersistentBaseItem)

public:
    TCaCompSummary();
    ~TCaCompSummary() override;

    // Adds the component's ID path when absent and names the summary in the
    // component; an unnamed summary takes the component's name; then the bill
    // items of the system summary are copied afresh. nil is ignored.
    void AddRelatedComp(TCaBaseComponent* Component) override;
    // When the component matches: its path joins and the summary takes its
    // name; the component's own summary path is left alone.
    void AttachIfMatches(TCaBaseComponent* Component);
    // Removes the component's ID path, also from the filtered components;
    // nil is ignored.
    void RemoveRelatedComp(TCaBaseComponent* Component) override;
    int CountRelatedComps() const { return FRelatedIDPaths.Count(); }
    // The related component at Index, looked up in the project by its ID path;
    // nullptr outside the list or when the path names no component (any more).
    TCaBaseComponent* GetRelatedComp(int Index);
    // List := the ID paths of the related components.
    void GetRelatedIDPaths(std::vector<std::string>& List) const;
    // List := each distinct template GUID of the related components, in their
    // order; false for no list.
    bool CollectTemplateGUIDs(std::vector<std::string>* List);

    // The system summary of the component's library (the custom store for a
    // component of the custom store, else the system store) is looked up once
    // and kept; the bill items become a copy of its items, every time.
    void ApplySysCompSummary(TCaBaseComponent* Component);
    // Forgets the kept system summary when it is that one.
    void ForgetSysCompSummary(TCaSysCompSummary* SysSummary);
    // The kept system summary while its library still holds it; else nullptr.
    TCaSysCompSummary* GetSysCompSummary();

    // The related components that pass the filter, in related order; the
    // filter is kept.
    void ApplyFilter(const TFilterCondList* FilterConds);
    int CountFilterComps() const { return FFilterIDPaths.Count(); }
    TCaBaseComponent* GetFilterComp(int Index);
    // The discipline of the first related component; empty when none.
    std::string GetCompSpec();
    // The first related component's summary feature text; empty when none.
    std::string GetSummaryFeatureText();
    // The first related component's name and spec text, else the own name.
    std::string GetDisplayName();

    // The component's name equals the summary's exactly, and the summary and
    // input-parameter conditions built from it equal the summary's.
    bool MatchesComp(TCaBaseComponent* Component);
    void FillSumConds(TCaBaseComponent* Component);
    void FillInputParamConds(TCaBaseComponent* Component);

    TCaCompSumCondList& GetCompSumCondList() { return FCompSumCondList; }
    TCaInputParamCondList& GetInputParamCondList() { return FInputParamCondList; }
    // Appends a summary condition unless one of that name (any case) is held.
    void AddSumCond(std::string_view Name, std::string_view Units = {});
    bool HasSumCond(std::string_view Name) const;

    std::string GetFarCompSummaryIDPath() const { return FFarCompSummaryIDPath.str(); }
    void SetFarCompSummaryIDPath(std::string_view Value) { FFarCompSummaryIDPath = Value; }
    std::string GetCompQtyStatListIDPath() const { return FCompQtyStatListIDPath.str(); }
    void SetCompQtyStatListIDPath(std::string_view Value) { FCompQtyStatListIDPath = Value; }
    // The objects the paths name in the project; nullptr when they name none.
    TCaFartherCompSummary* GetFarCompSummary();
    TCaCompQtyStatList* GetCompQtyStatList();
    // The statistic list resolves and holds a statistic.
    bool GetCheckListing();
    // The secondary summary lets this summary go; the path is cleared.
    void DetachFromFarCompSummary();

    // List := the names, once each in first-seen order, of the conditions of
    // the bill (Bill) or quota quantity group that the related components'
    // conditions built afresh hold.
    void CollectQtyNames(std::vector<std::string>& List, bool Bill);

    // ---- per-condition values, by condition name ----
    // Every name is summed but the scaffolding bill entities.
    static bool IsSummedCond(std::string_view Name);
    // The sum of the related components' values, rounded to 6 decimals; 1 for
    // a name that is not summed.
    double GetCondQtyValue(std::string_view Name);
    std::string GetCondQtyValueText(std::string_view Name);
    // No related component's quantity text for the name is "错误".
    bool IsCondValid(std::string_view Name);
    // The value text when valid, else "错误".
    std::string GetCondQtyExpr(std::string_view Name);
    std::string GetCondCalResult(std::string_view Name) { return GetCondQtyExpr(Name); }
    // The units of the first condition of that name (any case); empty when none.
    std::string GetCondUnits(std::string_view Name) const;
    // The remark text of the related components' quantity expressions.
    std::string GetCondRemarkExpr(std::string_view Name);
    // The sum of the quantity texts of the components that pass the kept
    // filter (all without one), "错误" counting 0, rounded to the precision
    // the last component reported; 1 for a name that is not summed.
    double GetCondQty(std::string_view Name);

    // "name:value units / " per condition (in condition order, names sorted),
    // with the last two characters cut; empty without related components.
    std::string GetTotalQty();
    // The same text over the filtered components; TotalQty while none.
    std::string GetFilterQty();
    // "纵筋长度:..m / 纵筋根数:..根 / " and the same for "箍筋", cut by two.
    std::string GetSteelQty();

    // Bill items inherited from the system summary.
    TCaGuidItemList& GetGuidItemList() { return FGuidItemList; }
    using kvld::TGuidFileStorage::GetStorageData;
    std::string GetParentID() const { return FStorageData.GetParentID(); }
    void SetParentID(std::string_view Value) { FStorageData.SetParentID(Value); }
    std::filesystem::path GetStorageFolder() const { return std::filesystem::path(FStorageFolder.str()); }

    // Leaves the secondary summary first.
    void BeforeRemove(TObject* Sender) override;

    std::string GetElementName() override { return "COMPSUMMARY"; }
    std::string GetFileName() override { return kvld::TGuidFileStorage::GetFileName(); }
    // Remembers the folder and writes the summary's file there.
    int SaveToFolder(const std::filesystem::path& Folder) override;
    // Remembers the file's folder and reads it: 0, -1 when missing.
    int LoadFromFile(const std::filesystem::path& File) override;
    // <COMPSUMMARY ID NM RCIPL CQSLIP FCSIP> SData CSCL IPCL GILST </COMPSUMMARY>
    int SaveToStream(kvld::TStream* Stream) override;
    // The related paths that name no component (any more) are dropped; the
    // conditions are sorted by name at the end.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

private:
    // The quantity text over the components Component(0..Count-1) gives.
    template <class TComponentAt> std::string QtyText(int Count, TComponentAt ComponentAt);

    kvld::TIDPathRefs FRelatedIDPaths;
    kvld::TIDPathRefs FFilterIDPaths;
    TFilterCondList FFilterConds;
    TCaCompSumCondList FCompSumCondList;
    TCaInputParamCondList FInputParamCondList;
    kvld::PageString FCompQtyStatListIDPath;
    kvld::PageString FFarCompSummaryIDPath;
    TCaGuidItemList FGuidItemList;
    kvld::PageString FStorageFolder;
    // Kept for ApplySysCompSummary; checked against its library before use, as
    // the library may free it.
    TCaSysCompSummary* FSysCompSummary = nullptr;
    bool FSysFromCustomStore = false;
};

// What MatchesComp compares of a component (its name, and the summary and
// input-parameter conditions built from it), taken from the component once:
// filing a component asks every summary of the list in turn.
class TCaCompSummaryMatch {
public:
    explicit TCaCompSummaryMatch(TCaBaseComponent& Component);
    bool Matches(TCaCompSummary& Summary);

private:
    TCaBaseComponent& FComponent;
    std::string FName;
    // Built when a summary of the component's name is first asked.
    std::unique_ptr<TCaCompSumCondList> FSumConds;
    std::unique_ptr<TCaInputParamCondList> FInputConds;
};
