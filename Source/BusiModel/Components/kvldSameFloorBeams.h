#pragma once
// The beams a component's floor holds where its section shapes are crossed.
#include <vector>

class TCaComponent;

// List emptied, then the beams ("梁", not "圈梁") of the component's floor
// that the sheet components crossing its section shapes stand for.
void GetSameFloorBeams(TCaComponent& Component, std::vector<TCaComponent*>& List);
