#pragma once
// The CAD table commands (pillar, shear-wall, coupling-beam and hidden-beam
// tables, the door/window schedule), entered in the command factory with the other command classes.
namespace kvld {
void RegisterCadTableCommandClasses();
void UnregisterCadTableCommandClasses();
} // namespace kvld
