#pragma once
// What the storey page "层高设置" decides, without its widgets: the storeys a
// new project starts with, which cells may be edited, the checks of an edited
// cell, and adding, inserting and deleting storeys. It works on the working
// storey list of the floors-and-drawings frame; the floors the working
// drawings use must stay.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TCaBaseFloor;
class TCaBluePrintList;
class TCaBuildingFloor;
class TCaBuildingFloorList;

namespace kvld {

// The default name of a storey: its floor number + "层", "基础层" for "0".
std::string DefaultStoreyName(std::string_view FloorNo);

// What an edited cell comes to: stored (as FValue), or the old value kept
// after FMessage was shown.
struct TCellEdit {
    bool FStore = true;
    std::string FMessage;
    std::string FValue;
};

class TFloorHeightPage {
public:
    TFloorHeightPage(TCaBuildingFloorList& Storeys, const TCaBluePrintList& Drawings)
        : FStoreys(Storeys), FDrawings(Drawings)
    {
    }

    // An empty list gets the foundation storey and the first storey; true then.
    bool EnsureDefaultStoreys();

    static bool CanEdit(const TCaBaseFloor& Storey, std::string_view Field);
    // Neither the first storey nor the foundation storey.
    static bool CanDelete(const TCaBaseFloor* Storey);
    // The values of the storey option "楼层性质列表".
    static std::vector<std::string> FloorTypes();

    // Before a typed value is stored. Choosing "首层" makes the storey that is
    // the first storey now a "普通层".
    TCellEdit BeforeEdit(TCaBuildingFloor& Storey, std::string_view Field, std::string_view Text);
    // After it was stored: names, order and elevations follow.
    void AfterEdit(TCaBuildingFloor& Storey, std::string_view Field);

    // "增加楼层" and "插入楼层" (after the selected storey); the new storey,
    // nullptr when nothing was selected to insert after.
    TCaBuildingFloor* AddFloor();
    TCaBuildingFloor* InsertFloor(const TCaBaseFloor* Selected);
    // "删除楼层": asked, refused with its message for the foundation storey
    // and for floors drawings use; true when the storey was removed (freed).
    bool DeleteFloor(TCaBuildingFloor* Selected);

    // The floor ranges of the working drawings.
    std::vector<std::string> DrawingFloors() const;

    // The storey set or numbering changed (the seismic grades follow it).
    std::function<void()> OnFloorsChanged;

private:
    TCaBuildingFloor* AppendFloor(const std::string& FloorNo);
    void FloorsChanged() const;

    TCaBuildingFloorList& FStoreys;
    const TCaBluePrintList& FDrawings;
};

} // namespace kvld
