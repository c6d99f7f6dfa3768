#pragma once
// The pillar table of the type list: one pillar per name with its section and
// bars, and below it one floor row per elevation range with the floors it
// covers and the values that differ there. Values typed on a pillar flow down to
// the rows that do not override them. The floor texts take part in cutting the
// component floors.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/kvldAttributeTable.h"
#include "BusiModel/Foundation/kvldEntryList.h"
#include "BusiModel/Foundation/unCaMemento.h"
#include "Platform/Core/kvldPageMemory.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TStrings;
class TCaCADPillarSheetSimpleObj;
class TCaSingleFloorList;

// A pillar (owned by the table, owning its floor rows) or a floor row (owned by
// a pillar); its name is the item's Name.
class TCaPillarItem : public TCaBaseItemList {
    KVLD_CLASS(TCaPillarItem, TCaBaseItemList)

public:
    TCaPillarItem() = default;

    // The floor numbers as comma text in storey order.
    std::string GetFloor() const { return FFloor.str(); }
    void SetFloor(std::string_view Value) { FFloor = Value; }
    std::string GetCompFloorName() const { return FCompFloorName.str(); }
    void SetCompFloorName(std::string_view Value) { FCompFloorName = Value; }
    std::string GetConcreteGrade() const { return FConcreteGrade.str(); }
    void SetConcreteGrade(std::string_view Value) { FConcreteGrade = Value; }
    std::string GetPillarType() const { return FPillarType.str(); }
    void SetPillarType(std::string_view Value) { FPillarType = Value; }
    std::string GetProtectiveThick() const { return FProtectiveThick.str(); }
    void SetProtectiveThick(std::string_view Value) { FProtectiveThick = Value; }

    double GetStartElevation() const { return FStartElevation; }
    double GetEndElevation() const { return FEndElevation; }
    // Nothing when equal; a floor row hands the change to its pillar's floor
    // update, and a refusal or an error restores the old value.
    void SetStartElevation(double Value);
    void SetEndElevation(double Value);

    // A floor row: "start~end"; a pillar: its name.
    std::string GetDisplayFloorHeight() const;
    // Shows every failed check as information and sets the value anyway.
    void SetDisplayFloorHeight(std::string_view Value);
    // The first failed check and its message; the window refuses the edit on false.
    bool ValidateDisplayFloorHeight(std::string_view Value, std::string& Message) const;

    std::string GetSize() const { return FSize.str(); }
    void SetSize(std::string_view Value);
    std::string GetCornerSteel() const { return FCornerSteel.str(); }
    void SetCornerSteel(std::string_view Value);
    std::string GetAllLongSteel() const { return FAllLongSteel.str(); }
    void SetAllLongSteel(std::string_view Value);
    std::string GetHLongSteel() const { return FHLongSteel.str(); }
    void SetHLongSteel(std::string_view Value);
    std::string GetBLongSteel() const { return FBLongSteel.str(); }
    void SetBLongSteel(std::string_view Value);
    std::string GetHoopSteel() const { return FHoopSteel.str(); }
    void SetHoopSteel(std::string_view Value);
    std::string GetHoopType() const { return FHoopType.str(); }
    void SetHoopType(std::string_view Value);
    int GetBSide() const { return FBSide; }
    void SetBSide(int Value);
    int GetHSide() const { return FHSide; }
    void SetHSide(int Value);

    // 2 with corner, h-side or b-side bars; else 1 with all longitudinal bars; else 3.
    int GetSteelInputMode() const;
    bool IsOverridden(std::string_view PropName) const;
    void RemoveOverride(std::string_view PropName);
    // The overrides as comma text.
    std::string GetOverrides() const { return FOverrides.str(); }

    // A pillar is owned by the table or has floor rows.
    bool IsPillar() const;
    // A floor row's pillar; nullptr for a pillar.
    TCaPillarItem* GetPillar() const;
    TCaPillarItem* RowAt(int Index) const;
    std::string GetPillarName() const;
    // On a pillar: the first floor row with a floor inside the range.
    TCaPillarItem* FindRowForFloors(std::string_view FloorRange) const;

    // Size, bar texts, hoop type, sides and overrides.
    void CopyRowData(const TCaPillarItem& Source);
    void AssignFromCADRow(const TCaCADPillarSheetSimpleObj& Row);
    // Elevations, floors, row data and a copy of every floor row; not the name,
    // pillar type, concrete grade or cover.
    void Assign(TObject* Source) override;
    bool Equals(TObject* Other) override;

    // A floor row with a next row hands it its start elevation and floors.
    void Delete(int Index) override;
    int Remove(TObject* Item) override;

    std::string GetElementName() override { return ElementNameOr("PI"); }
    std::string GetXmlAttributes() override;
    // FN is required; the others fall back to their defaults.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    int SaveToStream(kvld::TStream* Stream) override;
    // A "SubPI" child becomes a floor row.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

    static std::span<const kvld::TAttribute<TCaPillarItem>> Attributes();

private:
    friend class TCaPillarItemList;
    friend class TCaPillarItemMemenTo;
    using TTextSetter = void (TCaPillarItem::*)(std::string_view);

    void SetValue(kvld::PageString TCaPillarItem::*Field, std::string_view PropName, std::string_view Value,
                  TTextSetter Setter);
    void SetSide(int TCaPillarItem::*Field, int Value, void (TCaPillarItem::*Setter)(int));
    void AddOverride(std::string_view PropName);
    void SetElevation(double TCaPillarItem::*Field, double Value, bool EndChanged);
    // The floors of the rows follow a changed elevation of Row; false refuses it.
    bool UpdateFloors(TCaPillarItem& Row, bool EndChanged);
    bool EndChangedOf(int Index);
    bool StartChangedOf(int Index);
    void RebuildFloorsOf(int Index);

    kvld::PageString FFloor;
    kvld::PageString FCompFloorName;
    kvld::PageString FConcreteGrade;
    kvld::PageString FPillarType;
    kvld::PageString FProtectiveThick;
    double FStartElevation = 0;
    double FEndElevation = 0;
    kvld::PageString FSize;
    kvld::PageString FCornerSteel;
    kvld::PageString FAllLongSteel;
    kvld::PageString FHLongSteel;
    kvld::PageString FBLongSteel;
    kvld::PageString FHoopSteel;
    kvld::PageString FHoopType;
    int FBSide = 1;
    int FHSide = 1;
    kvld::PageString FOverrides;
    bool FPropagating = false;
};

class TCaPillarItemList : public TCaBaseItemNotify, public kvld::TEntryList<TCaPillarItem> {
    KVLD_CLASS(TCaPillarItemList, TCaBaseItemNotify)

public:
    TCaPillarItemList() = default;
    ~TCaPillarItemList() override { ClearEntries(); }

    // Appends the non-empty floor texts in item order.
    void CollectFloorNames(TStrings& Floors) const;
    // The first pillar of exactly that name; nullptr for an empty name.
    TCaPillarItem* FindPillarByName(std::string_view Name) const;
    // The row of the last pillar of that name for the floor range.
    TCaPillarItem* FindRowForFloors(std::string_view Name, std::string_view FloorRange) const;
    // "KZ-1" for an empty name; else the name, its trailing number raised while a
    // pillar has it.
    std::string MakeUniqueName(std::string_view Name) const;
    int AddPillar();
    int AddPillarNamed(std::string_view Name);
    // A new floor row of the pillar, its range after the row before it.
    int AddFloorRow(TCaPillarItem& Pillar);
    // A copy of a pillar (under a unique name) or of a floor row (after the last row).
    int CopyItem(TCaPillarItem& Item) { return CopyItem(Item, Item.GetName()); }
    // The same, a pillar's copy named after Name (made unique) instead of its own.
    int CopyItem(TCaPillarItem& Item, std::string_view Name);

    // By the published properties named (numbers numerically, texts
    // ordinally, the first difference deciding; a set flag reverses); the
    // project is not marked modified.
    void SortByProps(const std::vector<std::string>& PropNames, const std::vector<bool>& Descending) override;

    void Assign(TObject* Source) override;
    bool Equals(TObject* Other) override;
    std::string GetElementName() override { return "PIList"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // Its own element reads the required ID; a "PI" child becomes the reader.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

protected:
    void EntriesChanged() override { MarkModified(); }
};

// Every field of a pillar or floor row, with one child memento per floor row.
class TCaPillarItemMemenTo : public TCaBaseItemMemoTo {
    KVLD_CLASS(TCaPillarItemMemenTo, TCaBaseItemMemoTo)

public:
    TCaPillarItemMemenTo() = default;
    ~TCaPillarItemMemenTo() override;

    void SaveState(TObject* Object) override;
    // Writes every field back, the sides through their setters, and rebuilds
    // the floor rows from the child mementos.
    void RestoreState(TObject* Object) override;

    int GetRowCount() const { return static_cast<int>(FRows.size()); }

private:
    std::string FFloor;
    std::string FCompFloorName;
    std::string FConcreteGrade;
    std::string FPillarType;
    std::string FProtectiveThick;
    double FStartElevation = 0;
    double FEndElevation = 0;
    std::string FSize;
    std::string FCornerSteel;
    std::string FAllLongSteel;
    std::string FHLongSteel;
    std::string FBLongSteel;
    std::string FHoopSteel;
    std::string FHoopType;
    int FBSide = 1;
    int FHSide = 1;
    std::string FOverrides;
    std::vector<std::unique_ptr<TCaPillarItemMemenTo>> FRows;
};

// One pillar memento per pillar; restoring clears the table and rebuilds the
// pillars from them.
class TCaPillarItemListMemenTo : public TCaMemenTo {
    KVLD_CLASS(TCaPillarItemListMemenTo, TCaMemenTo)

public:
    TCaPillarItemListMemenTo() = default;
    ~TCaPillarItemListMemenTo() override;

    void SaveState(TObject* Object) override;
    void RestoreState(TObject* Object) override;

    int GetPillarCount() const { return static_cast<int>(FPillars.size()); }

private:
    std::vector<std::unique_ptr<TCaPillarItemMemenTo>> FPillars;
};
