#pragma once
// The central model classes that files and messages name: the project and its
// survey, components and their parameters, section shapes, quantity
// statistics, bill and quota items, the component store with its system sets,
// axis nets and their axes, and the atlas parameter.

// Registers them, in that order, in the base item factory, each unless the
// factory knows it already (repeated calls change nothing). Run after the
// subsystems' own registrations.
void RegisterModelClasses();
