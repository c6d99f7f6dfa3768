#pragma once
// The project component: one component of the project, of any kind; its kind
// (category and sub-class) is data. The component lists create it for every
// component whose kind has no class of its own in the component factory.
#include "BusiModel/Components/unCaBaseComponent.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>

class TCaBaseFloor;

class TCaComponent : public TCaBaseComponent {
    KVLD_CLASS(TCaComponent, TCaBaseComponent)

public:
    TCaComponent() = default;

    // Set when one of its parameters was changed away from its definition.
    bool GetIsChanged() const { return FIsChanged; }
    void SetIsChanged(bool Value) { FIsChanged = Value; }
    // Ask for its construct pillars and its lintels to be generated again.
    bool GetRegenConstructPillars() const { return FRegenConstructPillars; }
    void SetRegenConstructPillars(bool Value) { FRegenConstructPillars = Value; }
    bool GetRegenLintels() const { return FRegenLintels; }
    void SetRegenLintels(bool Value) { FRegenLintels = Value; }

    // The ID path of the component floor the component is counted on, and that
    // floor as the project resolves it now; nullptr when the project holds none
    // there.
    std::string GetCompFloorIDPath() const { return FCompFloorIDPath.str(); }
    void SetCompFloorIDPath(std::string_view Path) { FCompFloorIDPath = Path; }
    TCaBaseFloor* GetFloor();

private:
    kvld::PageString FCompFloorIDPath;
    bool FIsChanged = false;
    bool FRegenConstructPillars = false;
    bool FRegenLintels = false;
};
