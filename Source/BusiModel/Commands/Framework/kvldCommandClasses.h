#pragma once
// Enters the command classes of this folder in the command factory (repeated
// calls change nothing) and takes them out again.
void RegisterCommandClasses();
void UnregisterCommandClasses();
