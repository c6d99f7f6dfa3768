/*
 * Publishes the columns of CAD table rows as named properties, puts the layer count into the
 * distribution steel texts and sorts pillar rows into groups by name. The two display steel
 * getters run through the insertion, so the stored text stays as it was set and the count is
 * applied on reading. Grouping rebuilds the group list from a plain list of rows; the list owns
 * its groups, but a group only refers to its rows, which must outlive it.
 */
#include "BusiModel/Components/unCaCADSheetSimpleObj.h"

#include "Platform/Core/kvldProps.h"

#include <memory>

namespace {

// HDisplaySteel and VDisplaySteel are read with the layer count put in but set as given. Setting
// back a value just read does no harm: with RowCount 2, "(2)A" reads as "(2)A" again.
const kvld::TPropInfo kSheetRowProps[] = {
    kvld::Prop<&TCADSheetSimpleObj::GetCategory, &TCADSheetSimpleObj::SetCategory>("Category"),
    kvld::Prop<&TCADSheetSimpleObj::GetSubClass, &TCADSheetSimpleObj::SetSubClass>("SubClass"),
    kvld::Prop<&TCADSheetSimpleObj::GetWallWidth, &TCADSheetSimpleObj::SetWallWidth>("WallWidth"),
    kvld::Prop<&TCADSheetSimpleObj::GetHDisplaySteel, &TCADSheetSimpleObj::SetHDisplaySteel>("HDisplaySteel"),
    kvld::Prop<&TCADSheetSimpleObj::GetVDisplaySteel, &TCADSheetSimpleObj::SetVDisplaySteel>("VDisplaySteel"),
    kvld::Prop<&TCADSheetSimpleObj::GetRowCount, &TCADSheetSimpleObj::SetRowCount>("RowCount"),
    kvld::Prop<&TCADSheetSimpleObj::GetWallStretchSteel, &TCADSheetSimpleObj::SetWallStretchSteel>("WallStretchSteel"),
    kvld::Prop<&TCADSheetSimpleObj::GetSectionWidth, &TCADSheetSimpleObj::SetSectionWidth>("SectionWidth"),
    kvld::Prop<&TCADSheetSimpleObj::GetSectionHeight, &TCADSheetSimpleObj::SetSectionHeight>("SectionHeight"),
    kvld::Prop<&TCADSheetSimpleObj::GetAllLongSteel, &TCADSheetSimpleObj::SetAllLongSteel>("AllLongSteel"),
    kvld::Prop<&TCADSheetSimpleObj::GetTopLongSteel, &TCADSheetSimpleObj::SetTopLongSteel>("TopLongSteel"),
    kvld::Prop<&TCADSheetSimpleObj::GetBottomLongSteel, &TCADSheetSimpleObj::SetBottomLongSteel>("BottomLongSteel"),
    kvld::Prop<&TCADSheetSimpleObj::GetHoopSteel, &TCADSheetSimpleObj::SetHoopSteel>("HoopSteel"),
    kvld::Prop<&TCADSheetSimpleObj::GetSideSteel, &TCADSheetSimpleObj::SetSideSteel>("SideSteel"),
    kvld::Prop<&TCADSheetSimpleObj::GetReMark, &TCADSheetSimpleObj::SetReMark>("ReMark"),
    kvld::Prop<&TCADSheetSimpleObj::GetSectionType, &TCADSheetSimpleObj::SetSectionType>("SectionType"),
    kvld::Prop<&TCADSheetSimpleObj::GetWorkRowIndex, &TCADSheetSimpleObj::SetWorkRowIndex>("WorkRowIndex"),
};

using TPillarRow = TCaCADPillarSheetSimpleObj;

// Only the columns a pillar row adds; the class definition below names the general row as its
// parent.
const kvld::TPropInfo kPillarRowProps[] = {
    kvld::Prop<&TPillarRow::GetElevation, &TPillarRow::SetElevation>("Elevation"),
    kvld::Prop<&TPillarRow::GetSize, &TPillarRow::SetSize>("Size"),
    kvld::Prop<&TPillarRow::GetCornerSteel, &TPillarRow::SetCornerSteel>("CornerSteel"),
    kvld::Prop<&TPillarRow::GetBLongSteel, &TPillarRow::SetBLongSteel>("BLongSteel"),
    kvld::Prop<&TPillarRow::GetHLongSteel, &TPillarRow::SetHLongSteel>("HLongSteel"),
    kvld::Prop<&TPillarRow::GetHoopType, &TPillarRow::SetHoopType>("HoopType"),
    kvld::Prop<&TPillarRow::GetBSide, &TPillarRow::SetBSide>("BSide"),
    kvld::Prop<&TPillarRow::GetHSide, &TPillarRow::SetHSide>("HSide"),
};

} // namespace

KVLD_DEFINE_CLASS(TCADSheetSimpleObj, TCaBaseItem, kvld::NewModelObject<TCADSheetSimpleObj>, kSheetRowProps)
KVLD_DEFINE_CLASS(TCaCADPillarSheetSimpleObj, TCADSheetSimpleObj, kvld::NewModelObject<TCaCADPillarSheetSimpleObj>,
                  kPillarRowProps)
KVLD_DEFINE_CLASS(TCaCADPillarSheetSimpleObjGroup, TCaDefaultBaseItemList,
                  kvld::NewModelObject<TCaCADPillarSheetSimpleObjGroup>, {})
KVLD_DEFINE_CLASS(TCaCADPillarSheetSimpleObjGroupList, TCaDefaultBaseItemList,
                  kvld::NewModelObject<TCaCADPillarSheetSimpleObjGroupList>, {})

std::string TCADSheetSimpleObj::InsertRowCount(std::string_view Steel) const
{
    if (FRowCount.empty())
        return std::string(Steel);
    const std::string count = "(" + FRowCount.str() + ")";
    std::string result;
    bool replaced = false;
    std::size_t pos = 0;
    // With RowCount 2, "(1)A(3)B" becomes "(2)A(2)B". Each part ends at the first ")" after its
    // "(", so nested parentheses are not matched as pairs.
    while (pos < Steel.size()) {
        const auto open = Steel.find('(', pos);
        // A missing "(" is carried over into close, so the one test below ends the loop for either
        // missing sign.
        const auto close = open == std::string_view::npos ? open : Steel.find(')', open);
        if (close == std::string_view::npos)
            break;
        result.append(Steel.substr(pos, open - pos)).append(count);
        replaced = true;
        pos = close + 1;
    }
    // Takes the rest after the last complete pair, including an unclosed "(": "(1)A(3" gives
    // "(2)A(3". When the text ends with a pair, pos equals its size and substr gives an empty
    // text.
    result.append(Steel.substr(pos));
    // Without a complete pair the count goes in front: "A" gives "(2)A", and "A(3" gives "(2)A(3".
    return replaced ? result : count + std::string(Steel);
}

TCaCADPillarSheetSimpleObjGroup* TCaCADPillarSheetSimpleObjGroupList::FindGroupByName(std::string_view Name) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaCADPillarSheetSimpleObjGroup* group = GroupAt(i); group && group->GetName() == Name)
            return group;
    return nullptr;
}

void TCaCADPillarSheetSimpleObjGroupList::GroupRows(const std::vector<TCaCADPillarSheetSimpleObj*>& Rows)
{
    // Old groups are dropped first, so a second call does not file rows twice. The rows survive
    // this, as the groups do not own them.
    Clear();
    for (TCaCADPillarSheetSimpleObj* row : Rows) {
        // Groups stand in the order in which their names first appear, and rows keep their order
        // within a group: rows named A, B, A give A with the first and third row, then B. The
        // pointers in Rows must not be nil.
        TCaCADPillarSheetSimpleObjGroup* group = FindGroupByName(row->GetName());
        if (!group) {
            // Held by the unique_ptr until it is handed to the list, so an exception while the
            // owner or the name is set does not leak the group.
            auto created = std::unique_ptr<TCaCADPillarSheetSimpleObjGroup>(
                kvld::NewObject<TCaCADPillarSheetSimpleObjGroup>());
            created->SetOwner(this);
            created->SetName(row->GetName());
            group = created.get();
            Add(created.release());
        }
        group->Add(row);
    }
}
