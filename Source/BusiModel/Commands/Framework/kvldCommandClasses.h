#pragma once
// Enters the command classes of the commands folders in the command factory
// and takes them out again. Starts are counted: only the first start enters
// them and only the last end takes them out.
void RegisterCommandClasses();
void UnregisterCommandClasses();
