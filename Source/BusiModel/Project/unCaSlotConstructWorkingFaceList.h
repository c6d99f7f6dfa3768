#pragma once
// The working-face table of the earthwork base data: per foundation material,
// the working-face width for four ranges of the foundation width.
#include "BusiModel/Foundation/kvldSettingRows.h"

#include <array>
#include <string>
#include <string_view>

class TCaSlotConstructWorkingFaceItem : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaSlotConstructWorkingFaceItem, TCaPersistentBaseItem)

public:
    TCaSlotConstructWorkingFaceItem() = default;

    std::string GetElementName() override { return ElementNameOr("WFItem"); }
    // <WFItem Ma WL500 WL1000 WL2500 WM2500></WFItem>
    int SaveToStream(kvld::TStream* Stream) override;
    // Every attribute must be present.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

    std::string GetMaterial() const { return FMaterial.str(); }
    void SetMaterial(std::string_view Value) { FMaterial = Value; }
    std::string GetWidthLess500() const { return FWidthLess500.str(); }
    void SetWidthLess500(std::string_view Value) { FWidthLess500 = Value; }
    std::string GetWidthLess1000() const { return FWidthLess1000.str(); }
    void SetWidthLess1000(std::string_view Value) { FWidthLess1000 = Value; }
    std::string GetWidthLess2500() const { return FWidthLess2500.str(); }
    void SetWidthLess2500(std::string_view Value) { FWidthLess2500 = Value; }
    std::string GetWidthMore2500() const { return FWidthMore2500.str(); }
    void SetWidthMore2500(std::string_view Value) { FWidthMore2500 = Value; }

private:
    // The attributes in written order with their texts.
    std::array<kvld::TRowField, 5> Fields();

    kvld::PageString FMaterial;
    kvld::PageString FWidthLess500;
    kvld::PageString FWidthLess1000;
    kvld::PageString FWidthLess2500;
    kvld::PageString FWidthMore2500;
};

class TCaSlotConstructWorkingFaceList : public kvld::TSettingRowList<TCaSlotConstructWorkingFaceItem, "WFItem"> {
    KVLD_CLASS(TCaSlotConstructWorkingFaceList, TCaDefaultBaseItemList)

public:
    TCaSlotConstructWorkingFaceList() = default;

    std::string GetElementName() override { return ElementNameOr("SlotConstructList"); }
};
