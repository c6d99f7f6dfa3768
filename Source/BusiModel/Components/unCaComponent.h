#pragma once
// The project component: one component of the project, of any kind; its kind
// (category and sub-class) is data. The component lists create it for every
// component whose kind has no class of its own in the component factory.
#include "BusiModel/Components/unCaBaseComponent.h"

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

private:
    bool FIsChanged = false;
    bool FRegenConstructPillars = false;
    bool FRegenLintels = false;
};
