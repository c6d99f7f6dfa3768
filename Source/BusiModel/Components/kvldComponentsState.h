#pragma once
// The components' part of the application context: the component factory and
// the default colour table.
#include "BusiModel/Components/kvldCompKindTexts.h"

#include <functional>
#include <memory>
#include <string>

class TCaComponentFactory;
class TCaGJDefaultColorList;
class TCaManualInputCompList;

namespace kvld {

struct TComponentsState {
    TComponentsState();
    ~TComponentsState();

    std::unique_ptr<TCaComponentFactory> FComponentFactory;
    std::unique_ptr<TCaGJDefaultColorList> FDefaultColors;
    // Whether the components pass their changes on to their steel in every
    // project (a project may ask for it by itself).
    bool FFollowSteelChanges = false;
    // The drawing setting "the steel is calculated with the model", kept by
    // the render subsystem above, which installs this reader; off without one.
    std::function<bool()> FCalcSteel;
    // The atlas steel calculation of a list of hand-entered components, kept by
    // the steel subsystem above, which installs it; nothing without one.
    std::function<void(TCaManualInputCompList&)> FPendingAtlasSteel;
    // The plan texts of the kinds, kept by the component definitions above,
    // which install them; none without.
    TCompKindTexts FKindTexts;
    // The environment type of the program's concrete cover table, kept by the
    // steel subsystem above, which installs this reader; empty without one.
    std::function<std::string()> FCoverEnvironmentType;
};

// Whether the steel is calculated with the model (the reader installed above).
bool CalcSteelWithModel();

// The part of the current context (added by StartModel).
TComponentsState& ComponentsState();

} // namespace kvld
