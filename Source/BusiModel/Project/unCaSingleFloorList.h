#pragma once
// The building storeys expanded into one storey per single floor, held in order
// of their numbers, with elevations in metres measured from the bottom of the
// first storey; answers questions by elevation. Never saved.
#include "BusiModel/Project/unCaBuildingFloor.h"

#include <string>
#include <string_view>

class TCaSingleFloorList : public TCaBuildingFloorList {
    KVLD_CLASS(TCaSingleFloorList, TCaBuildingFloorList)

public:
    TCaSingleFloorList() = default;

    // Takes a building storey (its owner set to this list) into its place by
    // number: basement storeys and storeys of an empty list go to the end. A
    // storey whose number the list holds already is freed and refused (-1);
    // other objects are refused and left to the caller.
    int Add(TObject* Item) override;
    // One storey per single storey of Storeys, with its height, reinforcement and
    // type; then the bottom elevations.
    void RebuildFrom(const TCaBuildingFloorList& Storeys);
    // The FloorNo texts after the storey numbered FloorNo; False without it.
    bool FloorNosAfter(std::string_view FloorNo, TStrings& FloorNos) const;
    // The FloorNo texts from the storey From up to and including the storey To,
    // as comma text; To alone when it comes first.
    void FloorNosBetween(std::string_view From, std::string_view To, std::string& FloorNos) const;
    // The first storey's FloorNo, bottom and top; False for an empty list.
    bool GetFirstFloorRange(std::string& FloorNo, double& Bottom, double& Top) const;
    // The FloorNo of the first storey that holds the elevation, else empty. Mode
    // 1 counts the bottom in and the top out; other modes the reverse.
    void FindFloorAtElevation(int Mode, std::string& FloorNo, double Elevation) const;
    // Moves Bottom and Top to the storey after FloorNo, or across the gap before
    // it; beyond the last storey Top rises by 3 m. Always True.
    bool NextFloorRange(std::string_view FloorNo, std::string& NextFloorNo, double& Top, double& Bottom) const;

private:
    int IndexOfFloorNo(std::string_view FloorNo) const;
};

// The program's storey list that the pillar table works on; its users refill it
// from the project's building storeys first. Kept by the application context.
TCaSingleFloorList& GlobalSingleFloorList();
