#pragma once
// The components' part of the application context: the component factory and
// the default colour table.
#include <memory>

class TCaComponentFactory;
class TCaGJDefaultColorList;

namespace kvld {

struct TComponentsState {
    TComponentsState();
    ~TComponentsState();

    std::unique_ptr<TCaComponentFactory> FComponentFactory;
    std::unique_ptr<TCaGJDefaultColorList> FDefaultColors;
    // Whether the components pass their changes on to their steel in every
    // project (a project may ask for it by itself).
    bool FFollowSteelChanges = false;
};

// The part of the current context (added by StartModel).
TComponentsState& ComponentsState();

} // namespace kvld
