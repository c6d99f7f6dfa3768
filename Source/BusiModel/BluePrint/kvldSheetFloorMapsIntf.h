#pragma once
// What a drawing sheet asks of its project about the floor maps of the
// project's map list and the component sets bound to them; the project lies
// above the sheets, so it answers through this interface.
#include <string>
#include <string_view>
#include <vector>

class TObject;

namespace kvld {

class ISheetFloorMaps {
public:
    // A new map of the project's map list; answers its ID path.
    virtual std::string NewFloorMapping() = 0;
    // The map of that ID path leaves the list and is freed.
    virtual void RemoveFloorMapping(std::string_view Path) = 0;
    // Every component set whose floor ID path is Path is removed.
    virtual void RemoveComponentSetsOfFloorMap(std::string_view Path) = 0;
    // Emptied, then the component sets that belong to the map of that path.
    virtual void CollectComponentSetsOfFloorMap(std::string_view Path, std::vector<TObject*>& Sets) = 0;
    // Component sets and components bound to OldPath are bound to NewPath.
    virtual void RebindFloorMap(std::string_view OldPath, std::string_view NewPath) = 0;

protected:
    ~ISheetFloorMaps() = default;
};

} // namespace kvld
