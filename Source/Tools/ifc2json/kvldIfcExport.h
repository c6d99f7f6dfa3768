#pragma once
// The content of an IFC model as the workbench's IFC exchange file: the
// storeys with their products, the grids, and the products of no storey.
#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>

namespace kvld {

// Raises std::runtime_error naming the reason when the text is not a complete
// STEP file of an IFC project with at least one building storey or, where its
// elements stand in the building itself, a building (then its one storey).
nlohmann::json IfcModelJson(std::string StepText);
// Reads Ifc and writes its exchange file to Json through a temporary file in
// the same folder, renamed only once complete; raises as IfcModelJson, or
// when reading or writing fails, and leaves no file then.
void ConvertIfcFile(const std::filesystem::path& Ifc, const std::filesystem::path& Json);

} // namespace kvld
