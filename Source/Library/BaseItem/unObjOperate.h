#pragma once
// Published properties by name for any object with a class-information record.
// Each function answers whether the object has a published property of that name
// whose value could be read or written; otherwise a read gives its default output
// (empty, 0, none) and a write changes nothing. A missing object or an empty name
// never has a property. Object properties are read only as objects or variants,
// list properties only as their entries.
#include "Platform/Core/kvldClassInfo.h"
#include "Platform/Core/kvldVariant.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TObject;

bool GetPropInfoByName(const TObject* Instance, std::string_view PropName, const kvld::TPropInfo*& Info);
bool HasPublishedProp(const TObject* Instance, std::string_view PropName);

bool GetStrPropByName(const TObject* Instance, std::string_view PropName, std::string& Value);
bool GetOrdPropByName(const TObject* Instance, std::string_view PropName, std::int32_t& Value);
// The ordinal's low byte, as a flag.
bool GetBoolPropByName(const TObject* Instance, std::string_view PropName, bool& Value);
bool GetFloatPropByName(const TObject* Instance, std::string_view PropName, double& Value);
bool GetVariantPropByName(const TObject* Instance, std::string_view PropName, kvld::TVariant& Value);
bool GetObjectPropByName(const TObject* Instance, std::string_view PropName, TObject*& Value);
// The entries of a list property; Items is emptied first, and a property of
// another kind answers false.
bool GetListPropByName(const TObject* Instance, std::string_view PropName, std::vector<kvld::TVariant>& Items);

// Writes convert the value to the property's kind; read-only properties, values
// that do not convert and objects whose class does not fit answer false.
bool SetStrPropByName(TObject* Instance, std::string_view PropName, std::string_view Value);
bool SetOrdPropByName(TObject* Instance, std::string_view PropName, std::int32_t Value);
bool SetFloatPropByName(TObject* Instance, std::string_view PropName, double Value);
bool SetVariantPropByName(TObject* Instance, std::string_view PropName, const kvld::TVariant& Value);
// Sets the ordinal to 1 or 0.
bool SetBoolPropByName(TObject* Instance, std::string_view PropName, bool Value);
bool SetObjectPropByName(TObject* Instance, std::string_view PropName, TObject* Value);
