#pragma once
// One row of a CAD table as the confirm window shows it: the columns the program
// understands of wall, beam, door/window, foundation and pillar tables. Pillar
// rows are grouped by pillar name before they become rows of the pillar table.
// Never stored.
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>

// The item's name is the component name of the row.
class TCADSheetSimpleObj : public TCaBaseItem {
    KVLD_CLASS(TCADSheetSimpleObj, TCaBaseItem)

public:
    TCADSheetSimpleObj() = default;

#define KVLD_CAD_TEXT(Prop)                                                                                            \
    std::string Get##Prop() const { return F##Prop.str(); }                                                              \
    void Set##Prop(std::string_view Value) { F##Prop = Value; }
    KVLD_CAD_TEXT(Category)
    KVLD_CAD_TEXT(SubClass)
    KVLD_CAD_TEXT(WallWidth)
    KVLD_CAD_TEXT(RowCount)
    KVLD_CAD_TEXT(WallStretchSteel)
    KVLD_CAD_TEXT(SectionWidth)
    KVLD_CAD_TEXT(SectionHeight)
    KVLD_CAD_TEXT(AllLongSteel)
    KVLD_CAD_TEXT(TopLongSteel)
    KVLD_CAD_TEXT(BottomLongSteel)
    KVLD_CAD_TEXT(HoopSteel)
    KVLD_CAD_TEXT(SideSteel)
    KVLD_CAD_TEXT(ReMark)
    KVLD_CAD_TEXT(SectionType)
#undef KVLD_CAD_TEXT

    // The distribution steel with the layer count put in, when one is given.
    std::string GetHDisplaySteel() const { return InsertRowCount(FHDisplaySteel.view()); }
    void SetHDisplaySteel(std::string_view Value) { FHDisplaySteel = Value; }
    std::string GetVDisplaySteel() const { return InsertRowCount(FVDisplaySteel.view()); }
    void SetVDisplaySteel(std::string_view Value) { FVDisplaySteel = Value; }
    int GetWorkRowIndex() const { return FWorkRowIndex; }
    void SetWorkRowIndex(int Value) { FWorkRowIndex = Value; }

    // Every part in parentheses becomes "(" + RowCount + ")"; a text without a
    // complete pair gets it in front. The text itself while RowCount is empty.
    std::string InsertRowCount(std::string_view Steel) const;

private:
    kvld::PageString FCategory, FSubClass, FWallWidth, FHDisplaySteel, FVDisplaySteel, FRowCount, FWallStretchSteel,
        FSectionWidth, FSectionHeight, FAllLongSteel, FTopLongSteel, FBottomLongSteel, FHoopSteel, FSideSteel, FReMark,
        FSectionType;
    int FWorkRowIndex = 0;
};

// One row of a pillar table; the name is the pillar name.
class TCaCADPillarSheetSimpleObj : public TCADSheetSimpleObj {
    KVLD_CLASS(TCaCADPillarSheetSimpleObj, TCADSheetSimpleObj)

public:
    TCaCADPillarSheetSimpleObj() = default;

    // The elevation range text, e.g. "3~6".
    std::string GetElevation() const { return FElevation.str(); }
    void SetElevation(std::string_view Value) { FElevation = Value; }
    std::string GetSize() const { return FSize.str(); }
    void SetSize(std::string_view Value) { FSize = Value; }
    std::string GetCornerSteel() const { return FCornerSteel.str(); }
    void SetCornerSteel(std::string_view Value) { FCornerSteel = Value; }
    std::string GetBLongSteel() const { return FBLongSteel.str(); }
    void SetBLongSteel(std::string_view Value) { FBLongSteel = Value; }
    std::string GetHLongSteel() const { return FHLongSteel.str(); }
    void SetHLongSteel(std::string_view Value) { FHLongSteel = Value; }
    std::string GetHoopType() const { return FHoopType.str(); }
    void SetHoopType(std::string_view Value) { FHoopType = Value; }
    int GetBSide() const { return FBSide; }
    void SetBSide(int Value) { FBSide = Value; }
    int GetHSide() const { return FHSide; }
    void SetHSide(int Value) { FHSide = Value; }

private:
    kvld::PageString FElevation, FSize, FCornerSteel, FBLongSteel, FHLongSteel, FHoopType;
    int FBSide = 1;
    int FHSide = 1;
};

// The rows of one pillar name, named by it; the rows are not owned.
class TCaCADPillarSheetSimpleObjGroup : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaCADPillarSheetSimpleObjGroup, TCaDefaultBaseItemList)

public:
    TCaCADPillarSheetSimpleObjGroup() : TCaDefaultBaseItemList(false) {}

    TCaCADPillarSheetSimpleObj* RowAt(int Index) const { return dynamic_cast<TCaCADPillarSheetSimpleObj*>(GetItem(Index)); }
};

class TCaCADPillarSheetSimpleObjGroupList : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaCADPillarSheetSimpleObjGroupList, TCaDefaultBaseItemList)

public:
    TCaCADPillarSheetSimpleObjGroupList() : TCaDefaultBaseItemList(true) {}

    // The first group of exactly that name; nullptr when none.
    TCaCADPillarSheetSimpleObjGroup* FindGroupByName(std::string_view Name) const;
    TCaCADPillarSheetSimpleObjGroup* GroupAt(int Index) const
    {
        return dynamic_cast<TCaCADPillarSheetSimpleObjGroup*>(GetItem(Index));
    }
    // Clears the groups and files every row under the group of its name.
    void GroupRows(const std::vector<TCaCADPillarSheetSimpleObj*>& Rows);
};
