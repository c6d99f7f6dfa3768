#pragma once
// Every class of a wall opening's reinforcing hidden beam in its registry:
// the bar factory and bars, the two analysers, the calculator, the steel data
// and the operation; and out again.
void RegisterWallHoleSteelClasses();
void UnregisterWallHoleSteelClasses();
