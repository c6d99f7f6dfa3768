#pragma once
// Registers the axis and net classes with the base-item factory, so that lists
// create them by the class names stored in files.
namespace kvld {
void RegisterAxisNetClasses();
void UnregisterAxisNetClasses();
} // namespace kvld
