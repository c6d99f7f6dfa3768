/*
 * Caches the formula list in memory and fetches the details of one formula from the database when
 * asked. Open must succeed first: it sets FDatabase as its last step, and without that pointer
 * ReadParams and ReadDupe give up at once. Filter needs only the cached rows and answers with
 * indexes into Rows(), which hold until the next Open. Exceptions of the queries are caught here
 * and become a false or empty answer.
 */
#include "Forms/Settings/kvldFormulaLibrary.h"

#include "Library/Database/kvldDataSet.h"
#include "Library/Database/unBaseDBFactory.h"
#include "Platform/Core/kvldNotifier.h"

#include <exception>
#include <memory>
#include <system_error>

namespace kvld {

namespace {

constexpr const char* kFormulasQuery =
    "SELECT \"FormulaID\", \"Code\", \"FormulaName\", \"FormulaStr\", \"FormulaType\" FROM \"Formula\"";
constexpr const char* kParamsQuery =
    "SELECT \"Code\", \"ParamName\", \"DefVal\" FROM \"FormulaParam\" WHERE \"FormulaID\" = ?";
constexpr const char* kDupeQuery = "SELECT \"DupePart\", \"LinkOper\" FROM \"DupeFormula\" WHERE \"FormulaID\" = ?";

// A null or empty cell gives an empty string without a conversion being tried.
std::string Text(const TDataSet& Set, std::string_view Field)
{
    const TVariant& value = Set.FieldByName(Field);
    return value.IsNull() || value.IsEmpty() ? std::string() : value.AsString();
}

// A missing number reads as 0, so callers cannot tell it from a stored 0.
int Number(const TDataSet& Set, std::string_view Field)
{
    const TVariant& value = Set.FieldByName(Field);
    return value.IsNull() || value.IsEmpty() ? 0 : value.AsInteger();
}

} // namespace

bool TFormulaLibrary::Open(const std::filesystem::path& File)
{
    // Reset first, so that a failed reopen leaves the library closed and not showing the rows of
    // the previous file.
    FDatabase = nullptr;
    FRows.clear();
    std::error_code error;
    // The engine would make an empty database under a missing name.
    TBaseDB* database =
        std::filesystem::exists(File, error) ? TUniDACFactory::GetInstance().GetDB(File.string()) : nullptr;
    if (!database) {
        ShowError("打开Formula.FDB出错");
        return false;
    }
    try {
        const std::unique_ptr<TDataSet> rows = database->Query(kFormulasQuery, {});
        for (rows->First(); !rows->Eof(); rows->Next())
            FRows.push_back({Number(*rows, "FormulaID"), Text(*rows, "Code"), Text(*rows, "FormulaName"),
                             Text(*rows, "FormulaStr"), Number(*rows, "FormulaType")});
    } catch (const std::exception&) {
        // Rows read before the exception are dropped; a partial list would look complete.
        FRows.clear();
        ShowError(std::string("无法打开表达式数据库") + "系统数据\\" + kDatabaseFile);
        return false;
    }
    FDatabase = database;
    return true;
}

// The match is case-sensitive. With the codes "A1" and "B2" and names without "A", the text "A"
// gives {0}.
std::vector<int> TFormulaLibrary::Filter(std::string_view Text) const
{
    std::vector<int> shown;
    for (std::size_t i = 0; i < FRows.size(); ++i)
        if (Text.empty() || FRows[i].FCode.find(Text) != std::string::npos ||
            FRows[i].FFormulaName.find(Text) != std::string::npos)
            shown.push_back(static_cast<int>(i));
    return shown;
}

// Rows are appended, so the caller passes an empty vector for a fresh list. A formula without
// parameters still gives true.
bool TFormulaLibrary::ReadParams(int FormulaID, std::vector<TFormulaParamRow>& Params) const
{
    if (!FDatabase)
        return false;
    try {
        const std::unique_ptr<TDataSet> rows = FDatabase->Query(kParamsQuery, {TVariant(FormulaID)});
        for (rows->First(); !rows->Eof(); rows->Next())
            Params.push_back({Text(*rows, "Code"), Text(*rows, "ParamName"), Text(*rows, "DefVal")});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<TDupeFormulaRow> TFormulaLibrary::ReadDupe(int FormulaID) const
{
    if (!FDatabase)
        return std::nullopt;
    try {
        const std::unique_ptr<TDataSet> rows = FDatabase->Query(kDupeQuery, {TVariant(FormulaID)});
        if (rows->RecordCount() != 1)
            return std::nullopt;
        rows->First();
        return TDupeFormulaRow{Text(*rows, "DupePart"), Text(*rows, "LinkOper")};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace kvld
