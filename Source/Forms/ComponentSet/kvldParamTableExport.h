#pragma once
// "导出代号": the parameter kind table "ParamTable.txt" built from a component
// library, one line category:sub-class:code=kind, sorted, the first
// occurrence of a key winning; kind 6 for a deduction parameter of the kind
// or an elevation, 7 a number, 8 any other text.
#include <filesystem>
#include <string>
#include <vector>

class TCaComponentDeductionCalcParamList;
class TCaComponentStore;

namespace kvld {

std::vector<std::string> ParamTableLines(const TCaComponentStore& Store, TCaComponentDeductionCalcParamList& Deductions);
// Written whole (GBK, CR LF) or not at all: the old file stays when writing
// fails, and the failure raises.
void SaveParamTable(const std::filesystem::path& File, const std::vector<std::string>& Lines);

} // namespace kvld
