#pragma once
// The floor page of the merge guide without its widgets: the open project's
// storeys must hold the source's storeys with the same heights, and the four
// project elevations must lie in their ranges.
#include <string>
#include <string_view>
#include <vector>

class TCaBaseFloor;
class TCaBuildingFloorList;

namespace kvld {

// Empty when the target storeys hold the source's; else the message of the
// first failed check: floors missing in the target, the bottom elevations of
// "首层" and "基础层" (within 0.1), and the heights of every source floor's
// target storey (within 0.1).
std::string CheckMergeFloors(const TCaBuildingFloorList& Target, const TCaBuildingFloorList& Source);

// The floor number "增加楼层" gives: the first gap among the storeys' floors,
// else one above the highest.
std::string NextMergeFloorNo(const TCaBuildingFloorList& Floors);

// The floor number "插入楼层" gives relative to the selected storey: below the
// lowest for the storey "0", else the first gap above the storey's first
// floor, else one above the highest.
std::string InsertMergeFloorNo(const TCaBuildingFloorList& Floors, const TCaBaseFloor& Storey);

// The four boxes of the floor page, in the order they are tested.
enum class TMergeElevationBox { DesignElevation, EavesHeight, NaturalElevation, BaseTopElevation };
// Empty for a (trimmed) number within the box's closed range; else the box's
// message for an empty or a wrong text.
std::string CheckMergeElevationBox(TMergeElevationBox Box, std::string_view Text);

// The floors of FloorText that a sheet's floor text uses, written as floor
// numbers; with NewText only those NewText drops.
std::vector<std::string> FloorsLinkedToBluePrints(std::string_view FloorText, const std::string* NewText,
                                                  const std::vector<std::string>& SheetFloors);
// Empty when "删除楼层" may remove the storey; else why not: the storey "0",
// or the floors sheets use.
std::string MergeFloorDeleteRefusal(const TCaBaseFloor& Storey, const std::vector<std::string>& SheetFloors);

// The edit of a storey's "楼层" cell: Text normalised (b as B, leading
// zeros removed) and checked in order; empty when Text may be stored. The
// floors that target sheets use (their floor texts) must all stay.
std::string CheckMergeFloorNoEdit(const TCaBuildingFloorList& Floors, const TCaBaseFloor* Storey, std::string& Text,
                                  const std::vector<std::string>& SheetFloors);
// The edits of "层高(mm)" and "楼地面标高(m)".
std::string CheckMergeFloorHeightEdit(std::string_view Text);
std::string CheckMergeBotElevationEdit(std::string_view Text);
// The storeys page's check of a typed bottom elevation: a text that is no
// number is asked for a number before the range is checked.
std::string CheckStoreyBotElevationEdit(std::string_view Text);

} // namespace kvld
