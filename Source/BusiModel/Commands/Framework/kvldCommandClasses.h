#pragma once
// Enters the command classes of the commands folders in the command factory
// (repeated calls change nothing) and takes them out again.
void RegisterCommandClasses();
void UnregisterCommandClasses();
