#pragma once
// The exchange file the IFC converter leaves beside an IFC model: read whole,
// parsed with the key names matched exactly, and refused with the import's
// message when it is no sound file (unreadable, too large, nested too deep,
// no JSON) or lacks a key the import needs.
#include "Platform/Core/kvldErrors.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace kvld {

inline constexpr const char* kIfcModelFailed = "转化Velcar建筑模型过程出错";

// Every failure while the exchange file is read; the maker shows its message.
class EIfcImportError : public Exception {
public:
    EIfcImportError() : Exception(kIfcModelFailed) {}
};

// The parsed root; null for a text that holds nothing but blanks. UTF-8 (with
// or without its signature) is taken as it is, any other text as GBK.
nlohmann::json ParseIfcJson(std::string_view Text);
nlohmann::json ReadIfcJsonFile(const std::filesystem::path& Path);

// The value of Key in Object; raises EIfcImportError when Object is no object or
// lacks the key. The optional form answers nullptr instead.
const nlohmann::json& IfcRequired(const nlohmann::json& Object, std::string_view Key);
const nlohmann::json* IfcOptional(const nlohmann::json& Object, std::string_view Key);
// A required array.
const nlohmann::json& IfcArray(const nlohmann::json& Object, std::string_view Key);
// A required number; a text that reads as a number counts as one.
double IfcNumber(const nlohmann::json& Object, std::string_view Key);
// A required text; a number is written as the system writes numbers.
std::string IfcText(const nlohmann::json& Object, std::string_view Key);
// A value as text ("" for null and for objects and arrays).
std::string IfcValueText(const nlohmann::json& Value);
// A product's "ClassName" as the user is told of it; "未知类型" without one.
std::string IfcProductClass(const nlohmann::json& Product);

} // namespace kvld
