#pragma once
// Reading and writing published properties through a variant, with the kind
// rules every item of the system shares (integers as 32-bit integers, Boolean
// enumerations as Booleans, other enumerations as ordinals, objects as integers).
#include "Library/BaseItem/unObjOperateIntf.h"

#include <string_view>

class TObject;

namespace kvld {

// True for the enumerations whose type is named Boolean or WordBool.
bool IsBooleanProp(const TPropInfo& Prop);

void FillFieldInfo(const TObject& Object, std::string_view Name, TFieldInfo& Info);

// 0 on success, 1 when the property is missing or of a kind that is not read.
// RoundFloat, when given, is applied to floating-point values.
int ReadPublishedProp(const TObject& Object, std::string_view Name, TVariant& Value,
                      double (*RoundFloat)(double) = nullptr);

// 0 when the value was set, 1 when the property is missing, read-only, of a kind
// that is not written, or the setter failed.
int WritePublishedProp(TObject& Object, std::string_view Name, const TVariant& Value);

} // namespace kvld
