#pragma once
// The stair classes in the program's registries: the stair bar factory under
// "楼梯" with the three stair bars under their kind words, the stair steel data
// under "楼梯" and the stair analyser under its class name, after which the
// program's analysis list is made afresh. Idempotent.

void RegisterStairSteelClasses();
