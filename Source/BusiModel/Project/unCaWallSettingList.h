#pragma once
// The wall settings of the civil calculation settings: the table that maps a
// defined wall thickness to the thickness the calculations use (a 200 mm wall
// counted as 190 mm), and the named yes/no switches for walls.
#include "BusiModel/Foundation/kvldSettingRows.h"
#include "BusiModel/Foundation/unCaBaseCalcSettingItem.h"
#include "BusiModel/Foundation/kvldWallThickness.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

class TCaWallThickSettingItem : public TCaBaseCalcSettingItem {
    KVLD_CLASS(TCaWallThickSettingItem, TCaBaseCalcSettingItem)

public:
    TCaWallThickSettingItem() = default;

    std::string GetElementName() override { return ElementNameOr("WallThick"); }
    // <WallThick Defined Actual DefaultDefinedValue DefaultActualValue></WallThick>
    int SaveToStream(kvld::TStream* Stream) override;
    // Missing values read empty; missing defaults take the values read.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

    // Both values from their defaults, without reporting.
    void RestoreDefault();

    std::string GetDefined() const { return FDefined.str(); }
    void SetDefined(std::string_view Value);
    std::string GetActual() const { return FActual.str(); }
    void SetActual(std::string_view Value);
    std::string GetDefaultDefinedValue() const { return FDefaultDefinedValue.str(); }
    std::string GetDefaultActualValue() const { return FDefaultActualValue.str(); }

private:
    // The attributes in written order with their texts.
    std::array<kvld::TRowField, 4> Fields();

    kvld::PageString FDefined;
    kvld::PageString FActual;
    kvld::PageString FDefaultDefinedValue;
    kvld::PageString FDefaultActualValue;
};

class TCaWallThickSettingList : public kvld::TSettingRowList<TCaWallThickSettingItem, "WallThick">,
                                public ICaWallThickTable {
    KVLD_CLASS(TCaWallThickSettingList, TCaDefaultBaseItemList)

public:
    TCaWallThickSettingList() = default;

    std::string GetElementName() override { return ElementNameOr("WallThickList"); }

    // A new row owned by the list; both values go through their setters.
    TCaWallThickSettingItem* AddItem(std::string_view Defined, std::string_view Actual);
    // Actual, read as a number, of the first row whose Defined equals the text in
    // any ASCII case; 0 when none. An Actual that is no number raises the
    // conversion error.
    double GetActualThick(std::string_view Defined) const;
    bool TryGetActual(std::string_view Defined, std::string& Actual) const override;
};

class TCaTabWallSettingItem : public TCaBaseCalcSettingItem {
    KVLD_CLASS(TCaTabWallSettingItem, TCaBaseCalcSettingItem)

public:
    TCaTabWallSettingItem() = default;

    std::string GetElementName() override { return ElementNameOr("TabWall"); }
    // <TabWall ItemName ItemValue DefaultValue></TabWall>
    int SaveToStream(kvld::TStream* Stream) override;
    // Missing values read empty; a missing default takes the ItemValue read.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

    // ItemValue := DefaultValue, without reporting.
    void RestoreDefault() { FItemValue = FDefaultValue.view(); }

    std::string GetItemName() const { return FItemName.str(); }
    void SetItemName(std::string_view Value);
    std::string GetItemValue() const { return FItemValue.str(); }
    void SetItemValue(std::string_view Value);
    std::string GetDefaultValue() const { return FDefaultValue.str(); }
    void SetDefaultValue(std::string_view Value) { FDefaultValue = Value; }

private:
    // The attributes in written order with their texts.
    std::array<kvld::TRowField, 3> Fields();

    kvld::PageString FItemName;
    kvld::PageString FItemValue;
    kvld::PageString FDefaultValue;
};

class TCaTabWallSettingList : public kvld::TSettingRowList<TCaTabWallSettingItem, "TabWall"> {
    KVLD_CLASS(TCaTabWallSettingList, TCaDefaultBaseItemList)

public:
    TCaTabWallSettingList() = default;

    std::string GetElementName() override { return ElementNameOr("TabWallList"); }

    // For the first row named Name (any ASCII case): true unless its value is
    // "否"; true when no row has that name.
    bool IsSwitchOn(std::string_view Name) const;
};

class TCaWallSettingList : public kvld::TSettingsListOwner<2> {
    KVLD_CLASS(TCaWallSettingList, TCaDefaultBaseItemList)

public:
    // Creates both tables with the wall setting list as their owner.
    TCaWallSettingList();
    ~TCaWallSettingList() override;

    // <WallList>, the thickness table "WallThickList", the switch table
    // "TabWallList", </WallList>; clearing clears both tables.
    std::string GetElementName() override { return ElementNameOr("WallList"); }

    TCaWallThickSettingList* GetWallThickSettingList() const { return FWallThickSettingList.get(); }
    TCaTabWallSettingList* GetTabWallSettingList() const { return FTabWallSettingList.get(); }

private:
    std::unique_ptr<TCaWallThickSettingList> FWallThickSettingList;
    std::unique_ptr<TCaTabWallSettingList> FTabWallSettingList;
};
