#pragma once
// What the sheet lists and the sheet components, which live below the
// components and the project, ask of the project's current state.
#include <string>

class TObject;

namespace kvld {

class ICurrentProjectState {
public:
    // The project's current specification becomes Component's when that
    // names another one; nothing for an object that is no component.
    virtual void FollowCompSpec(TObject* Component) = 0;
    // The floor number of the project's current floor; empty without one.
    virtual std::string GetCurFloorNo() = 0;

protected:
    ~ICurrentProjectState() = default;
};

} // namespace kvld
