#pragma once
// The read-only queries of the bill and quota items on the system databases:
// every value from input is a bound parameter, identifiers are double-quoted.
#include "Library/Database/kvldDBStatements.h"
#include "Library/Database/kvldDataSet.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kvld {

// The rows of a select; nullptr when the database cannot be opened or queried
// (the database layer has shown why).
std::unique_ptr<TDataSet> QueryRows(std::string_view DBFile, std::string_view SQL, const TDBParams& Params);
// The rows with a query whose one parameter is Code.
std::unique_ptr<TDataSet> QueryByCode(std::string_view DBFile, std::string_view SQL, std::string_view Code);
// All columns of Table where Column equals Code.
std::unique_ptr<TDataSet> SelectByCode(std::string_view DBFile, std::string_view Table, std::string_view Column,
                                       std::string_view Code);
// An identifier in double quotes, inner quotes doubled.
std::string QuotedIdentifier(std::string_view Name);
// The current row's text of a column; empty for a null.
std::string FieldText(const TDataSet& Rows, std::string_view Name);

} // namespace kvld

namespace kvld {

// The quota database of a quota library: the run-time data folder, "清单定额库",
// "定额库", the library's folder name and "定额数据库.FDB"; none for a name that
// is no plain folder name.
std::optional<std::filesystem::path> QuotaDatabaseFile(std::string_view LibraryFolder);

} // namespace kvld
