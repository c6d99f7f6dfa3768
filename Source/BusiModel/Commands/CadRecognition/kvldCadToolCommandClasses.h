#pragma once
// The CAD tools of the board (layer and entity visibility, the text copy, the
// grade-code translation, the entity edits), entered in the command factory with the other
// command classes.
namespace kvld {
void RegisterCadToolCommandClasses();
void UnregisterCadToolCommandClasses();
} // namespace kvld
