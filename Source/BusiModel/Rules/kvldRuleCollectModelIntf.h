#pragma once
// What the collection passes of the rule result lists ask of a component
// beyond its lines: the holes cut out of a slab and the kind and related
// components of a ring beam. The components implement it, as their classes
// lie above the rules.
#include <string>
#include <vector>

namespace kvld {

class IRuleCollectComponent {
public:
    // The section shapes of its sheet component that are not placed (holes cut
    // out of a slab): the area (mm²) and perimeter (mm) of each one's drawn shape.
    virtual int GetSlabHoleCount() = 0;
    virtual void GetSlabHole(int Index, double& Area, double& Perimeter) = 0;
    // Drawn as a line-area shape (DigitizerType DtLineArea).
    virtual bool IsLineAreaShaped() = 0;
    // The ID paths of its related components ("RClist").
    virtual std::vector<std::string> GetRelatedComponentIDPaths() = 0;

protected:
    ~IRuleCollectComponent() = default;
};

} // namespace kvld
