#pragma once
// The formula library "系统数据\Formula.FDB": its formulas are read once into
// rows the expression editor lists and searches in the program (the search
// text never reaches SQL); the parameters and the repeatable part of one
// formula are read by parameterised queries when it is chosen.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TBaseDB;

namespace kvld {

struct TFormulaRow {
    int FFormulaID = 0;
    std::string FCode;
    std::string FFormulaName;
    std::string FFormulaStr;
    int FFormulaType = 0;
};

struct TFormulaParamRow {
    std::string FCode;
    std::string FParamName;
    std::string FDefVal;
};

struct TDupeFormulaRow {
    std::string FDupePart;
    std::string FLinkOper;
};

class TFormulaLibrary {
public:
    static constexpr const char* kDatabaseFile = "Formula.FDB";

    // The database at File and its formulas. Without a database "打开Formula.FDB出错";
    // a table that does not read "无法打开表达式数据库系统数据\Formula.FDB" (errors).
    bool Open(const std::filesystem::path& File);
    bool IsOpen() const { return FDatabase != nullptr; }
    const std::vector<TFormulaRow>& Rows() const { return FRows; }
    // The rows whose Code or FormulaName holds Text as a plain substring;
    // every row for an empty text.
    std::vector<int> Filter(std::string_view Text) const;
    // The parameters of a formula in the database's order; false when the
    // query failed (Params keeps the rows read before).
    bool ReadParams(int FormulaID, std::vector<TFormulaParamRow>& Params) const;
    // The repeatable part of a duplicate formula: none unless exactly one row.
    std::optional<TDupeFormulaRow> ReadDupe(int FormulaID) const;

private:
    TBaseDB* FDatabase = nullptr;
    std::vector<TFormulaRow> FRows;
};

} // namespace kvld
