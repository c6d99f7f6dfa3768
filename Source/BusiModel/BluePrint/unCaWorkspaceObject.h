#pragma once
// The workspaces of one run of the workspace recognition: each a rectangle of
// the CAD backdrop with the name and the floors of the sheet it becomes. They
// are not stored in the project; the sheets made from them are.
#include "BusiModel/BluePrint/unCaWorkspaceData.h"
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaCustomList.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>
#include <vector>

// One workspace: Name and Selected (published by the base) and RelationFloor
// are the fields the list form's grid reads and writes.
class TWorkspaceObject : public TCaBaseItem {
    KVLD_CLASS(TWorkspaceObject, TCaBaseItem)

public:
    TWorkspaceObject() = default;

    // A floor range text the floor model accepts ("1", "1,2", "1-2", "B1", "0").
    std::string GetRelationFloor() const { return FRelationFloor.str(); }
    void SetRelationFloor(std::string_view Value) { FRelationFloor = Value; }
    TCaWorkspaceData& GetWorkspaceData() { return FWorkspaceData; }
    const TCaWorkspaceData& GetWorkspaceData() const { return FWorkspaceData; }

private:
    kvld::PageString FRelationFloor;
    TCaWorkspaceData FWorkspaceData;
};

// The owning, ordered list of the workspaces, fed to a grid through its IList
// face; the list frees what it holds.
class TCaWorkspceObjectList : public TObject, public IList, public IInterfaceRef {
    KVLD_CLASS(TCaWorkspceObjectList, TObject)

public:
    // Values that differ by at most this count as equal in the sorts.
    static constexpr double kSortTolerance = 10;

    TCaWorkspceObjectList() = default;
    TCaWorkspceObjectList(const TCaWorkspceObjectList&) = delete;
    TCaWorkspceObjectList& operator=(const TCaWorkspceObjectList&) = delete;

    TObject* GetSelfObject() override { return this; }

    // IList. Insert past either end appends; the open sort does nothing.
    int Add(TObject* Item) override;
    void Insert(int Index, TObject* Item) override;
    void Delete(int Index) override;
    int Remove(TObject* Item) override;
    TObject* Extract(TObject* Item) override;
    void Move(int CurIndex, int NewIndex) override;
    void Clear() override;
    int GetCount() const override { return FItems.Count(); }
    int IndexOf(TObject* Item) const override;
    // nullptr outside 0..Count-1.
    TObject* GetItem(int Index) const override { return FItems.GetItem(Index); }
    void SortByProps(const std::vector<std::string>&, const std::vector<bool>&) override {}

    TWorkspaceObject* GetWorkspace(int Index) const { return dynamic_cast<TWorkspaceObject*>(GetItem(Index)); }
    // The first workspace of exactly that name; nullptr for the empty name.
    TWorkspaceObject* FindByName(std::string_view Name) const;
    // The first selected workspace other than Except of exactly that name;
    // nullptr without Except or name.
    TWorkspaceObject* FindSelectedNamesake(std::string_view Name, const TWorkspaceObject* Except) const;
    // The first selected workspace other than Workspace bearing its name.
    TWorkspaceObject* FindDuplicateOf(const TWorkspaceObject* Workspace) const;
    // The first workspace whose rectangle holds Rect or lies strictly inside it
    // (TCaWorkspaceData::IsNested); nullptr when none.
    TWorkspaceObject* FindNested(const TCaWorkspaceData& Rect) const;
    // By the begin points: Y then X ("横排"), or X then Y ("竖排"), each
    // within kSortTolerance.
    void SortByRow();
    void SortByColumn();

private:
    void SortBy(bool RowFirst);

    TObjectList FItems;
};

// The workspace list form as the recognition command drives it.
class IWorkspaceListForm {
public:
    // A text picked on the drawing names the workspace being edited.
    virtual void PickedName(const std::string& Text) = 0;
    virtual void HideList() = 0;
    // Shown, refreshed, the name cell of the first row current.
    virtual void ShowList() = 0;

protected:
    ~IWorkspaceListForm() = default;
};
