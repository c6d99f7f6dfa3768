#pragma once
// One picture of the hoop limb database: a layout of one side (ImageID, such
// as "B0401") or the section of a B-side and an H-side layout together
// (BImageID, HImageID). The layout dialogs show its bitmap.
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "Platform/Graphics/kvldBitmap32.h"

#include <string>
#include <string_view>

class TCaHoopSteelLimbsDataItem : public TCaBaseItem {
    KVLD_CLASS(TCaHoopSteelLimbsDataItem, TCaBaseItem)

public:
    TCaHoopSteelLimbsDataItem() = default;

    std::string GetImageID() const { return FImageID; }
    void SetImageID(std::string_view Value) { FImageID = Value; }
    std::string GetBImageID() const { return FBImageID; }
    void SetBImageID(std::string_view Value) { FBImageID = Value; }
    std::string GetHImageID() const { return FHImageID; }
    void SetHImageID(std::string_view Value) { FHImageID = Value; }
    // Empty until a picture is read into it.
    const kvld::TBitmap32& GetImage() const { return FImage; }
    kvld::TBitmap32& Image() { return FImage; }

private:
    std::string FImageID;
    std::string FBImageID;
    std::string FHImageID;
    kvld::TBitmap32 FImage;
};
