#pragma once
// Lookups on model items that many subsystems share.
#include <string>

class TObject;

// Compares the codes of two items ignoring ASCII case: <0, 0 or >0. An object
// that is no base item counts as having an empty code.
int CompareByCode(TObject* A, TObject* B);

// The file version of the project the item belongs to; empty when the item, its
// root or the root's project interface is missing.
std::string GetProjectFileVersion(TObject* Item);
