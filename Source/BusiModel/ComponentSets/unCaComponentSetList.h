#pragma once
// The project's component definitions, kept sorted by kind and name in a file
// of their own named by the list's GUID; the list knows the current definition
// (the one new drawing commands place) and the one whose page is open, makes
// unique names and copies, and owns the expansion states of the definition tree.
#include "BusiModel/ComponentSets/unCaComponentSetIntf.h"
#include "BusiModel/Components/unCaCompTypeExpand.h"
#include "BusiModel/Components/unCaComponentSortOrder.h"
#include "BusiModel/Foundation/kvldGuidFileList.h"
#include "BusiModel/Foundation/unCaCustomList.h"
#include "BusiModel/Foundation/kvldViewMark.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>
#include <vector>

class TCaComponentSet;

// Told before the current definition changes (with the old one) and after (with
// the new one).
class ICaCurrentSetListener {
public:
    virtual void BeforeCurrentChange(TCaComponentSet* Old) = 0;
    virtual void CurrentChange(TCaComponentSet* New) = 0;

protected:
    ~ICaCurrentSetListener() = default;
};

class TCaComponentSetList : public kvld::TGuidFileList, public IList, public ICaImageStore {
    KVLD_CLASS(TCaComponentSetList, kvld::TGuidFileList)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaComponentSetList();
    ~TCaComponentSetList() override;

    // ---- Entries ----
    // Only definitions (-1 otherwise): appended, then the list is sorted; the
    // append position before sorting.
    int Add(TObject* Item) override;
    // Only definitions; an index outside 0..Count appends; no sorting.
    void Insert(int Index, TObject* Item) override;
    // Delete, Remove and Extract raise "TCaComponentSetList的子项必须是
    // TCaComponentSet或其派生类!" for an entry that is no definition; the
    // definition's BeforeRemove runs first.
    void Delete(int Index) override;
    int Remove(TObject* Item) override;
    TObject* Extract(TObject* Item) override;
    void Move(int CurIndex, int NewIndex) override;
    // Last first, each told before it goes; also the expansion states.
    void Clear() override;
    int GetCount() const override { return FItems.Count(); }
    int IndexOf(TObject* Item) const override { return FItems.IndexOf(Item); }
    TObject* GetItem(int Index) const override { return FItems.Get(Index); }
    // nil out of range.
    TCaComponentSet* GetComponentSet(int Index) const;
    // By published properties, without marking the project modified.
    void SortByProps(const std::vector<std::string>& PropNames, const std::vector<bool>& Descending) override;
    // Whether Delete, Remove and Clear free the definitions.
    void SetOwnsDefinitions(bool Value) { FItems.SetOwnsObjects(Value); }

    // ---- Current and page definition ----
    // Resolved from CurrentID once, then cached.
    TCaComponentSet* GetCurrentComponentSet() const;
    void SetCurrentComponentSet(TCaComponentSet* Definition);
    std::string GetCurrentID() const { return FCurrentID.str(); }
    TCaComponentSet* GetPageComponentSet() const { return FPage.Get(); }
    void SetPageComponentSet(TCaComponentSet* Definition) { FPage = Definition; }
    // Hears of current-definition changes (not owned; nil for none).
    void SetCurrentListener(ICaCurrentSetListener* Listener) { FListener = Listener; }

    // ---- Lookups and names ----
    TCaComponentSet* FindByName(std::string_view Name) const;
    TCaComponentSet* FindByNameAndFloorName(std::string_view Name, std::string_view FloorName) const;
    bool NameExists(const TCaComponentSet* Except, std::string_view Name) const;
    bool NameExistsOnFloor(const TCaComponentSet* Except, std::string_view Name, std::string_view FloorPath) const;
    // While a definition has exactly the name, its trailing number goes up.
    std::string MakeUniqueName(std::string_view Name) const;
    // The same among the definitions on the floor path.
    std::string MakeUniqueNameOnFloor(std::string_view Name, std::string_view FloorPath) const;
    // False for an empty name or without allowed names; true for an allowed
    // name; else whether no definition has the name on that floor name.
    bool IsNameFree(std::string_view Name, std::string_view FloorName, const std::vector<std::string>* Allowed) const;
    // "[1]" appended once per definition whose trimmed name and discipline match.
    std::string MakeUniqueNameInSpec(std::string_view Name, std::string_view Spec) const;
    // "[1]" appended while another definition has the name on the same floor path.
    void EnsureUniqueNameOnFloor(TCaComponentSet* Definition);
    // Another definition on FloorPath of Definition's name (ASCII case
    // ignored) with equal templates and section shapes; nullptr when none.
    TCaComponentSet* FindMatchingSetOnFloor(TCaComponentSet* Definition, std::string_view FloorPath) const;
    // A copy of Definition named uniquely on FloorPath, without instances, added.
    TCaComponentSet* AddComponentSetCopy(TCaComponentSet* Definition, std::string_view Name,
                                         std::string_view FloorPath);
    // A copy without instances, named uniquely on its floor, calculated, added
    // and made current.
    TCaComponentSet* DuplicateComponentSet(TCaComponentSet* Definition);
    // Gives a placed component the definition named Name on its floor, made as
    // a copy of its own definition when there is none; a component whose new
    // definition has no template for its direction stays with its own. False:
    // no sub-component moved.
    bool MoveInstanceToDefinition(TObject* Component, std::string_view Name);
    // The ID texts of all definitions.
    void CollectIDs(std::vector<std::string>& IDs) const;
    // Code, name and selected; the own definitions freed (without BeforeRemove)
    // and replaced by copies of the other list's, unsorted.
    void Assign(TObject* Source) override;
    // Every ".xml" file of the list's folder whose path does not hold the
    // storage GUID is deleted.
    void DeleteStaleFiles();

    // The current template of every definition refreshes the parameters that
    // follow project defaults; after floor settings change.
    void RefreshInheritedDefaults();
    // The same, and the steel parameters of each definition's section that
    // follow the project's steel settings ("左弯折", "钢筋锚固", ...); before the
    // project is calculated again after its settings changed.
    void RefreshSettingDrivenParams();

    // ---- Expansion states ----
    TCaCompTypeExpandList& GetTypeExpandList() { return FTypeExpandList; }
    // Drops the entry of the ID (made first when missing): always true.
    bool RemoveExpandState(std::string_view ID);

    // The repair of projects written before the foundation definitions were
    // rebuilt from the library; it needs the component library, which is not
    // read yet, so every definition is left in place as when the library has
    // no system set for it.
    void RebuildFoundationSets() {}

    // ICaImageStore: the list's folder.
    std::string GetImageStorePath() override { return GetStorageFolder(); }
    std::string GetStorageFolder() const { return FFolder.str(); }
    int SaveToFolder(const std::filesystem::path& Folder) override;
    int LoadFromFile(const std::filesystem::path& File) override;
    // Writes the list to File (a component class template's list file) and
    // takes its folder as the list's folder; 0 on success.
    int SaveToFile(const std::filesystem::path& File);

    // The element's children after SData: CPTEList, every COMPSET.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;

    // The order of the definitions, by the catalogue's hierarchy codes; empty
    // codes without a catalogue. Codes: the catalogue when the caller has
    // found it already.
    std::string HierarchyCodeOf(const TCaComponentSet& Definition, ICaCompHierarchyCodes* Codes = nullptr);
    // The catalogue that answers those codes; nullptr without one.
    ICaCompHierarchyCodes* HierarchyCodes();

protected:
    bool DispatchMessage(TMessage& Message) override;
    void WriteEntries(kvld::TStream* Stream) override;

private:
    friend class TCaComponentSetOrder;
    static void CheckDefinition(TObject* Item);

    TObjectList FItems{true};
    TCaCompTypeExpandList FTypeExpandList;
    // The current definition is chosen between transactions (a click in the
    // panel, after undo and redo): view state outside the pages. Its ID
    // outlives undo and rollback, as it is only compared with the IDs.
    kvld::TViewText FCurrentID;
    kvld::TReadCache<TCaComponentSet> FCurrent;
    // The definition just drawn from the sheet panel, which "构件表" flags
    // once and forgets while it shows: view state set between transactions.
    kvld::TViewPointer<TCaComponentSet> FPage;
    ICaCurrentSetListener* FListener = nullptr;
    // Where the list was last read or saved: a place, not a state of the
    // model; saving writes it between the steps, so it lives outside the
    // undo pages and undo keeps it.
    kvld::TViewText FFolder;
};

// The orders the definitions are kept and listed in.
class TCaComponentSetOrder {
public:
    // By hierarchy code, then name (both with CompareText); nothing while undo
    // or redo is applied.
    static void SortComponentSets(TCaComponentSetList& List);
};

