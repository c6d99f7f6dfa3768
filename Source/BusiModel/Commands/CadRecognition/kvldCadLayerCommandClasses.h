#pragma once
// The commands that show and hide the CAD drawing's layers and entities, entered
// in the command factory with the other command classes.
namespace kvld {
void RegisterCadLayerCommandClasses();
void UnregisterCadLayerCommandClasses();
} // namespace kvld
