#pragma once
// Start-up registration of the steel calculation engine: the calculator and
// interpreter classes by class name, the beam calculators in their kind's
// registry and the beam steel operation.

// Idempotent; called by the program's class registration and by test set-up.
void RegisterSteelCalcClasses();
