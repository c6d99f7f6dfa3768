#pragma once
// The project component: one component of the project, of any kind; its kind
// (category and sub-class) is data. The component lists create it for every
// component whose kind has no class of its own in the component factory.
#include "BusiModel/Components/unCaBaseComponent.h"

class TCaComponent : public TCaBaseComponent {
    KVLD_CLASS(TCaComponent, TCaBaseComponent)

public:
    TCaComponent() = default;
};
