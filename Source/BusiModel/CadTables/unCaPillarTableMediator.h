#pragma once
// Writes one layer of the pillar table into a pillar definition: its section
// size and its bar notations. Used wherever a definition is made or updated
// from the table.
class TCaComponentSet;
class TCaPillarItem;

class TCaPillarTableMediator {
public:
    TCaPillarTableMediator() = delete;

    // "b*h" sets the section's first two dimensions and "截面尺寸" of every
    // template; one number sets the diameter; any other size leaves the
    // section alone. The bars are written even when empty. Nothing happens
    // without either argument, without a section shape or without a current
    // template.
    static void ApplyPillarLayer(TCaComponentSet* Definition, const TCaPillarItem* Layer);
};
