#pragma once
// The section a definition hands each new instance: a copy of its own. A
// fresh section first lays out its class's steel rows, and the copy then
// clears and replaces them all; for the classes whose construction lays out
// nothing else, the copy is made without them.
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"

#include <memory>

namespace kvld {

// A copy of Shape as CopyParameterizeShape makes it; nullptr without Shape.
std::unique_ptr<TCaBaseParameterizeShape> CopyInstanceSection(TCaBaseParameterizeShape* Shape);

// Whether CopyInstanceSection skips the class's own steel rows for sections of
// this class.
bool CopiesWithoutOwnSteelRows(std::string_view ClassName);

} // namespace kvld
