#pragma once
// The project's building storeys as the components below the project ask for
// them: the floor number and type of a storey in the order of the storey list.
#include <string>

class ICaBuildingStoreys {
public:
    // The storey count, and the floor number text of the storey at Index
    // (0 the first, the foundation floor when there is one); empty out of range.
    virtual int GetStoreyCount() = 0;
    virtual std::string GetStoreyFloorNo(int Index) = 0;
    // The floor type text of the storey at Index ("基础层", "首层", ...); empty
    // out of range.
    virtual std::string GetStoreyFloorType(int Index) = 0;

protected:
    ~ICaBuildingStoreys() = default;
};
