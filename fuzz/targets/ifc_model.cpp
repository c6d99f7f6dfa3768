// ifc2json's reading of IFC files (STEP text) into the workbench's exchange
// file: any bytes convert or are refused with an exception, never a crash or
// a stall, and what converts is written out whole.
#include "FuzzTarget.h"

#include "kvldIfcExport.h"

#include <nlohmann/json.hpp>

#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    try {
        const nlohmann::json root = kvld::IfcModelJson(std::string(kvld::fuzz::AsText(Data, Size)));
        if (!root.contains("FloorList") || root.at("FloorList").empty())
            kvld::fuzz::Finding("a converted model lists no storey");
        (void)root.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    } catch (...) {
        // Refused: the program answers its exit code 1.
    }
    return 0;
}
