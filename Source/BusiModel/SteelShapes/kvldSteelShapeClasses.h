#pragma once
// Enters the section steel shapes, their graphics and their extended data in
// the registries that recreate them by class name; called at start-up and in
// test set-up. Repeated calls change nothing.
namespace kvld {
void RegisterSteelShapeClasses();
} // namespace kvld
