#pragma once
// The slab steel classes of the steel calculation: the shapes of the
// support-crossing bar components, the slab steel data under the six slab
// and raft bar-component words, and the temperature bar.
void RegisterBoardSteelCalcClasses();
void UnregisterBoardSteelCalcClasses();
